/*
 * Completes the text of an editable combo box on key release. OnKeyUp takes what stands before the
 * selection as the typed prefix and looks for the first item that begins with it. That item is put
 * in the box, and the part the user has not typed is selected.
 */
#include "wxWidgetsEx/wxAutoComboBox.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxAutoComboBox, wxComboBox);

wxBEGIN_EVENT_TABLE(wxAutoComboBox, wxComboBox)
    EVT_KEY_UP(wxAutoComboBox::OnKeyUp)
wxEND_EVENT_TABLE()

wxAutoComboBox::wxAutoComboBox(wxWindow* parent, wxWindowID id, const wxString& value,
                               const wxPoint& pos, const wxSize& size, int n,
                               const wxString choices[], long style,
                               const wxValidator& validator, const wxString& name)
    : wxComboBox(parent, id, value, pos, size, n, choices, style, validator, name)
{
}

wxAutoComboBox::wxAutoComboBox(wxWindow* parent, wxWindowID id, const wxString& value,
                               const wxPoint& pos, const wxSize& size,
                               const wxArrayString& choices, long style,
                               const wxValidator& validator, const wxString& name)
    : wxComboBox(parent, id, value, pos, size, choices, style, validator, name)
{
}

void wxAutoComboBox::OnKeyUp(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Backspace (8), Delete (127) and the arrow keys fall outside these ranges, so erasing text is
    // not undone by a new completion.
    const bool typing = (key >= 32 && key <= 126) || (key >= 128 && key <= 254);
    if (!typing)
    {
        event.Skip();
        return;
    }

    long from = -1, to = -1;
    GetSelection(&from, &to);
    const wxString prefix = GetValue().Left(from < 0 ? 0 : from);
    const unsigned int count = GetCount();
    for (unsigned int i = 0; i < count; ++i)
    {
        if (GetString(i).Left(prefix.length()).CmpNoCase(prefix) != 0)
            continue;
        SetSelection(i);
        // With "ap" typed and "Apple" found, from is 2 and "ple" becomes selected.
        SetSelection(from, GetValue().length());
        return;
    }
    event.Skip();
}
