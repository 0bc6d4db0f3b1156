/*
 * Models a progress bar in one of three styles and keeps its rectangle in step with the style. A
 * custom bar takes the frame size of its movie, and m_rectStored remembers the rectangle to go
 * back to when the movie is removed or cannot be read. SetBarStyle, Initialize and Read all lead
 * to SetSWF, which accepts a path only while the style is custom, so the style has to be set
 * first. Write and Read keep to that order in the project element.
 */
#include "widgets/CProgressBarCtrl.h"

#include "model/ModelReading.h"
#include "model/XmlNode.h"
#include "publish/CSWFFile.h"
#include "widgets/WidgetExport.h"

#include <wx/dc.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>

namespace
{
const wxSize STANDARD_SIZE(384, 8);
// Write indexes this with m_eStyle, so the order must follow the enum's values 0 to 2.
const char* const STYLE_KEYS[3] = {"None", "Standard", "Custom"};

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CProgressBarCtrl, wxDialog);

BarStyle ToBarStyle(int style)
{
    // Both ends are checked before the cast: 2 gives the custom bar, while 3 or -1 gives the
    // standard one.
    return style >= BAR_STYLE_NONE && style <= BAR_STYLE_CUSTOM ? static_cast<BarStyle>(style)
                                                                : BAR_STYLE_STANDARD;
}

CProgressBarCtrl::CProgressBarCtrl()
    : m_bShowPercent(true), m_clrLoadingText(0, 0, 0), m_clrTrack(255, 255, 255),
      m_clrBar(0, 255, 0), m_eStyle(BAR_STYLE_STANDARD), m_nMovieWidth(0), m_nMovieHeight(0)
{
    SetUpKind(WIDGET_PROGRESS_BAR, "LoadingWindowProgressBarCtrl",
              STANDARD_SIZE, wxPoint(208, 384));
    m_rectStored = m_rectNormal;
    m_nAnchor = 5;
}

CProgressBarCtrl::CProgressBarCtrl(const CProgressBarCtrl& other)
    : CWidget(), m_bShowPercent(true), m_eStyle(BAR_STYLE_STANDARD), m_nMovieWidth(0),
      m_nMovieHeight(0)
{
    Initialize(other, other.m_bPaste);
}

CProgressBarCtrl& CProgressBarCtrl::operator=(const CProgressBarCtrl& other)
{
    if (this != &other)
        Initialize(other, true);
    return *this;
}

void CProgressBarCtrl::Initialize(const CProgressBarCtrl& other, bool)
{
    CopyKindAndPlace(other);
    m_rectStored = other.m_rectNormal;
    // Style and stored rectangle go in before SetSWF: it ignores a path unless the bar is custom,
    // and falls back on the stored rectangle if the movie cannot be read.
    m_eStyle = other.m_eStyle;
    m_bShowPercent = other.m_bShowPercent;
    m_clrLoadingText = other.m_clrLoadingText;
    m_clrTrack = other.m_clrTrack;
    m_clrBar = other.m_clrBar;
    m_nMovieWidth = other.m_nMovieWidth;
    m_nMovieHeight = other.m_nMovieHeight;
    SetSWF(other.m_strSWFFile);
    // A custom bar with a known movie size takes that size even if the movie could not be read
    // just now.
    if (m_eStyle == BAR_STYLE_CUSTOM && (m_nMovieWidth != 0 || m_nMovieHeight != 0))
        SetWidgetRect(wxRect(0, 0, m_nMovieWidth, m_nMovieHeight));
    else
        SetNormalWidgetRect(m_rectStored);
    m_nAnchor = other.m_nAnchor;
}

bool CProgressBarCtrl::operator==(const CProgressBarCtrl& other) const
{
    // The movie's size and m_rectStored do not count; the movie is compared by its path.
    return m_rectNormal == other.m_rectNormal && m_eStyle == other.m_eStyle &&
           m_bShowPercent == other.m_bShowPercent && m_clrLoadingText == other.m_clrLoadingText &&
           m_clrTrack == other.m_clrTrack && m_clrBar == other.m_clrBar &&
           m_strSWFFile == other.m_strSWFFile && m_nAnchor == other.m_nAnchor;
}

std::unique_ptr<CWidget> CProgressBarCtrl::Clone() const
{
    return std::make_unique<CProgressBarCtrl>(*this);
}

void CProgressBarCtrl::Initialize(const wxPoint& point)
{
    SetWidgetRect(wxRect(point, m_rect.GetSize()));
}

void CProgressBarCtrl::SetBarStyle(BarStyle style)
{
    // Set before the early return, so the flag is right even when the style does not change.
    m_bResizable = style != BAR_STYLE_CUSTOM;
    if (style == m_eStyle)
        return;
    m_eStyle = style;
    // Turning standard drops a movie's size, say 550 by 400, for 384 by 8 at the same position.
    // Turning to no bar leaves the rectangle alone.
    if (style == BAR_STYLE_STANDARD)
        SetNormalWidgetRect(wxRect(m_rectNormal.GetPosition(), STANDARD_SIZE));
    else if (style == BAR_STYLE_CUSTOM && !m_strSWFFile.empty())
    {
        // SetSWF returns at once for a path it already holds, so the member is cleared to make it
        // read the movie again. The path is copied first because clearing the member would lose
        // it.
        const wxString path = m_strSWFFile;
        m_strSWFFile.clear();
        SetSWF(path);
    }
}

