/*
 * Drives wxCustomButton with simulated mouse events on a test frame and checks the value, picture,
 * size and events that come out. A Recorder bound to the frame catches what the buttons send up to
 * their parent, with push and toggle buttons counted apart from latching ones. The tests run
 * through the kinds of button in turn: push buttons act on release, toggles flip, and latching
 * buttons release the others in their group. Setting a value from code must change the state
 * without adding to the counts.
 */
#include "wxWidgetsEx/ControlTest.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <wx/frame.h>

namespace
{
// Counts the button events that reach the frame, by type, with the last id and value.
struct Recorder
{
    explicit Recorder(wxWindow* target)
    {
        // Both handlers capture this, so the recorder must stay where it is for as long as the
        // target can still deliver button events.
        target->Bind(wxEVT_CUSBUT, [this](wxCommandEvent& e) { Record(m_nPush, e); });
        target->Bind(wxEVT_CUSBUT_RANGE, [this](wxCommandEvent& e) { Record(m_nRange, e); });
    }
    // The counter comes in by reference, so one body serves both event types; the last id and
    // value are shared and belong to whichever event came latest.
    void Record(int& counter, wxCommandEvent& e)
    {
        ++counter;
        m_nLastId = e.GetId();
        m_nLastInt = e.GetInt();
    }
    int m_nPush = 0;
    int m_nRange = 0;
    int m_nLastId = 0;
    // Starts at -1, which is neither 0 nor 1, so a toggle event that never arrived cannot pass for
    // a reported state.
    int m_nLastInt = -1;
};
} // namespace

using CustomButtonTest = ControlTest;

TEST_F(CustomButtonTest, PushButtonReportsOnReleaseOverItOnly)
{
    Recorder events(Frame());
    // The text after the style becomes the tooltip here, since this form of the constructor shows
    // a picture and no label.
    auto* button = new wxCustomButton(Frame(), 6400, Solid(*wxRED), wxDefaultPosition,
                                      wxSize(20, 20), wxCUSBUT_BUTTON, wxT("Delete"));
    EXPECT_EQ(wxT("Delete"), button->GetToolTipText());
    EXPECT_EQ(wxT("wxCustomButton"), button->GetName());

    Mouse(button, wxEVT_LEFT_DOWN, wxPoint(5, 5));
    EXPECT_EQ(0, events.m_nPush) << "nothing on the press";
    Mouse(button, wxEVT_LEFT_UP, wxPoint(5, 5));
    EXPECT_EQ(1, events.m_nPush);
    EXPECT_EQ(6400, events.m_nLastId);
    EXPECT_FALSE(button->GetValue());

    // The press lands on the 20 by 20 button but the release at (50, 50) lies outside it, so the
    // count must stay at 1.
    Mouse(button, wxEVT_LEFT_DOWN, wxPoint(5, 5));
    Mouse(button, wxEVT_LEFT_UP, wxPoint(50, 50));
    EXPECT_EQ(1, events.m_nPush) << "released off the button";
    EXPECT_EQ(0, events.m_nRange);
}

TEST_F(CustomButtonTest, ToggleFlipsAndReportsEachPress)
{
    Recorder events(Frame());
    auto* button = new wxCustomButton(Frame(), wxID_ANY, wxT("Bold"), Solid(*wxRED),
                                      wxDefaultPosition, wxDefaultSize,
                                      wxCUSBUT_TOGGLE | wxCUSBUT_RIGHT);
    // A toggle event carries the new state as its int: 1 after the first click, 0 after the
    // second.
    Click(button, wxPoint(3, 3));
    EXPECT_TRUE(button->GetValue());
    EXPECT_EQ(1, events.m_nLastInt);
    Click(button, wxPoint(3, 3));
    EXPECT_FALSE(button->GetValue());
    EXPECT_EQ(0, events.m_nLastInt);
    EXPECT_EQ(2, events.m_nPush);

    button->SetValue(true);
    EXPECT_EQ(2, events.m_nPush) << "SetValue reports nothing";
}

