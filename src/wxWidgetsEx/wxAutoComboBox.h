#pragma once

#include <wx/combobox.h>

// Editable combo box that completes what is typed with the first item beginning with it
// (ignoring case), selecting the completed tail so the next key replaces it.
class wxAutoComboBox : public wxComboBox
{
public:
    wxAutoComboBox() = default;
    wxAutoComboBox(wxWindow* parent, wxWindowID id, const wxString& value,
                   const wxPoint& pos, const wxSize& size, int n, const wxString choices[],
                   long style = 0, const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = wxComboBoxNameStr);
    wxAutoComboBox(wxWindow* parent, wxWindowID id, const wxString& value,
                   const wxPoint& pos, const wxSize& size, const wxArrayString& choices,
                   long style = 0, const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = wxComboBoxNameStr);

    void OnKeyUp(wxKeyEvent& event);

private:
    wxDECLARE_DYNAMIC_CLASS(wxAutoComboBox);
    wxDECLARE_EVENT_TABLE();
};
