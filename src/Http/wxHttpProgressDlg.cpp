#include "Http/wxHttpProgressDlg.h"

#include "Http/wxHttpUploader.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
const int ID_CANCEL_UPLOAD = 10014;
}

wxHttpProgressDlg::wxHttpProgressDlg(wxWindow* parent, int id, const wxString& caption,
                                     const wxPoint& pos, const wxSize& size, long style)
{
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    wxDialog::Create(parent, id, caption, pos, size, style, "dialog");
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(50);
    m_pStatus = new wxStaticText(this, 10016, wxString());
    m_pStatus->SetForegroundColour(wxColour(0, 0, 255));
    column->Add(m_pStatus, 0, wxALIGN_CENTER | wxALL, 5);
    m_pGauge = new wxGauge(this, 10017, 100, wxDefaultPosition, wxSize(300, -1));
    m_pGauge->SetValue(1);
    column->Add(m_pGauge, 0, wxALIGN_CENTER | wxALL, 20);
    m_pCancel = new wxButton(this, ID_CANCEL_UPLOAD, _("Cancel"));
    column->Add(m_pCancel, 0, wxALIGN_CENTER | wxALL, 5);
    SetSizerAndFit(column);
    Centre();
    Bind(wxEVT_BUTTON, &wxHttpProgressDlg::OnCancelClick, this, ID_CANCEL_UPLOAD);
}

void wxHttpProgressDlg::Update(int pos, const wxString& text)
{
    m_pStatus->SetLabel(text);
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
        m_pUploader->SetCancel(true);
        m_pUploader->WaitForWorker();
    }
    m_pCancel->Enable();
    event.Skip();
}
