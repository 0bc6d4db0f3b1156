/*
 * Checks a picture widget from storage to publishing: written to XML and read back, copied and
 * assigned, scaled, drawn and exported. The tests write their own pictures into the project folder
 * and load them by project-relative path, so WritePicture has to come before SetImage. Drawing is
 * judged by sampling pixels of a rendered canvas, export by the element's children and the names
 * inside the archive.
 */
#include "widgets/SkinWidgetFixture.h"

#include "widgets/CStaticImageCtrl.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>

class CStaticImageCtrlTest : public SkinWidgetTest
{
protected:
    static wxImage DrawnOnWhite(CStaticImageCtrl& image)
    {
        return DrawnOn(image, wxSize(200, 200), *wxWHITE_BRUSH, false);
    }
};

TEST_F(CStaticImageCtrlTest, WrittenAndReadBackEqual)
{
    WritePicture("Window/MainWindow/photo.png", 40, 30);
    CStaticImageCtrl image;
    image.SetNormalWidgetRect(wxRect(5, 6, 70, 80));
    image.SetWidgetName("Logo");
    image.SetImage("Window/MainWindow/photo.png", false, true);
    image.m_nAnchor = 3;
    image.m_nAlpha = 40;
    image.m_nSizeMode = 1;
    image.m_bCenter = true;
    image.m_bCanPersp = true;
    wxXmlNode points(wxXML_ELEMENT_NODE, "points");
    // The points node owns this heap-allocated child and deletes it at the end of the test. Pairs
    // are parted by underscores and GetPtPersp counts from 1, so point 1 is 1,2 and point 3 is
    // 30,40.
    points.AddChild(new wxXmlNode(wxXML_TEXT_NODE, "", "1,2_30,2_30,40_1,40"));
    image.ReadPoints(&points);

    CStaticImageCtrl read;
    RoundTrip(image, read);
    EXPECT_TRUE(read == image);
    // The picture loads without resizing the widget read from a file.
    EXPECT_TRUE(read.GetLoadedBitmap().IsOk());
    EXPECT_EQ(read.GetNormalWidgetRect(), wxRect(5, 6, 70, 80));
    EXPECT_EQ(read.GetPtPersp(1), wxPoint(1, 2));
    EXPECT_EQ(read.GetPtPersp(3), wxPoint(30, 40));
}

TEST_F(CStaticImageCtrlTest, ChoosingAPictureTakesItsSizeAndUndoRestores)
{
    WritePicture("Window/MainWindow/big.png", 64, 48);
    WritePicture("Window/MainWindow/small.png", 20, 10);
    CStaticImageCtrl live;
    live.SetImage("Window/MainWindow/small.png", true, true);
    CStaticImageCtrl before(live);

    // The edit happens on a scratch copy and reaches the live widget by assignment, while the
    // earlier copy serves as the undo state. Assignment must therefore carry the size along with
    // the picture.
    CStaticImageCtrl scratch(live);
    scratch.SetImage("Window/MainWindow/big.png", false, true);
    live = scratch;
    EXPECT_EQ(live.GetNormalWidgetRect().GetSize(), wxSize(64, 48));
    live = before;
    EXPECT_EQ(live.GetNormalWidgetRect().GetSize(), wxSize(20, 10));
}

TEST_F(CStaticImageCtrlTest, BestFitScalesByTheSmallerFactor)
{
    WritePicture("Window/MainWindow/wide.png", 400, 200);
    CStaticImageCtrl image;
    image.SetImage("Window/MainWindow/wide.png", true, false);
    image.SetWidgetRect(wxRect(0, 0, 100, 100));
    image.m_nSizeMode = 1;
    // The width allows 100/400 = 0.25 and the height 100/200 = 0.5; the smaller factor keeps both
    // sides inside. Mode 0 must then return to the full size, so scaling has to start from the
    // loaded picture and not from the shrunken one.
    image.BestFit();
    EXPECT_EQ(image.GetDisplayBitmap().GetSize(), wxSize(100, 50));
    image.m_nSizeMode = 0;
    image.BestFit();
    EXPECT_EQ(image.GetDisplayBitmap().GetSize(), wxSize(400, 200));
}

