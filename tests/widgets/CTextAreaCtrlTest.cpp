/*
 * Exercises a scrollable text area that shows the first of its items with content, either a
 * picture or rendered text. The first group of tests works on the widget itself: alignment,
 * overflow, drawing, the project file, lenient reading and copying. The second exports it and
 * compares the XML element with the files on disk and the entries in the archives. Rendering is
 * judged by where dark or coloured pixels lie, with tolerances, because glyph shapes depend on the
 * installed fonts. Items are changed directly in a public vector, so DrawTAData has to follow
 * before the content is inspected.
 */
#include "widgets/SkinWidgetFixture.h"

#include "actions/CStopBehavior.h"
#include "prefs/ArchiveUtilities.h"
#include "widgets/CTextAreaCtrl.h"

#include <wx/dcmemory.h>
#include <wx/dir.h>

#include <gtest/gtest.h>

namespace
{
// Left and right columns of dark pixels inside the frame, -1 when none.
std::pair<int, int> DarkColumns(const wxImage& image)
{
    // Column 0 is a valid position, so -1 marks that nothing was found. Callers check for it
    // before they use the columns.
    int left = -1, right = -1;
    // The outermost pixel on each side is left out because a framed bitmap has its border there.
    // All three channels must be below 100, which also keeps a saturated colour such as 0,153,255
    // from counting as text.
    for (int y = 1; y < image.GetHeight() - 1; ++y)
        for (int x = 1; x < image.GetWidth() - 1; ++x)
            if (image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 &&
                image.GetBlue(x, y) < 100)
            {
                // The scan runs row by row, so a later row may hold a pixel further left than the
                // first one found; the minimum has to be kept up to date throughout.
                if (left < 0 || x < left)
                    left = x;
                right = std::max(right, x);
            }
    return {left, right};
}

// Builds one entry from its name, picture path and text, in that order. Leaving both path and text
// empty gives an entry with nothing to show, which several tests rely on.
CTAData Item(const wxString& name, const wxString& path, const wxString& text)
{
    CTAData item;
    item.m_strImgName = name;
    item.m_strImgPath = path;
    item.m_strTextValue = text;
    return item;
}

// Mixes accented letters with ampersand, angle brackets and quotes, which XML has to escape. A
// loss in encoding or in escaping would make the text read back differ.
const wxString ODD_TEXT = L"Caf\u00e9 & <Bar> \"quoted\" 'single' \u00fcber \u00f1";
const wxString ODD_NAME = L"Na\u00efve & <b> \"q\"";
} // namespace

class CTextAreaCtrlTest : public SkinWidgetTest
{
};

TEST_F(CTextAreaCtrlTest, InkFollowsTheAlignment)
{
    struct Case
    {
        unsigned int align;
        const char* where;
    };
    // The last case sets both flags, 256 + 512 = 768, and expects the centre to win. An
    // implementation that tested the right flag first would fail there.
    for (const Case& c : {Case{0, "left"}, Case{wxALIGN_CENTER_HORIZONTAL, "centre"},
                          Case{wxALIGN_RIGHT, "right"},
                          Case{wxALIGN_CENTER_HORIZONTAL | wxALIGN_RIGHT, "centre"}})
    {
        CTextAreaCtrl area;
        area.SetWidgetRect(wxRect(0, 0, 200, 60));
        area.m_nAlign = c.align;
        const wxBitmap content = area.SetText("Hi there");
        ASSERT_TRUE(content.IsOk());
        // Fitting wrapped text is framed at the area's size.
        EXPECT_EQ(content.GetSize(), wxSize(200, 60));
        EXPECT_FALSE(area.IsVertOverflow());
        EXPECT_FALSE(area.IsHorzOverflow());
        const wxImage image = content.ConvertToImage();
        // Column 0 at row 40 belongs to the left side of the frame. Comparing the colour as a
        // string makes a failure print readable channel values.
        EXPECT_EQ(wxColour(image.GetRed(0, 40), image.GetGreen(0, 40), image.GetBlue(0, 40))
                      .GetAsString(wxC2S_CSS_SYNTAX),
                  "rgb(0, 153, 255)");
        const auto [left, right] = DarkColumns(image);
        ASSERT_GE(left, 0) << c.where;
        const wxString where = c.where;
        // Columns run from 0 to 199. A few pixels of slack at either side, and 5 around the
        // middle, allow for padding and for the side bearings of the glyphs.
        if (where == "left")
            EXPECT_LT(left, 5);
        else if (where == "right")
            EXPECT_GT(right, 193);
        else
            EXPECT_NEAR((left + right) / 2, 100, 5);
    }
}

