/*
 * Builds a dialog in a fixed order and gives derived dialogs helpers for the button row, the
 * ending and number input. Create forwards to CreateDialog, which makes the window, has the
 * derived class fill it through CreateControls, then fits and centres it.
 */
#include "actions/CBehaviorDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>

CBehaviorDlg::~CBehaviorDlg() = default;

bool CBehaviorDlg::CreateDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                                const wxPoint& pos, const wxSize& size, long style,
                                bool blockEvents)
{
    if (blockEvents)
        SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog"))
        return false;
    // The controls need an existing window as their parent, and fitting comes before centring so
    // that the final size is centred.
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

bool CBehaviorDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                          const wxPoint& pos, const wxSize& size, long style)
{
    return CreateDialog(parent, id, caption, pos, size, style);
}

wxButton* CBehaviorDlg::AddOkCancel(wxSizer* sizer)
{
    auto* row = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, _("&OK"), wxDefaultPosition, wxDefaultSize, 0,
                            wxDefaultValidator, "button");
    ok->SetDefault();
    row->AddButton(ok);
    row->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel"), wxDefaultPosition,
                                wxDefaultSize, 0, wxDefaultValidator, "button"));
    // Realize arranges the buttons in the platform's order, so it must follow both AddButton
    // calls.
    row->Realize();
    sizer->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    return ok;
}

void CBehaviorDlg::Finish(int result)
{
    SetReturnCode(result);
    EndDialog(result);
}

int CBehaviorDlg::DecimalOrMinusOne(const wxString& text)
{
    long value = 0;
    // "12" gives 12; "12px" and an empty text give -1, which a typed "-1" gives as well.
    return text.ToLong(&value) ? static_cast<int>(value) : -1;
}
