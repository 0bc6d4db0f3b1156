/*
 * Checks a thumbnail strip by what it paints, saves and publishes. Scenes with real red pictures
 * go into the temporary project before the strip is created, because its item list comes from
 * them. The drawing tests then set fields and rectangle, call OnSize and read pixels back; the
 * others look at the XML element, the collected file list, or the archives and loose files an
 * export leaves behind.
 */
#include "widgets/SceneListFixture.h"

#include "support/DrawnOnWhite.h"
#include "widgets/CThumbnailCtrl.h"

#include <wx/dir.h>

#include <gtest/gtest.h>

namespace
{
// Scenes are painted (200, 0, 0), so the margins tolerate small shifts from scaling, while the
// white canvas fails on green and blue.
bool IsScenePixel(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) > 150 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60;
}

// Separate runs of scene-picture pixels along a row (horizontal) or a column.
int CountThumbnails(const wxImage& image, bool horizontal, int at)
{
    int runs = 0;
    bool inside = false;
    const int length = horizontal ? image.GetWidth() : image.GetHeight();
    for (int i = 0; i < length; ++i)
    {
        const bool scene = horizontal ? IsScenePixel(image, i, at) : IsScenePixel(image, at, i);
        // A run is counted at its first pixel, so touching pictures would count as one; the case
        // with gap "0" relies on other pixels between neighbours.
        if (scene && !inside)
            ++runs;
        inside = scene;
    }
    return runs;
}
} // namespace

class CThumbnailCtrlTest : public SceneListTest
{
protected:
    void AddScenes(int count)
    {
        for (int i = 0; i < count; ++i)
            AddScene(wxString::Format("Scene%02d", i));
    }
};

TEST_F(CThumbnailCtrlTest, DrawnThumbnailsForSizesAndSteps)
{
    struct Case
    {
        const char* m_szStyle;
        bool m_bHorizon;
        int m_nScenes;
        wxSize m_size;
        const char* m_szGap;
        int m_nVisible;
        bool m_bScroll;
    };
    // Five cells with gaps of 10 end at 10 + 5 * 80 + 4 * 10 = 450: a width of 500 holds them, 300
    // does not. A gap of -80 makes the step 80 - 80 = 0, so the cells share one spot and give one
    // run.
    const Case cases[] = {
        // Cells of 80 at 10, 100, 190, 280: the fourth is cut by the edge.
        {"Classic", true, 5, {300, 100}, "10", 4, true},
        {"Classic", true, 5, {500, 100}, "10", 5, false},
        {"Classic", true, 5, {500, 100}, "0", 5, false},
        // A step of zero or less still ends: the cells pile up at the start.
        {"Classic", true, 5, {300, 100}, "-80", 1, false},
        {"Classic", true, 5, {300, 100}, "-500", 1, false},
        // Buttons of 16 and gaps of 10 leave 248 pixels from x = 26.
        {"Translucent", true, 5, {300, 100}, "10", 3, true},
        // The three cells end at 270: they fit, so no buttons take room.
        {"Translucent", true, 3, {279, 100}, "10", 3, false},
        {"Translucent", true, 3, {500, 100}, "10", 3, false},
        {"Classic", false, 3, {100, 300}, "10", 3, false},
        {"Classic", false, 5, {100, 300}, "10", 4, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.m_szStyle << " " << c.m_size.x << "x"
                                        << c.m_size.y << " gap " << c.m_szGap);
        // The project outlives the loop body, and AddScenes only appends, numbering from 00 again.
        m_project->m_scenes.clear();
        AddScenes(c.m_nScenes);
        CThumbnailCtrl strip;
        strip.m_strStyle = c.m_szStyle;
        strip.m_bHorizon = c.m_bHorizon;
        strip.m_strCellDistance = c.m_szGap;
        strip.SetWidgetRect(wxRect(wxPoint(0, 0), c.m_size));
        strip.OnSize();
        EXPECT_EQ(strip.IsNeedScroll(), c.m_bScroll);
        // The canvas is 40 pixels larger than the strip, so cells spilling over the edge are
        // caught. In the translucent case with five scenes, a fourth cell would start at 26 + 3 *
        // 90 = 296 and, if not clipped, add a run to the expected three.
        const wxImage image =
            DrawnOnWhite(c.m_size + wxSize(40, 40), [&strip](wxDC& dc) { strip.Draw(dc); });
        // Through the middle of the cells: 25 + 25 across a horizontal strip, 10 + 40 down.
        EXPECT_EQ(CountThumbnails(image, c.m_bHorizon, 50), c.m_nVisible);
    }
}

