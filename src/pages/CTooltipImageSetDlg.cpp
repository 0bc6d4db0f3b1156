#include "pages/CTooltipImageSetDlg.h"

#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxStaticPicture.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/textfile.h>
#include <wx/wupdlock.h>

wxIMPLEMENT_DYNAMIC_CLASS(CTooltipImageSetDlg, wxDialog);

namespace
{
// The lines of a text file joined without breaks; empty when it cannot be read.
wxString JoinedLines(const wxString& path)
{
    wxTextFile file;
    wxString text;
    {
        wxLogNull quiet;
        if (!wxFileExists(path) || !file.Open(path))
            return text;
    }
    for (size_t i = 0; i < file.GetLineCount(); ++i)
        text += file[i];
    return text;
}
} // namespace

CTooltipImageSetDlg::CTooltipImageSetDlg(wxWindow* parent, Tooltip& hint)
    : CTooltipDlgBase(hint)
{
    // A hint text of the record shows only once the user types a new one.
    CreateHintDialog(parent, false);
}

void CTooltipImageSetDlg::CreateControls()
{
    CreatePictureLayout();
    m_pOpenBtn->Bind(wxEVT_CUSBUT, &CTooltipImageSetDlg::OnOpen, this);
}

void CTooltipImageSetDlg::OnOpen(wxCommandEvent&)
{
    const wxString path = AskForFile(
        "Image & Flash (*.gif,*.jpg,*.png)|*.gif;*.jpg;*.png|\t\t\t   Image "
        "(*.gif,*.jpg,*.png)|*.gif;*.jpg;*.png");
    if (path.empty())
        return;
    wxWindowUpdateLocker frozen(this);
    if (wxFileName(path).GetExt().IsSameAs("txt", false))
    {
        ShowTextMode();
        m_pTooltipText->ChangeValue(JoinedLines(path));
        m_pDelBtn->Disable();
        m_Tooltip.m_strHint = m_pTooltipText->GetValue();
        m_Tooltip.m_strImage.clear();
        return;
    }
    TakePicture(path);
    m_pDelBtn->Enable();
}