TEST_F(CTextAreaCtrlTest, OverflowAndScrollBars)
{
    CTextAreaCtrl area;
    area.SetWidgetRect(wxRect(0, 0, 100, 100));
    // With wrapping off the sentence stays on one line, so the bitmap grows beyond the 100 pixels
    // of the area instead of breaking the text.
    area.m_bWrap = false;
    const wxBitmap wide = area.SetText("A line far wider than the little area it sits in");
    EXPECT_TRUE(area.IsHorzOverflow());
    EXPECT_GT(wide.GetWidth(), 100);

    area.m_bWrap = true;
    wxString tall;
    for (int i = 0; i < 30; ++i)
        tall += "word ";
    // Thirty words don't fit into 100 by 100, so wrapping turns the excess into height. The width
    // must stay at 82 or less, which leaves at least 18 columns free for the vertical bar.
    const wxBitmap block = area.SetText(tall);
    EXPECT_TRUE(area.IsVertOverflow());
    EXPECT_FALSE(area.IsHorzOverflow());
    // Lines wrap short of the scroll bar and come back without a frame.
    EXPECT_LE(block.GetWidth(), 82);
    EXPECT_GT(block.GetHeight(), 100);
    // The input has no line breaks, so equality proves that the breaks put in for wrapping aren't
    // kept in the stored text.
    EXPECT_EQ(area.GetCurrentText(), tall);

    // WrapText follows the wrap flag.
    wxString text = "one two three four five six seven eight";
    EXPECT_TRUE(area.WrapText(text).Contains("\n"));
    area.m_bWrap = false;
    EXPECT_EQ(area.WrapText(text), text);
}

TEST_F(CTextAreaCtrlTest, DrawShowsTheNameWithoutContentAndScrollBarsOnOverflow)
{
    CTextAreaCtrl prototype;
    std::unique_ptr<CWidget> made = prototype.Create(wxPoint(10, 10));
    // The unique pointer keeps ownership and this one only borrows, so it is good for as long as
    // the created widget lives. The cast is asserted because a wrong type would yield null.
    auto* area = dynamic_cast<CTextAreaCtrl*>(made.get());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetWidgetName(), wxString::Format("TextArea%d", CTextAreaCtrl::m_nCount));
    // The widget starts at 10,10, so column 10 is its left border, while 15,15 lies just inside,
    // clear of both the border and the name in the middle.
    wxImage image = DrawnOn(*area, wxSize(150, 150), *wxWHITE_BRUSH, false);
    EXPECT_EQ(wxColour(image.GetRed(10, 60), image.GetGreen(10, 60), image.GetBlue(10, 60)),
              wxColour(0, 153, 255));
    EXPECT_EQ(wxColour(image.GetRed(15, 15), image.GetGreen(15, 15), image.GetBlue(15, 15)),
              wxColour(213, 223, 233));
    // The name is drawn in black near the middle.
    EXPECT_GE(DarkColumns(image.GetSubImage(wxRect(10, 50, 100, 20))).first, 0);

    wxString tall;
    for (int i = 0; i < 40; ++i)
        tall += "word ";
    // Adding to the vector doesn't redraw anything by itself; DrawTAData rebuilds the content and
    // with it the overflow state asserted next.
    area->m_arrData.push_back(Item("", "", tall));
    area->DrawTAData(true);
    ASSERT_TRUE(area->IsVertOverflow());
    image = DrawnOn(*area, wxSize(150, 150), *wxWHITE_BRUSH, false);
    // Scroll bar pixels differ from the plain background along the right edge.
    const wxColour edge(image.GetRed(100, 60), image.GetGreen(100, 60), image.GetBlue(100, 60));
    EXPECT_NE(edge, wxColour(213, 223, 233));

    // Opacity 0 hides the area itself.
    CTextAreaCtrl hidden;
    hidden.SetWidgetRect(wxRect(10, 10, 100, 100));
    hidden.m_nAlpha = 0;
    image = DrawnOn(hidden, wxSize(150, 150), *wxWHITE_BRUSH, false);
    EXPECT_EQ(wxColour(image.GetRed(10, 60), image.GetGreen(10, 60), image.GetBlue(10, 60)),
              *wxWHITE);
}

