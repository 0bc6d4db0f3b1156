/*
 * Holds the steps for building a dialog in two stages: create its window, add controls, then fit
 * it. The dialog's sizer must be set before FitAndCentre, which uses it unchecked.
 */
#include "pages/SettingDlgSupport.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

namespace SettingDlgSupport
{
bool CreateDialogWindow(wxDialog* dialog, wxWindow* parent, wxWindowID id,
                        const wxString& title, const wxPoint& pos, const wxSize& size,
                        long style)
{
    dialog->SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    return dialog->Create(parent, id, title, pos, size, style, "dialog");
}

void FitAndCentre(wxDialog* dialog)
{
    dialog->GetSizer()->SetSizeHints(dialog);
    dialog->Centre();
}

wxStdDialogButtonSizer* OkCancelRow(wxDialog* dialog)
{
    auto* row = new wxStdDialogButtonSizer;
    row->AddButton(new wxButton(dialog, wxID_OK, _("&OK")));
    row->AddButton(new wxButton(dialog, wxID_CANCEL, _("&Cancel")));
    // AddButton only notes the buttons; Realize puts them into the sizer in the platform's order.
    row->Realize();
    return row;
}
void EndOnCloseBox(wxDialog* dialog)
{
    dialog->Bind(wxEVT_CLOSE_WINDOW, [dialog](wxCloseEvent&) {
        dialog->SetReturnCode(wxID_CANCEL);
        // EndModal is valid only while the dialog is modal; a modeless one is hidden, not
        // destroyed.
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
        else
            dialog->Hide();
    });
}
} // namespace SettingDlgSupport
