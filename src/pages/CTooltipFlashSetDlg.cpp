#include "pages/CTooltipFlashSetDlg.h"


#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxStaticPicture.h"

#include <wx/wupdlock.h>

wxIMPLEMENT_DYNAMIC_CLASS(CTooltipFlashSetDlg, wxDialog);

CTooltipFlashSetDlg::CTooltipFlashSetDlg(wxWindow* parent, Tooltip& hint)
    : CTooltipDlgBase(hint)
{
    Create(parent, wxID_ANY, _("Hint Settings"), wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
}

bool CTooltipFlashSetDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                 const wxPoint& pos, const wxSize& size, long style)
{
    if (!SettingDlgSupport::CreateDialogWindow(this, parent, id, caption, pos, size, style))
        return false;
    CreateControls();
    FinishCreate(true);
    return true;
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
    wxWindowUpdateLocker frozen(this);
    ShowPictureMode();
    // Any other file keeps the picture shown before.
    if (IsFlashPath(path))
        m_pPicture->SetBitmap(FlashPicture());
    m_Tooltip.m_strHint.clear();
    m_Tooltip.m_strImage = path;
    m_pDelBtn->Enable();
}
