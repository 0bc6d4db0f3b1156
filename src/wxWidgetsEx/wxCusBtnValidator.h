#pragma once

#include <wx/validate.h>

// Moves a bool to and from a toggle-style wxCustomButton.
class wxCusBtnValidator : public wxValidator
{
public:
    explicit wxCusBtnValidator(bool* value);

    wxObject* Clone() const override;
    bool Validate(wxWindow* parent) override;
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

private:
    bool CheckValidator() const;

    bool* m_pValue; // not owned; may be null, then transfers do nothing
};