TEST_F(CTextAreaCtrlTest, FirstItemWithContentIsShown)
{
    WritePicture("pics/photo.png", 40, 30);
    CTextAreaCtrl area;
    // The first item has neither picture nor text and is passed over, so the content takes the 40
    // by 30 size of the second item's picture.
    area.m_arrData = {Item("a", "", ""), Item("b", "pics/photo.png", "")};
    area.DrawTAData(true);
    EXPECT_EQ(area.GetContentBitmap().GetSize(), wxSize(40, 30));
    // This item has both a picture and words. After the picture-only item is erased it is the
    // first with content, and a result of 100 by 100 instead of 40 by 30 shows that text is
    // preferred over the picture.
    area.m_arrData.push_back(Item("c", "pics/photo.png", "words"));
    area.m_arrData.erase(area.m_arrData.begin() + 1);
    area.DrawTAData(true);
    EXPECT_EQ(area.GetContentBitmap().GetSize(), wxSize(100, 100));
}

TEST_F(CTextAreaCtrlTest, EveryShownPropertyAndEveryItemSurvivesTheFile)
{
    CTextAreaCtrl area;
    area.SetWidgetName("Info");
    area.SetNormalWidgetRect(wxRect(3, 4, 210, 120));
    // Each channel gets its own number across the colours, so a swapped channel or a colour read
    // into the wrong field can't go unnoticed.
    area.m_clrBackground = wxColour(1, 2, 3);
    area.m_clrBorder = wxColour(4, 5, 6);
    area.SetScrollBarColour(wxColour(7, 8, 9));
    area.m_strFaceName = "Verdana";
    area.m_nPointSize = 13;
    area.m_clrText = wxColour(10, 11, 12);
    area.m_bWrap = false;
    area.m_bBold = true;
    area.m_bItalic = true;
    area.m_nAlign = wxALIGN_RIGHT;
    area.m_nAlpha = 35;
    area.m_nAnchor = 5;
    area.m_bInitialHide = true;
    area.m_strDataSource = CTextAreaCtrl::SOURCE_SCENE;
    // The three items cover a picture, a text and a bare name. The last shows nothing on screen
    // but must still be stored, or the item list would shrink on each save.
    area.m_arrData = {Item("Hall", "pics/hall.jpg", ""), Item("Garden", "", ODD_TEXT),
                      Item("Attic", "", "")};
    area.AddBehavior(std::make_unique<CStopBehavior>());

    CTextAreaCtrl again;
    RoundTrip(area, again);
    EXPECT_TRUE(again == area);
    ASSERT_EQ(again.m_arrData.size(), 3u);
    EXPECT_EQ(again.m_arrData[0].m_strImgName, "Hall");
    EXPECT_EQ(again.m_arrData[1].m_strTextValue, ODD_TEXT);
    EXPECT_EQ(again.m_arrData[2].m_strImgName, "Attic");
    // Behaviours are counted apart because equality doesn't cover them: a copy without any still
    // compares equal to its source.
    EXPECT_EQ(again.GetBehaviors().size(), 1u);
    EXPECT_EQ(again.m_nAlign, static_cast<unsigned int>(wxALIGN_RIGHT));
    EXPECT_EQ(again.m_nAlpha, 35);

    wxXmlNode root(wxXML_ELEMENT_NODE, "Root");
    area.Write(&root);
    const wxXmlNode* element = root.GetChildren();
    // The order of the children is part of the check, not just their presence, so moving a write
    // call breaks this test.
    EXPECT_EQ(ChildNames(element),
              (std::vector<wxString>{"Index", "Name", "X", "Y", "Width", "Height", "Font",
                                     "TextColor", "BorderColor", "BgColor", "Opacity",
                                     "ScrollBarColor", "Wrap", "Align", "IsInitialHide",
                                     "TextAreaDataSource", "DataSet", "ActionType", "Anchor"}));
    // The source is stored as its untranslated word.
    EXPECT_EQ(ChildText(element, "TextAreaDataSource"), "Scene");
    // The alignment is stored as the decimal value of the flag, and wxALIGN_RIGHT is 512.
    EXPECT_EQ(ChildText(element, "Align"), "512");
    for (const wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
        if (child->GetName() == "BgColor")
            EXPECT_EQ(ChildNames(child),
                      (std::vector<wxString>{"Red", "Green", "Blue", "Alpha"}));
}

TEST_F(CTextAreaCtrlTest, LenientReading)
{
    // Mixes damaged, unknown and repeated elements. Reading must still succeed: an unreadable size
    // becomes 0, a background without channels becomes white, unknown elements are skipped, and
    // the items of both DataSet elements are joined in order.
    wxStringInputStream in(
        "<TextArea><Font><Name>Arial</Name><Size>big</Size><IsBold>1</IsBold></Font>"
        "<BgColor>junk</BgColor><TextColor>255,9,8,7</TextColor><Bogus/>"
        "<DataSet><TextAreaData><ImgName>a</ImgName></TextAreaData><Other/></DataSet>"
        "<DataSet><TextAreaData><ImgName>b</ImgName></TextAreaData></DataSet>"
        "<TextAreaDataSource>Map</TextAreaDataSource></TextArea>");
    wxXmlDocument doc(in);
    CTextAreaCtrl area;
    ASSERT_TRUE(area.Read(doc.GetRoot()));
    EXPECT_EQ(area.m_nPointSize, 0);
    EXPECT_TRUE(area.m_bBold);
    EXPECT_EQ(area.m_clrBackground, *wxWHITE);
    // A colour may also come as one string with alpha first, so 255,9,8,7 yields red 9, green 8
    // and blue 7.
    EXPECT_EQ(area.m_clrText, wxColour(9, 8, 7));
    ASSERT_EQ(area.m_arrData.size(), 2u);
    EXPECT_EQ(area.m_arrData[0].m_strImgName, "a");
    EXPECT_EQ(area.m_arrData[1].m_strImgName, "b");
    EXPECT_EQ(area.m_strDataSource, CTextAreaCtrl::SOURCE_MAP);
}

TEST_F(CTextAreaCtrlTest, CopiesAndComparison)
{
    CTextAreaCtrl area;
    area.m_arrData = {Item("x", "", "text")};
    area.DrawTAData(true);
    area.AddBehavior(std::make_unique<CStopBehavior>());
    CTextAreaCtrl copy(area);
    EXPECT_TRUE(copy == area);
    EXPECT_TRUE(copy.GetBehaviors().empty());
    // Changing the copy's item must leave the source alone, which shows that the items are
    // duplicated and not shared.
    copy.m_arrData[0].m_strTextValue = "other";
    EXPECT_TRUE(copy != area);
    EXPECT_EQ(area.m_arrData[0].m_strTextValue, "text");
    copy = area;
    EXPECT_TRUE(copy == area);
    // No item is edited here, yet the widgets differ afterwards, so equality takes in more than
    // the item list.
    copy.SetText("changed");
    EXPECT_TRUE(copy != area);
}

class CTextAreaExportTest : public SkinWidgetTest
{
protected:
    // Looks at direct children only and keeps document order, so index 0 is the first match. The
    // pointers belong to the tree and the result is empty when nothing matches, hence the size
    // checks before indexing.
    static std::vector<const wxXmlNode*> Children(const wxXmlNode* node, const wxString& name)
    {
        std::vector<const wxXmlNode*> found;
        for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
            if (child->GetName() == name)
                found.push_back(child);
        return found;
    }

};

TEST_F(CTextAreaExportTest, SceneItemsExportInOrderWithScrollBars)
{
    WritePicture("pics/hall.png", 20, 10);
    CTextAreaCtrl area;
    area.SetWidgetName("Info");
    area.SetNormalWidgetRect(wxRect(0, 0, 200, 120));
    area.m_nAlign = wxALIGN_CENTER_HORIZONTAL | wxALIGN_RIGHT;
    area.m_strDataSource = CTextAreaCtrl::SOURCE_SCENE;
    area.m_arrData = {Item("Hall", "pics/hall.png", ""), Item("Garden", "", "Roses"),
                      Item("Cellar", "media/clip.flv", "")};
    wxXmlNode* element = ExportWidget(area);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetName(), "QMTextArea");
    EXPECT_EQ(ChildNames(element),
              (std::vector<wxString>{"className", "name", "alpha", "zOrder", "location",
                                     "bounds", "align", "bgColor", "borderColor",
                                     "BoxDataSourceType", "listen", "BoxItem", "BoxItem",
                                     "BoxItem", "HScrollbar", "VScrollbar"}));
    // Both flags are exported as their sum, 256 + 512, although on screen the pair is treated as
    // centred.
    EXPECT_EQ(ChildText(element, "align"), "768");
    EXPECT_EQ(ChildText(element, "bgColor"), "255,213,223,233");
    // For a scene source this field reads None; the tie to the scene is carried by the listen
    // element, which names the viewer and the event.
    EXPECT_EQ(ChildText(element, "BoxDataSourceType"), "None");
    const wxXmlNode* listen = Children(element, "listen")[0];
    EXPECT_EQ(ChildText(listen, "target"), "SceneViewer");
    EXPECT_EQ(ChildText(listen, "type"), "SCENE_CHANGE");

    const std::vector<const wxXmlNode*> items = Children(element, "BoxItem");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(ChildNames(items[0]),
              (std::vector<wxString>{"className", "dataName", "image", "alpha"}));
    EXPECT_EQ(ChildText(items[0], "dataName"), "Hall");
    // A scene item's picture goes into a folder named after the item. Text is first rendered to a
    // picture named after the widget and the item's position from 0, so Garden gets number 1. The
    // clip goes to resources whatever its item is called.
    EXPECT_EQ(ChildText(items[0], "image"), "scene/Hall/hall.png");
    EXPECT_EQ(ChildText(items[1], "dataName"), "Garden");
    EXPECT_EQ(ChildText(items[1], "image"), "scene/Garden/Info_content_1.png");
    EXPECT_EQ(ChildText(items[2], "image"), "resources/clip.flv");
    EXPECT_TRUE(wxFileExists(m_strOut + "scene/Hall/hall.png"));
    EXPECT_TRUE(wxFileExists(ProjectFile("Window/MainWindow/Info_content_1.png")));
    EXPECT_EQ(ZipEntries(m_strOut + "resources_tour.zip"),
              (std::set<wxString>{"scene/Hall/hall.png", "scene/Garden/Info_content_1.png"}));

    const std::set<wxString> images = ZipEntries(m_strOut + "images_tour.zip");
    // The vertical bar refers to six pictures: background, bar, and a normal and a pressed one for
    // each of two buttons. A like set for the horizontal bar makes twelve.
    EXPECT_EQ(images.size(), 12u);
    EXPECT_EQ(images.count("images/MainWindow_hscroll_bgimg_Info.jpg"), 1u);
    EXPECT_EQ(images.count("images/MainWindow_scroll_down_press_Info.jpg"), 1u);
    // The scroll bar pictures belong in the archive alone; none may stay behind in the resources
    // folder.
    wxArrayString leftovers;
    wxDir::GetAllFiles(m_strOut + "resources", &leftovers, "*.jpg");
    EXPECT_TRUE(leftovers.empty());

    const wxXmlNode* vbar = Children(element, "VScrollbar")[0];
    EXPECT_EQ(ChildNames(vbar),
              (std::vector<wxString>{"className", "name", "alpha", "ScrollBarDirection", "bgImg",
                                     "barImg", "QMScrollbarButton", "QMScrollbarButton"}));
    EXPECT_EQ(ChildText(vbar, "bgImg"), "images/MainWindow_vscroll_bgimg_Info.jpg");
    // Both buttons share one element name, so only their order tells them apart: up comes first.
    const wxXmlNode* up = Children(vbar, "QMScrollbarButton")[0];
    EXPECT_EQ(ChildNames(up),
              (std::vector<wxString>{"className", "name", "alpha", "normalImg", "pressImg"}));
    EXPECT_EQ(ChildText(up, "normalImg"), "images/MainWindow_scroll_up_normal_Info.jpg");
}

