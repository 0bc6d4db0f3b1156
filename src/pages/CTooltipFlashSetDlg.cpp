/*
 * Picks a Flash movie as the hint and shows a fixed picture for it, since the movie itself is
 * never loaded. The base class does the rest.
 */
#include "pages/CTooltipFlashSetDlg.h"

#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxStaticPicture.h"

#include <wx/wupdlock.h>

wxIMPLEMENT_DYNAMIC_CLASS(CTooltipFlashSetDlg, wxDialog);

// The hint is copied into m_Tooltip, so the caller's record stays unchanged.
CTooltipFlashSetDlg::CTooltipFlashSetDlg(wxWindow* parent, Tooltip& hint)
    : CTooltipDlgBase(hint)
{
    CreateHintDialog(parent, true);
}

void CTooltipFlashSetDlg::CreateControls()
{
    CreatePictureLayout();
    m_pOpenBtn->Bind(wxEVT_CUSBUT, &CTooltipFlashSetDlg::OnOpen, this);
}

void CTooltipFlashSetDlg::OnOpen(wxCommandEvent&)
{
    const wxString path = AskForFile("Flash (*.swf)|*.swf|\t\t\tFlash (*.swf)|*.swf");
    if (path.empty())
        return;
    // Holds back repainting until return, so the switch appears in one step.
    wxWindowUpdateLocker frozen(this);
    ShowPictureMode();
    // Any other file keeps the picture shown before.
    if (IsFlashPath(path))
        m_pPicture->SetBitmap(FlashPicture());
    m_Tooltip.m_strHint.clear();
    m_Tooltip.m_strImage = path;
    m_pDelBtn->Enable();
}
