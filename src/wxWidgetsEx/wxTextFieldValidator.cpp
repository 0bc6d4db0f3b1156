#include "wxWidgetsEx/wxTextFieldValidator.h"

#include <wx/event.h>

wxBEGIN_EVENT_TABLE(wxTextFieldValidator, wxTextValidator)
    EVT_CHAR(wxTextFieldValidator::OnChar)
wxEND_EVENT_TABLE()

wxTextFieldValidator::wxTextFieldValidator(long style, wxString* value)
    : wxTextValidator(style, value)
{
}

void wxTextFieldValidator::OnChar(wxKeyEvent& event)
{
    event.Skip();
    // AltGr arrives as Ctrl+Alt and types characters, which the filter must still see.
    if ((event.AltDown() || event.MetaDown()) && !event.ControlDown())
    {
        // The toolkit's filter runs after this handler and eats every character it
        // refuses; without a character it lets the key go on to the menu bar.
        event.m_uniChar = WXK_NONE;
        event.m_keyCode = WXK_NONE;
    }
}
