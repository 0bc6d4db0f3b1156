/*
 * Checks four independent helpers: an exception with a code and up to three texts, a text wrapper,
 * a progress dialog and a validator that ties a bool to a button. The wrapper tests only measure
 * text on a memory bitmap, and they take their widths from the font at run time instead of fixed
 * pixel counts. The validator tests build their controls in a frame that is not shown.
 */
#include "wxWidgetsEx/CustomException.h"
#include "wxWidgetsEx/wxCusBtnValidator.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxProgressDialogExt.h"
#include "wxWidgetsEx/wxTextWrapperEx.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

TEST(CustomException, CarriesCodeAndMessageAcrossCopies)
{
    try
    {
        throw CustomException(CustomException::ERROR_USER_CANCELLED, "user cancelled at: 42");
    }
    catch (const CustomException& e)
    {
        EXPECT_EQ(e.GetCode(), CustomException::ERROR_USER_CANCELLED);
        EXPECT_EQ(e.GetCode(), 1);
        EXPECT_STREQ(e.what(), "user cancelled at: 42");
        EXPECT_EQ(e.GetMessage(), "user cancelled at: 42");
        EXPECT_TRUE(e.GetSecond().empty() && e.GetThird().empty());
    }

    const CustomException full(CustomException::ERROR_USER_CANCELLED, "m", "two", "three");
    const CustomException copy(full);
    EXPECT_EQ(copy.GetCode(), full.GetCode());
    EXPECT_EQ(copy.GetMessage(), "m");
    EXPECT_EQ(copy.GetSecond(), "two");
    EXPECT_EQ(copy.GetThird(), "three");
    // The type can be caught as std::logic_error, so a handler for standard exceptions receives it
    // too.
    EXPECT_THROW(throw copy, std::logic_error);
}

class TextWrapperTest : public testing::Test
{
protected:
    TextWrapperTest() : m_bitmap(10, 10)
    {
        // A memory DC needs a bitmap before it can measure; 10 x 10 is enough because nothing is
        // drawn.
        m_dc.SelectObject(m_bitmap);
        // In a fixed-width font the width of "abc" fits any three letters, which the long word
        // test relies on.
        m_dc.SetFont(wxFont(wxFontInfo(12).Family(wxFONTFAMILY_TELETYPE)));
    }
    int Width(const wxString& s) { return m_dc.GetTextExtent(s).x; }
    int Height() { return m_dc.GetTextExtent("ab").y; }

    // Declared before the DC and so destroyed after it, while the DC still has the bitmap
    // selected.
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
    wxTextWrapperEx m_wrapper;
};

TEST_F(TextWrapperTest, SingleLineReportsItsExtent)
{
    // Width goes in as the limit and comes back as the measured extent, here 10 pixels less.
    int width = Width("ab") + 10, height = -1;
    EXPECT_EQ(m_wrapper.Wrap(m_dc, "ab", width, height), "ab");
    EXPECT_EQ(width, Width("ab"));
    EXPECT_EQ(height, Height());

    width = 100;
    EXPECT_EQ(m_wrapper.Wrap(m_dc, "", width, height), "");
    EXPECT_EQ(width, 0);
}

TEST_F(TextWrapperTest, LineCountDrivesTheHeight)
{
    const int h = Height();
    // The lines column is what the height is charged for, not the number of lines in the result:
    // "a\nb" with its kept newline counts 3, "ab\ncd" broken at a blank counts 2.
    struct Case
    {
        const char* text;
        int width;
        const char* wrapped;
        int lines; // below 0: no character was measured, so the height is 0
    } cases[] = {
        {"a\nb", 1000, "a\nb", 3},           // kept newline
        {"ab cd", Width("ab c") - 1, "ab\ncd", 2}, // broken at the blank, which goes
        {"ab", 0, "a\nb\n", 5},              // width 0: a line per character, then an empty one
        {"a b", 0, "a\n\nb\n", 6},           // a blank opening a line gives an empty line
        {"a b", -1, "a\n \nb\n", 7},         // below 0 even blanks get their own line
        {"\n\n", 1000, "\n\n", -1},
    };

    for (const Case& c : cases)
    {
        int width = c.width, height = -1;
        EXPECT_EQ(m_wrapper.Wrap(m_dc, c.text, width, height), c.wrapped) << c.text;
        EXPECT_EQ(width, c.width) << "several lines leave the width alone: " << c.text;
        // Half a line is added to the counted ones: with h 15 and 3 lines, 45 + 7.5 is cut to 52.
        EXPECT_EQ(height, c.lines < 0 ? 0 : static_cast<int>(h * c.lines + h * 0.5)) << c.text;
    }
}

