/*
 * Stores, draws and publishes the frame of a map viewer; Draw shows the type name where the map
 * would be. Read and Write exchange the properties with the project under the same element names,
 * while Export writes the player's element, with some flags turned round. SetRectFullScreen places
 * the widget by m_bScale, so the flag has to be set first. In the same way LoadScrollBarRes has to
 * come before SetScrollBarColour.
 */
#include "widgets/CMapViewerCtrl.h"

#include "model/ImageOps.h"
#include "model/ModelReading.h"
#include "model/XmlNode.h"
#include "publish/CPublishProgressDialog.h"
#include "widgets/ScrollBarExport.h"
#include "widgets/ViewerPlacement.h"
#include "widgets/WidgetExport.h"
#include "widgets/WidgetReading.h"

#include <wx/dcmemory.h>
#include <wx/xml/xml.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CMapViewerCtrl, wxDialog);

namespace
{
// Mode 0 is "BestFit" and any other number "ActualSize", so a mode of 2 would be written as
// "ActualSize" and read back as 1.
wxString SizeModeKey(int mode)
{
    return mode != 0 ? "ActualSize" : "BestFit";
}
} // namespace

CMapViewerCtrl::CMapViewerCtrl()
    : m_clrBackground(213, 223, 233, 255), m_clrBorder(91, 81, 168, 255), m_nOpacity(100),
      m_nSizeMode(1), m_bInitialHide(false), m_bDiffVisit(true), m_bScale(false),
      m_bNeverShowScrollBar(false)
{
    SetUpKind(WIDGET_MAP_VIEWER, "MapViewer", m_sizeDefault);
    // Sets the colour alone; the pictures are left to Initialize, ReadScrollBar or Draw.
    m_clrScrollBar = *wxBLACK;
    m_nAnchor = 0;
    SetRectFullScreen();
}

CMapViewerCtrl::CMapViewerCtrl(const CMapViewerCtrl& other) : CMapViewerCtrl()
{
    Initialize(other, false);
}

CMapViewerCtrl::~CMapViewerCtrl()
{
    UnLoadScrollBarRes();
}

CMapViewerCtrl& CMapViewerCtrl::operator=(const CMapViewerCtrl& other)
{
    if (this != &other)
        Initialize(other, true);
    return *this;
}

void CMapViewerCtrl::Initialize(const CMapViewerCtrl& other, bool recolour)
{
    CopyKindAndPlace(other);
    m_bNeverShowScrollBar = other.m_bNeverShowScrollBar;
    m_bScale = other.m_bScale;
    // Needs the m_bScale just copied; placed any earlier, it would use this widget's old flag.
    SetRectFullScreen();
    m_clrBackground = other.m_clrBackground;
    m_clrBorder = other.m_clrBorder;
    m_nSizeMode = other.m_nSizeMode;
    // Assignment redoes the pictures in the new colour; the copy constructor takes just the colour
    // value and leaves the pictures for later.
    if (recolour)
    {
        // Templates may be missing on this widget; recolouring without them gives nothing.
        LoadScrollBarRes();
        SetScrollBarColour(other.m_clrScrollBar);
    }
    else
        m_clrScrollBar = other.m_clrScrollBar;
    m_nOpacity = other.m_nOpacity;
    m_bInitialHide = other.m_bInitialHide;
    m_bDiffVisit = other.m_bDiffVisit;
    m_nAnchor = other.m_nAnchor;
}

// The name and m_nPriority are not compared, so two viewers that differ in nothing else count as
// equal.
bool CMapViewerCtrl::operator==(const CMapViewerCtrl& other) const
{
    return m_rectNormal == other.m_rectNormal && m_clrBackground == other.m_clrBackground &&
           m_clrBorder == other.m_clrBorder && m_nSizeMode == other.m_nSizeMode &&
           m_bInitialHide == other.m_bInitialHide && m_bDiffVisit == other.m_bDiffVisit &&
           m_nAnchor == other.m_nAnchor && m_clrScrollBar == other.m_clrScrollBar &&
           m_bNeverShowScrollBar == other.m_bNeverShowScrollBar &&
           m_nOpacity == other.m_nOpacity && m_bScale == other.m_bScale;
}

void CMapViewerCtrl::SetRectFullScreen()
{
    PlaceScaledViewer(*this, m_bScale);
}