TEST_F(CThumbnailCtrlTest, ScrollButtonsAndNames)
{
    AddScenes(5);
    CThumbnailCtrl strip;
    strip.SetWidgetRect(wxRect(0, 0, 300, 100));
    // Without names the 50 pixel high cell would start at 25, leaving row 13 above it. With names
    // it starts at 10, so row 13 shows the scene, and it ends at 60, so row 65 falls in the band.
    strip.m_bNameVisible = true;
    strip.OnSize();
    const wxImage look = strip.GetCache().ConvertToImage();
    ASSERT_TRUE(look.IsOk());
    // The first button's picture at the left, its arrow white on its own colour.
    EXPECT_EQ(look.GetRed(2, 50), 128);
    EXPECT_EQ(look.GetBlue(2, 50), 160);
    // The right button ends at the strip's edge, so x = 286 is the same column of it as x = 2 is
    // of the left one.
    EXPECT_EQ(look.GetRed(300 - 16 + 2, 50), 128);
    // Names visible: the cells sit 15 pixels higher, with a dark name band below.
    EXPECT_TRUE(IsScenePixel(look, 50, 12 + 1));
    EXPECT_EQ(look.GetRed(37, 10 + 50 + 3 + 1 + 1), 2);
}

TEST_F(CThumbnailCtrlTest, OptimizeKeepsTheButtonPictures)
{
    AddScenes(1);
    CThumbnailCtrl strip;
    // No such file is written to the project, so there is no frame size for the strip to take
    // over.
    strip.SetFlashFile("movies/intro.swf");
    wxArrayString files;
    strip.Optimize(files);
    EXPECT_NE(files.Index("movies/intro.swf"), wxNOT_FOUND);
    for (const char* name : {"thumbnailleft1.gif", "thumbnailleft2.gif", "thumbnailleft3.gif",
                             "thumbnailright1.gif", "thumbnailright2.gif", "thumbnailright3.gif"})
    {
        EXPECT_NE(files.Index(wxString("Window/MainWindow/") + name), wxNOT_FOUND) << name;
        // The fixture creates this folder empty, so the pictures can only be there because the
        // strip put them there.
        EXPECT_TRUE(wxFileExists(ProjectFile(wxString("Window/MainWindow/") + name))) << name;
    }
    // A Flash file that is no movie keeps the rectangle; clearing it restores it too.
    EXPECT_EQ(strip.GetNormalWidgetRect(), wxRect(0, 0, 200, 100));
    strip.SetFlashFile("");
    EXPECT_EQ(strip.GetNormalWidgetRect(), wxRect(0, 0, 200, 100));
}

TEST_F(CThumbnailCtrlTest, ProjectElementRoundTrip)
{
    AddScenes(2);
    CThumbnailCtrl strip;
    strip.m_strCellWidth = "96";
    strip.m_strStyle = "Classic";
    strip.m_bHorizon = false;
    strip.m_arrSceneNames.Add("Scene00");
    strip.m_clrCell = wxColour(9, 8, 7, 0);
    strip.GetDataSet()[1]->m_bChecked = false;
    wxXmlNode root(wxXML_ELEMENT_NODE, "Root");
    strip.Write(&root);
    const std::vector<wxString> names = ChildNames(root.GetChildren());
    EXPECT_EQ(names.front(), "Index");
    EXPECT_EQ(names.back(), "QMScrollbarRButton");
    // The text holds alpha first, then red, green and blue; four different values make any swap
    // visible.
    EXPECT_EQ(ChildText(root.GetChildren(), "CellColor"), "0,9,8,7");

    // With the scenes gone, the two items found in the second strip must come from the XML and not
    // from the project.
    m_project->m_scenes.clear();
    CThumbnailCtrl again;
    RoundTrip(strip, again);
    EXPECT_EQ(again.m_strCellWidth, "96");
    EXPECT_EQ(again.m_strStyle, "Classic");
    EXPECT_FALSE(again.m_bHorizon);
    EXPECT_EQ(again.m_clrCell, strip.m_clrCell);
    EXPECT_EQ(again.m_arrSceneNames, strip.m_arrSceneNames);
    ASSERT_EQ(again.GetDataSet().size(), 2u);
    EXPECT_FALSE(again.GetDataSet()[1]->m_bChecked);
    EXPECT_EQ(again.m_strLeftNormalImg, strip.m_strLeftNormalImg);
}