TEST_F(CTextAreaExportTest, TrackPicturesSpanTheArea)
{
    CTextAreaCtrl area;
    area.SetWidgetName("Info");
    area.SetNormalWidgetRect(wxRect(0, 0, 200, 120));
    // The area has no items, yet its scroll bar pictures are exported all the same. The returned
    // element isn't needed, as just the archive is examined.
    ExportWidget(area);
    const wxString unpacked = Dir() + "/unpacked";
    ASSERT_TRUE(ArchiveUtilities::UnPackFolder(m_strOut + "images_tour.zip", unpacked));
    const wxImage h(unpacked + "/images/MainWindow_hscroll_bgimg_Info.jpg", wxBITMAP_TYPE_JPEG);
    const wxImage v(unpacked + "/images/MainWindow_vscroll_bgimg_Info.jpg", wxBITMAP_TYPE_JPEG);
    // Each track is as long as the side it runs along and 17 pixels thick: 200 wide for the
    // horizontal one, 120 high for the vertical one.
    EXPECT_EQ(h.GetSize(), wxSize(200, 17));
    EXPECT_EQ(v.GetSize(), wxSize(17, 120));
}

TEST_F(CTextAreaExportTest, NoneAndMapSources)
{
    WritePicture("pics/photo.png", 20, 10);
    CTextAreaCtrl area;
    area.SetWidgetName("Box");
    // Without a source the items need no names, and their files go straight into resources instead
    // of a folder per item.
    area.m_arrData = {Item("", "", "Hello"), Item("", "pics/photo.png", "")};
    wxXmlNode* element = ExportWidget(area);
    std::vector<const wxXmlNode*> items = Children(element, "BoxItem");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(ChildText(items[0], "dataName"), "");
    EXPECT_EQ(ChildText(items[0], "image"), "resources/Box_content_0.png");
    EXPECT_EQ(ChildText(items[1], "image"), "resources/photo.png");
    EXPECT_TRUE(Children(element, "listen").empty());
    EXPECT_EQ(ZipEntries(m_strOut + "resources_tour.zip"),
              (std::set<wxString>{"resources/Box_content_0.png", "resources/photo.png"}));
    // Both files are in the archive, but on disk only the rendered text remains in the output
    // folder.
    EXPECT_TRUE(wxFileExists(m_strOut + "resources/Box_content_0.png"));
    EXPECT_FALSE(wxFileExists(m_strOut + "resources/photo.png"));

    CTextAreaCtrl map;
    map.SetWidgetName("Legend");
    map.m_strDataSource = CTextAreaCtrl::SOURCE_MAP;
    map.m_arrData = {Item("Plan", "", "Ground floor"), Item("Roof", "pics/photo.png", "")};
    element = ExportWidget(map);
    EXPECT_EQ(ChildText(Children(element, "listen")[0], "target"), "MapViewer");
    items = Children(element, "BoxItem");
    ASSERT_EQ(items.size(), 2u);
    // The path in the element starts at the item's folder, while on disk the same file lies below
    // an additional map folder.
    EXPECT_EQ(ChildText(items[0], "image"), "Plan/Legend_content_0.png");
    EXPECT_TRUE(wxFileExists(m_strOut + "map/Plan/Legend_content_0.png"));
    EXPECT_EQ(ChildText(items[1], "image"), "resources/photo.png");

    CTextAreaCtrl hint;
    hint.m_strDataSource = CTextAreaCtrl::SOURCE_COMPONENT_HINT;
    // With this source the item is left out of the element even though it has text.
    hint.m_arrData = {Item("", "", "ignored")};
    element = ExportWidget(hint);
    EXPECT_TRUE(Children(element, "BoxItem").empty());
}