std::unique_ptr<CWidget> CMapViewerCtrl::Clone() const
{
    return std::make_unique<CMapViewerCtrl>(*this);
}

// The point is set first and SetRectFullScreen runs last, so the scaling rule has the final say
// over the rectangle.
void CMapViewerCtrl::Initialize(const wxPoint& point)
{
    SetWidgetRect(wxRect(point, m_rect.GetSize()));
    LoadScrollBarRes();
    SetScrollBarColour(m_clrScrollBar);
    SetRectFullScreen();
}

// The viewer's own properties are colours, numbers and flags, so there is no file to list.
void CMapViewerCtrl::Optimize(wxArrayString&)
{
}

void CMapViewerCtrl::Draw(wxDC& dc)
{
    const int w = m_rect.width, h = m_rect.height;
    if (w < 1 || h < 1)
        return;
    dc.SetClippingRegion(m_rect);
    wxBitmap look(w, h);
    {
        // The block ends the DC's hold on the bitmap before ChangeBitmapOpacity works on it.
        wxMemoryDC mdc(look);
        mdc.SetPen(wxPen(m_clrBorder, 1, wxPENSTYLE_SOLID));
        mdc.SetBrush(m_clrBackground.IsOk() ? wxBrush(m_clrBackground, wxBRUSHSTYLE_SOLID)
                                            : *wxTRANSPARENT_BRUSH);
        mdc.DrawRectangle(0, 0, w, h);
        mdc.SetFont(m_fontCaption);
        mdc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        mdc.SetTextForeground(*wxBLACK);
        const wxString label = GetWidgetTypeName();
        wxCoord tw = 0, th = 0;
        mdc.GetTextExtent(label, &tw, &th);
        // A label 60 wide starts at 70 in a viewer 200 wide. In one 40 wide the start would be
        // -10, so it is held at 0 and the right end is cut off.
        mdc.DrawText(label, std::max(0, (w - tw) / 2), std::max(0, (h - th) / 2));
        mdc.SetBrush(wxNullBrush);
        mdc.SetPen(wxNullPen);
    }
    // A background with alpha 0 hides the border and label too, because the opacity becomes 0 for
    // the whole picture. An unset colour counts as seen: nothing is filled, but border and label
    // keep m_nOpacity.
    const bool seen = !m_clrBackground.IsOk() || m_clrBackground.Alpha() != 0;
    ChangeBitmapOpacity(look, seen ? m_nOpacity : 0);
    dc.DrawBitmap(look, m_rect.x, m_rect.y, true);
    // Comes after the opacity step, so m_nOpacity does not touch the bars here.
    if (!m_bNeverShowScrollBar)
    {
        EnsureScrollBarPictures();
        DrawHorzScrollBar(dc, m_clrScrollBar, true);
        DrawVertScrollBar(dc, m_clrScrollBar, true);
    }
    dc.DestroyClippingRegion();
}

void CMapViewerCtrl::ReadScrollBar(const wxXmlNode* node)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        // Despite the name, a true "IsShow" turns the bars off.
        if (child->GetName() == L"IsShow")
            m_bNeverShowScrollBar = ReadBool(child);
        else if (child->GetName() == L"ScrollBarColor")
        {
            const wxColour colour = ReadColour(child);
            LoadScrollBarRes();
            SetScrollBarColour(colour);
        }
    }
}

wxXmlNode* CMapViewerCtrl::BuildScrollBar() const
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "ScrollBar");
    // "IsShow" holds the never-show flag; stored projects depend on it.
    node->AddChild(wxCreateNode("IsShow", m_bNeverShowScrollBar));
    node->AddChild(wxCreateNode("ScrollBarColor", m_clrScrollBar, false));
    return node;
}

bool CMapViewerCtrl::Read(const wxXmlNode* node)
{
    // Names not listed here are ignored. "BestFit" must match exactly; any other text, an empty
    // one included, gives mode 1.
    const auto property = [this](wxXmlNode* child, const wxString& name) {
        if (name == L"BgColor")
            m_clrBackground = ReadColour(child);
        else if (name == L"BorderColor")
            m_clrBorder = ReadColour(child);
        else if (name == L"Opacity")
            m_nOpacity = ReadInt(child);
        else if (name == L"SizeMode")
            m_nSizeMode = child->GetNodeContent() == L"BestFit" ? 0 : 1;
        else if (name == L"ScrollBar")
            ReadScrollBar(child);
        else if (name == L"IsInitialHide")
            m_bInitialHide = ReadBool(child);
        else if (name == L"IsDiffVisit")
            m_bDiffVisit = ReadBool(child);
        else if (name == L"Anchor")
            m_nAnchor = ReadInt(child);
        else if (name == L"IsScale")
            m_bScale = ReadBool(child);
    };
    return ReadWidgetElement(*this, node, property);
}

