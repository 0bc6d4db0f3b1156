#pragma once

#include <wx/dialog.h>

class wxButton;
class wxGauge;
class wxHttpUploader;
class zqHyperlinkCtrl;

// Shown modally while an upload's worker runs: a status line, a gauge and Cancel. The
// worker's end closes it with wxID_OK; the close box ends it with wxID_CANCEL.
class wxHttpProgressDlg : public wxDialog
{
public:
    wxHttpProgressDlg();
    wxHttpProgressDlg(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                      const wxSize& size, long style);

    bool Create(wxWindow* parent, int id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();

    void SetUploader(wxHttpUploader* uploader) { m_pUploader = uploader; }
    // The gauge moves only for positions other than -1 and 100.
    void Update(int pos, const wxString& text);
    wxString GetStatusText() const;
    int GetGaugeValue() const;

private:
    void OnCancelClick(wxCommandEvent& event);

    wxGauge* m_pGauge = nullptr;
    wxButton* m_pCancel = nullptr;
    wxHttpUploader* m_pUploader = nullptr;
    zqHyperlinkCtrl* m_pStatus = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxHttpProgressDlg);
    wxDECLARE_EVENT_TABLE();
};