TEST_F(CustomButtonTest, LatchingGroupActsAsRadioButtons)
{
    Recorder events(Frame());
    // A push button ends the first group; the second group starts at its own group bit.
    auto* a = new wxCustomButton(Frame(), 1, Solid(*wxRED), wxDefaultPosition, wxDefaultSize,
                                 wxCUSBUT_GROUP);
    // With style 0 the button latches and joins the group opened before it, so a, b and c belong
    // together through the order in which they are made.
    auto* b = new wxCustomButton(Frame(), 2, Solid(*wxRED), wxDefaultPosition, wxDefaultSize, 0);
    auto* c = new wxCustomButton(Frame(), 3, Solid(*wxRED), wxDefaultPosition, wxDefaultSize, 0);
    new wxCustomButton(Frame(), 4, Solid(*wxRED), wxDefaultPosition, wxDefaultSize,
                       wxCUSBUT_BUTTON);
    auto* d = new wxCustomButton(Frame(), 5, Solid(*wxRED), wxDefaultPosition, wxDefaultSize,
                                 wxCUSBUT_GROUP);
    // One button is down in each group beforehand, so the press on b has one to release and one it
    // must not touch.
    a->SetValue(true);
    d->SetValue(true);

    // Only the press is sent: a latching button reports at once, through the range event, without
    // waiting for the release.
    Mouse(b, wxEVT_LEFT_DOWN, wxPoint(2, 2));
    EXPECT_EQ(1, events.m_nRange);
    EXPECT_EQ(2, events.m_nLastId);
    EXPECT_TRUE(b->GetValue());
    EXPECT_FALSE(a->GetValue());
    EXPECT_FALSE(c->GetValue());
    EXPECT_TRUE(d->GetValue()) << "another group is left alone";

    Mouse(b, wxEVT_LEFT_DOWN, wxPoint(2, 2));
    EXPECT_EQ(1, events.m_nRange) << "a latched button ignores presses";

    c->SetValue(true);
    EXPECT_FALSE(b->GetValue()) << "SetValue also releases the group";
    EXPECT_EQ(1, events.m_nRange);
}

TEST_F(CustomButtonTest, UpdateUiPressesButNeverReleases)
{
    auto* button = new wxCustomButton(Frame(), 7, Solid(*wxRED), wxDefaultPosition,
                                      wxDefaultSize, wxCUSBUT_GROUP);
    // The event is handed straight to the button, so the test needs no idle pass to update the
    // window.
    wxUpdateUIEvent check(7);
    check.Check(true);
    check.Enable(false);
    button->DoUpdateWindowUI(check);
    EXPECT_TRUE(button->GetValue());
    EXPECT_FALSE(button->IsEnabled());

    // Unchecking leaves the button down, while the enabled state follows the event in both
    // directions.
    wxUpdateUIEvent uncheck(7);
    uncheck.Check(false);
    uncheck.Enable(true);
    button->DoUpdateWindowUI(uncheck);
    EXPECT_TRUE(button->GetValue());
    EXPECT_TRUE(button->IsEnabled());
}

TEST_F(CustomButtonTest, StateChoosesThePicture)
{
    const wxBitmap normal = Solid(*wxRED), disabled = Solid(*wxLIGHT_GREY),
                   selected = Solid(*wxBLUE);
    auto* button = new wxCustomButton(Frame(), wxID_ANY, normal, wxDefaultPosition,
                                      wxDefaultSize, wxCUSBUT_TOGGLE);
    button->SetBitmapDisabled(disabled);
    button->SetBitmapSelected(selected);
    // IsSameAs compares shared bitmap data and not pixels, so the button must hand back the very
    // picture it was given.
    EXPECT_TRUE(button->GetCurrentBitmap().IsSameAs(normal));
    button->SetValue(true);
    EXPECT_TRUE(button->GetCurrentBitmap().IsSameAs(selected));
    // The value is still true here, so the disabled picture must win over the selected one.
    button->Enable(false);
    EXPECT_TRUE(button->GetCurrentBitmap().IsSameAs(disabled));
    Mouse(button, wxEVT_LEFT_DOWN, wxPoint(2, 2));
    EXPECT_TRUE(button->GetValue()) << "a disabled button ignores presses";
}

TEST_F(CustomButtonTest, BestSizeHoldsPictureAndLabel)
{
    auto* plain = new wxCustomButton(Frame(), wxID_ANY, Solid(*wxRED));
    EXPECT_EQ(wxSize(20, 20), plain->GetBestSize()) << "16 plus two margins of 2";
    auto* right = new wxCustomButton(Frame(), wxID_ANY, wxT("Open"), Solid(*wxRED),
                                     wxDefaultPosition, wxDefaultSize,
                                     wxCUSBUT_BUTTON | wxCUSBUT_RIGHT);
    auto* below = new wxCustomButton(Frame(), wxID_ANY, wxT("Open"), Solid(*wxRED),
                                     wxDefaultPosition, wxDefaultSize,
                                     wxCUSBUT_BUTTON | wxCUSBUT_BOTTOM);
    // Both buttons have the same label and picture: side by side they add up in width, stacked
    // they add up in height.
    EXPECT_GT(right->GetBestSize().x, below->GetBestSize().x);
    EXPECT_GT(below->GetBestSize().y, right->GetBestSize().y);
}
