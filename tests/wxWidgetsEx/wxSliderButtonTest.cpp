/*
 * Drives a button that pops up a slider in its own place, using synthetic mouse events, and
 * follows one number through the slider position, the text of the buddy field and the reports sent
 * to the callback. The slider counts from zero while the texts and reports carry absolute values,
 * so the range's offset is subtracted on press and added again on the way out. A test sets range,
 * buddy and text first, then presses, drags and releases. The slider is there between press and
 * release, so the helpers that reach for it need a press before them.
 */
#include "support/ToolkitComplaints.h"
#include "wxWidgetsEx/ControlTest.h"
#include "wxWidgetsEx/wxNumberFieldValidator.h"
#include "wxWidgetsEx/wxSliderButton.h"

#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <clocale>
#include <string>

// The fixture is itself the callback, so reports land in m_reports in the order they are sent.
class SliderButtonTest : public ControlTest, public ISliderButtonCallback
{
protected:
    void SetUp() override
    {
        ControlTest::SetUp();
        m_pText = new wxTextCtrl(Frame(), wxID_ANY, wxT("0"), wxPoint(10, 100));
        m_pButton = new wxSliderButton(Frame(), nullptr, wxID_ANY, Solid(*wxBLACK),
                                       wxPoint(120, 100), wxSize(15, 20));
        // Without the callback no report reaches the fixture. The id 42 comes back with each
        // report and is checked in OperateComplete.
        m_pButton->m_pCallback = this;
        m_pButton->m_nCallbackId = 42;
    }
    void OperateComplete(int id, int value) override
    {
        EXPECT_EQ(42, id);
        m_reports.push_back(value);
    }
    void Press() { Mouse(m_pButton, wxEVT_LEFT_DOWN, wxPoint(5, 5), 0, true); }
    // The y is in the slider's own coordinates and a smaller y means a larger value. The event
    // goes to the slider, not the button, because the button is hidden by then. A failed ASSERT
    // leaves just this helper, and the calling test runs on.
    void Drag(int y)
    {
        ASSERT_TRUE(m_pButton->GetSlider());
        Mouse(m_pButton->GetSlider(), wxEVT_MOTION, wxPoint(5, y), 0, true);
    }
    void Release()
    {
        ASSERT_TRUE(m_pButton->GetSlider());
        Mouse(m_pButton->GetSlider(), wxEVT_LEFT_UP, wxPoint(5, 0));
    }
    // Dereferences the slider without a check, so call it after Press.
    int SliderTop() const { return m_pButton->GetSlider()->GetClientRect().y; }

    wxTextCtrl* m_pText = nullptr;
    wxSliderButton* m_pButton = nullptr;
    std::vector<int> m_reports;
};

// The pages ask for 15 x 20 pixels, less than GTK's padding around the picture; GTK then
// complains at every drawing that the content width is negative.
TEST_F(SliderButtonTest, AButtonAskedTooSmallTakesASizeTheToolkitCanDraw)
{
    ToolkitComplaints complaints;
    auto* small = new wxSliderButton(Frame(), nullptr, wxID_ANY, Solid(*wxBLACK),
                                     wxPoint(200, 100), wxSize(15, 20));
    // Several rounds of repainting give the toolkit the chance to complain while drawing, which
    // creating the control alone would not.
    for (int i = 0; i < 5; ++i)
    {
        Frame()->Refresh();
        Frame()->Update();
        wxYield();
    }
    EXPECT_GE(small->GetSize().x, small->GetBestSize().x);
    EXPECT_GE(small->GetSize().y, small->GetBestSize().y);
    EXPECT_EQ(complaints.Lines(), "");
}

// A 40-pixel field showed -180 as "-18" and 4000 as "400".
TEST_F(SliderButtonTest, TheBuddyShowsBothEndsOfTheRangeWhole)
{
    const struct
    {
        int m_nMin, m_nMax;
        const char* m_pWidest;
    } ranges[] = {{-180, 180, "-180"}, {0, 4000, "4000"}, {-100, 100, "-100"}};
    for (const auto& range : ranges)
    {
        auto* field = new wxTextCtrl(Frame(), wxID_ANY, "0", wxPoint(10, 10), wxSize(40, -1));
        auto* slider = new wxSliderButton(Frame(), nullptr, wxID_ANY, Solid(*wxBLACK));
        slider->setBuddy(field);
        // The maximum goes in before the minimum; the other order loses the offset, as
        // RangeIsRelativeWithOffset shows.
        slider->setMaxRange(range.m_nMax);
        slider->setMinRange(range.m_nMin);
        const int needed = field->GetSizeFromText(range.m_pWidest).x;
        EXPECT_GE(field->GetSize().x, needed) << range.m_pWidest;
        // The minimum size is checked as well because a sizer may shrink a field down to it.
        EXPECT_GE(field->GetMinSize().x, needed) << range.m_pWidest << ": a sizer keeps it";
    }
}

