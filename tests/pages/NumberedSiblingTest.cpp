// Finding the numbered pictures that sit beside a chosen one.
#include "pages/CWidgetProPage.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>

namespace
{
// Each test starts with the same small set of picture files in a temporary folder, so every
// expected answer follows from which of them exist.
class NumberedSiblingTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        // button9.png, btn19.png and b2.gif are left out although the cases choose them: only the
        // sibling has to exist, not the chosen picture.
        for (const char* name : {"button1.png", "button2.png", "button3.png", "button10.png",
                                 "button11.png", "btn110.png", "btn111.png", "arrow.png",
                                 "arrowa.png", "b3.gif", "b4.gif", "plain1", "plain2",
                                 "pic1.PNG", "pic2.PNG"})
            WriteFile(name, "x");
    }
};

TEST_F(NumberedSiblingTest, LastDigitCountsOnAndTheFileMustExist)
{
    struct Case
    {
        const char* chosen;
        int step;
        const char* expected; // empty: none
    } const cases[] = {
        {"button1.png", 1, "button2.png"},
        {"button1.png", 2, "button3.png"},
        // Only the last character is the number: 9 goes on to 10 and 11.
        {"button9.png", 1, "button10.png"},
        {"button9.png", 2, "button11.png"},
        {"btn19.png", 1, "btn110.png"},
        {"btn19.png", 2, "btn111.png"},
        {"b2.gif", 1, "b3.gif"},
        {"b2.gif", 2, "b4.gif"},
        {"pic1.PNG", 1, "pic2.PNG"},
        {"plain1", 1, "plain2"},
        {"button3.png", 1, ""},    // button4.png is not there
        {"button3.png", 2, ""},
        {"arrow.png", 1, ""},       // no digit
        {"arrowa.png", 1, ""},
        {"b2.png", 1, ""},          // same number, other extension
        {".png", 1, ""},            // no name at all
    };
    for (const Case& c : cases)
    {
        const wxString expected = *c.expected ? PathOf(c.expected) : wxString();
        // The sum replaces the last character alone: "btn19.png" with step 1 keeps "btn1", turns 9
        // into 10 and gives "btn110.png", not "btn20.png".
        EXPECT_EQ(CWidgetProPage::NumberedSibling(PathOf(c.chosen), c.step), expected)
            << c.chosen << " + " << c.step;
    }
}

TEST_F(NumberedSiblingTest, LooksOnlyInTheChosenPicturesFolder)
{
    WriteFile("other/shot1.jpg", "x");
    // This file has the right name but lies one folder up, so finding it would mean the search
    // left "other".
    WriteFile("shot2.jpg", "x");
    EXPECT_EQ(CWidgetProPage::NumberedSibling(PathOf("other/shot1.jpg"), 1), wxString());
    WriteFile("other/shot2.jpg", "x");
    // The same call now succeeds, so the earlier empty answer must not be remembered.
    EXPECT_EQ(CWidgetProPage::NumberedSibling(PathOf("other/shot1.jpg"), 1),
              PathOf("other/shot2.jpg"));
}
} // namespace
