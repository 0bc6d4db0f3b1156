#pragma once

#include <wx/dialog.h>

class wxCheckBox;
class wxChoice;
class wxColourPicker;
class wxCustomButton;
class wxFilePicker;
class wxPanel;
class wxRadioButton;
class wxSpinCtrl;
class wxSpinEvent;
class wxStaticText;
class wxTextCtrl;

// Number texts of the dialog's fields. They always use a point as decimal separator:
// the fields accept no other.
wxString wxDoubleToStr(double value);       // two decimals
wxString wxIntToStr(int value);

// The preferences on three pages. Only OK copies the controls back into Config, and only
// when every typed number is one within its range; the file itself is written at exit.
class CPreferenceDlg : public wxDialog
{
public:
    CPreferenceDlg();
    CPreferenceDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void Init() {}
    void CreateControls();
    // Shows the stored preferences; runs when the dialog is shown.
    void InitDialog() override;

    void OnOK(wxCommandEvent& event);
    void OnLWBarStyleChoice(wxCommandEvent& event);
    void OnSVBarStyleChoice(wxCommandEvent& event);
    void OnInitFovChanged(wxSpinEvent& event);
    void OnMinFovChanged(wxSpinEvent& event);
    void OnMaxFovChanged(wxSpinEvent& event);
    void OnChoice(wxCommandEvent& event);

    wxTextCtrl* m_pUndoText = nullptr;
    wxRadioButton* m_pShowStartPage = nullptr;
    wxRadioButton* m_pOpenLastProject = nullptr;
    wxRadioButton* m_pNoStartChoice = nullptr;
    wxPanel* m_pComponentPanel = nullptr;

    wxColourPicker* m_pLWBgColor = nullptr;
    wxChoice* m_pLWStyle = nullptr;
    wxCheckBox* m_pLWShowPreloaded = nullptr;
    wxColourPicker* m_pLWTextColor = nullptr;
    wxStaticText* m_pLWFileLabel = nullptr;
    wxFilePicker* m_pLWSwfPicker = nullptr;
    wxFilePicker* m_pLWImagePicker = nullptr;
    wxColourPicker* m_pLWTrackColor = nullptr;
    wxColourPicker* m_pLWBarColor = nullptr;

    wxChoice* m_pSVStyle = nullptr;
    wxCheckBox* m_pSVShowPreloaded = nullptr;
    wxColourPicker* m_pSVTextColor = nullptr;
    wxStaticText* m_pSVFileLabel = nullptr;
    wxFilePicker* m_pSVSwfPicker = nullptr;
    wxColourPicker* m_pSVTrackColor = nullptr;
    wxColourPicker* m_pSVBarColor = nullptr;
    wxTextCtrl* m_pSVBarWidth = nullptr;
    wxTextCtrl* m_pSVBarHeight = nullptr;

    wxChoice* m_pHintFace = nullptr;
    wxSpinCtrl* m_pHintSize = nullptr;
    wxColourPicker* m_pHintTextColor = nullptr;
    wxCustomButton* m_pHintBold = nullptr;
    wxCustomButton* m_pHintItalic = nullptr;
    wxColourPicker* m_pHintBorderColor = nullptr;
    wxColourPicker* m_pHintBgColor = nullptr;
    wxTextCtrl* m_pHintDelay = nullptr;
    wxTextCtrl* m_pHintDisplayTime = nullptr;

    wxSpinCtrl* m_pPan = nullptr;
    wxSpinCtrl* m_pTilt = nullptr;
    wxSpinCtrl* m_pInitFov = nullptr;
    wxSpinCtrl* m_pMinFov = nullptr;
    wxSpinCtrl* m_pMaxFov = nullptr;
    wxChoice* m_pSizeMode = nullptr;
    wxChoice* m_pTransition = nullptr;
    wxTextCtrl* m_pDuration = nullptr;
    wxSpinCtrl* m_pSpeed = nullptr;

private:
    wxPanel* CreateCommonPage(wxWindow* book);
    wxPanel* CreateComponentPage(wxWindow* book);
    wxPanel* CreateScenePage(wxWindow* book);
    // Shows, hides and enables both progress-bar groups' controls for their chosen styles
    // and lays the page out again.
    void UpdateBarStyles();
    // Tells of the first typed number that is none or out of its range and brings its
    // field to the front; true when there was one, and nothing may be stored.
    bool RefuseBadNumber();

    wxDECLARE_DYNAMIC_CLASS(CPreferenceDlg);
};