// A range of -180 to 180 is held as 0 to 360 with the offset -180, so an absolute value is the
// slider value plus the offset.
TEST_F(SliderButtonTest, RangeIsRelativeWithOffset)
{
    m_pButton->setMaxRange(180);
    m_pButton->setMinRange(-180);
    EXPECT_EQ(360, m_pButton->getMaxRange());
    EXPECT_EQ(0, m_pButton->getMinRange());
    EXPECT_EQ(-180, m_pButton->getOffset());

    wxSliderButton reversed(Frame(), nullptr, wxID_ANY, Solid(*wxBLACK));
    reversed.setMinRange(-180);
    reversed.setMaxRange(180);
    EXPECT_EQ(180, reversed.getMaxRange()) << "wrong order gives 0..max without offset";
    EXPECT_EQ(0, reversed.getOffset());
}

TEST_F(SliderButtonTest, PressDragReleaseReportsAbsoluteValue)
{
    m_pButton->setMaxRange(180);
    m_pButton->setMinRange(-180);
    m_pButton->setBuddy(m_pText);
    // ChangeValue sends no text event, unlike SetValue, so putting in the start value cannot cause
    // a report.
    m_pText->ChangeValue(wxT("45"));

    Press();
    ASSERT_TRUE(m_pButton->IsSliderShown());
    ASSERT_TRUE(wxSliderButton::m_pDlgSlider);
    // The text 45 less the offset -180 gives the slider position 225.
    EXPECT_EQ(225, m_pButton->GetSlider()->GetValue());
    EXPECT_FALSE(m_pButton->IsShown()) << "the pop-up takes the button's place";

    // Far above the slider the value stops at its top: position 360 plus the offset -180 is 180.
    Drag(-300);
    EXPECT_EQ(wxT("180"), m_pText->GetValue()) << "the buddy follows the drag";
    Release();
    EXPECT_EQ(std::vector<int>{180}, m_reports);
    EXPECT_TRUE(m_pButton->IsShown());
    EXPECT_FALSE(m_pButton->IsSliderShown());
    EXPECT_FALSE(wxSliderButton::m_pDlgSlider);

    Press();
    // Far below, the position stops at 0, which is -180 in absolute terms.
    Drag(1000);
    Release();
    EXPECT_EQ(-180, m_reports.back());
    EXPECT_EQ(wxT("-180"), m_pText->GetValue());
}

TEST_F(SliderButtonTest, PointerNineBelowTopIsMaximum)
{
    m_pButton->setBuddy(m_pText);
    Press();
    // The expected 100 is the top of the range a button has before any range is set.
    Drag(SliderTop() + 9);
    Release();
    EXPECT_EQ(std::vector<int>{100}, m_reports);
}

// A text that is no whole number is never read as one: the slider keeps its last value and
// gives it back to the field, or the field's own rule brings back its last number.
TEST_F(SliderButtonTest, TextThatIsNoNumberKeepsTheLastValue)
{
    m_pButton->setMaxRange(50);
    m_pButton->setMinRange(-50);
    m_pButton->setBuddy(m_pText);
    m_pText->ChangeValue(wxT("20"));
    Press();
    Release();
    for (const wxChar* typed : {wxT("abc"), wxT("3.5"), wxT("-5x"), wxT("")})
    {
        m_pText->ChangeValue(typed);
        Press();
        // The kept value 20 less the offset -50 gives position 70.
        EXPECT_EQ(70, m_pButton->GetSlider()->GetValue()) << "absolute 20";
        Release();
        EXPECT_EQ(wxT("20"), m_pText->GetValue());
        EXPECT_EQ(20, m_reports.back());
    }

    auto* field = new wxTextCtrl(Frame(), wxID_ANY, wxT("35"), wxPoint(10, 150), wxDefaultSize,
                                 0, wxNumberFieldValidator());
    field->GetValidator()->TransferToWindow();
    auto* other = new wxSliderButton(Frame(), nullptr, wxID_ANY, Solid(*wxBLACK),
                                     wxPoint(120, 150), wxSize(15, 20));
    other->setBuddy(field);
    field->ChangeValue(wxT("3.5"));
    Mouse(other, wxEVT_LEFT_DOWN, wxPoint(5, 5), 0, true);
    EXPECT_EQ(35, other->GetSlider()->GetValue()) << "the field's last number";
    Mouse(other->GetSlider(), wxEVT_LEFT_UP, wxPoint(5, 0));
    EXPECT_EQ(wxT("35"), field->GetValue());
}

