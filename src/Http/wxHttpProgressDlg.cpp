/*
 * Shows how a running upload stands and lets the user stop it. The uploader pushes text and
 * positions in through Update, and the dialog reaches back through its uploader pointer when
 * Cancel is pressed. That button asks the worker to stop and waits for it, but does not end the
 * modal loop itself; a click with wxID_OK posted by the uploader does that.
 */
#include "Http/wxHttpProgressDlg.h"

#include "Http/wxHttpUploader.h"
#include "Http/zqHyperlinkCtrl.h"
#include "prefs/SettingDlgSupport.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/sizer.h>

namespace
{
enum
{
    ID_CANCEL_UPLOAD = 10014,
    ID_PROGRESS_STATUS = 10016,
    ID_GAUGE = 10017
};
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(wxHttpProgressDlg, wxDialog);

wxBEGIN_EVENT_TABLE(wxHttpProgressDlg, wxDialog)
    EVT_BUTTON(ID_CANCEL_UPLOAD, wxHttpProgressDlg::OnCancelClick)
wxEND_EVENT_TABLE()

wxHttpProgressDlg::wxHttpProgressDlg() = default;

wxHttpProgressDlg::wxHttpProgressDlg(wxWindow* parent, int id, const wxString& caption,
                                     const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

bool wxHttpProgressDlg::Create(wxWindow* parent, int id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
{
    return SettingDlgSupport::BuildDialog(this, parent, id, caption, pos, size, style,
                                          [this] { CreateControls(); });
}

void wxHttpProgressDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    column->Add(50, 0, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_pStatus = new zqHyperlinkCtrl(this, ID_PROGRESS_STATUS, wxString(), wxDefaultPosition,
                                    wxDefaultSize, 0, "zqHyperlinkCtrl");
    m_pStatus->SetNormalColour(wxColour(0, 0, 255));
    m_pStatus->SetVisitedColour(wxColour(0, 0, 255));
    // Disabled, the link control takes no clicks and serves as a plain line of text.
    m_pStatus->Disable();
    column->Add(m_pStatus, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    m_pGauge = new wxGauge(this, ID_GAUGE, 100, wxDefaultPosition, wxSize(300, -1));
    m_pGauge->SetValue(1);
    column->Add(m_pGauge, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 20);
    m_pCancel = new wxButton(this, ID_CANCEL_UPLOAD, _("Cancel"));
    column->Add(m_pCancel, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

// The control pointers are null until CreateControls has run, so Create must come first. Layout
// follows the new label because its width changes and the line has to be centred again.
void wxHttpProgressDlg::Update(int pos, const wxString& text)
{
    m_pStatus->SetLabel(text);
    Layout();
    if (pos != -1 && pos != 100)
        m_pGauge->SetValue(pos);
}

wxString wxHttpProgressDlg::GetStatusText() const
{
    return m_pStatus->GetLabel();
}

int wxHttpProgressDlg::GetGaugeValue() const
{
    return m_pGauge->GetValue();
}

void wxHttpProgressDlg::OnCancelClick(wxCommandEvent& event)
{
    m_pCancel->Disable();
    if (m_pUploader)
    {
        // The flag has to be set before the wait, or the wait would last for the rest of the
        // upload. The GUI thread is blocked meanwhile, so calls the worker posts run only after
        // this handler returns.
        m_pUploader->SetCancel(true);
        m_pUploader->WaitForWorker();
    }
    m_pCancel->Enable();
    event.Skip();
}
