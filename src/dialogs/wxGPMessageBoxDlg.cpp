/*
 * Provides a message dialog with a single button, and the function that decides between it and the
 * native message box. wxGPMessageBox looks at the edit status of the current document; when its
 * own dialog is due, it runs it modally and the button handler ends it.
 */
#include "dialogs/wxGPMessageBoxDlg.h"

#include "model/QuillmereDoc.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxGPMessageBoxDlg, wxDialog);

// Connects the button by its id, so CreateControls has to create it with ID_BUTTON for the click
// to arrive here.
wxBEGIN_EVENT_TABLE(wxGPMessageBoxDlg, wxDialog)
    EVT_BUTTON(wxGPMessageBoxDlg::ID_BUTTON, wxGPMessageBoxDlg::OnButtonClick)
wxEND_EVENT_TABLE()

wxGPMessageBoxDlg::wxGPMessageBoxDlg(wxString message, wxWindow* parent, wxWindowID id,
                                     const wxString& caption, const wxPoint& pos,
                                     const wxSize& size, long style)
{
    Create(message, parent, id, caption, pos, size, style);
}

bool wxGPMessageBoxDlg::Create(wxString message, wxWindow* parent, wxWindowID id,
                               const wxString& caption, const wxPoint& pos, const wxSize& size,
                               long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, "dialog"))
        return false;
    // The message must be in place before Fit, which sizes the dialog to the text and replaces the
    // size passed in.
    CreateControls(message);
    GetSizer()->Fit(this);
    Centre();
    return true;
}

void wxGPMessageBoxDlg::CreateControls(const wxString& message)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_pMessage = new wxStaticText(this, wxID_STATIC, message, wxDefaultPosition, wxDefaultSize,
                                  0, "staticText");
    inner->Add(m_pMessage, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* button = new wxButton(this, ID_BUTTON, _("OK"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "button");
    inner->Add(button, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

// EndModal is valid only for a dialog running under ShowModal, so this dialog is not meant for a
// plain Show. The code given here becomes the result of ShowModal.
void wxGPMessageBoxDlg::OnButtonClick(wxCommandEvent& event)
{
    EndModal(wxID_OK);
    event.Skip();
}

// Has no images of its own: whatever the name, the result is the null bitmap, so a caller has to
// test it with IsOk.
wxBitmap wxGPMessageBoxDlg::GetBitmapResource(const wxString&)
{
    return wxNullBitmap;
}

wxIcon wxGPMessageBoxDlg::GetIconResource(const wxString&)
{
    return wxNullIcon;
}

int wxGPMessageBox(const wxString& message, const wxString& caption, long style)
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // Without an open document the native box is used too, and the null test has to come first
    // because the status is read through the pointer. Only this branch uses the caption and style
    // arguments; the other dialog runs on its defaults.
    if (!doc || doc->m_nEditStatus != EDIT_ONLINE_MAP)
        return wxMessageBox(message, caption, style);
    // While the online map is edited the program shows its own one-button dialog.
    wxGPMessageBoxDlg dialog(message, nullptr);
    return dialog.ShowModal();
}
