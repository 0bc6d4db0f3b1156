/*
 * Keeps the settings of an online map window, draws a placeholder for it on the canvas, and stores
 * or publishes the settings as XML. A new object starts from the user's Config, and a copy goes
 * through Initialize, so both begin with a complete set of values. Read and Write share one set of
 * keys for the project file, while Export builds a separate element for the player and packs the
 * waiting picture. The rectangle depends on m_bScale, so code that changes that flag or the
 * position has to call SetRectFullScreen afterwards.
 */
#include "widgets/CGoogleMapViewerCtrl.h"

#include "model/ModelReading.h"
#include "model/Singleton.h"
#include "model/XmlNode.h"
#include "prefs/Config.h"
#include "publish/CPublishProgressDialog.h"
#include "widgets/ViewerPlacement.h"
#include "widgets/WidgetExport.h"
#include "widgets/WidgetReading.h"

#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/xml/xml.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CGoogleMapViewerCtrl, wxDialog);

// Key, centre and zoom level start from the program-wide Config. m_clrBorder stays the null colour
// and m_bScale is false, so the closing SetRectFullScreen keeps the viewer's own rectangle.
CGoogleMapViewerCtrl::CGoogleMapViewerCtrl()
    : m_bDiffVisit(false), m_bShowToolBar(true), m_nInitMapType(1), m_bScale(false)
{
    SetUpKind(WIDGET_ONLINE_MAP_VIEWER, "Google/Bing Maps Viewer", wxSize(320, 320));
    const Config* config = Singleton<Config>::Get();
    m_strKey = config->GoogleMapApiKey;
    m_dLng = config->Lng;
    m_dLat = config->Lat;
    m_nLevel = config->Level;
    m_nAnchor = 0;
    SetRectFullScreen();
}

// Delegates to the default constructor so that each member has a value, then overwrites them. The
// base class is not copy-constructed: its state comes across through CopyKindAndPlace.
CGoogleMapViewerCtrl::CGoogleMapViewerCtrl(const CGoogleMapViewerCtrl& other)
    : CGoogleMapViewerCtrl()
{
    Initialize(other);
}

CGoogleMapViewerCtrl& CGoogleMapViewerCtrl::operator=(const CGoogleMapViewerCtrl& other)
{
    if (this != &other)
        Initialize(other);
    return *this;
}

// Serves both the copy constructor and the assignment. A new setting has to be added here and in
// operator==, Read and Write, or it gets lost in clones, comparisons or saved projects.
void CGoogleMapViewerCtrl::Initialize(const CGoogleMapViewerCtrl& other)
{
    CopyKindAndPlace(other);
    m_bScale = other.m_bScale;
    // Reads m_bScale, so the flag has to be copied before this call.
    SetRectFullScreen();
    m_clrBorder = other.m_clrBorder;
    m_strKey = other.m_strKey;
    m_dLng = other.m_dLng;
    m_dLat = other.m_dLat;
    m_nLevel = other.m_nLevel;
    m_bDiffVisit = other.m_bDiffVisit;
    m_strLoading = other.m_strLoading;
    m_bShowToolBar = other.m_bShowToolBar;
    m_nInitMapType = other.m_nInitMapType;
    m_nAnchor = other.m_nAnchor;
}

bool CGoogleMapViewerCtrl::operator==(const CGoogleMapViewerCtrl& other) const
{
    return m_rectNormal == other.m_rectNormal && m_clrBorder == other.m_clrBorder &&
           m_strKey == other.m_strKey && m_dLat == other.m_dLat && m_dLng == other.m_dLng &&
           m_nLevel == other.m_nLevel && m_bDiffVisit == other.m_bDiffVisit &&
           m_strLoading == other.m_strLoading && m_bShowToolBar == other.m_bShowToolBar &&
           m_nInitMapType == other.m_nInitMapType && m_nAnchor == other.m_nAnchor &&
           m_bScale == other.m_bScale;
}

void CGoogleMapViewerCtrl::SetRectFullScreen()
{
    PlaceScaledViewer(*this, m_bScale);
}

std::unique_ptr<CWidget> CGoogleMapViewerCtrl::Clone() const
{
    return std::make_unique<CGoogleMapViewerCtrl>(*this);
}

// Moves the viewer to `point` at its present size. SetRectFullScreen comes second because a scaled
// viewer has to cover the main window wherever it was dropped.
void CGoogleMapViewerCtrl::Initialize(const wxPoint& point)
{
    SetWidgetRect(wxRect(point, m_rect.GetSize()));
    SetRectFullScreen();
}

void CGoogleMapViewerCtrl::Optimize(wxArrayString& files)
{
    files.Add(m_strLoading);
}

