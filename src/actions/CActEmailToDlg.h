/*
 * Declares a mail dialog whose members, not its controls, hold the values between loading and
 * saving.
 */
#pragma once

#include "actions/CBehaviorDlg.h"

class wxTextCtrl;

// Address, subject and body of the mail that "Email to" opens.
class CActEmailToDlg : public CBehaviorDlg
{
public:
    // Sets the default texts only; the controls need a later Create.
    CActEmailToDlg() { Init(); }
    CActEmailToDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxDEFAULT_DIALOG_STYLE);

    void SetBehavior(CBehavior* behavior) override;
    void GetBehavior(CBehavior& behavior) override;

    wxTextCtrl* GetAddressCtrl() const { return m_pAddress; }
    void OnCheckBox(wxCommandEvent& event);

private:
    void Init();
    void CreateControls() override;

    wxString m_strAddress;
    bool m_bDefault = true;
    wxString m_strSubject;
    wxString m_strBody;
    // Null until CreateControls runs, and SetBehavior uses it unchecked.
    wxTextCtrl* m_pAddress = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CActEmailToDlg);
};
