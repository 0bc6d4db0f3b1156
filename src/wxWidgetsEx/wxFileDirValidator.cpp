/*
 * Links a wxString owned by the caller with a picker: TransferToWindow shows the string, Validate
 * judges the picker's stored path and TransferFromWindow writes it back. Each of them first goes
 * through CheckValidator, which makes the casts to wxFileDirPickerBase valid. The string is held
 * by pointer, so it must outlive the validator and its clones.
 */
#include "wxWidgetsEx/wxFileDirValidator.h"

#include "wxWidgetsEx/wxFileDirPickerBase.h"

wxFileDirValidator::wxFileDirValidator(wxString* path) : m_pPath(path) {}

wxFileDirValidator::wxFileDirValidator(const wxFileDirValidator& other)
    : wxValidator(), m_pPath(other.m_pPath)
{
    // Brings over the wxValidator part, which the initialiser list only default-constructs. The
    // clone shares the same target string.
    Copy(other);
}

bool wxFileDirValidator::CheckValidator() const
{
    wxCHECK_MSG(m_validatorWindow, false, wxT("No window associated with validator"));
    wxCHECK_MSG(wxDynamicCast(m_validatorWindow, wxFileDirPickerBase), false,
                wxT("wxFileDirValidator is only for wxFileDirPickerBase's"));
    return true;
}

bool wxFileDirValidator::Validate(wxWindow*)
{
    if (!CheckValidator())
        return false;
    auto* picker = static_cast<wxFileDirPickerBase*>(m_validatorWindow);
    const wxString path = picker->GetPath();
    // An empty path counts as valid, so a picker may be left blank.
    if (path.empty())
        return true;
    const wxFileName name(path);
    if (!name.IsOk())
        return false;
    // Relative paths pass without a look at the disk: "docs/a.txt" is accepted even with
    // wxFLP_FILE_MUST_EXIST.
    if (name.IsRelative() || !picker->HasFlag(wxFLP_FILE_MUST_EXIST))
        return true;
    if (!name.FileExists())
        return false;
    return !picker->HasFlag(wxDIRP_DIR_MUST_EXIST) || wxDirExists(name.GetPath());
}

bool wxFileDirValidator::TransferToWindow()
{
    if (!CheckValidator())
        return false;
    // With a null pointer nothing is moved and the transfer still succeeds. SetPath sends no
    // change event.
    if (m_pPath)
        static_cast<wxFileDirPickerBase*>(m_validatorWindow)->SetPath(*m_pPath);
    return true;
}

bool wxFileDirValidator::TransferFromWindow()
{
    if (!CheckValidator())
        return false;
    if (m_pPath)
        *m_pPath = static_cast<wxFileDirPickerBase*>(m_validatorWindow)->GetPath();
    return true;
}
