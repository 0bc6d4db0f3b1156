#pragma once

#include <wx/validate.h>

// Moves a wxColour to and from a wxColourPicker during dialog data transfer.
class wxColourValidator : public wxValidator
{
public:
    explicit wxColourValidator(wxColour* colour);
    wxColourValidator(const wxColourValidator& other);

    wxObject* Clone() const override { return new wxColourValidator(*this); }
    // Every colour is valid, the null colour included.
    bool Validate(wxWindow* parent) override;
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

private:
    bool CheckValidator() const;

    wxColour* m_pColour;
};
