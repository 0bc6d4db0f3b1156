#include "widgets/CPopupWindowCtrl.h"

#include "model/ProjectContext.h"

wxIMPLEMENT_DYNAMIC_CLASS(CPopupWindowCtrl, wxDialog);

CPopupWindowCtrl::CPopupWindowCtrl() : m_bInitialHide(true), m_nOpacity(100)
{
    m_nType = WIDGET_POPUP_WINDOW_FRAME;
    m_strName = "PopupWindowCtrl";
    SetNormalWidgetRect(wxRect(0, 0, 400, 300));
}

CPopupWindowCtrl::CPopupWindowCtrl(const CPopupWindowCtrl& other)
    : CWidget(other),
      m_clrBg(other.m_clrBg),
      m_bInitialHide(other.m_bInitialHide),
      m_strBGImage(other.m_strBGImage),
      m_imgBG(other.m_imgBG),
      m_nOpacity(other.m_nOpacity)
{
}

std::unique_ptr<CWidget> CPopupWindowCtrl::Create(const wxPoint& point)
{
    auto frame = std::make_unique<CPopupWindowCtrl>();
    frame->Initialize(point);
    return frame;
}

std::unique_ptr<CWidget> CPopupWindowCtrl::Clone() const
{
    return std::make_unique<CPopupWindowCtrl>(*this);
}

void CPopupWindowCtrl::Initialize(const wxPoint& point)
{
    SetWidgetRect(wxRect(point, m_rect.GetSize()));
}

void CPopupWindowCtrl::Draw(wxDC&)
{
}

void CPopupWindowCtrl::Optimize(wxArrayString&)
{
}

void CPopupWindowCtrl::SetBGImage(const wxString& path, bool load, bool)
{
    if (path == m_strBGImage)
        return;
    m_strBGImage = path;
    m_imgBG = wxImage();
    const ProjectContext* project = ProjectContext::Current();
    if (load && project && !path.empty())
        m_imgBG = LoadPicture(project->GetProjectDir() + path);
}

void CPopupWindowCtrl::SetOpacity(int opacity)
{
    m_nOpacity = opacity;
}

bool CPopupWindowCtrl::Read(const wxXmlNode*)
{
    return false;
}

bool CPopupWindowCtrl::Write(wxXmlNode*)
{
    return false;
}

bool CPopupWindowCtrl::Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&,
                              const wxString&, const wxSize&, SceneType)
{
    return false;
}
