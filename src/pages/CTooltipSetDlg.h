#pragma once

#include "pages/CTooltipDlgBase.h"

class wxChoice;
class wxColourPicker;
class wxCustomButton;
class wxSpinCtrl;
class wxSpinEvent;

// The text hint dialog: the hint's text or picture, its font, size, colours, bold and
// italic, delay and display time.
class CTooltipSetDlg : public CTooltipDlgBase
{
public:
    CTooltipSetDlg() = default;
    CTooltipSetDlg(wxWindow* parent, Tooltip& hint);

    void CreateControls() override;
    void Init() {}

    wxChoice* m_pFaceChoice = nullptr;
    wxSpinCtrl* m_pSizeSpin = nullptr;
    wxColourPicker* m_pTextColour = nullptr;
    wxColourPicker* m_pBorderColour = nullptr;
    wxColourPicker* m_pBackgroundColour = nullptr;
    wxCustomButton* m_pBoldBtn = nullptr;
    wxCustomButton* m_pItalicBtn = nullptr;

private:
    void OnChoice(wxCommandEvent& event);
    void OnFontSizeChanged(wxSpinEvent& event);
    void OnTooltipUpdated(wxCommandEvent& event);
    void OnOpen(wxCommandEvent& event);
    void OnDel(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(CTooltipSetDlg);
};
