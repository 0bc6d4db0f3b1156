/*
 * Declares a script dialog that keeps no copy of the text: its control is the only store.
 */
#pragma once

#include "actions/CBehaviorDlg.h"

class wxButton;
class wxTextCtrl;

// The script that "Execute script" runs; OK waits for some text.
class CActExeScriptDlg : public CBehaviorDlg
{
public:
    CActExeScriptDlg() = default;
    CActExeScriptDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxDEFAULT_DIALOG_STYLE);

    void SetBehavior(CBehavior* behavior) override;
    void GetBehavior(CBehavior& behavior) override;

    wxTextCtrl* GetScriptCtrl() const { return m_pScript; }
    wxButton* GetOkButton() const { return m_pOk; }
    void OnUpdated(wxCommandEvent& event);

private:
    void CreateControls() override;

    // Both pointers stay null until CreateControls runs; the dialog owns the controls as child
    // windows, so they are not deleted here.
    wxTextCtrl* m_pScript = nullptr;
    wxButton* m_pOk = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CActExeScriptDlg);
};
