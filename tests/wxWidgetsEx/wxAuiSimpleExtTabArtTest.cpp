/*
 * Draws tabs with the custom art into a 300 x 40 memory bitmap and reads single pixels back, so
 * shape and colours are checked without a visible window. The bitmap starts black, which is
 * neither tab's fill colour, so untouched pixels stand out. Draw() returns the tab rectangle, and
 * the tests place their sample points relative to it. The last test installs the art in a real
 * notebook.
 */
#include "wxWidgetsEx/wxAuiSimpleExtTabArt.h"

#include <gtest/gtest.h>
#include <wx/aui/auibook.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

class TabArtTest : public testing::Test
{
protected:
    TabArtTest()
        : m_frame(new wxFrame(nullptr, wxID_ANY, "tabs")), m_bitmap(300, 40), m_dc(m_bitmap)
    {
        m_dc.SetBackground(*wxBLACK_BRUSH);
        m_dc.Clear();
    }
    ~TabArtTest() override
    {
        m_dc.SelectObject(wxNullBitmap);
        m_frame->Destroy();
    }
    wxColour Pixel(int x, int y)
    {
        wxColour colour;
        m_dc.GetPixel(x, y, &colour);
        return colour;
    }
    wxRect Draw(const wxString& caption, bool active, int closeState, wxRect* button)
    {
        wxAuiNotebookPage page;
        page.window = m_frame;
        page.caption = caption;
        page.active = active;
        page.hover = false;
        wxRect tab;
        int extent = 0;
        m_art.DrawTab(m_dc, m_frame, page, wxRect(10, 0, 200, 30), closeState, &tab, button,
                      &extent);
        return tab;
    }

    wxFrame* m_frame;
    // Must stay above m_dc, whose constructor selects this bitmap.
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    wxAuiSimpleExtTabArt m_art;
};

TEST_F(TabArtTest, BackgroundIsTheSlateStripWithAGreyBaseLine)
{
    // If the offset counted, (0, 0) would stay black and the base line would fall on row 5 + 40 -
    // 1 = 44, below the bitmap, instead of row 39.
    m_art.DrawBackground(m_dc, m_frame, wxRect(50, 5, 300, 40));
    EXPECT_EQ(Pixel(0, 0), wxColour(123, 134, 154)) << "the rectangle's position is ignored";
    EXPECT_EQ(Pixel(150, 20), wxColour(123, 134, 154));
    EXPECT_EQ(Pixel(150, 39), wxGREY_PEN->GetColour());
}

TEST_F(TabArtTest, InactiveTabIsSlateAndActiveTabWhite)
{
    // Values no drawn button would have, so the check below can tell that the rectangle was not
    // written.
    wxRect button(-5, -5, 1, 1);
    const wxRect tab = Draw("Scenes", false, wxAUI_BUTTON_STATE_HIDDEN, &button);
    EXPECT_EQ(tab.GetBottom(), 29) << "tabs sit on the bottom of the strip";
    EXPECT_EQ(button, wxRect(-5, -5, 1, 1)) << "no close button rectangle when hidden";
    // Inside the polygon, left of the text.
    EXPECT_EQ(Pixel(tab.x + 3, tab.GetBottom() - 3), wxColour(123, 134, 154));

    // Wipes the first tab; its slate pixels could otherwise spoil the black corner check.
    m_dc.Clear();
    const wxRect active = Draw("Scenes", true, wxAUI_BUTTON_STATE_NORMAL, &button);
    EXPECT_EQ(Pixel(active.x + 3, active.GetBottom() - 3), *wxWHITE);
    // One pixel stays free at the right: a tab at x 10 that is 80 wide puts a 16 wide button at
    // 73, covering 73 to 88 of 10 to 89.
    EXPECT_EQ(button.x, active.x + active.width - button.width - 1);
    EXPECT_GT(button.width, 0);
    // The right edge slants: the top right corner stays outside the tab.
    EXPECT_EQ(Pixel(active.GetRight() - 1, active.y + 1), *wxBLACK);
}

TEST_F(TabArtTest, CaptionsAreNeverBoldAndCloneIsFresh)
{
    wxRect button;
    Draw("Map", true, wxAUI_BUTTON_STATE_HIDDEN, &button);
    // Measuring after drawing uses the normal weight for the selected tab too.
    int extent = 0;
    const wxSize selected = m_art.GetTabSize(m_dc, m_frame, "Longer caption", wxBitmapBundle(),
                                             true, wxAUI_BUTTON_STATE_HIDDEN, &extent);
    const wxSize normal = m_art.GetTabSize(m_dc, m_frame, "Longer caption", wxBitmapBundle(),
                                           false, wxAUI_BUTTON_STATE_HIDDEN, &extent);
    EXPECT_EQ(selected, normal);

    // The caller owns the clone. The notebook hands clones to its tab strips, so one of the base
    // type would lose this look.
    std::unique_ptr<wxAuiTabArt> copy(m_art.Clone());
    EXPECT_NE(dynamic_cast<wxAuiSimpleExtTabArt*>(copy.get()), nullptr);
}

TEST_F(TabArtTest, NotebookUsesTheArt)
{
    auto* book = new wxAuiNotebook(m_frame);
    // The notebook takes ownership of the art, so the test does not delete it.
    book->SetArtProvider(new wxAuiSimpleExtTabArt);
    book->AddPage(new wxWindow(book, wxID_ANY), "LoadingWindow");
    book->AddPage(new wxWindow(book, wxID_ANY), "MainWindow", true);
    m_frame->Show();
    book->Update();
    EXPECT_NE(dynamic_cast<wxAuiSimpleExtTabArt*>(book->GetArtProvider()), nullptr);
    EXPECT_EQ(book->GetSelection(), 1);
}