TEST_F(SliderButtonTest, TextChangesReportWhenAsked)
{
    m_pButton->setUseTextChange(true);
    m_pButton->setBuddy(m_pText);
    Press();
    Drag(-100);
    EXPECT_EQ(std::vector<int>{100}, m_reports) << "the drag's text change reports";
    Release();
    EXPECT_EQ((std::vector<int>{100, 100, 100}), m_reports)
        << "the release rewrites the buddy (one more text report) and reports itself";

    // Typing "-5": the "-" on its way is no number and reports nothing.
    m_reports.clear();
    // SetValue sends a text event for each string, yet one report comes. It carries -5 although no
    // negative range was set, so typed text is not clamped.
    for (const wxChar* typed : {wxT("-"), wxT("-5"), wxT("-5x")})
        m_pText->SetValue(typed);
    EXPECT_EQ(std::vector<int>{-5}, m_reports);
}

TEST_F(SliderButtonTest, FocusLossReportsRawTextOnlyWhenSetBeforeBuddy)
{
    // The focus option has to be on when the buddy is set; the second half of the test turns it on
    // afterwards and gets no report.
    m_pButton->setUseFocus(true);
    m_pButton->setBuddy(m_pText);
    m_pText->ChangeValue(wxT("500"));
    wxFocusEvent lost(wxEVT_KILL_FOCUS, m_pText->GetId());
    lost.SetEventObject(m_pText);
    m_pText->GetEventHandler()->ProcessEvent(lost);
    EXPECT_EQ(std::vector<int>{500}, m_reports) << "no clamping";

    auto* late = new wxTextCtrl(Frame(), wxID_ANY, wxT("7"));
    auto* other = new wxSliderButton(Frame(), nullptr, wxID_ANY, Solid(*wxBLACK));
    other->m_pCallback = this;
    other->m_nCallbackId = 42;
    other->setBuddy(late);
    other->setUseFocus(true);
    wxFocusEvent lostLate(wxEVT_KILL_FOCUS, late->GetId());
    late->GetEventHandler()->ProcessEvent(lostLate);
    // Still the single report from the first field.
    EXPECT_EQ(1u, m_reports.size());
}

TEST_F(SliderButtonTest, ReleaseOnButtonReportsAgain)
{
    m_pButton->setBuddy(m_pText);
    m_pText->ChangeValue(wxT("30"));
    Press();
    Release();
    Mouse(m_pButton, wxEVT_LEFT_DCLICK, wxPoint(5, 5));
    EXPECT_FALSE(m_pButton->IsSliderShown()) << "the double click is swallowed";
    // The first 30 came from the slider's release. A button-up that lands on the button itself
    // reports the buddy's value once more, with no slider open.
    Mouse(m_pButton, wxEVT_LEFT_UP, wxPoint(5, 5));
    EXPECT_EQ((std::vector<int>{30, 30}), m_reports);
    EXPECT_EQ(wxT("30"), m_pText->GetValue());
}

TEST_F(SliderButtonTest, BuddyTextIgnoresNumericLocale)
{
    // The string is copied because a later setlocale call may overwrite the one it returned.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale on this machine";
    // The value must pass 1000 for digit grouping to show, and the range must hold it: 1500 would
    // come out as 1.500 in German.
    m_pButton->setMaxRange(5000);
    m_pButton->setBuddy(m_pText);
    m_pText->ChangeValue(wxT("1500"));
    Press();
    EXPECT_EQ(1500, m_pButton->GetSlider()->GetValue());
    Release();
    // Put back before the checks, since the locale belongs to the whole process and later tests
    // would inherit it.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(wxT("1500"), m_pText->GetValue()) << "no digit grouping";
    EXPECT_EQ(std::vector<int>{1500}, m_reports);
}
