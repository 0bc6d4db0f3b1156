#include "model/CWidget.h"

#include "actions/CBehavior.h"
#include "model/Singleton.h"
#include "model/Subject.h"

#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
const wxPoint NO_POINT(-1, -1);
const int HANDLE_SIZE = 7;
const int POLY_LIMIT = 131072;

// Zoomed from unzoomed: negatives truncate toward zero, others round half up.
int ZoomIn(int v, float zoom)
{
    const float product = static_cast<float>(v) * zoom;
    if (v < 0)
        return static_cast<int>(product);
    return static_cast<int>(static_cast<double>(product) + 0.5);
}

int ZoomOut(int v, float zoom)
{
    const double quotient = static_cast<double>(v) / zoom;
    if (v < 0)
        return static_cast<int>(quotient);
    return static_cast<int>(quotient + 0.5);
}

wxRect ZoomRect(const wxRect& r, float zoom)
{
    return wxRect(ZoomIn(r.x, zoom), ZoomIn(r.y, zoom), ZoomIn(r.width, zoom),
                  ZoomIn(r.height, zoom));
}

wxRect UnzoomRect(const wxRect& r, float zoom)
{
    return wxRect(ZoomOut(r.x, zoom), ZoomOut(r.y, zoom), ZoomOut(r.width, zoom),
                  ZoomOut(r.height, zoom));
}

// The smallest of three distances; ties go to the earlier one.
int Nearest(int first, int second, int third)
{
    if (first <= second && first <= third)
        return 0;
    if (second <= third)
        return 1;
    return 2;
}
} // namespace

wxRect wxAnchor(int anchor, wxSize windowSize, wxRect rect)
{
    if (anchor < 0 || anchor > 8)
        anchor = 0;
    const int column = anchor % 3;
    const int row = anchor / 3;
    wxRect result = rect;
    if (column == 1)
        result.x = rect.x - windowSize.x / 2;
    else if (column == 2)
        result.x = rect.x - windowSize.x;
    if (row == 1)
        result.y = rect.y - windowSize.y / 2;
    else if (row == 2)
        result.y = rect.y - windowSize.y;
    return result;
}

CWidget::CWidget()
    : m_sizeDefault(400, 300),
      m_nAnchor(0),
      m_fontCaption(wxFontInfo(10).FaceName("Arial")),
      m_nAlpha(100),
      m_bResizable(true),
      m_bTransferHint(false),
      m_bCanPersp(false),
      m_vecLanguage(NUM_LANGUAGES),
      m_nType(0),
      m_nIndex(0),
      m_nPriority(0),
      m_rect(0, 0, 100, 100),
      m_rectNormal(0, 0, 100, 100),
      m_ptPersp{NO_POINT, NO_POINT, NO_POINT, NO_POINT},
      m_fZoom(1.0f),
      m_bLocked(false)
{
    for (int i = 0; i < NUM_LANGUAGES; ++i)
        InitMultiPath(m_vecLanguage[i], i);
}

CWidget::CWidget(const CWidget& other) : qmObject()
{
    CopyFrom(other);
}

