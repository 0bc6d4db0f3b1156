/*
 * Drives a colour picker and the panel it opens with synthetic events, and checks the palette, the
 * swatch bitmaps, the reported events and the validator. Make() binds a handler that records each
 * reported colour in m_events, which lets a test tell a silent change from a reported one. Popup()
 * passes the test's lambda to ModalAnswerer and then sends the button event that opens the panel,
 * so the lambda acts in place of a user. Points on the panel are client pixels, with palette cells
 * 12 pixels wide and high.
 */
#include "support/ModalAnswerer.h"
#include "wxWidgetsEx/ControlTest.h"
#include "wxWidgetsEx/wxColourPanel.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxColourPickerEvent.h"
#include "wxWidgetsEx/wxColourValidator.h"

#include <wx/dialog.h>
#include <wx/frame.h>

class ColourPickerTest : public ControlTest
{
protected:
    wxColourPicker* Make(bool allowNull, const wxColour& initial)
    {
        auto* picker = new wxColourPicker(Frame(), 77, allowNull, initial);
        picker->Bind(wxEVT_COMMAND_COLOUR_CHANGED, [this, picker](qm::wxColourPickerEvent& e) {
            EXPECT_EQ(picker, e.GetEventObject());
            EXPECT_EQ(77, e.GetId());
            m_events.push_back(e.GetColour());
        });
        return picker;
    }
    // Opens the panel with a click on the picker and lets drive act on it.
    void Popup(wxColourPicker* picker, std::function<void(wxColourPanel*)> drive)
    {
        // The answer must be registered before the click, because the panel opens while that event
        // is being processed.
        ModalAnswerer answers;
        answers.Answer([drive](wxDialog* dialog) {
            // The cast is unchecked and relies on the picker opening no dialog other than its
            // colour panel.
            drive(static_cast<wxColourPanel*>(dialog));
            return wxID_OK;
        });
        wxCommandEvent click(wxEVT_BUTTON, picker->GetId());
        click.SetEventObject(picker);
        picker->GetEventHandler()->ProcessEvent(click);
    }
    static wxPoint CellCentre(int row, int column)
    {
        // The row comes first as an argument but gives y: row 6, column 1 is the point (18, 78).
        return wxPoint(column * 12 + 6, row * 12 + 6);
    }
    std::vector<wxColour> m_events;
};

