/*
 * Asks which tour folder to upload and lets the dialog close on Upload only when a folder is
 * chosen and the uploader does not find it too large. The handlers record the outcome in
 * m_nResult, and ShowModal hands that back in place of the modal loop's code, because signing out
 * also ends the loop with wxID_OK. A handler that skips its button event lets wxDialog close the
 * dialog; one that returns without skipping keeps it open. The tour type and paths have to be set
 * before ShowModal.
 */
#include "Http/wxHttpSelectFolder.h"

#include "Http/wxHttpUploader.h"
#include "Http/zqHyperlinkCtrl.h"
#include "Http/zqHyperlinkEvent.h"
#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/dirdlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
enum
{
    ID_WELCOME = 10009,
    ID_SIGN_OUT = 10010,
    ID_SELECT_FOLDER = 10013,
    ID_FOLDER_FIELD = 10016
};

// An open folder with a bent arrow over it: "choose another folder".
wxBitmap FolderChangePicture()
{
    wxBitmap picture(22, 18, 24);
    wxMemoryDC dc(picture);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(wxPen(wxColour(150, 110, 20)));
    dc.SetBrush(wxBrush(wxColour(240, 200, 80)));
    dc.DrawRectangle(1, 4, 9, 4);
    dc.DrawRectangle(1, 6, 18, 11);
    dc.SetPen(wxPen(wxColour(30, 90, 200), 2));
    dc.DrawLine(12, 12, 12, 3);
    dc.DrawLine(12, 3, 19, 3);
    dc.DrawLine(16, 0, 19, 3);
    dc.DrawLine(16, 6, 19, 3);
    // The bitmap must be released from the DC before a mask is made from it. White, the background
    // colour, becomes the transparent part, so nothing drawn above may be pure white. The bitmap
    // takes ownership of the mask.
    dc.SelectObject(wxNullBitmap);
    picture.SetMask(new wxMask(picture, *wxWHITE));
    return picture;
}
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(wxHttpSelectFolder, wxDialog);

wxBEGIN_EVENT_TABLE(wxHttpSelectFolder, wxDialog)
    EVT_ZQ_HYPERLINK(ID_SIGN_OUT, wxHttpSelectFolder::OnHyperLink)
    EVT_COMMAND(ID_SELECT_FOLDER, wxEVT_CUSBUT, wxHttpSelectFolder::OnButtonSelectClick)
    EVT_BUTTON(wxID_OK, wxHttpSelectFolder::OnOkClick)
    EVT_BUTTON(wxID_CANCEL, wxHttpSelectFolder::OnCancelClick)
wxEND_EVENT_TABLE()

wxHttpSelectFolder::wxHttpSelectFolder() = default;