TEST_F(TextWrapperTest, LongWordBreaksBetweenCharacters)
{
    int width = Width("abc");
    int height = 0;
    // A piece exactly as wide as the limit still fits, so each full line holds three letters.
    EXPECT_EQ(m_wrapper.Wrap(m_dc, "abcdefg", width, height), "abc\ndef\ng");
    // A second call starts from an empty result.
    width = 1000;
    EXPECT_EQ(m_wrapper.Wrap(m_dc, "xy", width, height), "xy");
}

TEST(ProgressDialogExt, ShowsAndHidesWithFocus)
{
    // Auto-hide closes the dialog at the maximum, so the test stops at 5 of 10.
    wxProgressDialogExt dialog("Import", "scenes", 10, nullptr, wxPD_AUTO_HIDE);
    EXPECT_TRUE(dialog.Update(5, "half"));
    EXPECT_TRUE(dialog.IsShown());
    dialog.Show(false);
    EXPECT_FALSE(dialog.IsShown());
    dialog.Show(true);
    EXPECT_TRUE(dialog.IsShown());
    EXPECT_EQ(dialog.GetValue(), 5);
}

class ValidatorTest : public testing::Test
{
protected:
    ValidatorTest() : m_frame(new wxFrame(nullptr, wxID_ANY, "validator")) {}
    ~ValidatorTest() override { m_frame->Destroy(); }
    wxFrame* m_frame;
};

TEST_F(ValidatorTest, MovesTheBoolBothWays)
{
    bool bold = true;
    auto* button = new wxCustomButton(m_frame, wxID_ANY, "", wxNullBitmap, wxDefaultPosition,
                                      wxDefaultSize, 0, wxEmptyString,
                                      wxCusBtnValidator(&bold));
    // The frame runs the validators of its children, so this goes through the button's own copy,
    // which still points at bold.
    ASSERT_TRUE(m_frame->TransferDataToWindow());
    EXPECT_TRUE(button->GetValue());

    button->SetValue(false);
    ASSERT_TRUE(m_frame->TransferDataFromWindow());
    EXPECT_FALSE(bold);

    // The clone keeps both the window and the bool pointer and works without SetWindow(). The test
    // owns it and deletes it.
    auto* copy = static_cast<wxCusBtnValidator*>(button->GetValidator()->Clone());
    EXPECT_EQ(copy->GetWindow(), button);
    button->SetValue(true);
    EXPECT_TRUE(copy->TransferFromWindow());
    EXPECT_TRUE(bold);
    delete copy;

    // With no bool to move, both transfers still report success; a false would fail the transfer
    // of the whole frame.
    wxCusBtnValidator unbound(nullptr);
    unbound.SetWindow(button);
    EXPECT_TRUE(unbound.TransferToWindow());
    EXPECT_TRUE(unbound.TransferFromWindow());
    EXPECT_TRUE(unbound.Validate(m_frame));
}

TEST_F(ValidatorTest, RefusesOtherWindows)
{
    bool value = true;
    auto* plain = new wxButton(m_frame, wxID_ANY, "plain");
    wxCusBtnValidator validator(&value);
    validator.SetWindow(plain);
    // The refusal is also a toolkit assertion; count it instead of failing on it.
    static int asserts;
    // The handler is a plain function pointer, so its lambda cannot capture and the counter must
    // be static. It is reset because a static keeps its value when the test is repeated.
    asserts = 0;
    const wxAssertHandler_t previous = wxSetAssertHandler(
        [](const wxString&, int, const wxString&, const wxString&, const wxString&) { ++asserts; });
    EXPECT_FALSE(validator.TransferToWindow());
    EXPECT_FALSE(validator.TransferFromWindow());
    wxCusBtnValidator lone(&value);
    // A validator with no window at all is refused as well and raises the third assertion.
    EXPECT_FALSE(lone.TransferFromWindow());
    // Left in place, the counting handler would swallow assertions from later tests.
    wxSetAssertHandler(previous);
    EXPECT_EQ(asserts, 3);
    EXPECT_TRUE(value);
}
