// The movie ruler drawn into a bitmap, and the recording panel that holds it.
#include "panels/CMovieRECPanel.h"
#include "panels/CMovieRuler.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <set>
#include <vector>

namespace
{
// The height is shared by the drawing and the pixel checks, which place the lower ticks by
// counting back from it.
const int kHeight = 30;

struct Drawn
{
    wxImage image;
    std::vector<wxRect> labels; // where each label's text is drawn
};

// Draws the ruler without a window, then works out by itself where each label should be, so the
// pixels can be compared with boxes that do not come from the ruler.
Drawn DrawRuler(int width)
{
    wxBitmap bitmap(width, kHeight, 24);
    Drawn drawn;
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    CMovieRuler::Draw(dc, wxSize(width, kHeight));
    // The same font as the ruler's, for the label extents.
    dc.SetFont(wxFont(8, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                      "Tahamo", wxFONTENCODING_ISO8859_1));
    // Centres a text in its cell of 10 pixels, or starts it at the cell's left edge if it is too
    // wide. A text 6 wide in the cell at 40 begins at 42, and one 14 wide begins at 40.
    const auto label = [&](const wxString& text, int cell) {
        const wxSize size = dc.GetTextExtent(text);
        drawn.labels.push_back(wxRect(cell + std::max(0, (10 - size.x) / 2), 3, size.x, size.y));
    };
    label("1", 0);
    // A label for each fifth whole cell. For a width of 95, 95 / 10 / 5 is 1, so only "5" follows,
    // at 50 * 1 - 10 = 40. For 500 there are ten, and the last is "50" at 490.
    for (int k = 1; k <= width / 10 / 5; ++k)
        label(wxString::Format("%d", 5 * k), 50 * k - 10);
    // The bitmap has to be released by the device context before it is read.
    dc.SelectObject(wxNullBitmap);
    drawn.image = bitmap.ConvertToImage();
    return drawn;
}

bool Grey(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 128 && image.GetGreen(x, y) == 128 && image.GetBlue(x, y) == 128;
}

bool White(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 255 && image.GetBlue(x, y) == 255;
}

TEST(MovieRulerTest, TicksAndLabelsSitInTheirCells)
{
    struct Case
    {
        int width;
        std::set<int> ticks;
        size_t labels;
    };
    std::set<int> wide;
    // A width of 500 has 50 whole cells and so ticks from 0 to 490. The width 95 below has nine
    // cells, so the last tick is at 80 and the partial cell at 90 has none; 9 has no whole cell
    // but still gets the label "1".
    for (int x = 0; x <= 490; x += 10)
        wide.insert(x);
    const Case cases[] = {
        {95, {0, 10, 20, 30, 40, 50, 60, 70, 80}, 2},
        {9, {}, 1},
        {500, wide, 11},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.width);
        const Drawn drawn = DrawRuler(c.width);
        const wxImage& image = drawn.image;
        for (int x = 0; x < c.width; ++x)
        {
            // A tick's middle pixel is the pen's grey; its ends may be smoothed.
            if (c.ticks.count(x))
            {
                EXPECT_TRUE(Grey(image, x, 2)) << x;
                EXPECT_TRUE(Grey(image, x, kHeight - 2)) << x;
                EXPECT_TRUE(White(image, x, 0)) << x;
                // Skips the white check below, which holds only for columns without a tick.
                continue;
            }
            // The top three and bottom three rows hold ticks only, so a label reaching into them
            // would show up here.
            for (int y : {0, 1, 2, kHeight - 3, kHeight - 2, kHeight - 1})
                EXPECT_TRUE(White(image, x, y)) << x << "," << y;
        }
        ASSERT_EQ(c.labels, drawn.labels.size());
        // Below the ticks, text is drawn inside the label boxes only, and in every one.
        std::vector<bool> inked(drawn.labels.size(), false);
        // Rows 4 to 26, leaving out both bands of ticks.
        for (int y = 4; y < kHeight - 3; ++y)
            for (int x = 0; x < c.width; ++x)
            {
                if (White(image, x, y))
                    continue;
                bool inside = false;
                for (size_t i = 0; i < drawn.labels.size(); ++i)
                    if (drawn.labels[i].Contains(x, y))
                        inside = inked[i] = true;
                EXPECT_TRUE(inside) << x << "," << y;
            }
        for (size_t i = 0; i < inked.size(); ++i)
            EXPECT_TRUE(inked[i]) << "label " << i;
    }
    // The 5 is centred in the cell from 40 to 50; the 50 starts in the cell from 490.
    const Drawn narrow = DrawRuler(95);
    EXPECT_GE(narrow.labels[1].x, 40);
    // GetRight() is the last pixel in the box, so 49 is the limit for a cell of 40 to 49.
    EXPECT_LE(narrow.labels[1].GetRight(), 49);
    const Drawn wideRuler = DrawRuler(500);
    EXPECT_EQ(490, wideRuler.labels.back().x);
}

TEST(MovieRulerTest, PanelHoldsTheRulerOverItsWorkArea)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "movie");
    auto* panel = new CMovieRECPanel(frame);
    ASSERT_NE(nullptr, panel->GetRuler());
    EXPECT_EQ(panel, panel->GetRuler()->GetParent());
    EXPECT_EQ(wxString("CMovieRuler"), panel->GetRuler()->GetClassInfo()->GetClassName());
    // Creation by class name needs the class to be registered with wxWidgets and to have a default
    // constructor. This panel has no parent, so it is deleted by hand; the first one goes with its
    // frame.
    wxObject* made = wxCreateDynamicObject("CMovieRECPanel");
    EXPECT_NE(nullptr, dynamic_cast<CMovieRECPanel*>(made));
    delete made;
    frame->Destroy();
}
} // namespace
