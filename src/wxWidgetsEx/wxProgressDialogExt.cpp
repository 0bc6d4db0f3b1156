/*
 * Calls SetFocus ahead of the base class's Show, whose result it passes back, and leaves the rest
 * to wxProgressDialog.
 */
#include "wxWidgetsEx/wxProgressDialogExt.h"

wxProgressDialogExt::wxProgressDialogExt(const wxString& title, const wxString& message,
                                         int maximum, wxWindow* parent, int style)
    : wxProgressDialog(title, message, maximum, parent, style)
{
}

bool wxProgressDialogExt::Show(bool show)
{
    SetFocus();
    return wxProgressDialog::Show(show);
}
