#pragma once

#include <wx/validate.h>

// Moves a path to and from a file or folder picker and checks it.
class wxFileDirValidator : public wxValidator
{
public:
    explicit wxFileDirValidator(wxString* path);
    wxFileDirValidator(const wxFileDirValidator& other);

    wxObject* Clone() const override { return new wxFileDirValidator(*this); }
    bool Validate(wxWindow* parent) override;
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

private:
    bool CheckValidator() const;

    wxString* m_pPath;
};