bool CMapViewerCtrl::Write(wxXmlNode* parent)
{
    // The names below have to match those Read compares with, or the property is lost on the next
    // load. The parent takes over the node and must not be null.
    wxXmlNode* node = NewProjectElement("MapViewer", *this);
    node->AddChild(wxCreateNode("BgColor", m_clrBackground, false));
    node->AddChild(wxCreateNode("BorderColor", m_clrBorder, false));
    node->AddChild(wxCreateNode("Opacity", m_nOpacity));
    node->AddChild(wxCreateNode("SizeMode", SizeModeKey(m_nSizeMode)));
    node->AddChild(BuildScrollBar());
    node->AddChild(wxCreateNode("IsInitialHide", m_bInitialHide));
    node->AddChild(wxCreateNode("IsDiffVisit", m_bDiffVisit));
    node->AddChild(wxCreateNode("Anchor", m_nAnchor));
    node->AddChild(wxCreateNode("IsScale", m_bScale));
    parent->AddChild(node);
    return true;
}

bool CMapViewerCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                            wxString outFolder, const wxString& tourName,
                            const wxString& ownerName, const wxSize&, SceneType)
{
    CPublishProgressDialog slice(progress, 0, 100);
    // Held by the unique_ptr until release hands it to the parent, so an exception on the way does
    // not leak it.
    std::unique_ptr<wxXmlNode> element(NewPlayerElement("QMMapViewer"));
    slice.Update(10, true, wxString());
    element->AddChild(wxCreateNode("name", m_strName));
    element->AddChild(wxCreateNode("alpha", m_nOpacity));
    element->AddChild(wxCreateNode("zOrder", m_nPriority));
    AddViewerLocation(element.get(), *this, m_bScale);
    slice.Update(20, true, wxString());
    AddViewerBounds(element.get(), *this, m_bScale);
    slice.Update(30, true, wxString());
    // The last argument is true here and false in Write, so the project and the player may get the
    // same colour in different forms.
    element->AddChild(wxCreateNode("bgColor", m_clrBackground, true));
    element->AddChild(wxCreateNode("borderColor", m_clrBorder, true));
    slice.Update(40, true, wxString());
    element->AddChild(wxCreateNode("MapSizeMode", SizeModeKey(m_nSizeMode)));
    // The widget stores what to hide and the player is told what to show, so this flag and
    // isInitShow are negated: m_bInitialHide false gives isInitShow true.
    element->AddChild(wxCreateNode("isShowScrollbar", !m_bNeverShowScrollBar));
    slice.Update(50, true, wxString());
    element->AddChild(wxCreateNode("isInitShow", !m_bInitialHide));
    element->AddChild(wxCreateNode("DiffVisted", m_bDiffVisit));
    slice.Update(60, true, wxString());
    {
        // Both bars are handed on even when m_bNeverShowScrollBar is set; isShowScrollbar carries
        // that flag.
        CPublishProgressDialog half(progress, 0, 50);
        ExportScrollBar(element.get(), &half, 0, outFolder, tourName, ownerName);
    }
    {
        CPublishProgressDialog half(progress, 51, 100);
        ExportScrollBar(element.get(), &half, 1, outFolder, tourName, ownerName);
    }
    parent->AddChild(element.release());
    return true;
}

void CMapViewerCtrl::ExportScrollBar(wxXmlNode* element, CPublishProgressDialog* progress,
                                     int direction, const wxString& outFolder,
                                     const wxString& tourName, const wxString& ownerName)
{
    // Direction 0 is passed on as true and 1 as false; the viewer's m_nOpacity goes along with
    // both bars.
    ExportScrollBarElement(element, progress, *this, direction == 0, m_nOpacity, "_scroll",
                           outFolder, tourName, ownerName);
}
