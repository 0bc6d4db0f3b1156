#include "model/CPopupWindowModel.h"

#include "model/CGraphDrawModel.h"
#include "model/ModelReading.h"
#include "model/XmlNode.h"

#include <wx/cmdproc.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

int CPopupWindowModel::m_nCount = 0;

CPopupWindowModel::CPopupWindowModel()
    : m_nWindowIndex(0),
      m_strName(wxString::Format("PopupWindow%d", m_nCount)),
      m_nX(0),
      m_nY(0),
      m_nWinWidth(400),
      m_nWinHeight(300),
      m_nAlpha(100),
      m_bInitialHide(true),
      m_nAnchor(0)
{
}

CPopupWindowModel::CPopupWindowModel(const CPopupWindowModel& other) : CPopupWindowModel()
{
    *this = other;
}

CPopupWindowModel& CPopupWindowModel::operator=(const CPopupWindowModel& other)
{
    if (this == &other)
        return *this;
    m_strName = other.m_strName;
    m_nX = other.m_nX;
    m_nY = other.m_nY;
    m_nWinWidth = other.m_nWinWidth;
    m_nWinHeight = other.m_nWinHeight;
    m_clrBg = other.m_clrBg;
    m_strBgImage = other.m_strBgImage;
    m_bInitialHide = other.m_bInitialHide;
    m_nAnchor = other.m_nAnchor;
    m_nAlpha = other.m_nAlpha;
    return *this;
}

std::unique_ptr<CPopupWindowModel> CPopupWindowModel::Clone() const
{
    return std::make_unique<CPopupWindowModel>(*this);
}

bool CPopupWindowModel::operator==(const CPopupWindowModel& other) const
{
    return m_strName == other.m_strName && m_nX == other.m_nX && m_nY == other.m_nY &&
           m_nWinWidth == other.m_nWinWidth && m_nWinHeight == other.m_nWinHeight &&
           m_clrBg == other.m_clrBg && m_strBgImage == other.m_strBgImage &&
           m_bInitialHide == other.m_bInitialHide && m_nAnchor == other.m_nAnchor &&
           m_nAlpha == other.m_nAlpha;
}

void CPopupWindowModel::Initialize()
{
    ++m_nCount;
    m_strName = wxString::Format("PopupWindow%d", m_nCount);
}

bool CPopupWindowModel::Read(const wxXmlNode* element)
{
    if (!element)
        return false;
    for (wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& name = child->GetName();
        if (name == L"WindowIndex")
            ReadInt(child, m_nWindowIndex);
        else if (name == L"Name")
            wxParseNode(child, m_strName, wxString());
        else if (name == L"X")
            ReadInt(child, m_nX);
        else if (name == L"Y")
            ReadInt(child, m_nY);
        else if (name == L"Width")
            ReadInt(child, m_nWinWidth);
        else if (name == L"Height")
            ReadInt(child, m_nWinHeight);
        else if (name == L"BgColor")
            wxParseNode(child, m_clrBg, *wxWHITE);
        else if (name == L"BgImage")
            wxParseNode(child, m_strBgImage, wxString());
        else if (name == L"alpha")
            ReadInt(child, m_nAlpha);
        else if (name == L"IsInitialHide")
            wxParseNode(child, m_bInitialHide, true);
        else if (name == L"Anchor")
            ReadInt(child, m_nAnchor);
        else if (name == L"Component")
            m_pGraphDrawModel->Read(child);
    }
    return true;
}

bool CPopupWindowModel::Write(wxXmlNode* parent)
{
    if (!parent)
        return false;
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "PopupWindow");
    node->AddChild(wxCreateNode("WindowIndex", m_nWindowIndex));
    node->AddChild(wxCreateNode("Name", m_strName));
    node->AddChild(wxCreateNode("X", m_nX));
    node->AddChild(wxCreateNode("Y", m_nY));
    node->AddChild(wxCreateNode("Width", m_nWinWidth));
    node->AddChild(wxCreateNode("Height", m_nWinHeight));
    node->AddChild(wxCreateNode("BgColor", m_clrBg, false));
    node->AddChild(wxCreateNode("BgImage", m_strBgImage));
    node->AddChild(wxCreateNode("alpha", m_nAlpha));
    node->AddChild(wxCreateNode("IsInitialHide", m_bInitialHide));
    node->AddChild(wxCreateNode("Anchor", m_nAnchor));
    const bool written = m_pGraphDrawModel->Write(node);
    parent->AddChild(node);
    return written;
}

bool CPopupWindowModel::Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&,
                               const wxString&, const wxSize&, SceneType)
{
    wxLogMessage("Popup window \"%s\" cannot be published yet.", m_strName);
    return false;
}
