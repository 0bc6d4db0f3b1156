#pragma once

#include <wx/progdlg.h>

// A progress dialog that takes the keyboard focus whenever it is shown or hidden, so the
// Cancel button answers at once during long imports.
class wxProgressDialogExt : public wxProgressDialog
{
public:
    wxProgressDialogExt(const wxString& title, const wxString& message, int maximum = 100,
                        wxWindow* parent = nullptr,
                        int style = wxPD_APP_MODAL | wxPD_AUTO_HIDE);

    bool Show(bool show = true) override;
};
