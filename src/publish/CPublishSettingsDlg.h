#pragma once

#include <wx/dialog.h>

class wxTextCtrl;
class CPublishSettingModel;

// The publish settings of the open project. This build edits the published file name
// and output folder; the pages of formats and player options come with publishing.
class CPublishSettingsDlg : public wxDialog
{
public:
    CPublishSettingsDlg(wxWindow* parent, int id, const wxString& caption,
                        const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxSize(520, 550),
                        long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    wxTextCtrl* m_pFileNameCtrl = nullptr;
    wxTextCtrl* m_pOutputDirCtrl = nullptr;

private:
    void OnOK(wxCommandEvent& event);
    CPublishSettingModel* Settings() const;
};