wxHttpSelectFolder::wxHttpSelectFolder(wxWindow* parent, int id, const wxString& caption,
                                       const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool wxHttpSelectFolder::Create(wxWindow* parent, int id, const wxString& caption,
                                const wxPoint& pos, const wxSize& size, long style)
{
    return SettingDlgSupport::BuildDialog(this, parent, id, caption, pos, size, style,
                                          [this] { CreateControls(); });
}

void wxHttpSelectFolder::CreateControls()
{
    auto* margin = new wxBoxSizer(wxVERTICAL);
    SetSizer(margin);
    auto* column = new wxBoxSizer(wxVERTICAL);
    margin->Add(column, 0, wxALL, 20);

    m_pWelcome = new wxStaticText(this, ID_WELCOME, _("Welcome"), wxDefaultPosition,
                                  wxSize(300, 22));
    column->Add(m_pWelcome, 0, wxALL, 5);
    m_pSignOut = new zqHyperlinkCtrl(this, ID_SIGN_OUT, _("Sign out"), wxDefaultPosition,
                                     wxSize(80, -1), 0, "zqHyperlinkCtrl");
    m_pSignOut->SetVisitedColour(wxColour(0, 0, 255));
    column->Add(m_pSignOut, 0, wxALL, 5);

    auto* folderRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(folderRow, 0, wxALL, 0);
    folderRow->Add(new wxStaticText(this, ID_WELCOME, _("Select a Case Folder (30MB Max)"),
                                    wxDefaultPosition, wxSize(300, 22)),
                   0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    const wxBitmap picture = FolderChangePicture();
    auto* select = new wxCustomButton(this, ID_SELECT_FOLDER, picture);
    select->SetBitmapDisabled(picture.ConvertToDisabled());
    folderRow->Add(select, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* fieldRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(fieldRow, 0, wxALL, 0);
    fieldRow->Add(15, 5, 0, wxALL, 5);
    m_pFolderField = new wxTextCtrl(this, ID_FOLDER_FIELD, wxString(), wxDefaultPosition,
                                    wxSize(300, -1));
    m_pFolderField->SetInsertionPointEnd();
    // The field cannot be typed into, so its text comes from the folder chooser alone.
    m_pFolderField->Disable();
    fieldRow->Add(m_pFolderField, 0, wxALL, 5);

    auto* buttons = new wxStdDialogButtonSizer;
    buttons->AddButton(new wxButton(this, wxID_OK, _("&Upload")));
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("&Cancel")));
    // AddButton only notes which button has which role; Realize puts them into the sizer in the
    // platform's order, so it has to come after the last AddButton.
    buttons->Realize();
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

// Nickname and auto sign-in are applied to the controls here, so their setters have an effect only
// when called earlier. Sign out is enabled only while auto sign-in is on. With the nickname Ann
// the greeting reads "Welcome Ann,".
int wxHttpSelectFolder::ShowModal()
{
    wxString greeting = _("Welcome");
    if (!m_strNickname.empty())
        greeting = wxString::Format("%s %s,", greeting, m_strNickname);
    m_pWelcome->SetLabel(greeting);
    m_pSignOut->Enable(m_bAutoSignIn);
    // The modal loop ends with wxID_CANCEL only through Cancel or the close box, or when
    // a test answers the dialog that way.
    if (wxDialog::ShowModal() == wxID_CANCEL)
        m_nResult = wxID_CANCEL;
    return m_nResult;
}

void wxHttpSelectFolder::OnButtonSelectClick(wxCommandEvent& event)
{
    // The chooser opens at the current path, and cancelling it leaves both path and field as they
    // were. Moving the insertion point to the end keeps the last part of a long path in view.
    wxDirDialog chooser(this, _("iLumidrax Choose Tour"), m_strFolderPath);
    if (chooser.ShowModal() == wxID_OK)
    {
        m_strFolderPath = chooser.GetPath();
        m_pFolderField->ChangeValue(m_strFolderPath);
        m_pFolderField->SetInsertionPointEnd();
    }
    event.Skip();
}

void wxHttpSelectFolder::OnOkClick(wxCommandEvent& event)
{
    // A sign-out arrives here as a simulated OK click and must pass without the folder and size
    // checks, since nothing will be sent.
    if (m_nResult == ID_SIGNED_OUT)
    {
        event.Skip();
        return;
    }
    if (m_pFolderField->GetValue().empty())
    {
        wxMessageBox(_(" please select folder!"), "Lumidrax Quillmere", wxOK | wxCENTRE, this);
        return;
    }
    // A size that cannot be read does not stop the dialog; the upload then fails.
    if (m_pUploader &&
        m_pUploader->VerifyFile(m_nTourType != 0 ? m_strImagePath : m_strFolderPath) ==
            wxHttpUploader::STATE_TOO_LARGE)
    {
        wxMessageBox(m_pUploader->GetErrorMessageString(wxHttpUploader::STATE_TOO_LARGE),
                     "Lumidrax Quillmere", wxOK | wxCENTRE, this);
        return;
    }
    event.Skip();
}

void wxHttpSelectFolder::OnCancelClick(wxCommandEvent& event)
{
    m_nResult = wxID_CANCEL;
    event.Skip();
}

// Sign out closes the dialog through the same route as Upload. The result is set before the
// simulated click because OnOkClick reads it to skip its checks. The loop then ends with wxID_OK,
// which ShowModal does not take for a cancel, so the caller receives ID_SIGNED_OUT.
void wxHttpSelectFolder::OnHyperLink(zqHyperlinkEvent& event)
{
    m_bAutoSignIn = false;
    m_nResult = ID_SIGNED_OUT;
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(this);
    ProcessWindowEvent(click);
    event.Skip();
}
