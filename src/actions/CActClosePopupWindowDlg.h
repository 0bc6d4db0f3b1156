#pragma once

#include "actions/CBehaviorDlg.h"

#include <wx/arrstr.h>

class wxChoice;
class wxTextCtrl;
class wxTicTacToeMIDletCtrl;

// The popup window a "Close Popupwindow" action closes, with its trigger and effect. A new
// action proposes the window that holds the widget being edited.
class CActClosePopupWindowDlg : public CBehaviorDlg
{
public:
    CActClosePopupWindowDlg() = default;
    CActClosePopupWindowDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                            const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize,
                            long style = wxDEFAULT_DIALOG_STYLE);

    void InitDialog() override;
    void SetBehavior(CBehavior* behavior) override;
    void GetBehavior(CBehavior& behavior) override;

    void OnDisplayModeChoice(wxCommandEvent& event);
    void OnTranEffectChoice(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    wxChoice* GetWindowChoice() const { return m_pWindows; }
    wxChoice* GetModeChoice() const { return m_pMode; }
    wxChoice* GetEffectChoice() const { return m_pEffect; }
    wxTicTacToeMIDletCtrl* GetFlyFromPicker() const { return m_pFlyFrom; }
    wxTextCtrl* GetDurationCtrl() const { return m_pDuration; }

    wxArrayString m_arrPopupWindowNames; // the project's windows, in the set's order

private:
    void CreateControls() override;
    // The window that holds the first widget being edited, when it is a listed one.
    wxString ProposedWindow() const;

    wxString m_strWindow;
    wxString m_strMode;
    wxString m_strEffect;
    int m_nDuration = 2;
    int m_nFlyFrom = 0;
    wxChoice* m_pWindows = nullptr;
    wxChoice* m_pMode = nullptr;
    wxChoice* m_pEffect = nullptr;
    wxTicTacToeMIDletCtrl* m_pFlyFrom = nullptr;
    wxTextCtrl* m_pDuration = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CActClosePopupWindowDlg);
};