TEST_F(CThumbnailCtrlTest, ExportWithMoreItemsThanScenes)
{
    AddScenes(3);
    CThumbnailCtrl strip;
    strip.SetWidgetName("Strip");
    ASSERT_EQ(strip.GetDataSet().size(), 3u);
    m_project->m_scenes.pop_back(); // the strip has not heard of it yet
    const wxXmlNode* element = Export(strip);
    ASSERT_TRUE(element);
    EXPECT_EQ(element->GetName(), "QMThumbnail");
    EXPECT_EQ(ChildText(element, "className"), "QMThumbnail2");
    const std::vector<wxString> names = ChildNames(element);
    // Children 6 to 14, counted from zero, are compared in order, so a new child before or among
    // them shifts the range.
    EXPECT_EQ(std::vector<wxString>(names.begin() + 6, names.begin() + 15),
              (std::vector<wxString>{"bgColor", "borderColor", "mainBgColor", "isInitShow",
                                     "itemHeight", "cellDistance", "LeftTopDistance",
                                     "LeftTopAddImgWidthHeight", "normalImg"}));
    EXPECT_EQ(ChildText(element, "LeftTopAddImgWidthHeight"), "26");
    EXPECT_EQ(names.back(), "isSingleLine");
    const auto items = Children(element, "BoxItem");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(ChildText(items[1], "dataName"), "Scene01");
    EXPECT_EQ(ChildText(items[1], "image"), "resources/Strip_tb_item_scene01.png");
    // The sets must match exactly: a picture for the removed third scene would fail here just as a
    // missing one would.
    EXPECT_EQ(ZipEntries(m_strOut + "resources_tour.zip"),
              (std::set<wxString>{"resources/Strip_tb_normal_text.png",
                                  "resources/Strip_tb_over_text.png",
                                  "resources/Strip_tb_press_text.png",
                                  "resources/Strip_tb_item_scene00.png",
                                  "resources/Strip_tb_item_scene01.png"}));
    EXPECT_EQ(ZipEntries(m_strOut + "images_tour.zip"),
              (std::set<wxString>{"images/scrollBgImgLeft.png", "images/scrollBgImgRight.png",
                                  "images/thumbnailleft1.gif", "images/thumbnailleft2.gif",
                                  "images/thumbnailleft3.gif", "images/thumbnailright1.gif",
                                  "images/thumbnailright2.gif", "images/thumbnailright3.gif"}));
    const wxXmlNode* button = Children(Children(element, "HScrollbar")[0], "QMScrollbarButton")[1];
    EXPECT_EQ(ChildText(button, "pressImg"), "images/thumbnailright3.gif");
    wxImage background(ProjectFile("Window/MainWindow/scrollBgImgLeft.png"));
    EXPECT_EQ(background.GetSize(), wxSize(16 + 10, 100));
}

TEST_F(CThumbnailCtrlTest, ItemsBeyondTenArePublishedLoose)
{
    AddScenes(12);
    CThumbnailCtrl strip;
    strip.SetWidgetName("Strip");
    // Of twelve scenes, Scene10 is left out, so Scene11 becomes items[10]. The ten items before it
    // go into the archive with the three text pictures, giving 13 entries.
    strip.GetDataSet()[10]->m_bChecked = false;
    const wxXmlNode* element = Export(strip);
    ASSERT_TRUE(element);
    const auto items = Children(element, "BoxItem");
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(ChildText(items[9], "image"), "resources/Strip_tb_item_scene09.png");
    EXPECT_EQ(ChildText(items[10], "image"), "Lastthumbnail/Strip_tb_item_scene11.png");
    EXPECT_TRUE(wxFileExists(m_strOut + "Lastthumbnail/Strip_tb_item_scene11.png"));
    EXPECT_FALSE(wxFileExists(m_strOut + "resources/Strip_tb_item_scene00.png"));
    EXPECT_EQ(ZipEntries(m_strOut + "resources_tour.zip").size(), 3u + 10u);
}

TEST_F(CThumbnailCtrlTest, NothingWithoutAProject)
{
    CThumbnailCtrl strip;
    // The strip is created while the project still exists and loses it before the export. The
    // helper still expects Export to return true, so the null result means success without an
    // element.
    m_project.reset();
    EXPECT_FALSE(Export(strip));
}
