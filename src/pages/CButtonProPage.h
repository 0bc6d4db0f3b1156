#pragma once

#include "model/Tooltip.h"
#include "pages/CWidgetProPage.h"

#include <wx/arrstr.h>
#include <wx/colour.h>

class CButtonCtrl;
class wxChoice;
class wxColourPicker;
class wxCustomButton;
class wxFilePicker;
class wxRadioButton;

// The property page of the button widget: its look (a colour or three state pictures),
// type with the tab group or second state, caption, opacity and hint. With one button
// selected every change is one undoable command and becomes the look of the next button
// placed; with several, only the changed group of properties is written into each.
class CButtonProPage : public CWidgetProPage
{
public:
    // Which part of the page changed; several selected buttons take only that part.
    enum Group
    {
        GROUP_NONE = -1,
        GROUP_ANCHOR = 0,
        GROUP_LOOK = 1,
        GROUP_TYPE = 2,
        GROUP_CAPTION = 3,
        GROUP_OPACITY = 4
    };
    enum HintKind
    {
        HINT_TEXT = 0,
        HINT_IMAGE = 1,
        HINT_FLASH = 2,
        HINT_COUNT = 3
    };
    CButtonProPage();
    CButtonProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    void OperateComplete(int id, int value) override;
    // The name and the geometry: the group that several buttons never take.
    bool Validate() override;
    // False when a control's check fails or the selection holds no button to change.
    virtual bool Validate(int group);
    bool Show(bool show = true) override;

    wxRadioButton* GetColourRadio() const { return m_pColourRadio; }
    wxRadioButton* GetImageRadio() const { return m_pImageRadio; }
    wxColourPicker* GetColourPicker() const { return m_pColourPicker; }
    wxFilePicker* GetImagePicker(StateImage state) const { return m_arrPickers[state]; }
    wxChoice* GetTypeBox() const { return m_pTypeBox; }
    wxCustomButton* GetTypeButton() const { return m_pTypeButton; }
    wxTextCtrl* GetTabGroupField() const { return m_pTabGroupField; }
    wxTextCtrl* GetCaptionField() const { return m_pCaptionField; }
    wxCustomButton* GetFontButton() const { return m_pFontButton; }
    wxRadioButton* GetHintRadio(HintKind kind) const { return m_arrHintRadios[kind]; }
    wxCustomButton* GetHintButton(HintKind kind) const { return m_arrHintButtons[kind]; }

private:
    QM_DECLARE_PAGE_OVERRIDES();
    void WillApply(const CWidget& scratch) override;

    // Writes the group straight into every selected button.
    void ApplyToSeveral(int group);
    // The second state's pictures and hint picture chosen outside the project are copied
    // in; the working paths then name the copies.
    void AdoptSecondState();
    void SecondStateInto(CButtonCtrl& button) const;
    void LookInto(CButtonCtrl& button) const;
    int TypedOpacity() const;
    // Radios, enabled buttons and the tab group field as the working values say.
    void ShowWorkingState();
    void ShowTypeControls();
    // Pictures in use for true, the colour for false.
    void EnableForRadio(bool images);
    void EnableHintBtn(int kind);

    void OnTicTacToeChanged(wxCommandEvent& event) override;
    void OnColourRadio(wxCommandEvent& event);
    void OnImageRadio(wxCommandEvent& event);
    void OnColourChanged(wxCommandEvent& event);
    void OnStateFileChanged(wxFileDirPickerEvent& event);
    void OnChoice(wxCommandEvent& event);
    void OnCusBtnType(wxCommandEvent& event);
    void OnKillFocusTabType(wxFocusEvent& event);
    void OnKillFocusConext(wxFocusEvent& event);
    void OnCusBtnText(wxCommandEvent& event);
    void OnHintRadio(wxCommandEvent& event);
    void OnOpenTextHint(wxCommandEvent& event);
    // The image and Flash hints: a picture or movie first, then the dialog.
    void OnOpenFileHint(wxCommandEvent& event);

    int m_nButtonType = 0;
    bool m_bColourMode = true;
    wxString m_arrImages[IMAGE_COUNT];
    Tooltip m_tipHint;
    int m_nHintType = HINT_TEXT;
    wxString m_strCaption;
    Tooltip m_tipCaptionFont;
    wxString m_strTabType;
    wxArrayString m_arrTabTypes;
    wxString m_arrSelImages[IMAGE_COUNT];
    Tooltip m_tipSelHint;
    Tooltip m_tipSelCaptionFont;
    wxString m_strSelCaption;
    bool m_bSelColourMode = true;
    wxColour m_clrSel;

    wxRadioButton* m_pColourRadio = nullptr;
    wxRadioButton* m_pImageRadio = nullptr;
    wxColourPicker* m_pColourPicker = nullptr;
    wxFilePicker* m_arrPickers[IMAGE_COUNT] = {};
    wxChoice* m_pTypeBox = nullptr;
    wxCustomButton* m_pTypeButton = nullptr;
    wxTextCtrl* m_pTabGroupField = nullptr;
    wxTextCtrl* m_pCaptionField = nullptr;
    wxCustomButton* m_pFontButton = nullptr;
    wxRadioButton* m_arrHintRadios[HINT_COUNT] = {};
    wxCustomButton* m_arrHintButtons[HINT_COUNT] = {};

    wxDECLARE_DYNAMIC_CLASS(CButtonProPage);
};
