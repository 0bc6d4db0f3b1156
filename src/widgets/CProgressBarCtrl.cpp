#include "widgets/CProgressBarCtrl.h"

#include "model/ProjectContext.h"
#include "model/XmlNode.h"
#include "publish/CSWFFile.h"

#include <wx/log.h>
#include <wx/xml/xml.h>

wxIMPLEMENT_DYNAMIC_CLASS(CProgressBarCtrl, wxDialog);

namespace
{
const char* const STYLE_NAMES[] = {"None", "Standard", "Custom"};

BarStyle StyleFromName(const wxString& name, BarStyle def)
{
    for (int style = BAR_NONE; style <= BAR_CUSTOM; ++style)
    {
        if (name == STYLE_NAMES[style])
            return static_cast<BarStyle>(style);
    }
    return def;
}
} // namespace

BarStyle ToBarStyle(int style)
{
    return style >= BAR_NONE && style <= BAR_CUSTOM ? static_cast<BarStyle>(style) : BAR_STANDARD;
}

CProgressBarCtrl::CProgressBarCtrl()
    : m_bShowPerLoaded(true),
      m_clrLoadingText(*wxBLACK),
      m_clrTrack(*wxWHITE),
      m_clrBar(0, 255, 0),
      m_nSWFWidth(0),
      m_nSWFHeight(0),
      m_nStyle(BAR_STANDARD)
{
    m_nType = WIDGET_PROGRESS_BAR;
    m_strName = "LoadingWindowProgressBarCtrl";
    m_nAnchor = 5;
    SetNormalWidgetRect(wxRect(208, 384, 384, 8));
    m_rectSaved = m_rectNormal;
}

CProgressBarCtrl::CProgressBarCtrl(const CProgressBarCtrl& other)
    : CWidget(other),
      m_bShowPerLoaded(other.m_bShowPerLoaded),
      m_clrLoadingText(other.m_clrLoadingText),
      m_clrTrack(other.m_clrTrack),
      m_clrBar(other.m_clrBar),
      m_nSWFWidth(other.m_nSWFWidth),
      m_nSWFHeight(other.m_nSWFHeight),
      m_nStyle(other.m_nStyle),
      m_strSWFFile(other.m_strSWFFile),
      m_rectSaved(other.m_rectSaved)
{
}

std::unique_ptr<CWidget> CProgressBarCtrl::Create(const wxPoint& point)
{
    auto bar = std::make_unique<CProgressBarCtrl>();
    bar->Initialize(point);
    return bar;
}

std::unique_ptr<CWidget> CProgressBarCtrl::Clone() const
{
    return std::make_unique<CProgressBarCtrl>(*this);
}

void CProgressBarCtrl::Initialize(const wxPoint& point)
{
    SetWidgetRect(wxRect(point, m_rect.GetSize()));
}

void CProgressBarCtrl::Draw(wxDC&)
{
}

void CProgressBarCtrl::Optimize(wxArrayString&)
{
}

void CProgressBarCtrl::SetBarStyle(BarStyle style)
{
    style = ToBarStyle(style);
    m_bResizable = style != BAR_CUSTOM;
    if (style == m_nStyle)
        return;
    m_nStyle = style;
    if (style == BAR_STANDARD)
        SetNormalWidgetRect(wxRect(m_rectNormal.GetPosition(), wxSize(384, 8)));
    else if (style == BAR_CUSTOM && !m_strSWFFile.empty())
    {
        const wxString file = m_strSWFFile;
        m_strSWFFile.clear();
        SetSWF(file, true);
    }
}

void CProgressBarCtrl::SetSWF(const wxString& file, bool)
{
    if (file == m_strSWFFile || m_nStyle != BAR_CUSTOM)
        return;
    m_strSWFFile = file;
    if (file.empty())
    {
        SetNormalWidgetRect(m_rectSaved);
        return;
    }
    const ProjectContext* project = ProjectContext::Current();
    const wxString folder = project ? project->GetProjectDir() : wxString();
    CSWFFile movie;
    if (!movie.ReadSwfFile(folder + file))
    {
        wxLogMessage("Cannot read the size of the Flash movie %s.", file);
        return;
    }
    m_nSWFWidth = movie.m_width;
    m_nSWFHeight = movie.m_height;
    m_rectSaved = m_rectNormal;
    SetNormalWidgetRect(wxRect(m_rectNormal.GetPosition(), wxSize(m_nSWFWidth, m_nSWFHeight)));
}

bool CProgressBarCtrl::Read(const wxXmlNode* node)
{
    if (!node)
        return false;
    wxRect rect = m_rect;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& name = child->GetName();
        long value = 0;
        if (name == "X" || name == "Y" || name == "Width" || name == "Height")
        {
            int& side = name == "X" ? rect.x
                        : name == "Y" ? rect.y
                        : name == "Width" ? rect.width
                                          : rect.height;
            if (!wxParseNode(child, value, side))
                wxLogMessage("Progress bar: \"%s\" is not a number; %d is kept.", name, side);
            side = static_cast<int>(value);
        }
        else if (name == "LoadingTextColor")
            wxParseNode(child, m_clrLoadingText, m_clrLoadingText);
        else if (name == "TrackColor")
            wxParseNode(child, m_clrTrack, m_clrTrack);
        else if (name == "BarColor")
            wxParseNode(child, m_clrBar, m_clrBar);
        else if (name == "IsShowPerLoaded")
            wxParseNode(child, m_bShowPerLoaded, m_bShowPerLoaded);
        else if (name == "Style")
            m_nStyle = StyleFromName(child->GetNodeContent(), m_nStyle);
        else if (name == "SWFFile")
            m_strSWFFile = child->GetNodeContent();
        else if (name == "Anchor")
        {
            wxParseNode(child, value, m_nAnchor);
            m_nAnchor = static_cast<int>(value);
        }
    }
    const int anchor = m_nAnchor;
    SetWidgetRect(rect);
    m_nAnchor = anchor;
    m_bResizable = m_nStyle != BAR_CUSTOM;
    return true;
}

bool CProgressBarCtrl::Write(wxXmlNode* parent)
{
    if (!parent)
        return false;
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "ProgressBar");
    node->AddChild(wxCreateNode("X", m_rect.x));
    node->AddChild(wxCreateNode("Y", m_rect.y));
    node->AddChild(wxCreateNode("Width", m_rect.width));
    node->AddChild(wxCreateNode("Height", m_rect.height));
    node->AddChild(wxCreateNode("LoadingTextColor", m_clrLoadingText, false));
    node->AddChild(wxCreateNode("TrackColor", m_clrTrack, false));
    node->AddChild(wxCreateNode("BarColor", m_clrBar, false));
    node->AddChild(wxCreateNode("IsShowPerLoaded", m_bShowPerLoaded));
    node->AddChild(wxCreateNode("Style", wxString(STYLE_NAMES[m_nStyle])));
    node->AddChild(wxCreateNode("SWFFile", m_strSWFFile));
    node->AddChild(wxCreateNode("Anchor", m_nAnchor));
    parent->AddChild(node);
    return true;
}

bool CProgressBarCtrl::Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&,
                              const wxString&, const wxSize&, SceneType)
{
    wxLogMessage("The progress bar cannot be published yet.");
    return false;
}