TEST_F(CTextAreaExportTest, OddTextsSurviveTheSavedConfiguration)
{
    CTextAreaCtrl area;
    area.SetWidgetName("Info");
    area.m_strDataSource = CTextAreaCtrl::SOURCE_SCENE;
    area.m_arrData = {Item(ODD_TEXT, "", "x")};
    ASSERT_TRUE(area.SetWidgetName(ODD_NAME));
    wxXmlNode* element = ExportWidget(area);
    ASSERT_NE(element, nullptr);

    wxXmlDocument doc;
    // The document takes over the tree that the fixture owned; without the release both would
    // delete it. Saving and loading again sends the odd names through real escaping and decoding.
    doc.SetRoot(m_exportParent.release());
    const wxString path = Dir() + "/config.xml";
    ASSERT_TRUE(doc.Save(path));
    wxXmlDocument again(path);
    ASSERT_TRUE(again.IsOk());
    const wxXmlNode* read = again.GetRoot()->GetChildren();
    EXPECT_EQ(ChildText(read, "name"), ODD_NAME);
    const wxXmlNode* item = Children(read, "BoxItem")[0];
    EXPECT_EQ(ChildText(item, "dataName"), ODD_TEXT);
    // The odd characters are kept in the path as well, so the name of the item and that of the
    // widget aren't altered to make it up.
    EXPECT_EQ(ChildText(item, "image"), "scene/" + ODD_TEXT + "/" + ODD_NAME + "_content_0.png");
}

TEST_F(CTextAreaExportTest, CancelAbandonsTheElement)
{
    CTextAreaCtrl area;
    ExpectCancelAbandons(area);
}
