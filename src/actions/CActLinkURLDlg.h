#pragma once

#include "actions/CBehaviorDlg.h"

class wxButton;
class wxChoice;
class wxFileDirPickerEvent;
class wxFilePicker;
class wxTextCtrl;

// The page a "Link URL" action (or the next-tour link) opens and its browser target. A
// local page chosen by its absolute path is copied into the project on OK.
class CActLinkURLDlg : public CBehaviorDlg
{
public:
    CActLinkURLDlg() { Init(); }
    CActLinkURLDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_DIALOG_STYLE);

    void SetBehavior(CBehavior* behavior) override;
    void GetBehavior(CBehavior& behavior) override;

    wxFilePicker* GetPicker() const { return m_pPicker; }
    wxChoice* GetDestinationChoice() const { return m_pDestination; }
    wxTextCtrl* GetFrameNameCtrl() const { return m_pFrameName; }
    wxButton* GetOkButton() const { return m_pOk; }

    void OnOK(wxCommandEvent& event);
    void OnChoice(wxCommandEvent& event);
    void OnUpdated(wxCommandEvent& event);
    void OnFileChanged(wxFileDirPickerEvent& event);

private:
    void Init();
    void CreateControls() override;
    // Shows the frame name field exactly while a frame is the target.
    void ShowFrameName(bool show);
    void ApplyOkRule();

    wxString m_strURL;
    wxFilePicker* m_pPicker = nullptr;
    wxChoice* m_pDestination = nullptr;
    wxTextCtrl* m_pFrameName = nullptr;
    wxButton* m_pOk = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CActLinkURLDlg);
};