TEST_F(CStaticImageCtrlTest, DrawsPictureCentredOrPlaceholder)
{
    WritePicture("Window/MainWindow/wide.png", 400, 200, *wxRED);
    CStaticImageCtrl image;
    image.SetImage("Window/MainWindow/wide.png", true, false);
    image.SetWidgetRect(wxRect(10, 10, 100, 100));
    image.m_nSizeMode = 1;
    image.m_bCenter = true;
    const wxImage shot = DrawnOnWhite(image);
    // Red reads 255 for the picture and for the white canvas alike, so green tells them apart. The
    // picture shrinks to 100 by 50 and sits 25 pixels down, covering rows 35 to 84.
    EXPECT_EQ(shot.GetRed(60, 30), 255);
    EXPECT_EQ(shot.GetGreen(60, 30), 255); // above the centred picture
    EXPECT_EQ(shot.GetGreen(60, 60), 0);   // inside it

    CStaticImageCtrl empty;
    empty.SetWidgetRect(wxRect(10, 10, 100, 50));
    const wxImage frame = DrawnOnWhite(empty);
    // Of the 100 columns on the edge a solid line would darken all and a missing one none, so a
    // count in between accepts dots without fixing their pattern.
    int dark = 0;
    for (int x = 10; x < 110; ++x)
        dark += frame.GetRed(x, 10) < 128;
    EXPECT_GT(dark, 20); // a dotted top edge
    EXPECT_LT(dark, 90);
}

TEST_F(CStaticImageCtrlTest, ExportNamesThePictureByOwnerAndWidget)
{
    WritePicture("Window/MainWindow/photo.png", 40, 30);
    CStaticImageCtrl image;
    image.SetWidgetName("Image1");
    image.SetImage("Window/MainWindow/photo.png", true, true);
    wxXmlNode parent(wxXML_ELEMENT_NODE, "QMMainWindow");
    {
        CPublishProgressDialog progress("Publish", "working");
        ASSERT_TRUE(image.Export(&parent, &progress, m_strOut, "tour", "MainWindow",
                                 wxSize(800, 600), SCENE_SPHERICAL));
    }
    wxXmlNode* element = parent.GetChildren();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(ChildNames(element),
              (std::vector<wxString>{"className", "name", "alpha", "zOrder", "location", "bounds",
                                     "ImageSizeMode", "isCenter", "img"}));
    EXPECT_EQ(ChildText(element, "className"), "QMImage");
    EXPECT_EQ(ChildText(element, "ImageSizeMode"), "ActualSize");
    EXPECT_EQ(ChildText(element, "img"), "images/MainWindow_Image1.png");
    EXPECT_EQ(ZipEntries(m_strOut + "images_tour.zip"),
              (std::set<wxString>{"images/MainWindow_Image1.png"}));
    EXPECT_FALSE(wxFileExists(m_strOut + "resources/photo.png"));

    // Without a picture the key names none, and no project file is missed.
    CStaticImageCtrl empty;
    empty.SetWidgetName("Image2");
    {
        CPublishProgressDialog progress("Publish", "working");
        ASSERT_TRUE(empty.Export(&parent, &progress, m_strOut, "tour", "MainWindow",
                                 wxSize(800, 600), SCENE_SPHERICAL));
    }
    // The second export appended to the same parent, so its element is the next sibling of the
    // first.
    ASSERT_NE(element->GetNext(), nullptr);
    EXPECT_EQ(ChildNames(element->GetNext()), ChildNames(element));
    EXPECT_EQ(ChildText(element->GetNext(), "img"), "");
    EXPECT_TRUE(m_project->m_arrMissed.empty()) << wxJoin(m_project->m_arrMissed, ' ');
}