CWidget& CWidget::operator=(const CWidget& other)
{
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CWidget::~CWidget() = default;

void CWidget::CopyFrom(const CWidget& other)
{
    m_strParentName = other.m_strParentName;
    m_sizeDefault = other.m_sizeDefault;
    m_nAnchor = other.m_nAnchor;
    m_clrScrollBar = other.m_clrScrollBar;
    m_fontCaption = other.m_fontCaption;
    m_nAlpha = other.m_nAlpha;
    m_strText = other.m_strText;
    m_tooltip = other.m_tooltip;
    m_tooltipSel = other.m_tooltipSel;
    m_bResizable = other.m_bResizable;
    m_bTransferHint = other.m_bTransferHint;
    m_strTransferTarget = other.m_strTransferTarget;
    m_bCanPersp = other.m_bCanPersp;
    m_vecPoints = other.m_vecPoints;
    m_vecLatLng = other.m_vecLatLng;
    m_vecLanguage = other.m_vecLanguage;

    m_bmpHsbBar = other.m_bmpHsbBar;
    m_bmpHsbBtnNormal = other.m_bmpHsbBtnNormal;
    m_bmpHsbBtnPressed = other.m_bmpHsbBtnPressed;
    m_bmpHsbTrack = other.m_bmpHsbTrack;
    m_bmpHsbLeft = other.m_bmpHsbLeft;
    m_bmpHsbRight = other.m_bmpHsbRight;
    m_bmpVsbBar = other.m_bmpVsbBar;
    m_bmpVsbBtnNormal = other.m_bmpVsbBtnNormal;
    m_bmpVsbBtnPressed = other.m_bmpVsbBtnPressed;
    m_bmpVsbTrack = other.m_bmpVsbTrack;
    m_bmpVsbUp = other.m_bmpVsbUp;
    m_bmpVsbDown = other.m_bmpVsbDown;
    m_imgHotspotNormal0 = other.m_imgHotspotNormal0;
    m_imgHotspotNormal1 = other.m_imgHotspotNormal1;
    m_imgHotspotDown0 = other.m_imgHotspotDown0;
    m_imgHotspotDown1 = other.m_imgHotspotDown1;
    m_imgHotspotOver0 = other.m_imgHotspotOver0;
    m_imgHotspotOver1 = other.m_imgHotspotOver1;
    m_imgRadarNormal0 = other.m_imgRadarNormal0;
    m_imgRadarNormal1 = other.m_imgRadarNormal1;
    m_imgRadarDown0 = other.m_imgRadarDown0;
    m_imgRadarDown1 = other.m_imgRadarDown1;
    m_imgRadarOver0 = other.m_imgRadarOver0;
    m_imgRadarOver1 = other.m_imgRadarOver1;
    m_imgHsbBar0 = other.m_imgHsbBar0;
    m_imgHsbBar1 = other.m_imgHsbBar1;
    m_imgHsbBtnNormal0 = other.m_imgHsbBtnNormal0;
    m_imgHsbBtnNormal1 = other.m_imgHsbBtnNormal1;
    m_imgHsbBtnPressed0 = other.m_imgHsbBtnPressed0;
    m_imgHsbBtnPressed1 = other.m_imgHsbBtnPressed1;
    m_imgHsbTrack0 = other.m_imgHsbTrack0;
    m_imgHsbTrack1 = other.m_imgHsbTrack1;
    m_imgVsbBar0 = other.m_imgVsbBar0;
    m_imgVsbBar1 = other.m_imgVsbBar1;
    m_imgVsbBtnNormal0 = other.m_imgVsbBtnNormal0;
    m_imgVsbBtnNormal1 = other.m_imgVsbBtnNormal1;
    m_imgVsbBtnPressed0 = other.m_imgVsbBtnPressed0;
    m_imgVsbBtnPressed1 = other.m_imgVsbBtnPressed1;
    m_imgVsbTrack0 = other.m_imgVsbTrack0;
    m_imgVsbTrack1 = other.m_imgVsbTrack1;

    m_nType = other.m_nType;
    m_strName = other.m_strName;
    m_nIndex = other.m_nIndex;
    m_nPriority = other.m_nPriority;
    m_rect = other.m_rect;
    m_rectNormal = other.m_rectNormal;
    std::copy(other.m_ptPersp, other.m_ptPersp + 4, m_ptPersp);
    m_fZoom = other.m_fZoom;
    m_bLocked = other.m_bLocked;

    ChildList children;
    for (const auto& child : other.m_arrChildren)
        children.push_back(child->Clone());
    m_arrChildren = std::move(children);
    BehaviorList behaviors;
    for (const auto& behavior : other.m_arrBehavior)
        behaviors.push_back(behavior->Clone());
    m_arrBehavior = std::move(behaviors);
}

bool CWidget::IsEqualBase(const CWidget& other) const
{
    if (m_arrChildren.size() != other.m_arrChildren.size() ||
        m_arrBehavior.size() != other.m_arrBehavior.size())
        return false;
    for (size_t i = 0; i < m_arrBehavior.size(); ++i)
    {
        if (*m_arrBehavior[i] != *other.m_arrBehavior[i])
            return false;
    }
    return m_strParentName == other.m_strParentName && m_nAnchor == other.m_nAnchor &&
           m_clrScrollBar == other.m_clrScrollBar && m_nAlpha == other.m_nAlpha &&
           m_strText == other.m_strText && m_tooltip == other.m_tooltip &&
           m_tooltipSel == other.m_tooltipSel && m_bResizable == other.m_bResizable &&
           m_bTransferHint == other.m_bTransferHint &&
           m_strTransferTarget == other.m_strTransferTarget && m_bCanPersp == other.m_bCanPersp &&
           m_vecPoints == other.m_vecPoints && m_vecLatLng == other.m_vecLatLng &&
           m_vecLanguage == other.m_vecLanguage && m_nType == other.m_nType &&
           m_strName == other.m_strName && m_nIndex == other.m_nIndex &&
           m_rectNormal == other.m_rectNormal &&
           std::equal(m_ptPersp, m_ptPersp + 4, other.m_ptPersp) && m_bLocked == other.m_bLocked;
}

void CWidget::OnSize()
{
    SetAutoAnch();
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
}

void CWidget::MakeMultiBmp()
{
}

wxString CWidget::GetWidgetTypeName() const
{
    switch (m_nType)
    {
    case 1: return _("SceneViewer");
    case 2: return _("MapViewer");
    case 3: return _("Google/Bing Maps Viewer");
    case 4: return _("Button");
    case 5: return _("MovieController");
    case 6: return _("Thumbnail");
    case 7: return _("ComboBox");
    case 8: return _("ListBox");
    case 9: return _("FlashThumbonail");
    case 10: return _("Image");
    case 11: return _("TextArea");
    case 12: return _("Hotspot");
    case 13: return _("Radar");
    case 14: return _("Video");
    case 15: return _("Flash");
    case 20: return _("SpeedController");
    case 21: return _("SoundController");
    case 22: return _("Compass");
    case 23: return _("Lens Flare");
    case 24: return _("Text");
    case 25: return _("CusHotspot");
    case 26: return _("3D Modeling");
    default: return wxString();
    }
}

bool CWidget::IsValidName(const wxString& name)
{
    return name.find('/') == wxString::npos && name.find('\\') == wxString::npos &&
           name.find("..") == wxString::npos;
}

bool CWidget::SetWidgetName(const wxString& name)
{
    if (!IsValidName(name))
        return false;
    m_strName = name;
    return true;
}

wxString CWidget::MakeSafeFileName(const wxString& name)
{
    wxString safe = name;
    safe.Replace("/", "_");
    safe.Replace("\\", "_");
    safe.Replace("..", "__");
    return safe;
}

void CWidget::SetWidgetRect(const wxRect& rect)
{
    m_rect = rect;
    SetAutoAnch();
    m_rectNormal = UnzoomRect(m_rect, m_fZoom);
}

void CWidget::SetNormalWidgetRect(const wxRect& rect)
{
    m_rectNormal = rect;
    m_rect = ZoomRect(m_rectNormal, m_fZoom);
}

void CWidget::SetZoomFactor(float zoom)
{
    m_fZoom = zoom;
    m_rect = ZoomRect(m_rectNormal, m_fZoom);
    for (auto& child : m_arrChildren)
        child->SetZoomFactor(zoom);
}

void CWidget::SetOffset(wxPoint delta)
{
    if (m_bCanPersp)
    {
        for (wxPoint& corner : m_ptPersp)
            corner += delta;
        return;
    }
    m_rect.Offset(delta);
    SetWidgetRect(m_rect);
}

void CWidget::SetPointList(std::vector<wxPoint> points, bool relative)
{
    m_vecPoints = points;
    if (!relative)
        return;
    m_rect = ComputePolyRect(points);
    for (wxPoint& point : m_vecPoints)
        point -= m_rect.GetTopLeft();
    SetWidgetRect(m_rect);
}

wxRect CWidget::ComputePolyRect(std::vector<wxPoint>& points) const
{
    int minX = POLY_LIMIT, minY = POLY_LIMIT, maxX = -POLY_LIMIT, maxY = -POLY_LIMIT;
    for (const wxPoint& point : points)
    {
        minX = std::min(minX, point.x);
        minY = std::min(minY, point.y);
        maxX = std::max(maxX, point.x);
        maxY = std::max(maxY, point.y);
    }
    return wxRect(minX, minY, maxX - minX + 1, maxY - minY + 1);
}

int CWidget::GetAnch() const
{
    const ProjectContext* project = ProjectContext::Current();
    if (!project || project->IsPegOrRate())
        return m_nAnchor;
    return 0;
}

void CWidget::SetAutoAnch()
{
    if (m_nType == 0 || m_nType == WIDGET_BUTTON)
        return;
    const ProjectContext* project = ProjectContext::Current();
    if (!project || project->GetEditStatus() == EDIT_POPUP_WINDOW || !project->HasMainWindow())
        return;
    const wxSize window = project->GetMainWindowSize();
    const int x = m_rect.x, y = m_rect.y, w = m_rect.width, h = m_rect.height;
    const int column = Nearest(std::abs(x), std::abs(window.x / 2 - x - w / 2),
                               std::abs(x + w - window.x));
    const int row = Nearest(std::abs(y), std::abs(window.y / 2 - y - h / 2),
                            std::abs(y + h - window.y));
    // Editor codes by [row][column].
    static const int codes[3][3] = {{0, 1, 2}, {7, 8, 3}, {6, 5, 4}};
    m_nAnchor = codes[row][column];
}

int CWidget::AnchorToPlayer(int editorAnchor)
{
    static const int player[9] = {0, 1, 2, 5, 8, 7, 6, 3, 4};
    if (editorAnchor < 0 || editorAnchor > 8)
        return 0;
    return player[editorAnchor];
}

wxPoint CWidget::GetHandle(int n) const
{
    wxCHECK_MSG(n >= 1 && n <= 8, GetHandle(1), "handle number out of range");
    const int x = m_rect.x, y = m_rect.y, w = m_rect.width, h = m_rect.height;
    switch (n)
    {
    case 1: return wxPoint(x - 3, y - 3);
    case 2: return wxPoint(x + w / 2 - 3, y - 3);
    case 3: return wxPoint(x + w - 4, y - 3);
    case 4: return wxPoint(x + w - 4, y + h / 2 - 3);
    case 5: return wxPoint(x + w - 4, y + h - 4);
    case 6: return wxPoint(x + w / 2 - 3, y + h - 4);
    case 7: return wxPoint(x - 3, y + h - 4);
    default: return wxPoint(x - 3, y + h / 2 - 3);
    }
}

wxRect CWidget::GetHandleRect(int n) const
{
    return wxRect(GetHandle(n), wxSize(HANDLE_SIZE, HANDLE_SIZE));
}

int CWidget::PointInHandle(wxPoint point) const
{
    for (int n = 1; n <= 8; ++n)
    {
        if (GetHandleRect(n).Contains(point))
            return n;
    }
    return 0;
}

bool CWidget::PointInWidget(wxPoint point) const
{
    return wxRect(m_rect).Inflate(HANDLE_SIZE).Contains(point);
}

void CWidget::InitPointPersp()
{
    const int x = m_rect.x, y = m_rect.y, w = m_rect.width, h = m_rect.height;
    m_ptPersp[0] = wxPoint(x, y);
    m_ptPersp[1] = wxPoint(x + w - 1, y);
    m_ptPersp[2] = wxPoint(x + w - 1, y + h - 1);
    m_ptPersp[3] = wxPoint(x, y + h - 1);
}

wxRect CWidget::GetHandleRectPersp(int corner)
{
    wxCHECK_MSG(corner >= 1 && corner <= 4, wxRect(), "corner number out of range");
    wxPoint& point = m_ptPersp[corner - 1];
    if (point == NO_POINT)
    {
        const wxPoint saved[4] = {m_ptPersp[0], m_ptPersp[1], m_ptPersp[2], m_ptPersp[3]};
        InitPointPersp();
        for (int k = 0; k < 4; ++k)
        {
            if (k != corner - 1)
                m_ptPersp[k] = saved[k];
        }
    }
    else
    {
        int minX = std::min(m_ptPersp[0].x, POLY_LIMIT), minY = std::min(m_ptPersp[0].y, POLY_LIMIT);
        int maxX = std::max(m_ptPersp[0].x, -POLY_LIMIT), maxY = std::max(m_ptPersp[0].y, -POLY_LIMIT);
        for (const wxPoint& p : m_ptPersp)
        {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        m_rect = wxRect(minX, minY, maxX - minX + 1, maxY - minY + 1);
    }
    return wxRect(point, wxSize(HANDLE_SIZE, HANDLE_SIZE));
}

int CWidget::PointInHandlePersp(wxPoint point)
{
    for (int k = 1; k <= 4; ++k)
    {
        if (GetHandleRectPersp(k).Contains(point))
            return k;
    }
    return 0;
}

void CWidget::SetPtPersp(wxPoint p, int corner)
{
    wxPoint& tl = m_ptPersp[0];
    wxPoint& tr = m_ptPersp[1];
    wxPoint& br = m_ptPersp[2];
    wxPoint& bl = m_ptPersp[3];
    switch (corner)
    {
    case 1:
        tl = wxPoint(std::min({p.x, tr.x, br.x}), std::min({p.y, bl.y, br.y}));
        break;
    case 2:
        tr = wxPoint(std::max({p.x, bl.x, tl.x}), std::min({p.y, bl.y, br.y}));
        break;
    case 3:
        br = wxPoint(std::max({p.x, bl.x, tl.x}), std::max({p.y, tr.y, tl.y}));
        break;
    case 4:
        bl = wxPoint(std::min({p.x, br.x, tr.x}), std::max({p.y, tr.y, tl.y}));
        break;
    default:
        break;
    }
}

void CWidget::DrawHandle(wxDC& dc)
{
    dc.SetPen(wxPen(wxColour(0, 0, 255), 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(m_rect);
    dc.SetPen(*wxBLUE_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    for (int n = 1; n <= 8; ++n)
        dc.DrawRectangle(GetHandleRect(n));
    if (m_bCanPersp)
    {
        for (int k = 1; k <= 4; ++k)
        {
            GetHandleRectPersp(k);
            dc.SetPen(wxPen(wxColour(255, 0, 0), 1, wxPENSTYLE_SOLID));
            dc.SetBrush(*wxRED_BRUSH);
            dc.DrawEllipse(m_ptPersp[k - 1].x - 2, m_ptPersp[k - 1].y - 2, 6, 6);
        }
        dc.SetPen(*wxRED_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawPolygon(4, m_ptPersp, 0, 0, wxODDEVEN_RULE);
    }
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void CWidget::Lock()
{
    m_bLocked = true;
    for (auto& child : m_arrChildren)
        child->m_bLocked = true;
}

void CWidget::UnLock()
{
    m_bLocked = false;
    for (auto& child : m_arrChildren)
        child->m_bLocked = false;
}

void CWidget::AddChild(std::unique_ptr<CWidget> child)
{
    m_arrChildren.push_back(std::move(child));
}

void CWidget::AddBehavior(std::unique_ptr<CBehavior> behavior)
{
    m_arrBehavior.push_back(std::move(behavior));
}

void CWidget::InitMultiPath(STMultiLanguageItem& item, int language)
{
}