void CGoogleMapViewerCtrl::Draw(wxDC& dc)
{
    const int x = m_rect.x, y = m_rect.y, w = m_rect.width, h = m_rect.height;
    // Keeps a caption larger than the widget from spilling over its neighbours.
    dc.SetClippingRegion(m_rect);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    dc.SetBrush(wxBrush(wxColour(213, 223, 233), wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(x, y, w, h);
    dc.SetFont(m_fontCaption);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(*wxBLACK);
    const wxString label = GetWidgetTypeName();
    wxCoord tw = 0, th = 0;
    dc.GetTextExtent(label, &tw, &th);
    // Centres the name, but a label wider than the box starts at its left edge: with w = 100 and
    // tw = 140 the offset would be -20 and is held at 0.
    dc.DrawText(label, x + std::max(0, (w - tw) / 2), y + std::max(0, (h - th) / 2));
    // The border goes on last with a transparent brush, so it covers the dotted outline but not
    // the fill or the label. Without a valid colour the dotted outline stays visible.
    dc.SetPen(m_clrBorder.IsOk() ? wxPen(m_clrBorder, 1, wxPENSTYLE_SOLID) : *wxTRANSPARENT_PEN);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(x, y, w, h);
    // Deselects the local brush and pen so that the caller's DC does not go on drawing with them.
    dc.SetBrush(wxNullBrush);
    dc.SetPen(wxNullPen);
    dc.DestroyClippingRegion();
}

bool CGoogleMapViewerCtrl::Read(const wxXmlNode* node)
{
    // Handles one child element per call. A key that is absent leaves its member as it was, and an
    // unknown name matches no branch and has no effect.
    const auto property = [this](wxXmlNode* child, const wxString& name) {
        if (name == L"BorderColor")
            wxParseNode(child, m_clrBorder, *wxWHITE);
        else if (name == L"IsDiffVisit")
            m_bDiffVisit = ReadBool(child);
        else if (name == L"Anchor")
            m_nAnchor = ReadInt(child);
        else if (name == L"GoogleMapKey")
            m_strKey = child->GetNodeContent();
        else if (name == L"Lng")
            m_dLng = ReadDouble(child);
        else if (name == L"Lat")
            m_dLat = ReadDouble(child);
        else if (name == L"Level")
            m_nLevel = ReadInt(child);
        else if (name == L"showToolBar")
            m_bShowToolBar = ReadBool(child);
        else if (name == L"initMapType")
            m_nInitMapType = ReadInt(child);
        else if (name == L"loading")
            m_strLoading = child->GetNodeContent();
        else if (name == L"IsScale")
            m_bScale = ReadBool(child);
    };
    return ReadWidgetElement(*this, node, property);
}

// The viewers' elements look alike but each stores its own keys in its own order.
bool CGoogleMapViewerCtrl::Write(wxXmlNode* parent)
{
    wxXmlNode* node = NewProjectElement("GoogleMapViewer", *this);
    node->AddChild(wxCreateNode("BorderColor", m_clrBorder, false));
    node->AddChild(wxCreateNode("IsDiffVisit", m_bDiffVisit));
    node->AddChild(wxCreateNode("Anchor", m_nAnchor));
    node->AddChild(wxCreateNode("GoogleMapKey", m_strKey));
    node->AddChild(wxCreateNode("Lng", m_dLng));
    node->AddChild(wxCreateNode("Lat", m_dLat));
    node->AddChild(wxCreateNode("Level", m_nLevel));
    node->AddChild(wxCreateNode("showToolBar", m_bShowToolBar));
    node->AddChild(wxCreateNode("initMapType", m_nInitMapType));
    node->AddChild(wxCreateNode("loading", m_strLoading));
    node->AddChild(wxCreateNode("IsScale", m_bScale));
    // The parent owns the node from here on.
    parent->AddChild(node);
    return true;
}

bool CGoogleMapViewerCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                                  wxString outFolder, const wxString& tourName,
                                  const wxString&, const wxSize&, SceneType)
{
    CPublishProgressDialog slice(progress, 0, 100);
    // Held by the unique_ptr while it is filled, so a throwing step frees it; release() at the end
    // hands it to the parent.
    std::unique_ptr<wxXmlNode> element(NewPlayerElement("QMGoogleMapViewer"));
    slice.Update(10, true, wxString());
    element->AddChild(wxCreateNode("name", wxString("GoogleMapViewer")));
    element->AddChild(wxCreateNode("alpha", 100));
    element->AddChild(wxCreateNode("zOrder", m_nPriority));
    AddViewerLocation(element.get(), *this, m_bScale);
    slice.Update(20, true, wxString());
    AddViewerBounds(element.get(), *this, m_bScale);
    slice.Update(30, true, wxString());
    element->AddChild(wxCreateNode("borderColor", m_clrBorder, true));
    slice.Update(40, true, wxString());
    element->AddChild(wxCreateNode("DiffVisted", m_bDiffVisit));
    slice.Update(50, true, wxString());
    element->AddChild(wxCreateNode("latCenter", m_dLat));
    element->AddChild(wxCreateNode("lngCenter", m_dLng));
    element->AddChild(wxCreateNode("level", m_nLevel));
    element->AddChild(wxCreateNode("apiKey", m_strKey));
    element->AddChild(wxCreateNode("showToolBar", m_bShowToolBar));
    element->AddChild(wxCreateNode("initMapType", m_nInitMapType));
    element->AddChild(wxCreateNode("loading", ExportLoading(outFolder, tourName)));
    parent->AddChild(element.release());
    return true;
}

wxString CGoogleMapViewerCtrl::ExportLoading(const wxString& outFolder,
                                             const wxString& tourName) const
{
    // Without a waiting picture nothing is packed, and Export still writes the "loading" key, with
    // an empty value.
    if (m_strLoading.empty())
        return wxString();
    // Only the file name is kept: "images/wait.gif" becomes "resources/wait.gif". The archive path
    // is joined by plain concatenation, so outFolder has to end with a separator.
    const wxString entry = "resources/" + wxFileName(m_strLoading).GetFullName();
    PackProjectFile(m_strLoading, entry, outFolder,
                    outFolder + "resources_" + MakeSafeFileName(tourName) + ".zip");
    return entry;
}