TEST_F(ColourPickerTest, PaletteHoldsGreyRampAndWebColours)
{
    struct Case
    {
        int row, column;
        wxColour colour;
    };
    const Case cases[] = {
        {0, 0, {255, 255, 255}}, {0, 1, {0, 0, 0}},       {11, 0, {2, 2, 2}},
        {11, 18, {255, 255, 255}}, {6, 1, {153, 0, 0}},   {0, 6, {0, 255, 0}},
        {5, 7, {51, 0, 255}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.colour, wxColourPanel::GetPaletteEntry(c.row, c.column).m_colour)
            << c.row << "," << c.column;

    auto* picker = Make(false, *wxBLACK);
    const wxImage palette = picker->GetPanel()->GetPaletteBitmap().ConvertToImage();
    // 19 columns and 12 rows of 12 pixels make 228 x 144, so (11, 18) above is the last cell.
    ASSERT_EQ(wxSize(228, 144), palette.GetSize());
    EXPECT_EQ(0, palette.GetRed(12 * 6, 12 * 6)) << "cell outline is black";
    // The point (17, 77) lies inside row 6, column 1, whose red is 153 in the table above.
    EXPECT_EQ(153, palette.GetRed(12 + 5, 12 * 6 + 5));
    // The panel is 173 - 144 = 29 pixels taller than the palette. The clicks at y 155 and 160 in
    // later tests land in this strip.
    EXPECT_EQ(wxSize(228, 173), picker->GetPanel()->GetClientSize());
}

TEST_F(ColourPickerTest, SwatchPixels)
{
    const wxImage swatch =
        wxColourPicker::CreateColourBitmap(wxColour(10, 20, 30), wxEmptyString, *wxBLACK,
                                           wxSize(25, 25), true)
            .ConvertToImage();
    // The swatch is 10 pixels smaller than the given size in each direction: 25 - 10 = 15.
    ASSERT_EQ(wxSize(15, 15), swatch.GetSize());
    EXPECT_EQ(wxColour(10, 20, 30), wxColour(swatch.GetRed(7, 7), swatch.GetGreen(7, 7), swatch.GetBlue(7, 7)));
    // x 1 is the second pixel from the left and so still part of the frame.
    EXPECT_EQ(192, swatch.GetRed(1, 7)) << "grey frame two pixels wide";
    EXPECT_FALSE(swatch.IsTransparent(0, 0));

    // No colour: white with a red rising diagonal.
    const wxImage none =
        wxColourPicker::CreateColourBitmap(wxNullColour, wxEmptyString, *wxBLACK, wxSize(25, 25), true)
            .ConvertToImage();
    // The diagonal runs where x + y is 15: (7, 8) is on it, while (7, 7) adds up to 14 and stays
    // white.
    EXPECT_EQ(wxColour(255, 0, 0), wxColour(none.GetRed(7, 8), none.GetGreen(7, 8), none.GetBlue(7, 8)));
    EXPECT_EQ(wxColour(255, 255, 255), wxColour(none.GetRed(7, 7), none.GetGreen(7, 7), none.GetBlue(7, 7)));

    // Magenta keeps its colour; its frame becomes the transparent part.
    const wxImage magenta = wxColourPicker::CreateColourBitmap(wxColour(255, 0, 255), wxEmptyString,
                                                               *wxBLACK, wxSize(25, 25), true)
                                .ConvertToImage();
    EXPECT_TRUE(magenta.IsTransparent(0, 0));
    EXPECT_FALSE(magenta.IsTransparent(7, 7));

    const wxImage disabled = wxColourPicker::CreateColourBitmap(*wxRED, wxEmptyString, *wxBLACK,
                                                                wxSize(25, 25), false)
                                 .ConvertToImage();
    EXPECT_TRUE(disabled.IsTransparent(7, 7));
    // A width of 10 leaves 10 - 10 = 0 pixels for the swatch, so the result is an invalid bitmap.
    EXPECT_FALSE(wxColourPicker::CreateColourBitmap(*wxRED, wxEmptyString, *wxBLACK,
                                                    wxSize(10, 25), true)
                     .IsOk());
}

TEST_F(ColourPickerTest, SetColourAlwaysReportsChangeColourNever)
{
    auto* picker = Make(false, wxColour(213, 223, 233));
    EXPECT_EQ(wxColour(213, 223, 233), picker->GetColour());
    picker->ChangeColour(*wxRED);
    EXPECT_EQ(*wxRED, picker->GetColour());
    EXPECT_TRUE(m_events.empty());
    // Setting the colour it already has still reports, so two equal calls give two events.
    picker->SetColour(*wxRED);
    picker->SetColour(*wxRED);
    EXPECT_EQ((std::vector<wxColour>{*wxRED, *wxRED}), m_events);

    picker->SetTextColour(*wxBLACK);
    EXPECT_EQ(2u, m_events.size()) << "unchanged text colour";
    picker->SetTextColour(*wxWHITE);
    picker->SetText(wxT("A"), *wxBLUE);
    // The text is already "A", so this call is ignored together with its green. The count is two
    // from SetColour(), one from the white text colour and one from the first SetText(), and blue
    // remains.
    picker->SetText(wxT("A"), *wxGREEN);
    ASSERT_EQ(4u, m_events.size());
    EXPECT_EQ(*wxRED, m_events.back()) << "the event carries the colour, not the text colour";
    EXPECT_EQ(*wxBLUE, picker->GetTextColour());
}

TEST_F(ColourPickerTest, ClickOnGridChoosesColour)
{
    auto* picker = Make(false, *wxBLACK);
    Popup(picker, [](wxColourPanel* panel) {
        ControlTest::Mouse(panel, wxEVT_LEFT_DOWN, CellCentre(6, 1));
    });
    EXPECT_EQ(std::vector<wxColour>{wxColour(153, 0, 0)}, m_events);
    EXPECT_EQ(wxColour(153, 0, 0), picker->GetColour());

    // The grey background keeps the colour but still reports.
    Popup(picker, [](wxColourPanel* panel) {
        // y 160 is below the palette, and this point hits neither of the boxes probed in the next
        // test.
        ControlTest::Mouse(panel, wxEVT_LEFT_DOWN, wxPoint(150, 160));
    });
    EXPECT_EQ(2u, m_events.size());
    EXPECT_EQ(wxColour(153, 0, 0), picker->GetColour());
}

TEST_F(ColourPickerTest, NullColourOnlyWhenAllowed)
{
    auto* allowing = Make(true, *wxRED);
    Popup(allowing, [](wxColourPanel* panel) {
        ControlTest::Mouse(panel, wxEVT_LEFT_DOWN, wxPoint(195, 155));
    });
    EXPECT_FALSE(allowing->GetColour().IsOk());

    auto* refusing = Make(false, *wxRED);
    Popup(refusing, [](wxColourPanel* panel) {
        // Green is neither the picker's colour nor null, so it shows that the lookup left the
        // argument alone. Likewise more starts as true to prove that it gets cleared.
        wxColour colour = *wxGREEN;
        bool more = true, null = false;
        wxString name;
        // The same point chose the null colour in the picker that allows it.
        panel->GetColourFromPoint(195, 155, colour, more, null, name);
        EXPECT_FALSE(null);
        EXPECT_FALSE(more);
        EXPECT_EQ(*wxGREEN, colour);
        // Fifteen pixels further right, the lookup asks for more colours instead.
        panel->GetColourFromPoint(210, 155, colour, more, null, name);
        EXPECT_TRUE(more);
        ControlTest::Mouse(panel, wxEVT_LEFT_DOWN, wxPoint(195, 155));
    });
    EXPECT_EQ(*wxRED, refusing->GetColour());
}

TEST_F(ColourPickerTest, HoverPreviewsAndLeavingRestores)
{
    auto* picker = Make(false, *wxBLACK);
    Popup(picker, [picker](wxColourPanel* panel) {
        // Shown by hand, so that the last check in this lambda can tell that leaving hid the
        // panel.
        panel->Show();
        ControlTest::Mouse(panel, wxEVT_MOTION, CellCentre(0, 6));
        EXPECT_EQ(wxColour(0, 255, 0), picker->GetColour()) << "the swatch previews";
        ControlTest::Mouse(panel, wxEVT_LEAVE_WINDOW, wxPoint(-5, -5));
        EXPECT_EQ(*wxBLACK, picker->GetColour()) << "leaving puts the colour back";
        EXPECT_FALSE(panel->IsShown());
    });
    // Neither the preview nor the way back is reported, so listeners do not see colours that were
    // only hovered over.
    EXPECT_TRUE(m_events.empty());
}

TEST_F(ColourPickerTest, ValidatorMovesColourBothWays)
{
    // The picker starts red, so a null colour after the transfer can only have come from this
    // variable.
    wxColour value = wxNullColour;
    auto* picker = Make(true, *wxRED);
    picker->SetValidator(wxColourValidator(&value));
    EXPECT_TRUE(picker->GetValidator()->Validate(Frame()));
    EXPECT_TRUE(picker->GetValidator()->TransferToWindow());
    EXPECT_FALSE(picker->GetColour().IsOk());
    // The transfer to the picker is silent, like ChangeColour().
    EXPECT_TRUE(m_events.empty());
    picker->ChangeColour(*wxBLUE);
    EXPECT_TRUE(picker->GetValidator()->TransferFromWindow());
    EXPECT_EQ(*wxBLUE, value);
}
