#pragma once

#include "actions/CBehaviorDlg.h"
#include "actions/CBehavior.h"

#include <wx/arrstr.h>

class wxCheckBox;
class wxCheckedListCtrl;
class wxChoice;
class wxListEvent;
class wxRadioButton;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxTicTacToeMIDletCtrl;

// Edits in one go an object's "Open Popupwindow" actions (or, in close mode, its "Close
// Popupwindow" actions): one checked row per popup window of the project. The edits go
// to copies; OK rebuilds the object's list from them.
class CActOpenMultiPwDlg : public CBehaviorDlg
{
public:
    CActOpenMultiPwDlg() { Init(); }
    CActOpenMultiPwDlg(wxWindow* parent, wxWindowID id = wxID_ANY,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = wxDEFAULT_DIALOG_STYLE);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);
    void InitDialog() override;
    // Loads an action into the shown settings.
    void SetBehavior(CBehavior* behavior) override;
    // Writes the shown settings into an action; its window stays.
    void GetBehavior(CBehavior& behavior) override;

    // Copies the object's actions and adds a default action for every window that has
    // none; a second call changes nothing.
    void SetArrBehaviors(CBehaviorArray* list);
    // The first working action of the dialog's kind for the window, or null.
    CBehavior* FindBehaviors(const wxString& windowName) const;
    // The shown settings into the selected row's action, or into all while "Apply All".
    void UpdateData();

    wxCheckedListCtrl* GetList() const { return m_pList; }
    wxCheckBox* GetSelectAll() const { return m_pSelectAll; }
    wxCheckBox* GetApplyAll() const { return m_pApplyAll; }
    wxChoice* GetModeChoice() const { return m_pMode; }
    wxChoice* GetEffectChoice() const { return m_pEffect; }
    wxTicTacToeMIDletCtrl* GetFlyFromPicker() const { return m_pFlyFrom; }
    wxTextCtrl* GetDurationCtrl() const { return m_pDuration; }
    wxRadioButton* GetXYRadio() const { return m_pXY; }
    wxRadioButton* GetTargetRadio() const { return m_pTarget; }
    wxRadioButton* GetAroundRadio() const { return m_pAround; }
    wxTicTacToeMIDletCtrl* GetLocationPicker() const { return m_pLocation; }

    wxArrayString m_arrPopupWindowNames; // row i is window i
    int m_nCloseMode = 0;                // 1: "Close Popupwindow" actions

private:
    void Init();
    void CreateControls() override;
    bool IsOfKind(const CBehavior& behavior) const;
    void UpdateData1();
    void GetAllBehaviors();

    void OnSelected(wxListEvent& event);
    void OnChecked(wxListEvent& event);
    void OnUnChecked(wxListEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnDisplayModeChoice(wxCommandEvent& event);
    void OnTranEffectChoice(wxCommandEvent& event);
    void OnXYRadioButton(wxCommandEvent& event);
    void OnTargetRadioButton(wxCommandEvent& event);
    void OnAroundRadioButton(wxCommandEvent& event);
    void OnApplyAll(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    wxChoice* m_pMode = nullptr;
    wxChoice* m_pEffect = nullptr;
    wxTicTacToeMIDletCtrl* m_pFlyFrom = nullptr;
    wxTextCtrl* m_pDuration = nullptr;
    wxTicTacToeMIDletCtrl* m_pLocation = nullptr;
    wxRadioButton* m_pXY = nullptr;
    wxRadioButton* m_pTarget = nullptr;
    wxRadioButton* m_pAround = nullptr;
    wxStaticText* m_pLocationLabel = nullptr;
    wxCheckedListCtrl* m_pList = nullptr;
    wxCheckBox* m_pSelectAll = nullptr;
    wxCheckBox* m_pApplyAll = nullptr;

    wxString m_strWindow;
    wxString m_strMode;
    wxString m_strEffect;
    int m_nDuration = 2;
    int m_nFlyFrom = 0;
    int m_nIsPosition = 0;
    int m_nPosition = 8;
    long m_nSelectedRow = -1;
    bool m_bApplyAll = false;
    CBehaviorArray* m_pObjectList = nullptr; // the object's; not owned
    CBehaviorArray m_working;                // copies and new defaults, owned

    wxDECLARE_DYNAMIC_CLASS(CActOpenMultiPwDlg);
};
