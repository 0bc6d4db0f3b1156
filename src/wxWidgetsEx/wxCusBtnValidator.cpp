/*
 * Copies a bool between a caller's variable and the state of a custom button when a dialog loads
 * or stores its data.
 */
#include "wxWidgetsEx/wxCusBtnValidator.h"

#include "wxWidgetsEx/wxCustomButton.h"

wxCusBtnValidator::wxCusBtnValidator(bool* value) : m_pValue(value)
{
}

wxObject* wxCusBtnValidator::Clone() const
{
    auto* copy = new wxCusBtnValidator(m_pValue);
    // The constructor takes just the value pointer, so the window has to be passed on separately.
    copy->SetWindow(GetWindow());
    return copy;
}

bool wxCusBtnValidator::Validate(wxWindow*)
{
    return true;
}

bool wxCusBtnValidator::CheckValidator() const
{
    wxCHECK_MSG(GetWindow(), false, "No window associated with validator");
    wxCHECK_MSG(dynamic_cast<wxCustomButton*>(GetWindow()), false,
                "wxCusBtnValidator is only for wxCustomButton's");
    return true;
}

bool wxCusBtnValidator::TransferToWindow()
{
    if (!CheckValidator())
        return false;
    // SetValue sends no event, but a true value on a latching button also releases the others in
    // its group.
    if (m_pValue)
        static_cast<wxCustomButton*>(GetWindow())->SetValue(*m_pValue);
    return true;
}

bool wxCusBtnValidator::TransferFromWindow()
{
    if (!CheckValidator())
        return false;
    if (m_pValue)
        *m_pValue = static_cast<wxCustomButton*>(GetWindow())->GetValue();
    return true;
}
