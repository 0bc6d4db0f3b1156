// A filtered field eats the characters it refuses but lets Alt keys go on, so that a
// menu's mnemonic still opens the menu while the field has the focus.
#include "wxWidgetsEx/ControlTest.h"
#include "wxWidgetsEx/wxTextFieldValidator.h"

#include <wx/frame.h>
#include <wx/textctrl.h>

namespace
{
class TextFieldValidatorTest : public ControlTest
{
};
} // namespace

TEST_F(TextFieldValidatorTest, RefusedCharactersAreEatenAndAltKeysGoOn)
{
    auto* field = new wxTextCtrl(Frame(), wxID_ANY);
    field->SetValidator(wxTextFieldValidator(wxFILTER_DIGITS));
    ASSERT_NE(dynamic_cast<wxTextFieldValidator*>(field->GetValidator()), nullptr)
        << "the field holds a copy of the validator's own kind";

    const struct
    {
        int key;
        int modifiers;
        bool eaten;
    } cases[] = {
        {'5', 0, false},
        {'e', 0, true},
        {'e', wxMOD_ALT, false},
        {'E', wxMOD_ALT | wxMOD_SHIFT, false},
        {'e', wxMOD_META, false},
        // AltGr types characters: the filter still sees them.
        {'@', wxMOD_CONTROL | wxMOD_ALT, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Key(field, wxEVT_CHAR, c.key, c.modifiers), c.eaten)
            << "key " << char(c.key) << " modifiers " << c.modifiers;
}
