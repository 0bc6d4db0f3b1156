#pragma once

#include "actions/CBehaviorDlg.h"

#include <wx/arrstr.h>

#include <memory>
#include <optional>

class CPopupWindowModel;
class wxCheckBox;
class wxChoice;
class wxColourPicker;
class wxRadioButton;
class wxTextCtrl;
class wxTicTacToeMIDletCtrl;

// Opening (or showing and hiding) a popup window: an existing one, or a new one made here
// and added to the project on OK. The trigger, effect, duration and placement go into the
// action.
class CActOpenPopupWindowDlg : public CBehaviorDlg
{
public:
    CActOpenPopupWindowDlg();
    // `open`: "Open Popupwindow"; otherwise "Show/Hide Popupwindow".
    CActOpenPopupWindowDlg(wxWindow* parent, bool open, wxWindowID id = wxID_ANY,
                           const wxPoint& pos = wxDefaultPosition,
                           const wxSize& size = wxDefaultSize,
                           long style = wxDEFAULT_DIALOG_STYLE);
    ~CActOpenPopupWindowDlg() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);
    void InitDialog() override;
    void SetBehavior(CBehavior* behavior) override;
    void GetBehavior(CBehavior& behavior) override;
    // The name of the window to create.
    wxString GetName() const override { return m_strNewName; }

    void EnableCtrl(bool enable);
    void OnOK(wxCommandEvent& event);

    wxRadioButton* GetNewRadio() const { return m_pNewRadio; }
    wxRadioButton* GetExistingRadio() const { return m_pExistingRadio; }
    wxTextCtrl* GetNameCtrl() const { return m_pName; }
    wxChoice* GetWindowChoice() const { return m_pWindows; }
    wxColourPicker* GetColourPicker() const { return m_pColour; }
    wxTextCtrl* GetWidthCtrl() const { return m_pWidth; }
    wxTextCtrl* GetHeightCtrl() const { return m_pHeight; }
    wxChoice* GetModeChoice() const { return m_pMode; }
    wxChoice* GetEffectChoice() const { return m_pEffect; }
    wxTicTacToeMIDletCtrl* GetFlyFromPicker() const { return m_pFlyFrom; }
    wxTextCtrl* GetDurationCtrl() const { return m_pDuration; }
    wxRadioButton* GetCoordinatesRadio() const { return m_pCoordinates; }
    wxTextCtrl* GetXCtrl() const { return m_pX; }
    wxTextCtrl* GetYCtrl() const { return m_pY; }
    wxRadioButton* GetAzimuthRadio() const { return m_pAzimuth; }
    wxRadioButton* GetAroundRadio() const { return m_pAround; }
    wxTicTacToeMIDletCtrl* GetLocationPicker() const { return m_pLocation; }
    wxCheckBox* GetHideCheck() const { return m_pHide; }

    wxArrayString m_arrPopupWindowNames; // the project's windows, in the set's order

private:
    void Init();
    void CreateControls() override;
    void ApplyRules();
    bool IsMouseOver() const;
    // A message when the new window cannot be made as typed; empty when it can.
    wxString NewWindowFault() const;
    void NewPopupWindow();
    // The existing window the action targets; none while "New PopupWindow" is chosen.
    const CPopupWindowModel* TargetWindow() const;
    // The size, place and colour fields show the targeted window: the chosen existing one,
    // or the new one as typed so far.
    void ShowTarget();
    void FillWindowFields(const wxString& width, const wxString& height, const wxString& x,
                          const wxString& y, const wxColour& colour);

    void OnModeChanged(wxCommandEvent& event);
    void OnEffectChanged(wxCommandEvent& event);
    void OnLocationChanged(wxCommandEvent& event);

    bool m_bOpen = true;
    wxString m_strWindow;
    wxString m_strMode;
    wxString m_strEffect;
    int m_nDuration = 2;
    int m_nFlyFrom = 0;
    int m_nLocationKind = 0;
    int m_nLocationCell = 8;
    bool m_bHideOnLeave = false;

    bool m_bCreateNew = false;
    wxString m_strNewName;
    wxString m_strWidth;
    wxString m_strHeight;
    wxString m_strX;
    wxString m_strY;
    wxColour m_clrNew;
    std::unique_ptr<CPopupWindowModel> m_pPrepared; // until the project takes it

    // The new window's fields as typed, kept while the fields show an existing window.
    struct NewWindowFields
    {
        wxString m_strWidth;
        wxString m_strHeight;
        wxString m_strX;
        wxString m_strY;
        wxColour m_clrBg;
    };
    std::optional<NewWindowFields> m_stashedNew;

    wxRadioButton* m_pNewRadio = nullptr;
    wxRadioButton* m_pExistingRadio = nullptr;
    wxTextCtrl* m_pName = nullptr;
    wxChoice* m_pWindows = nullptr;
    wxColourPicker* m_pColour = nullptr;
    wxTextCtrl* m_pWidth = nullptr;
    wxTextCtrl* m_pHeight = nullptr;
    wxTextCtrl* m_pX = nullptr;
    wxTextCtrl* m_pY = nullptr;
    wxChoice* m_pMode = nullptr;
    wxChoice* m_pEffect = nullptr;
    wxTicTacToeMIDletCtrl* m_pFlyFrom = nullptr;
    wxTextCtrl* m_pDuration = nullptr;
    wxRadioButton* m_pCoordinates = nullptr;
    wxRadioButton* m_pAzimuth = nullptr;
    wxRadioButton* m_pAround = nullptr;
    wxTicTacToeMIDletCtrl* m_pLocation = nullptr;
    wxCheckBox* m_pHide = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CActOpenPopupWindowDlg);
};
