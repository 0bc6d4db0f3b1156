#pragma once

#include <wx/valtext.h>

// A text validator whose character filter leaves Alt and Meta keys alone, so that a
// menu's mnemonic (Alt+E) still opens the menu while a filtered field has the focus.
class wxTextFieldValidator : public wxTextValidator
{
public:
    explicit wxTextFieldValidator(long style = wxFILTER_NONE, wxString* value = nullptr);

    wxObject* Clone() const override { return new wxTextFieldValidator(*this); }

private:
    void OnChar(wxKeyEvent& event);

    wxDECLARE_EVENT_TABLE();
};
