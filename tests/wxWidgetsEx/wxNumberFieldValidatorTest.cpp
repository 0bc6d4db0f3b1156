// The number fields' one rule, typed with real keys: a text is read whole, in the C locale,
// and one that does not read is never taken as another number. A page's field goes back
// to what it held; a spin control goes back to its value, or keeps the typed text for a
// dialog's OK to refuse.
#include "Http/UiDriving.h"
#include "wxWidgetsEx/ControlTest.h"
#include "wxWidgetsEx/wxNumberFieldValidator.h"
#include "wxWidgetsEx/wxNumberSpinCtrl.h"

#include <wx/frame.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <clocale>
#include <string>

namespace
{
class NumberFieldTest : public ControlTest
{
protected:
    // Enters `field`, replaces its text by typing `text`, and leaves it for `next`.
    static void TypeAndLeave(wxWindow* field, const char* text, wxWindow* next)
    {
        field->SetFocus();
        UiDriving::Settle();
        wxUIActionSimulator().Char('a', wxMOD_CONTROL);
        wxUIActionSimulator().Char(WXK_DELETE);
        UiDriving::TypeInto(field, text);
        next->SetFocus();
        UiDriving::Settle();
    }
};
} // namespace

TEST(NumberFieldRule, ReadsTheWholeTextWithAPointWhateverTheLocale)
{
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
    using V = wxNumberFieldValidator;
    const struct
    {
        const char* text;
        V::Kind kind;
        bool reads;
        double value;
    } cases[] = {
        {"12", V::WHOLE, true, 12},      {" -7 ", V::WHOLE, true, -7},
        {"+5", V::WHOLE, true, 5},       {"3.5", V::WHOLE, false, 0},
        {"-5x", V::WHOLE, false, 0},     {"", V::WHOLE, false, 0},
        {"abc", V::WHOLE, false, 0},     {"12-3", V::WHOLE, false, 0},
        {"99999999999", V::WHOLE, false, 0}, {"3.5", V::DECIMAL, true, 3.5},
        {"3,5", V::DECIMAL, false, 0},   {"1e2", V::DECIMAL, true, 100},
        {"nan", V::DECIMAL, false, 0},   {"inf", V::DECIMAL, false, 0},
        {".", V::DECIMAL, false, 0},     {"1.2.3", V::DECIMAL, false, 0},
    };
    for (const auto& c : cases)
    {
        double value = -1.0;
        EXPECT_EQ(V::Read(c.text, c.kind, value), c.reads) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(value, c.reads ? c.value : -1.0) << '"' << c.text << "\" untouched";
    }
    std::setlocale(LC_NUMERIC, previous.c_str());
}

// Typed and left, a page's field that does not read goes back to what it held when it was
// entered, and its variable keeps the last number; one that reads is taken.
TEST_F(NumberFieldTest, APageFieldLeftWithoutANumberGoesBack)
{
    int opacity = 40;
    auto* field = new wxTextCtrl(Frame(), wxID_ANY, wxEmptyString, wxPoint(10, 10),
                                 wxSize(100, -1), 0, wxNumberFieldValidator(&opacity));
    auto* next = new wxTextCtrl(Frame(), wxID_ANY, wxEmptyString, wxPoint(10, 60));
    Frame()->TransferDataToWindow();
    EXPECT_EQ(field->GetValue(), "40");
    UiDriving::Settle();
    for (const char* typed : {"abc", "3.5", "-5x", ""})
    {
        SCOPED_TRACE(typed);
        TypeAndLeave(field, typed, next);
        EXPECT_EQ(field->GetValue(), "40");
        EXPECT_TRUE(Frame()->TransferDataFromWindow());
        EXPECT_EQ(opacity, 40);
    }
    TypeAndLeave(field, "75", next);
    EXPECT_TRUE(Frame()->Validate());
    EXPECT_TRUE(Frame()->TransferDataFromWindow());
    EXPECT_EQ(opacity, 75);

    // Read before it is left, the text goes back all the same.
    field->SetFocus();
    UiDriving::Settle();
    field->SetInsertionPointEnd();
    wxUIActionSimulator().Text("x");
    UiDriving::Settle();
    EXPECT_EQ(field->GetValue(), "75x");
    EXPECT_TRUE(Frame()->Validate());
    EXPECT_EQ(field->GetValue(), "75");
}

// Real keys into spin controls: what is no whole number within the range is never their
// value. Taken as the field is left, it goes back to the value; kept for a dialog's OK, it
// stays as typed while the value stays, until an arrow steps the value on.
TEST_F(NumberFieldTest, ASpinControlNeverReadsTypedTextAsAnotherNumber)
{
    auto* back = new wxNumberSpinCtrl(Frame(), wxID_ANY, wxEmptyString, wxPoint(10, 10),
                                      wxDefaultSize, wxSP_ARROW_KEYS, 10, 120, 50);
    auto* kept = new wxNumberSpinCtrl(Frame(), wxID_ANY, wxEmptyString, wxPoint(10, 60),
                                      wxDefaultSize, wxSP_ARROW_KEYS, 10, 120, 50, true);
    auto* next = new wxTextCtrl(Frame(), wxID_ANY, wxEmptyString, wxPoint(10, 110));
    UiDriving::Settle();
    for (const char* typed : {"3.5", "-5x", "abc", "", "99999"})
    {
        SCOPED_TRACE(typed);
        TypeAndLeave(back, typed, next);
        EXPECT_EQ(back->GetTextValue(), "50");
        EXPECT_EQ(back->GetValue(), 50);
        TypeAndLeave(kept, typed, next);
        EXPECT_EQ(kept->GetTextValue(), typed);
        EXPECT_EQ(kept->GetValue(), 50);
    }
    TypeAndLeave(back, "35", next);
    EXPECT_EQ(back->GetValue(), 35);

    // An arrow steps on from the value and shows the number.
    TypeAndLeave(kept, "3.5", next);
    UiDriving::PressKey(kept, WXK_UP);
    EXPECT_EQ(kept->GetValue(), 51);
    EXPECT_EQ(kept->GetTextValue(), "51");
}
