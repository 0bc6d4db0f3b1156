/*
 * Copies a colour between a caller's variable and a colour picker when a dialog loads or stores
 * its data.
 */
#include "wxWidgetsEx/wxColourValidator.h"

#include "wxWidgetsEx/wxColourPicker.h"

wxColourValidator::wxColourValidator(wxColour* colour) : m_pColour(colour) {}

wxColourValidator::wxColourValidator(const wxColourValidator& other)
    : wxValidator(), m_pColour(other.m_pColour)
{
    // Takes over the window pointer. The clone shares m_pColour too, so that variable must outlive
    // both validators.
    Copy(other);
}

bool wxColourValidator::CheckValidator() const
{
    wxCHECK_MSG(m_validatorWindow, false, wxT("No window associated with validator"));
    wxCHECK_MSG(dynamic_cast<wxColourPicker*>(m_validatorWindow), false, wxT("wxColourValidator is only for wxColourPicker's"));
    return true;
}

bool wxColourValidator::Validate(wxWindow*)
{
    return true;
}

bool wxColourValidator::TransferToWindow()
{
    if (!CheckValidator())
        return false;
    // Without a variable the transfer succeeds and does nothing. ChangeColour is used here, so
    // loading sends no event.
    if (m_pColour)
        static_cast<wxColourPicker*>(m_validatorWindow)->ChangeColour(*m_pColour);
    return true;
}

bool wxColourValidator::TransferFromWindow()
{
    if (!CheckValidator())
        return false;
    if (m_pColour)
        *m_pColour = static_cast<wxColourPicker*>(m_validatorWindow)->GetColour();
    return true;
}
