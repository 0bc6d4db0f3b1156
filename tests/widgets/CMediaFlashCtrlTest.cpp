// The Flash movie widget: its size taken from the movie, its project element and copies,
// and its player node with the copied movie.
#include "widgets/MediaFixture.h"
#include "widgets/SkinWidgetFixture.h"

#include "widgets/CMediaFlashCtrl.h"

#include <gtest/gtest.h>

class CMediaFlashCtrlTest : public SkinWidgetTest
{
protected:
    // Create only takes a position, so the size has to be set afterwards. Each call also goes
    // through Create's numbering of new widgets.
    std::unique_ptr<CMediaFlashCtrl> Placed(const wxRect& rect)
    {
        CMediaFlashCtrl prototype;
        auto widget = std::unique_ptr<CMediaFlashCtrl>(
            static_cast<CMediaFlashCtrl*>(prototype.Create(rect.GetPosition()).release()));
        widget->SetNormalWidgetRect(rect);
        return widget;
    }
};

TEST_F(CMediaFlashCtrlTest, MovieSizeIsTakenAndGivenBack)
{
    ASSERT_TRUE(media::WriteSwf(ProjectFile("Window/MainWindow/intro.swf"), 550, 400));
    // The counter is static and shared by the tests in this process; without the reset the name
    // would depend on which tests ran before.
    CMediaFlashCtrl::m_nCount = 0;
    auto flash = Placed(wxRect(10, 20, 100, 100));
    EXPECT_EQ(flash->GetWidgetName(), "Flash1");
    EXPECT_FALSE(flash->m_bResizable);
    flash->SetFlashFile("Window/MainWindow/intro.swf");
    // Only the size comes from the movie, while the position stays at 10, 20.
    EXPECT_EQ(flash->GetNormalWidgetRect(), wxRect(10, 20, 550, 400));
    // The property page works on a copy: its saved rectangle is the movie's size.
    std::unique_ptr<CWidget> copy = flash->Clone();
    EXPECT_EQ(static_cast<CMediaFlashCtrl&>(*copy).GetSavedRect(), wxRect(10, 20, 550, 400));
    // Clearing the file brings back the 100 by 100 that the widget had before the movie.
    flash->SetFlashFile("");
    EXPECT_EQ(flash->GetNormalWidgetRect(), wxRect(10, 20, 100, 100));

    // A movie whose header cannot be read leaves the previous rectangle.
    ASSERT_TRUE(media::WriteBytes(ProjectFile("Window/MainWindow/broken.swf"), {'Z', 'W', 'S'}));
    flash->SetFlashFile("Window/MainWindow/broken.swf");
    EXPECT_EQ(flash->GetNormalWidgetRect(), wxRect(10, 20, 100, 100));
}

TEST_F(CMediaFlashCtrlTest, WrittenReadAndCopiedEqualAlsoWithAMissingMovie)
{
    auto flash = Placed(wxRect(0, 0, 100, 100));
    flash->SetFlashFile("Window/MainWindow/missing.swf");
    // The rectangle is set after the movie, so the comparison below shows that reading keeps the
    // stored size even when there is no file to measure.
    flash->SetNormalWidgetRect(wxRect(30, 40, 120, 90));
    flash->m_clrBg = wxColour(9, 8, 7);
    flash->m_nAnchor = 5;
    flash->m_bCanPersp = true;
    CMediaFlashCtrl read;
    RoundTrip(*flash, read);
    EXPECT_TRUE(read == *flash);
    EXPECT_EQ(read.GetNormalWidgetRect(), wxRect(30, 40, 120, 90)) << "stored size kept";

    // A widget with no movie at all must survive the same trip.
    CMediaFlashCtrl plain, plainRead;
    RoundTrip(plain, plainRead);
    EXPECT_TRUE(plainRead == plain);

    CMediaFlashCtrl assigned;
    assigned = *flash;
    EXPECT_TRUE(assigned == *flash);
    // One changed field is enough to make the copies differ, which also shows that the assignment
    // left two independent objects.
    assigned.m_clrBg = *wxRED;
    EXPECT_TRUE(assigned != *flash);
}

TEST_F(CMediaFlashCtrlTest, ExportNamesTheCopiedMovieAfterTheWidget)
{
    ASSERT_TRUE(media::WriteSwf(ProjectFile("Window/MainWindow/intro.swf"), 50, 40));
    auto flash = Placed(wxRect(0, 0, 100, 100));
    // The name is set outright because the exported file name is built from it, whatever the
    // counter stands at.
    ASSERT_TRUE(flash->SetWidgetName("Flash1"));
    flash->SetFlashFile("Window/MainWindow/intro.swf");
    const wxXmlNode* node = ExportWidget(*flash);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(ChildNames(node),
              (std::vector<wxString>{"className", "name", "alpha", "zOrder", "bounds", "location",
                                     "isInitShow", "path", "bgColor", "overAction",
                                     "editedPoints", "inScene", "points"}));
    EXPECT_EQ(ChildText(node, "path"), "resources/Flash1_intro.swf");
    EXPECT_TRUE(wxFileExists(m_strOut + "resources/Flash1_intro.swf"));

    // On a still image the centre is a fraction of the picture, from integer halves; the
    // movie goes to the tour's resources three levels up.
    flash->SetNormalWidgetRect(wxRect(100, 100, 101, 51));
    const wxString sceneFolder = m_strOut + "scene/still_hs/";
    // A new parent holds only the second export's node, so its first child is the one to check.
    m_exportParent = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "HotspotSet");
    CPublishProgressDialog progress("Publish", "working");
    // The first export's copy is removed, so the file found at the end must come from the second
    // export.
    wxRemoveFile(m_strOut + "resources/Flash1_intro.swf");
    ASSERT_TRUE(flash->Export(m_exportParent.get(), &progress, sceneFolder, "tour", "stillScene",
                              wxSize(1000, 500), SCENE_STILL_IMAGE));
    // Halves are cut to whole pixels: (100 + 101 / 2) / 1000 = 150 / 1000 = 0.15 and (100 + 51 /
    // 2) / 500 = 125 / 500 = 0.25. Exact halves would give 0.1505 and 0.251. The size stays in
    // pixels.
    EXPECT_EQ(ChildText(m_exportParent->GetChildren(), "bounds"),
              "0.150000,0.250000,101.000000,51.000000");
    EXPECT_TRUE(wxFileExists(m_strOut + "resources/Flash1_intro.swf"));
}