void CProgressBarCtrl::SetSWF(const wxString& path, bool)
{
    if (path == m_strSWFFile || m_eStyle != BAR_STYLE_CUSTOM)
        return;
    m_strSWFFile = path;
    if (path.empty())
    {
        SetNormalWidgetRect(m_rectStored);
        return;
    }
    const wxString project = ProjectFolder();
    // With no project folder the path is kept, but neither the movie size nor the rectangle
    // changes.
    if (project.empty())
        return;
    wxBusyCursor busy;
    CSWFFile movie;
    if (movie.ReadSwfFile(project + path))
    {
        // Saved before the movie's size replaces it: a 384 by 8 bar given a 550 by 400 movie gets
        // its 384 by 8 back when the path is emptied.
        m_rectStored = m_rectNormal;
        m_nMovieWidth = movie.m_width;
        m_nMovieHeight = movie.m_height;
        SetNormalWidgetRect(
            wxRect(m_rectNormal.x, m_rectNormal.y, m_nMovieWidth, m_nMovieHeight));
    }
    else
        SetNormalWidgetRect(m_rectStored);
}

void CProgressBarCtrl::Draw(wxDC& dc)
{
    const int x = m_rect.x, y = m_rect.y, w = m_rect.width, h = m_rect.height;
    if (m_eStyle == BAR_STYLE_STANDARD)
    {
        const wxString sample = "Loading 100%";
        wxCoord tw = 0, th = 0;
        dc.GetTextExtent(sample, &tw, &th);
        dc.SetTextForeground(m_clrLoadingText);
        // The text stands on the bar's top edge: with the bar at y 384 and text 16 high, it starts
        // at 368.
        if (m_bShowPercent)
            dc.DrawText(sample, x, y - th);
        dc.SetPen(wxPen(wxColour(0, 0, 255), 1, wxPENSTYLE_DOT));
        dc.SetBrush(wxBrush(m_clrTrack, wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(x, y, w, h);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(m_clrBar, wxBRUSHSTYLE_SOLID));
        // Half the track is filled, 192 of 384 pixels, so both colours show whatever the sample
        // text says.
        dc.DrawRectangle(x, y, w / 2, h);
    }
    else if (m_eStyle == BAR_STYLE_CUSTOM && !m_strSWFFile.empty())
    {
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(x, y, w, h);
    }
    dc.SetBrush(wxNullBrush);
    dc.SetPen(wxNullPen);
}

void CProgressBarCtrl::Optimize(wxArrayString&)
{
}

bool CProgressBarCtrl::Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&,
                              const wxString&, const wxSize&, SceneType)
{
    return true;
}

bool CProgressBarCtrl::Write(wxXmlNode* parent)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "ProgressBar");
    node->AddChild(wxCreateNode("X", m_rect.x));
    node->AddChild(wxCreateNode("Y", m_rect.y));
    node->AddChild(wxCreateNode("Width", m_rect.width));
    node->AddChild(wxCreateNode("Height", m_rect.height));
    node->AddChild(wxCreateNode("LoadingTextColor", m_clrLoadingText, false));
    node->AddChild(wxCreateNode("TrackColor", m_clrTrack, false));
    node->AddChild(wxCreateNode("BarColor", m_clrBar, false));
    node->AddChild(wxCreateNode("IsShowPerLoaded", m_bShowPercent));
    // Has to come before SWFFile, because Read goes through the children in order and takes a
    // movie only once the style is custom.
    node->AddChild(wxCreateNode("Style", wxString(STYLE_KEYS[m_eStyle])));
    node->AddChild(wxCreateNode("SWFFile", m_strSWFFile));
    node->AddChild(wxCreateNode("Anchor", m_nAnchor));
    parent->AddChild(node);
    return true;
}

bool CProgressBarCtrl::Read(const wxXmlNode* node)
{
    if (!node)
        return false;
    // The four values make the bar's position in the window; a custom bar's movie, read
    // after them, keeps that position.
    wxRect rect = m_rectNormal;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& name = child->GetName();
        if (name == L"X" || name == L"Y" || name == L"Width" || name == L"Height")
        {
            const int value = ReadInt(child);
            if (name == L"X")
                rect.x = value;
            else if (name == L"Y")
                rect.y = value;
            else if (name == L"Width")
                rect.width = value;
            else
                rect.height = value;
            // Applied after each value, so the four can come in any order and a missing one keeps
            // what the bar had.
            SetNormalWidgetRect(rect);
            m_rectStored = rect;
        }
        else if (name == L"LoadingTextColor")
            wxParseNode(child, m_clrLoadingText, *wxWHITE);
        else if (name == L"TrackColor")
            wxParseNode(child, m_clrTrack, *wxWHITE);
        else if (name == L"BarColor")
            wxParseNode(child, m_clrBar, *wxWHITE);
        else if (name == L"IsShowPerLoaded")
            wxParseNode(child, m_bShowPercent, true);
        else if (name == L"Style")
        {
            const wxString style = child->GetNodeContent();
            // Any text other than the first two gives a custom bar. The member is set directly,
            // since SetBarStyle would put a bar turning standard back to 384 by 8 and lose the
            // size read before.
            m_eStyle = style == L"None"       ? BAR_STYLE_NONE
                       : style == L"Standard" ? BAR_STYLE_STANDARD
                                             : BAR_STYLE_CUSTOM;
            m_bResizable = m_eStyle != BAR_STYLE_CUSTOM;
        }
        else if (name == L"SWFFile")
        {
            const wxString path = child->GetNodeContent();
            if (!path.empty())
                SetSWF(path);
        }
        else if (name == L"Anchor")
            m_nAnchor = ReadInt(child);
    }
    return true;
}
