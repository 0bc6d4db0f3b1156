/*
 * Implements what the editor's widgets have in common: place and zoom, name, children, actions,
 * XML fragments, publishing and tinted pictures. One place is held twice, in m_rectNormal at zoom
 * 1 and in m_rect at m_fZoom, and the two rectangle setters take one and derive the other. Reading
 * and writing go through small methods that handle one XML fragment at a time, so a stored element
 * is put together and taken apart piece by piece. Project data comes from
 * ProjectContext::Current(), which may be null. Pictures pass from the load methods into source
 * images, from there through ComputeImage into tinted bitmaps, and then to the scroll bar drawing.
 */
#include "model/CWidget.h"

#include "actions/CBehavior.h"
#include "actions/CClosePopupWindowBehavior.h"
#include "actions/CCloseWindowBehavior.h"
#include "actions/CDownBehavior.h"
#include "actions/CEmailToBehavior.h"
#include "actions/CExecuteScriptBehavior.h"
#include "actions/CFullScreenBehavior.h"
#include "actions/CLeftBehavior.h"
#include "actions/CLinkURLBehavior.h"
#include "actions/CMuteSoundBehavior.h"
#include "actions/CNextSceneBehavior.h"
#include "actions/COpenPopupWindowBehavior.h"
#include "actions/CPreviousSceneBehavior.h"
#include "actions/CPrintPageBehavior.h"
#include "actions/CResetBehavior.h"
#include "actions/CRightBehavior.h"
#include "actions/CShowHideHotspotBehavior.h"
#include "actions/CShowHideMapViewerBehavior.h"
#include "actions/CShowHidePopupWindowBehavior.h"
#include "actions/CStopBehavior.h"
#include "actions/CSwitchToMapBehavior.h"
#include "actions/CSwitchToSceneBehavior.h"
#include "actions/CUpBehavior.h"
#include "actions/CZoomInBehavior.h"
#include "actions/CZoomOutBehavior.h"
#include "model/ImageOps.h"
#include "model/ModelReading.h"
#include "model/NumberText.h"
#include "model/PictureLoader.h"
#include "model/ScrollBarPictures.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "model/XmlNode.h"
#include "prefs/FileUtilities.h"
#include "publish/PublishHelpers.h"
#include "widgets/CHotspotCtrl.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <functional>
#include <map>

namespace
{
// Marks a perspective corner that has not been placed. GetHandleRectPersp compares with it and
// takes such a corner from the rectangle, so (-1, -1) is reserved and does not count as a
// position.
const wxPoint NO_POINT(-1, -1);
// Side of a square handle in screen pixels, whatever the zoom. It is odd so that a handle has a
// middle pixel: HandleAt subtracts 3 to centre the square on an edge, and the two have to change
// together.
const int HANDLE_SIZE = 7;
// Start value for the minimum and maximum searches. Coordinates have to lie within plus or minus
// this value, or the start value itself would win the comparison.
const int POLY_LIMIT = 131072;

// Zoomed from unzoomed: negatives truncate toward zero, others round half up.
int ZoomIn(int v, float zoom)
{
    // With zoom 1.5, 3 becomes 4.5 and then 5, while -3 becomes -4.5 and then -4, so mirrored
    // coordinates can end one pixel apart.
    const float product = static_cast<float>(v) * zoom;
    if (v < 0)
        return static_cast<int>(product);
    return static_cast<int>(static_cast<double>(product) + 0.5);
}

// Inverse of ZoomIn with the same rounding; the zoom must not be 0. A round trip can lose a pixel:
// at zoom 0.5, 3 zooms in to 2, and 2 zooms out to 4. That is why one rectangle has to be the
// source and the other derived from it.
int ZoomOut(int v, float zoom)
{
    const double quotient = static_cast<double>(v) / zoom;
    if (v < 0)
        return static_cast<int>(quotient);
    return static_cast<int>(quotient + 0.5);
}

// Position and size are rounded apart, so the right edge may not be the scaled right edge. At zoom
// 1.5, x 1 and width 1 both become 2, which puts the edge at 4 instead of 3.
wxRect ZoomRect(const wxRect& r, float zoom)
{
    return wxRect(ZoomIn(r.x, zoom), ZoomIn(r.y, zoom), ZoomIn(r.width, zoom),
                  ZoomIn(r.height, zoom));
}

// Works from the rounded screen values, so detail that ZoomRect rounded away does not come back.
wxRect UnzoomRect(const wxRect& r, float zoom)
{
    return wxRect(ZoomOut(r.x, zoom), ZoomOut(r.y, zoom), ZoomOut(r.width, zoom),
                  ZoomOut(r.height, zoom));
}

// The smallest of three distances; ties go to the earlier one.
int Nearest(int first, int second, int third)
{
    // SetAutoAnch passes the distances in the order left, centre, right or top, middle, bottom. A
    // tie such as 5, 5, 9 therefore gives 0, the left or top side.
    if (first <= second && first <= third)
        return 0;
    // The first distance is larger than at least one of the others here, so the smaller of these
    // two is the smallest of all three.
    if (second <= third)
        return 1;
    return 2;
}
} // namespace

// Makes a rectangle's position relative to an anchor point of the window; its size stays. Anchor 5
// is column 2, row 1: in an 800 by 600 window, a rectangle at (700, 300) comes out at (-100, 0).
// The anchor is numbered row by row, as AnchorToPlayer returns it, not in the editor's order.
wxRect wxAnchor(int anchor, wxSize windowSize, wxRect rect)
{
    // A number out of range counts as the top left corner, for which the rectangle is returned
    // unchanged.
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

// Type 0 stands for a widget that has not been set up yet, and SetAutoAnch leaves its anchor
// alone. The language list needs its full length here, because naming the pictures below only
// fills items that exist.
CWidget::CWidget()
    : m_sizeDefault(400, 300),
      m_nAnchor(0),
      m_fontCaption(wxFontInfo(10).FaceName("Arial")),
      m_nAlpha(100),
      m_bResizable(true),
      m_bTransferHint(false),
      m_bCanPersp(false),
      m_bPaste(false),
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
    // The names are built from m_strName as it is now. SetUpKind, PlaceAndCount and SetWidgetName
    // change the name without rebuilding them; ReadMultiLanguage and PrepareLanguagePictures do
    // that later.
    NameLanguagePictures();
}

// The base object starts afresh instead of being copied, and m_bPaste starts as false. CopyFrom
// leaves m_bPaste out, so assignment also keeps the target's own flag.
CWidget::CWidget(const CWidget& other) : qmObject(), m_bPaste(false)
{
    CopyFrom(other);
}

CWidget& CWidget::operator=(const CWidget& other)
{
    // Assigning a widget to itself would clone its children and actions for nothing.
    if (this != &other)
        CopyFrom(other);
    return *this;
}

CWidget::~CWidget() = default;

// Copies member by member, so a new member has to be added here by hand, and in IsEqualBase too if
// it should count as a difference. Children and actions are cloned, which makes the copy
// independent of its source.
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

    // Assigning bitmaps and images shares their pixels by reference count, so copying this long
    // list is cheap.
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

    // The clones are gathered in a local list first and moved in at the end. If a Clone() throws,
    // the widget still has its former children.
    ChildList children;
    for (const auto& child : other.m_arrChildren)
        children.push_back(child->Clone());
    m_arrChildren = std::move(children);
    BehaviorList behaviors;
    for (const auto& behavior : other.m_arrBehavior)
        behaviors.push_back(behavior->Clone());
    m_arrBehavior = std::move(behaviors);
}

// `origin` is in zoomed screen coordinates, while `defaultSize` is at zoom 1 and is scaled here.
void CWidget::SetUpKind(int type, const wxString& name, const wxSize& defaultSize,
                        const wxPoint& origin)
{
    // The type has to be set before SetWidgetRect, which picks an anchor according to it.
    m_nType = type;
    m_strName = name;
    m_sizeDefault = defaultSize;
    // The scaled size is cut, not rounded: a width of 25 at zoom 1.5 becomes 37. SetWidgetRect
    // then derives the unzoomed width from it, 24.67 rounded back to 25.
    SetWidgetRect(wxRect(origin.x, origin.y, static_cast<int>(m_sizeDefault.x * m_fZoom),
                         static_cast<int>(m_sizeDefault.y * m_fZoom)));
}

// Zoom and type have to be in place before SetWidgetRect, which divides by the one and tests the
// other. The unzoomed rectangle is derived anew from the other widget's zoomed one, so it can
// differ from that widget's m_rectNormal by rounding.
void CWidget::CopyKindAndPlace(const CWidget& other)
{
    m_sizeDefault = other.m_sizeDefault;
    m_strName = other.m_strName;
    m_nType = other.m_nType;
    m_fZoom = other.m_fZoom;
    SetWidgetRect(other.m_rect);
}

// The flag and the corners go together. Corners that are still unset are copied as such and get
// their place when GetHandleRectPersp is asked for them.
void CWidget::CopyPerspective(const CWidget& other)
{
    m_bCanPersp = other.m_bCanPersp;
    std::copy(other.m_ptPersp, other.m_ptPersp + 4, m_ptPersp);
}

// Moves the widget to a point in zoomed coordinates, keeps its size and gives it the next free
// number. The counter belongs to the caller and is raised before use: with 4 and the prefix
// "Button", the name is "Button5" and the counter is left at 5.
void CWidget::PlaceAndCount(const wxPoint& point, int& counter, const wxString& prefix)
{
    SetWidgetRect(wxRect(point, m_rect.GetSize()));
    ++counter;
    m_strName = wxString::Format("%s%d", prefix, counter);
}

// Compares settings, not the view of them: m_rect, m_fZoom, m_nPriority, m_sizeDefault,
// m_fontCaption and the pictures take no part. The same widget shown at two zooms is therefore
// equal to itself, as its place is compared through m_rectNormal.
bool CWidget::IsEqualBase(const CWidget& other) const
{
    // Equal lengths are needed before the loops, which use one index for both lists.
    if (m_arrChildren.size() != other.m_arrChildren.size() ||
        m_arrBehavior.size() != other.m_arrBehavior.size())
        return false;
    for (size_t i = 0; i < m_arrBehavior.size(); ++i)
    {
        // Compared position by position, so the same actions in another order make the widgets
        // unequal.
        if (*m_arrBehavior[i] != *other.m_arrBehavior[i])
            return false;
    }
    for (size_t i = 0; i < m_arrChildren.size(); ++i)
    {
        // Goes down the whole tree, but through this method only: a difference in a member that a
        // derived class adds to a child is not seen here.
        if (!m_arrChildren[i]->IsEqualBase(*other.m_arrChildren[i]))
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

// The anchor is chosen before the notice goes out, so observers that read it get the one for the
// new size. The unzoomed rectangle is not derived here; SetWidgetRect does that.
void CWidget::OnSize()
{
    SetAutoAnch();
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
}

void CWidget::MakeMultiBmp()
{
}

// The names are translated, so they suit display but not files or comparisons. A type without a
// name, such as 0 or 16 to 19, gives an empty string.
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

// A widget's name becomes part of picture paths, so separators and ".." are refused. "a.b" is
// accepted, "a..b" is not, and an empty name passes.
bool CWidget::IsValidName(const wxString& name)
{
    return name.find('/') == wxString::npos && name.find('\\') == wxString::npos &&
           name.find("..") == wxString::npos;
}

// A refused name leaves the old one in place, and the result tells the caller so.
bool CWidget::SetWidgetName(const wxString& name)
{
    if (!IsValidName(name))
        return false;
    m_strName = name;
    return true;
}

// Names read from a stored element or made by PlaceAndCount skip the check in SetWidgetName, so
// paths are built from this form. "a/b..c" becomes "a_b__c". Two names can meet in one form, as
// "a/b" and "a_b" do.
wxString CWidget::MakeSafeFileName(const wxString& name)
{
    wxString safe = name;
    safe.Replace(L"/", L"_");
    safe.Replace(L"\\", L"_");
    safe.Replace(L"..", L"__");
    return safe;
}

// For changes made on screen: the zoomed rectangle is the source, and the anchor and the unzoomed
// rectangle follow from it. m_fZoom must not be 0, since it is the divisor.
void CWidget::SetWidgetRect(const wxRect& rect)
{
    m_rect = rect;
    SetAutoAnch();
    m_rectNormal = UnzoomRect(m_rect, m_fZoom);
}

// For values at zoom 1, such as stored ones. The anchor is not chosen again, so one that was set
// before is kept.
void CWidget::SetNormalWidgetRect(const wxRect& rect)
{
    m_rectNormal = rect;
    m_rect = ZoomRect(m_rectNormal, m_fZoom);
}

// Works from m_rectNormal and not from the present m_rect, so rounding does not add up however
// often the zoom changes. The whole tree of children gets the same zoom.
void CWidget::SetZoomFactor(float zoom)
{
    m_fZoom = zoom;
    m_rect = ZoomRect(m_rectNormal, m_fZoom);
    for (auto& child : m_arrChildren)
        child->SetZoomFactor(zoom);
}

// In perspective mode the corners are the source of the place. They alone move here, and m_rect
// follows when GetHandleRectPersp next spans it around them.
void CWidget::SetOffset(wxPoint delta)
{
    if (m_bCanPersp)
    {
        for (wxPoint& corner : m_ptPersp)
            corner += delta;
        return;
    }
    m_rect.Offset(delta);
    // Derives the unzoomed rectangle and the anchor from the moved one; without this call, the
    // next zoom change would put the widget back.
    SetWidgetRect(m_rect);
}

// With `relative`, the points come in absolute and are stored relative to their bounding box,
// which becomes the widget's rectangle. (10, 20) and (30, 50) give a rectangle at (10, 20) of 21
// by 31 and the points (0, 0) and (20, 30). Without it, the points are stored as they are and the
// rectangle stays.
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

// Needs at least one point, since an empty list leaves the start values and gives a width of
// -262143. The 1 is added because both border pixels belong to the box: a single point gives 1 by
// 1.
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

// The stored anchor counts only without a project or when IsPegOrRate() holds. In other projects
// callers get 0, the top left corner, whatever SetAutoAnch has chosen.
int CWidget::GetAnch() const
{
    const ProjectContext* project = ProjectContext::Current();
    if (!project || project->IsPegOrRate())
        return m_nAnchor;
    return 0;
}

// Picks the anchor from the window side, or the centre, that the widget is nearest to, for each
// axis on its own.
void CWidget::SetAutoAnch()
{
    // A widget that is not set up and a button keep the anchor they have.
    if (m_nType == 0 || m_nType == WIDGET_BUTTON)
        return;
    const ProjectContext* project = ProjectContext::Current();
    // The distances need the main window's size, and in a popup window that size would be the
    // wrong measure. The anchor then stays as it was.
    if (!project || project->GetEditStatus() == EDIT_POPUP_WINDOW || !project->HasMainWindow())
        return;
    const wxSize window = project->GetMainWindowSize();
    const int x = m_rect.x, y = m_rect.y, w = m_rect.width, h = m_rect.height;
    // Compares left edges, centres and right edges. For a window 800 wide and a widget at x 690
    // with width 100, the distances are 690, 340 and 10, so the column is 2, the right side.
    const int column = Nearest(std::abs(x), std::abs(window.x / 2 - x - w / 2),
                               std::abs(x + w - window.x));
    const int row = Nearest(std::abs(y), std::abs(window.y / 2 - y - h / 2),
                            std::abs(y + h - window.y));
    // Editor codes by [row][column].
    static const int codes[3][3] = {{0, 1, 2}, {7, 8, 3}, {6, 5, 4}};
    // The codes run clockwise from the top left corner, with 8 in the centre. The right column
    // with the middle row gives 3.
    m_nAnchor = codes[row][column];
}

// Turns the editor's clockwise codes into numbers counted row by row, which wxAnchor splits into
// row and column. Editor code 3, the middle of the right side, becomes 5, which is row 1, column
// 2.
int CWidget::AnchorToPlayer(int editorAnchor)
{
    static const int player[9] = {0, 1, 2, 5, 8, 7, 6, 3, 4};
    // Keeps the index inside the table; an unknown code counts as the top left corner.
    if (editorAnchor < 0 || editorAnchor > 8)
        return 0;
    return player[editorAnchor];
}

wxPoint CWidget::GetHandle(int n) const
{
    // A wrong number raises an assertion where those are enabled and gives the first handle in any
    // case, so callers get a usable point.
    wxCHECK_MSG(n >= 1 && n <= 8, GetHandle(1), "handle number out of range");
    return HandleAt(n, m_rect);
}

// Returns the top left corner of a handle's square; the numbers run clockwise from the top left of
// the rectangle. The last pixel on the right is x + w - 1, so centring 7 pixels on it means x + w
// - 4. For (10, 10) with 100 by 50, handle 5 is at (106, 56) and its middle at (109, 59).
wxPoint CWidget::HandleAt(int n, const wxRect& rect)
{
    const int x = rect.x, y = rect.y, w = rect.width, h = rect.height;
    switch (n)
    {
    case 2: return wxPoint(x + w / 2 - 3, y - 3);
    case 3: return wxPoint(x + w - 4, y - 3);
    case 4: return wxPoint(x + w - 4, y + h / 2 - 3);
    case 5: return wxPoint(x + w - 4, y + h - 4);
    case 6: return wxPoint(x + w / 2 - 3, y + h - 4);
    case 7: return wxPoint(x - 3, y + h - 4);
    case 8: return wxPoint(x - 3, y + h / 2 - 3);
    default: return wxPoint(x - 3, y - 3);
    }
}

wxRect CWidget::GetHandleRect(int n) const
{
    return wxRect(GetHandle(n), wxSize(HANDLE_SIZE, HANDLE_SIZE));
}

// The handles are tried in order, so where those of a small widget overlap, the lowest number
// wins. 0 means that no handle was hit.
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
    // Inflate changes the rectangle it is called on, hence the copy. The margin takes in the
    // handles, which reach 3 pixels beyond the edge.
    return wxRect(m_rect).Inflate(HANDLE_SIZE).Contains(point);
}

// Puts the corners on the rectangle's outermost pixels, clockwise from the top left: top left, top
// right, bottom right, bottom left. SetPtPersp relies on this order, and DrawHandle needs it to
// draw an outline whose sides do not cross.
void CWidget::InitPointPersp()
{
    const int x = m_rect.x, y = m_rect.y, w = m_rect.width, h = m_rect.height;
    m_ptPersp[0] = wxPoint(x, y);
    m_ptPersp[1] = wxPoint(x + w - 1, y);
    m_ptPersp[2] = wxPoint(x + w - 1, y + h - 1);
    m_ptPersp[3] = wxPoint(x, y + h - 1);
}

// More than a query: an unset corner is given its place here, and a set one makes m_rect span all
// the corners again. The returned square starts at the corner and is not centred on it.
wxRect CWidget::GetHandleRectPersp(int corner)
{
    wxCHECK_MSG(corner >= 1 && corner <= 4, wxRect(), "corner number out of range");
    // Has to be a reference: InitPointPersp below may change the corner, and the result must use
    // the new place.
    wxPoint& point = m_ptPersp[corner - 1];
    if (point == NO_POINT)
    {
        // InitPointPersp overwrites all four corners. The three that were not asked for are put
        // back afterwards, so corners that were already dragged are kept.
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
        // The 1 undoes the one taken off in InitPointPersp: corners from x 10 to x 109 give the
        // width 100 again. Only m_rect is set here, not m_rectNormal or the anchor.
        m_rect = wxRect(minX, minY, maxX - minX + 1, maxY - minY + 1);
    }
    return wxRect(point, wxSize(HANDLE_SIZE, HANDLE_SIZE));
}

// Not const, because asking for a corner's square can place the corner or change m_rect. Returns 1
// to 4, or 0 for no hit, and the first match wins.
int CWidget::PointInHandlePersp(wxPoint point)
{
    for (int k = 1; k <= 4; ++k)
    {
        if (GetHandleRectPersp(k).Contains(point))
            return k;
    }
    return 0;
}

// Keeps a dragged corner from crossing the sides opposite to it, which stops the shape from
// turning over. Other corner numbers are ignored. m_rect is not adapted until GetHandleRectPersp
// is called.
void CWidget::SetPtPersp(wxPoint p, int corner)
{
    wxPoint& tl = m_ptPersp[0];
    wxPoint& tr = m_ptPersp[1];
    wxPoint& br = m_ptPersp[2];
    wxPoint& bl = m_ptPersp[3];
    switch (corner)
    {
    case 1:
        // The limit is the nearer of the two right corners, and likewise of the two bottom ones.
        // With right corners at x 100 and x 90, dragging to x 120 leaves this corner at 90.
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
            // Called for its effect and not for its result: it gives an unset corner its place
            // before the corner is drawn below.
            GetHandleRectPersp(k);
            dc.SetPen(wxPen(wxColour(255, 0, 0), 1, wxPENSTYLE_SOLID));
            dc.SetBrush(*wxRED_BRUSH);
            dc.DrawEllipse(m_ptPersp[k - 1].x - 2, m_ptPersp[k - 1].y - 2, 6, 6);
        }
        dc.SetPen(*wxRED_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        // Safe to draw only after the loop, since that has replaced the unset markers in m_ptPersp
        // by real places.
        dc.DrawPolygon(4, m_ptPersp, 0, 0, wxODDEVEN_RULE);
    }
    // Takes the pen and brush out of the device context, so drawing that follows has to choose its
    // own.
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

// Reaches the direct children only, unlike SetZoomFactor, which goes down the whole tree.
void CWidget::Lock()
{
    m_bLocked = true;
    for (auto& child : m_arrChildren)
        child->m_bLocked = true;
}

// Clears the children's flags whatever they were before, so a child that had been locked by itself
// is unlocked as well.
void CWidget::UnLock()
{
    m_bLocked = false;
    for (auto& child : m_arrChildren)
        child->m_bLocked = false;
}

// Takes over the child, which must not be null: copying, comparing, zooming and locking follow the
// pointer without a test. The child's zoom and parent name are not adapted here.
void CWidget::AddChild(std::unique_ptr<CWidget> child)
{
    m_arrChildren.push_back(std::move(child));
}

// Takes over the action, which must not be null either. The order of adding is the order in which
// BuildBehavior writes the actions and IsEqualBase compares them.
void CWidget::AddBehavior(std::unique_ptr<CBehavior> behavior)
{
    m_arrBehavior.push_back(std::move(behavior));
}


namespace
{
// The node belongs to the caller until it is added to a parent, which then deletes it along with
// itself.
wxXmlNode* NewElement(const wxString& name)
{
    return new wxXmlNode(wxXML_ELEMENT_NODE, name);
}

// Text and comments are children of an XML node as well, so the reading loops use this test to
// pass over them.
bool IsElement(const wxXmlNode* node)
{
    return node->GetType() == wxXML_ELEMENT_NODE;
}

// Starts from the program file, so the result does not depend on the working folder. It ends in a
// slash, and callers append the file name directly.
wxString AppResourceDir()
{
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/resource/";
}

// Makes the last folder of the path only; its parent has to exist.
bool EnsureDir(const wxString& dir)
{
    return wxDirExists(dir) || wxMkdir(dir, 0777);
}

// Picture endings in the order of the item's eight picture names.
// Wide, so that building a widget's picture names converts nothing.
const wchar_t* const PICTURE_ENDINGS[8] = {L"n.png",    L"o.png",    L"p.png",    L"hint.png",
                                           L"seln.png", L"selo.png", L"selp.png", L"selhint.png"};
// Element names for the published pictures. Position k means the same picture here, in
// PICTURE_ENDINGS and in PictureNames, so the three have to change together.
const char* const PICTURE_KEYS[8] = {"normalImg",    "overImg",    "pressImg",    "hint",
                                     "selnormalImg", "seloverImg", "selpressImg", "selhint"};

// Returns pointers into the item, so callers can both read and replace the names. They hold only
// while the item lives and stays where it is.
std::vector<wxString*> PictureNames(STMultiLanguageItem& item)
{
    return {&item.m_strNormalImg,    &item.m_strOverImg,    &item.m_strPressImg,
            &item.m_strHintImg,      &item.m_strSelNormalImg, &item.m_strSelOverImg,
            &item.m_strSelPressImg,  &item.m_strSelHintImg};
}
} // namespace

wxXmlNode* CWidget::BuildTooltip(const Tooltip& tooltip)
{
    wxXmlNode* node = NewElement("Tooltip");
    node->AddChild(wxCreateNode("Hint", tooltip.m_strHint));
    node->AddChild(wxCreateNode("Image", tooltip.m_strImage));
    node->AddChild(wxCreateNode("Time1", tooltip.Time1));
    node->AddChild(wxCreateNode("Time2", tooltip.Time2));
    // The font element also carries the text colour. HintColor is written after it, so on reading
    // back HintColor is the last to set the colour.
    node->AddChild(BuildTooltipFont(tooltip));
    node->AddChild(wxCreateNode("HintColor", tooltip.m_clrText, false));
    node->AddChild(wxCreateNode("HintBGColor", tooltip.m_clrBackground, false));
    node->AddChild(wxCreateNode("HintBorderColor", tooltip.m_clrBorder, false));
    return node;
}

// Without an element the tooltip stays as it was; one that is present resets it first. The font
// members are reset in ReadTooltipFont, so they keep their values where the HintFont element is
// missing.
void CWidget::ReadTooltip(const wxXmlNode* node, Tooltip& tooltip)
{
    if (!node)
        return;
    // What the element lacks reads as its default.
    tooltip.m_strHint.clear();
    tooltip.m_strImage.clear();
    tooltip.Time1 = 0.0;
    tooltip.Time2 = 0.0;
    tooltip.m_clrText = *wxWHITE;
    tooltip.m_clrBackground = *wxWHITE;
    tooltip.m_clrBorder = *wxWHITE;
    // The elements may come in any order, and unknown ones are passed over. If one occurs twice,
    // the later one counts.
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (!IsElement(child))
            continue;
        const wxString& name = child->GetName();
        if (name == L"Hint")
            wxParseNode(child, tooltip.m_strHint, wxString());
        else if (name == L"Image")
            wxParseNode(child, tooltip.m_strImage, wxString());
        else if (name == L"Time1")
            wxParseNode(child, tooltip.Time1, 0.0);
        else if (name == L"Time2")
            wxParseNode(child, tooltip.Time2, 0.0);
        else if (name == L"HintFont")
            ReadTooltipFont(child, tooltip);
        else if (name == L"HintColor")
            wxParseNode(child, tooltip.m_clrText, *wxWHITE);
        else if (name == L"HintBGColor")
            wxParseNode(child, tooltip.m_clrBackground, *wxWHITE);
        else if (name == L"HintBorderColor")
            wxParseNode(child, tooltip.m_clrBorder, *wxWHITE);
    }
}

wxXmlNode* CWidget::BuildTooltipFont(const Tooltip& tooltip)
{
    wxXmlNode* node = NewElement("HintFont");
    node->AddChild(wxCreateNode("Name", tooltip.m_strFaceName));
    node->AddChild(wxCreateNode("Size", tooltip.m_nPointSize));
    node->AddChild(wxCreateNode("IsBold", tooltip.m_bBold));
    node->AddChild(wxCreateNode("IsItalic", tooltip.m_bItalic));
    node->AddChild(wxCreateNode("Color", tooltip.m_clrText, true));
    return node;
}

void CWidget::ReadTooltipFont(const wxXmlNode* node, Tooltip& tooltip)
{
    if (!node)
        return;
    // These are the values for missing elements: no face name, size 0, and both bold and italic
    // switched on.
    tooltip.m_strFaceName.clear();
    tooltip.m_nPointSize = 0;
    tooltip.m_bBold = true;
    tooltip.m_bItalic = true;
    // The text colour is also "HintColor" of the hint element: a missing "Color" keeps the
    // colour read before the font.
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (!IsElement(child))
            continue;
        const wxString& name = child->GetName();
        if (name == L"Name")
            wxParseNode(child, tooltip.m_strFaceName, wxString());
        else if (name == L"Size")
        {
            long size = 0;
            wxParseNode(child, size, 0);
            tooltip.m_nPointSize = static_cast<int>(size);
        }
        else if (name == L"IsBold")
            wxParseNode(child, tooltip.m_bBold, true);
        else if (name == L"IsItalic")
            wxParseNode(child, tooltip.m_bItalic, true);
        else if (name == L"Color")
            wxParseNode(child, tooltip.m_clrText, *wxWHITE);
    }
}

// Writes an element for each language, even an empty one, but leaves out empty texts. The picture
// names are not stored, because they can be built again from the widget's name.
wxXmlNode* CWidget::BuildMultiLanguage() const
{
    wxXmlNode* node = NewElement(const_strMultiLng_Dir);
    for (int i = 0; i < static_cast<int>(m_vecLanguage.size()); ++i)
    {
        const STMultiLanguageItem& item = m_vecLanguage[i];
        wxXmlNode* language = NewElement(MultiCount2String(i));
        if (!item.m_strText.empty())
            language->AddChild(wxCreateNode("Text", item.m_strText));
        if (!item.m_strHint.empty())
            language->AddChild(wxCreateNode("Hint", item.m_strHint));
        if (!item.m_strSelHint.empty())
            language->AddChild(wxCreateNode("SelHint", item.m_strSelHint));
        node->AddChild(language);
    }
    return node;
}

// Fills in texts by language; a language or text that is not stored keeps what the item has. The
// widget's name has to be read before this, since the picture names are built from it.
void CWidget::ReadMultiLanguage(const wxXmlNode* node)
{
    if (!node)
        return;
    bool namesRebuilt = false;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (!IsElement(child))
            continue;
        // The picture names follow the current name; rebuilding them once is enough.
        if (!namesRebuilt)
        {
            NameLanguagePictures();
            namesRebuilt = true;
        }
        for (int i = 0; i < static_cast<int>(m_vecLanguage.size()); ++i)
        {
            STMultiLanguageItem& item = m_vecLanguage[i];
            const wxString language = MultiCount2String(i);
            wxLogDebug("%s", child->GetName());
            wxLogDebug("%s", language);
            // Elements are matched by language name and not by position, so their order is free
            // and one with an unknown name is ignored.
            if (child->GetName() != language)
                continue;
            for (wxXmlNode* text = child->GetChildren(); text; text = text->GetNext())
            {
                if (!IsElement(text))
                    continue;
                if (text->GetName() == L"Text")
                    wxParseNode(text, item.m_strText, wxString());
                else if (text->GetName() == L"Hint")
                    wxParseNode(text, item.m_strHint, wxString());
                else if (text->GetName() == L"SelHint")
                    wxParseNode(text, item.m_strSelHint, wxString());
            }
        }
    }
}

// Builds the eight picture paths of one language, relative to the project folder. The ending
// follows the name without a separator: a widget called "Menu" has its first picture in
// "Menun.png".
void CWidget::InitMultiPath(STMultiLanguageItem& item, int language)
{
    // Converted once and kept, as this runs for each language of a widget.
    static const wxString multiDir = const_strMultiLng_Dir;
    const wxString folder = multiDir + L"/" + MultiCount2String(language);
    const wxString base = folder + L"/" + MakeSafeFileName(m_strName);
    const std::vector<wxString*> names = PictureNames(item);
    // Every widget read would otherwise build the same 48 names it built when made.
    const auto built = [&base](const wxString& name, const wchar_t* ending) {
        // Compares the length first, then the beginning, then the ending, so the usual case of an
        // unchanged name is found without making a new string.
        const size_t length = base.length();
        return name.length() == length + std::wcslen(ending) &&
               name.compare(0, length, base) == 0 &&
               name.compare(length, wxString::npos, ending) == 0;
    };
    // One name that differs is enough to build all eight again, since they share their base.
    bool current = true;
    for (size_t k = 0; k < names.size() && current; ++k)
        current = built(*names[k], PICTURE_ENDINGS[k]);
    if (current)
        return;
    for (size_t k = 0; k < names.size(); ++k)
        *names[k] = base + PICTURE_ENDINGS[k];
}

// Has to run again after the widget's name changes, or the items go on pointing to the pictures of
// the old name.
void CWidget::NameLanguagePictures()
{
    for (int i = 0; i < static_cast<int>(m_vecLanguage.size()); ++i)
        InitMultiPath(m_vecLanguage[i], i);
}

// The names are brought up to date even without a project; the result is then false, as there is
// no place for the folders.
bool CWidget::PrepareLanguagePictures()
{
    NameLanguagePictures();
    // The folders belong in the project, never in whatever folder the process runs in.
    ProjectContext* project = ProjectContext::Current();
    return project && project->PrepareLanguageFolders();
}

// Gives the texts of one language with the widget's general texts in the gaps. It works on a copy,
// so a borrowed text is not stored as if it had been translated. The index must be within
// m_vecLanguage.
STMultiLanguageItem CWidget::LanguageShown(size_t language) const
{
    STMultiLanguageItem item = m_vecLanguage[language];
    if (item.m_strText.empty())
        item.m_strText = m_strText;
    // A tooltip that shows a picture lends no text: the hint then stays empty unless the language
    // has its own.
    if (item.m_strHint.empty() && m_tooltip.m_strImage.empty())
        item.m_strHint = m_tooltip.m_strHint;
    if (item.m_strSelHint.empty() && m_tooltipSel.m_strImage.empty())
        item.m_strSelHint = m_tooltipSel.m_strHint;
    return item;
}

// Returns null for a widget without actions, so the caller has to test the result before adding it
// to a parent.
wxXmlNode* CWidget::BuildBehavior() const
{
    if (m_arrBehavior.empty())
        return nullptr;
    wxXmlNode* node = NewElement("ActionType");
    for (const auto& behavior : m_arrBehavior)
        behavior->Write(node);
    return node;
}

// Appends to the actions the widget has and does not clear them, so reading into a widget twice
// doubles the list. Elements with an unknown name are skipped.
void CWidget::ReadBehavior(const wxXmlNode* node)
{
    if (!node)
        return;
    using Maker = std::function<std::unique_ptr<CBehavior>()>;
    // Built once, on the first call. An entry makes a new action for each element, and the two
    // hotspot and radar entries share a class but differ in their label. An action can be read
    // back only if its element name is listed here.
    static const std::map<wxString, Maker> makers = {
        {"SwitchToSceneAction", [] { return std::make_unique<CSwitchToSceneBehavior>(); }},
        {"LeftAction", [] { return std::make_unique<CLeftBehavior>(); }},
        {"RightAction", [] { return std::make_unique<CRightBehavior>(); }},
        {"UpAction", [] { return std::make_unique<CUpBehavior>(); }},
        {"DownAction", [] { return std::make_unique<CDownBehavior>(); }},
        {"ZoomInAction", [] { return std::make_unique<CZoomInBehavior>(); }},
        {"ZoomOutAction", [] { return std::make_unique<CZoomOutBehavior>(); }},
        {"PreviousSceneAction", [] { return std::make_unique<CPreviousSceneBehavior>(); }},
        {"NextSceneAction", [] { return std::make_unique<CNextSceneBehavior>(); }},
        {"StopAction", [] { return std::make_unique<CStopBehavior>(); }},
        {"ResetAction", [] { return std::make_unique<CResetBehavior>(); }},
        {"MuteAction", [] { return std::make_unique<CMuteSoundBehavior>(); }},
        {"LinkURLAction", [] { return std::make_unique<CLinkURLBehavior>(); }},
        {"EmailAction", [] { return std::make_unique<CEmailToBehavior>(); }},
        {"PrintAction", [] { return std::make_unique<CPrintPageBehavior>(); }},
        {"ExecuteScriptAction", [] { return std::make_unique<CExecuteScriptBehavior>(); }},
        {"FullScreenAction", [] { return std::make_unique<CFullScreenBehavior>(); }},
        {"CloseWindowAction", [] { return std::make_unique<CCloseWindowBehavior>(); }},
        {"OpenPopupWindowAction", [] { return std::make_unique<COpenPopupWindowBehavior>(); }},
        {"ShowHidePopupWindowAction",
         [] { return std::make_unique<CShowHidePopupWindowBehavior>(); }},
        {"ClosePopupWindowAction", [] { return std::make_unique<CClosePopupWindowBehavior>(); }},
        {"SwitchToMapAction", [] { return std::make_unique<CSwitchToMapBehavior>(); }},
        {"ShowHideMapViewerAction", [] { return std::make_unique<CShowHideMapViewerBehavior>(); }},
        {"ShowHideHotspotAction",
         [] { return std::make_unique<CShowHideHotspotBehavior>(_("Show/hide hotspot")); }},
        {"ShowHideRadarAction",
         [] { return std::make_unique<CShowHideHotspotBehavior>(_("Show/hide radar")); }},
    };
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (!IsElement(child))
            continue;
        const auto found = makers.find(child->GetName());
        if (found == makers.end())
            continue;
        std::unique_ptr<CBehavior> behavior = found->second();
        behavior->Read(child);
        m_arrBehavior.push_back(std::move(behavior));
    }
}

// `points` has to hold four corners. They are written in order, as in "0,0_99,0_99,49_0,49", the
// form that ParseString takes apart.
wxXmlNode* CWidget::WritePoints(const wxPoint* points)
{
    wxString text;
    for (int k = 0; k < 4; ++k)
    {
        if (k > 0)
            text += "_";
        text += wxString::Format("%d,%d", points[k].x, points[k].y);
    }
    return wxCreateNode("points", text);
}

void CWidget::ReadPoints(const wxXmlNode* node)
{
    if (node)
        ParseString(node->GetNodeContent(), m_ptPersp);
}

// Reads up to four corners and leaves those it finds no text for unchanged. An empty piece uses up
// no place: "1,2__3,4" fills the first two corners. A piece with one value, such as "7", gives (7,
// 0).
void CWidget::ParseString(const wxString& text, wxPoint* points)
{
    if (text.empty())
        return;
    int filled = 0;
    wxStringTokenizer pieces(text, "_", wxTOKEN_RET_EMPTY_ALL);
    while (pieces.HasMoreTokens() && filled < 4)
    {
        wxStringTokenizer values(pieces.GetNextToken(), ",");
        if (!values.HasMoreTokens())
            continue;
        // A value that is no decimal integer reads as 0.
        long x = 0, y = 0;
        // ToLong can store a leading number even when it fails, as for "12px", so the value is set
        // back to 0. Blanks around the number are allowed.
        if (!values.GetNextToken().Trim(false).Trim().ToLong(&x))
            x = 0;
        if (values.HasMoreTokens() && !values.GetNextToken().Trim(false).Trim().ToLong(&y))
            y = 0;
        points[filled++] = wxPoint(static_cast<int>(x), static_cast<int>(y));
    }
}

// Same layout as WritePoints, but with pan and tilt instead of pixels. A comma separates the two
// values, so a decimal comma within a number would split it.
wxXmlNode* CWidget::ExportPoints(const wxPoint* points, SceneType sceneType, int width,
                                 int height)
{
    wxString text;
    for (int k = 0; k < 4; ++k)
    {
        double pan = 0, tilt = 0;
        // Fresh copies for each corner, so a change that the conversion makes to them cannot
        // affect the next corner.
        int w = width, h = height;
        calcHSPosImagePT(points[k], sceneType, w, h, pan, tilt);
        if (k > 0)
            text += "_";
        text += FormatCDoubleShort(pan) + "," + FormatCDoubleShort(tilt);
    }
    return wxCreateNode("points", text);
}

void CWidget::WriteParentName(wxXmlNode* node) const
{
    if (node)
        node->AddChild(wxCreateNode("ParentName", m_strParentName));
}

// Uses this widget as a pattern: Clone() keeps the derived class, and Initialize() then works on
// the copy alone.
std::unique_ptr<CWidget> CWidget::Create(const wxPoint& point)
{
    std::unique_ptr<CWidget> clone = Clone();
    clone->Initialize(point);
    return clone;
}

// Takes one child element and tells whether it was one of the placement, so that a caller can try
// its own elements on false. The name is stored without the check in SetWidgetName.
bool CWidget::ReadPlacement(const wxXmlNode* child)
{
    const wxString& name = child->GetName();
    if (name == L"Index")
        m_nIndex = ReadInt(child);
    else if (name == L"Name")
        m_strName = child->GetNodeContent();
    else if (name == L"X")
        m_rectNormal.x = ReadInt(child);
    else if (name == L"Y")
        m_rectNormal.y = ReadInt(child);
    else if (name == L"Width")
        m_rectNormal.width = ReadInt(child);
    else if (name == L"Height")
    {
        // Completes the placement, so X, Y and Width have to come earlier. At zoom 2, 10, 20 and
        // 100 followed by the height 50 give m_rect (20, 40, 200, 100); a Width read later would
        // change m_rectNormal alone.
        m_rectNormal.height = ReadInt(child);
        SetNormalWidgetRect(m_rectNormal);
    }
    else
        return false;
    return true;
}

// A missing element clears the parent name, unlike the other read methods here, which keep the old
// value on null.
void CWidget::ReadParentName(const wxXmlNode* node)
{
    m_strParentName = node ? node->GetNodeContent() : wxString();
}

// Brings a picture of the program into the project's main window folder. Returns false without a
// project, for a path with no file name, and when the program has no such file.
bool CWidget::CopyFile2Prj(const wxString& file)
{
    const ProjectContext* project = ProjectContext::Current();
    if (!project)
        return false;
    const wxString target = project->GetProjectDir() + "/Window/MainWindow/";
    const wxString source = AppResourceDir();
    // Only the file-name part is used, so the copy stays inside both folders.
    const wxString name = wxFileName(file).GetFullName();
    wxLogMessage("dst dir :%s \nsrc dir: %s file name :%s\n", target, source, name);
    if (name.empty() || !wxFileExists(source + name))
        return false;
    // A file of that name in the project stays: the user's own, or the copy made before.
    return FileUtilities::CopyIfMissing(source + name, target + name);
}

// Copies each language's pictures to the published tour, packs them into one archive per language
// and returns the element that lists them. The caller owns the element, which is empty when the
// project is not published in several languages.
wxXmlNode* CWidget::ExtractZipFiles(wxString outputFolder)
{
    wxXmlNode* node = NewElement(const_strMultiLng_Dir);
    const ProjectContext* project = ProjectContext::Current();
    if (!project || !project->HasPublishSettings() || !project->IsMultiLanguage())
        return node;

    // The pictures go to the tour's own folder, whose paths the player resolves them
    // against, whichever owner's folder the caller passes.
    for (const char* form : {"_flash", "_html5"})
    {
        const size_t at = outputFolder.find(form);
        if (at == wxString::npos)
            continue;
        // 7 is the length of "_flash" or "_html5" plus the separator after it:
        // "out/tour_html5/Window" becomes "out/tour_html5/". If nothing follows the ending, the
        // separator is added below.
        outputFolder = outputFolder.substr(0, at + 7);
        break;
    }
    if (!outputFolder.empty() && !wxFileName::IsPathSeparator(outputFolder.Last()))
        outputFolder += "/";
    const wxString projectDir = project->GetProjectDir() + "/";
    const wxString multiDir = outputFolder + const_strMultiLng_Dir;
    // With this flag missing parents are made too, and a folder that already exists counts as
    // success.
    if (!wxFileName::Mkdir(multiDir, 0777, wxPATH_MKDIR_FULL))
    {
        wxLogMessage("Cannot create %s", multiDir);
        return node;
    }

    for (int i = 0; i < std::min<int>(NUM_LANGUAGES, m_vecLanguage.size()); ++i)
    {
        STMultiLanguageItem& item = m_vecLanguage[i];
        const wxString language = MultiCount2String(i);
        wxXmlNode* languageNode = NewElement(language);
        EnsureDir(multiDir + "/" + language);
        const wxString languageDir = multiDir + "/" + language + "/";

        // (entry name, copied file) of every picture that could be copied. A picture the
        // project lacks keeps its key with no name, so the player asks for no such file.
        std::vector<std::pair<wxString, wxString>> entries;
        const std::vector<wxString*> names = PictureNames(item);
        for (size_t k = 0; k < names.size(); ++k)
        {
            const wxString& name = *names[k];
            // The copy goes flat into the language's folder, while the element below keeps the
            // whole relative path.
            const wxString fileName = wxFileName(name).GetFullName();
            const wxString copied = languageDir + fileName;
            bool written = false;
            if (wxFileExists(projectDir + name))
            {
                written = FileUtilities::CopyFile(projectDir + name, copied,
                                                  FileUtilities::COPY_REPLACE);
                if (!written)
                    wxLogMessage("Cannot copy %s to %s", projectDir + name, copied);
            }
            languageNode->AddChild(wxCreateNode(PICTURE_KEYS[k], written ? name : wxString()));
            if (written)
                entries.emplace_back("/" + language + "/" + fileName, copied);
        }
        // Attached before the archive is made, so the language stays listed even if its archive
        // cannot be created.
        node->AddChild(languageNode);
        if (!entries.empty())
        {
            const wxString archive = multiDir + "/" + language + ".zip";
            wxFFileOutputStream file(archive);
            if (!file.IsOk())
            {
                wxLogMessage("Cannot create %s", archive);
                continue;
            }
            // Has to be declared after the file stream it writes to, so that it is destroyed
            // first.
            wxZipOutputStream zip(file, 0);
            for (const auto& entry : entries)
            {
                wxFFileInputStream in(entry.second);
                if (!in.IsOk())
                    continue;
                // PutNextEntry takes over the entry, so it must not be deleted here. It is stored
                // without compression, as PNG data is compressed already.
                auto* zipEntry = new wxZipEntry(entry.first);
                zipEntry->SetMethod(wxZIP_METHOD_STORE);
                zip.PutNextEntry(zipEntry);
                zip.Write(in);
            }
            // Writes the archive's directory at the end of the file, without which the archive
            // could not be read.
            zip.Close();
        }
        wxLogDebug("Widget extract zip file for multi language \n");
    }
    return node;
}

// Turns a rectangle in image pixels into the direction of its centre. `flat` is set only when the
// widget is in no scene, and pan and tilt stay untouched then and for an empty image, so the
// caller has to give all three a start value. `w` and `h` may come back resized.
void CWidget::CalBound(const wxString& parentName, const wxSize& imageSize, SceneType sceneType,
                       int x, int y, int& w, int& h, double& pan, double& tilt, bool& flat)
{
    // The range test relies on the scene types from SCENE_SPHERICAL to SCENE_STILL_IMAGE having
    // consecutive values.
    if (!parentName.Contains("Scene") || sceneType < SCENE_SPHERICAL ||
        sceneType > SCENE_STILL_IMAGE)
    {
        flat = true;
        return;
    }
    int width = imageSize.x, height = imageSize.y;
    // Both sides are divisors below.
    if (width <= 0 || height <= 0)
        return;
    switch (sceneType)
    {
    case SCENE_SPHERICAL:
        // The width covers 360 degrees and the height 180, with tilt 0 in the middle and positive
        // above. In a 2000 by 1000 image, a 200 by 100 rectangle at (900, 400) has pan 180 and
        // tilt 9.
        pan = (x + w * 0.5) / width * 360;
        tilt = static_cast<double>(height - 2 * y - h) / height * 90;
        break;
    case SCENE_CYLINDRICAL:
    {
        // Taken before the resize, from x, w and width in the same scale, so the resize below need
        // not touch x.
        pan = (x + w * 0.5) / width * 360;
        // The image is published resized in some cases; the rectangle follows the resize.
        const ProjectContext* project = ProjectContext::Current();
        // Pictures of 8000 pixels or more are published tiled at whole tiles.
        if (width >= 8000 || height >= 8000 || (project && project->IsSceneBlocks()))
        {
            const int newWidth = RoundSceneSide(width);
            const int newHeight = RoundSceneSide(height);
            // The rectangle is scaled with the old sides as divisors, so width and height may be
            // replaced only after these three lines.
            y = static_cast<int>(static_cast<double>(y) * newHeight / height);
            h = static_cast<int>(static_cast<double>(h) * newHeight / height);
            w = static_cast<int>(static_cast<double>(w) * newWidth / width);
            width = newWidth;
            height = newHeight;
        }
        // The width is the cylinder's circumference, so its radius is width / (2 * pi), and the
        // tangent of the tilt is the height above the middle divided by that radius. With width
        // 3600, height 1000, y 200 and h 100 this is atan(500 * pi / 3600), about 23.6 degrees.
        if (width > 0)
            tilt = std::atan((height - 2 * y - h) * 3.1415926 / width) * 180 / 3.1415926;
        break;
    }
    case SCENE_CUBIC:
        calCubicPT(x, y, w, h, width, height, pan, tilt);
        break;
    case SCENE_STILL_IMAGE:
        // A still image has no angles: pan and tilt are fractions of its width and height. Halves
        // are cut to whole pixels, so x 10 and w 5 in a width of 100 give 0.12.
        pan = static_cast<double>(x + w / 2) / width;
        tilt = static_cast<double>(y + h / 2) / height;
        break;
    }
}

// The scene's image path goes into m_strFullPath, because FoundDataSet matches items by that
// member. The members not set here keep the defaults of CThumbData.
void CWidget::AppendDataSet(const ProjectContext::SceneRef& scene, CThumbDataList& items)
{
    auto item = std::make_shared<CThumbData>();
    item->m_strName = scene.m_strName;
    item->m_strFullPath = scene.m_strImagePath;
    item->m_bChecked = true;
    items.push_back(item);
}

// Brings a list into line with the project's scenes while keeping the items, with their settings
// and pictures, that still belong to one. For items B, A and scenes A, C, B the result is A, a new
// C, B. Without a project or scenes the list stays as it is.
void CWidget::LoadAllScene(CThumbDataList& items)
{
    const ProjectContext* project = ProjectContext::Current();
    if (!project || !project->HasSceneSet())
        return;
    const std::vector<ProjectContext::SceneRef> scenes = project->GetScenes();
    const wxString projectDir = project->GetProjectDir() + "/";

    // The first item whose image file is gone.
    for (auto it = items.begin(); it != items.end(); ++it)
    {
        if (!*it)
            continue;
        const wxString& path = (*it)->m_strFullPath;
        // Relative paths are taken from the project folder and not from the working folder.
        if (path.empty() || !wxFileExists(wxFileName(path).IsAbsolute() ? path : projectDir + path))
        {
            // Erasing makes `it` invalid, so the loop has to end here. At most one item goes in
            // this pass, and likewise in the next.
            items.erase(it);
            break;
        }
    }
    // Names follow the scenes; the first item that matches no scene goes.
    for (auto it = items.begin(); it != items.end(); ++it)
    {
        if (!*it || FoundDataInScene(scenes, (*it)->m_strName) >= 0)
            continue;
        // An unknown name with a known image file is a scene that was renamed, so the item takes
        // over the scene's present name.
        const int byPath = FoundDataInSceneByPath(scenes, (*it)->m_strFullPath);
        if (byPath >= 0)
            (*it)->m_strName = scenes[byPath].m_strName;
        else
        {
            items.erase(it);
            break;
        }
    }
    // One item per scene in scene order; an item is taken at most once, so two scenes
    // sharing an image file do not share an item: the second gets a new one.
    CThumbDataList previous;
    // Empties the list without copying. Items that no scene claims below stay in `previous` and
    // are dropped with it.
    previous.swap(items);
    for (const ProjectContext::SceneRef& scene : scenes)
    {
        const int found = FoundDataSet(previous, scene.m_strImagePath);
        if (found >= 0)
        {
            items.push_back(previous[found]);
            // Leaves a null in the item's place instead of removing it. FoundDataSet is therefore
            // handed a list with gaps and has to cope with them.
            previous[found].reset();
        }
        else
            AppendDataSet(scene, items);
    }
}

// Tints one pixel: hue and saturation come from `colour`, the brightness is that of `colour` times
// that of the template, and the shade then lightens the result. A black template pixel makes the
// tint black, so only the shade remains.
wxColour CWidget::ComputeColor(const wxColour& templ, const wxColour& shade, const wxColour& colour)
{
    const wxImage::HSVValue hsv =
        wxRGBToHSV(wxImage::RGBValue(colour.Red(), colour.Green(), colour.Blue()));
    const double templValue =
        wxRGBToHSV(wxImage::RGBValue(templ.Red(), templ.Green(), templ.Blue())).value;
    const wxImage::RGBValue rgb =
        wxHSVToRGB(wxImage::HSVValue(hsv.hue, hsv.saturation, hsv.value * templValue));
    // Lightens without passing 255: a shade of 0 leaves the colour alone, and 255 gives 255. A
    // shade of 100 with a colour of 51 gives 100 + 155 * 51 / 255 = 131.
    auto screen = [](int s, int c) { return static_cast<unsigned char>(s + (255 - s) * c / 255); };
    // The result is either opaque or fully transparent, and transparent as soon as one of the two
    // pictures is so at this pixel. Partial transparency is not kept.
    const unsigned char alpha = templ.Alpha() != 0 && shade.Alpha() != 0 ? 255 : 0;
    return wxColour(screen(shade.Red(), rgb.red), screen(shade.Green(), rgb.green),
                    screen(shade.Blue(), rgb.blue), alpha);
}

// Tints a whole picture in the template's size. A template that is null or invalid is logged and
// gives an invalid bitmap, which the scroll bar drawing skips.
wxBitmap CWidget::ComputeImage(wxColour colour, const wxImage* templ, const wxImage* shade)
{
    if (!templ)
    {
        wxLogMessage("CWidget::ComputeImage org image is null.");
        return wxBitmap();
    }
    if (!templ->IsOk())
    {
        wxLogMessage("CWidget::ComputeImage org image is not ok.");
        return wxBitmap();
    }
    const int width = templ->GetWidth(), height = templ->GetHeight();
    wxImage result(width, height, true);
    // A new image has no alpha channel, and SetAlpha below needs one.
    result.InitAlpha();
    // A picture without an alpha channel counts as opaque.
    auto alphaOf = [](const wxImage& image, int x, int y) {
        return image.HasAlpha() ? image.GetAlpha(x, y) : static_cast<unsigned char>(255);
    };
    // A shade picture of another size shades only where both pictures have pixels.
    const bool useShade = shade && shade->IsOk();
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const wxColour t(templ->GetRed(x, y), templ->GetGreen(x, y), templ->GetBlue(x, y),
                             alphaOf(*templ, x, y));
            wxColour out;
            if (useShade)
            {
                // Outside the shade picture an opaque black pixel stands in: black adds no light,
                // and its alpha leaves transparency to the template.
                const bool inside = x < shade->GetWidth() && y < shade->GetHeight();
                const wxColour s = inside ? wxColour(shade->GetRed(x, y), shade->GetGreen(x, y),
                                                     shade->GetBlue(x, y), alphaOf(*shade, x, y))
                                          : wxColour(0, 0, 0, 255);
                out = ComputeColor(t, s, colour);
            }
            else
            {
                // Without a shade the colour is laid over the template directly, with no change of
                // brightness, and alpha is mixed by the same formula.
                auto screen = [](int tc, int c) {
                    return static_cast<unsigned char>(tc + (255 - tc) * c / 255);
                };
                // A template without an alpha channel counts as 0 here, unlike in alphaOf above,
                // so the result takes over the colour's own alpha.
                const int templAlpha = templ->HasAlpha() ? templ->GetAlpha(x, y) : 0;
                out = wxColour(screen(t.Red(), colour.Red()), screen(t.Green(), colour.Green()),
                               screen(t.Blue(), colour.Blue()),
                               screen(templAlpha, colour.Alpha()));
            }
            result.SetRGB(x, y, out.Red(), out.Green(), out.Blue());
            result.SetAlpha(x, y, out.Alpha());
        }
    }
    return wxBitmap(result);
}

// Failures go to the log and not to the caller. For a missing file the image is invalid, so test
// IsOk() before using the result.
wxImage CWidget::LoadPicture(const wxString& path)
{
    if (!wxFileExists(path))
    {
        wxLogMessage("Picture %s is missing.", path);
        return wxImage();
    }
    wxImage image;
    if (PictureLoader::Load(path, image) == PictureLoader::Result::UNREADABLE)
        wxLogMessage("Picture %s cannot be read.", path);
    return image;
}

wxImage CWidget::LoadResourcePicture(const wxString& name)
{
    // The program's own pictures do not change while it runs, and every hotspot and radar
    // wants them: each file is read once (images share their data until one is changed).
    static std::map<wxString, wxImage> loaded;
    const auto found = loaded.find(name);
    if (found != loaded.end())
        return found->second;
    const wxString path = AppResourceDir() + name;
    wxLogDebug("%s", path);
    // A picture that could not be loaded is kept as well, so it is logged once and not tried again
    // while the program runs. The map has no lock, so calls belong on one thread.
    return loaded.emplace(name, LoadPicture(path)).first->second;
}

// Fetches the source pictures: false is the horizontal bar and true the vertical one, 0 the
// template and 1 its shade. The arrows are ready to draw as they are; track, buttons and bar stay
// invalid until MakeScrollBarImage has tinted them.
void CWidget::LoadScrollBarRes()
{
    UnLoadScrollBarRes();
    m_imgHsbBar0 = ScrollBarPicture(SB_BAR, false, 0);
    m_imgHsbBar1 = ScrollBarPicture(SB_BAR, false, 1);
    m_imgHsbBtnNormal0 = ScrollBarPicture(SB_BTN_NORMAL, false, 0);
    m_imgHsbBtnNormal1 = ScrollBarPicture(SB_BTN_NORMAL, false, 1);
    m_imgHsbBtnPressed0 = ScrollBarPicture(SB_BTN_PRESSED, false, 0);
    m_imgHsbBtnPressed1 = ScrollBarPicture(SB_BTN_PRESSED, false, 1);
    m_imgHsbTrack0 = ScrollBarPicture(SB_TRACK, false, 0);
    m_imgHsbTrack1 = ScrollBarPicture(SB_TRACK, false, 1);
    m_bmpHsbLeft = wxBitmap(ScrollBarPicture(SB_ARROW_FIRST, false, 0));
    m_bmpHsbRight = wxBitmap(ScrollBarPicture(SB_ARROW_LAST, false, 0));
    m_imgVsbBar0 = ScrollBarPicture(SB_BAR, true, 0);
    m_imgVsbBar1 = ScrollBarPicture(SB_BAR, true, 1);
    m_imgVsbBtnNormal0 = ScrollBarPicture(SB_BTN_NORMAL, true, 0);
    m_imgVsbBtnNormal1 = ScrollBarPicture(SB_BTN_NORMAL, true, 1);
    m_imgVsbBtnPressed0 = ScrollBarPicture(SB_BTN_PRESSED, true, 0);
    m_imgVsbBtnPressed1 = ScrollBarPicture(SB_BTN_PRESSED, true, 1);
    m_imgVsbTrack0 = ScrollBarPicture(SB_TRACK, true, 0);
    m_imgVsbTrack1 = ScrollBarPicture(SB_TRACK, true, 1);
    m_bmpVsbUp = wxBitmap(ScrollBarPicture(SB_ARROW_FIRST, true, 0));
    m_bmpVsbDown = wxBitmap(ScrollBarPicture(SB_ARROW_LAST, true, 0));
}

// Drops the tinted bitmaps too, so that EnsureScrollBarPictures notices and loads everything
// again. The chosen colour is kept.
void CWidget::UnLoadScrollBarRes()
{
    for (wxBitmap* bitmap : {&m_bmpHsbBar, &m_bmpHsbBtnNormal, &m_bmpHsbBtnPressed, &m_bmpHsbTrack,
                             &m_bmpHsbLeft, &m_bmpHsbRight, &m_bmpVsbBar, &m_bmpVsbBtnNormal,
                             &m_bmpVsbBtnPressed, &m_bmpVsbTrack, &m_bmpVsbUp, &m_bmpVsbDown})
        *bitmap = wxBitmap();
    for (wxImage* image :
         {&m_imgHsbBar0, &m_imgHsbBar1, &m_imgHsbBtnNormal0, &m_imgHsbBtnNormal1,
          &m_imgHsbBtnPressed0, &m_imgHsbBtnPressed1, &m_imgHsbTrack0, &m_imgHsbTrack1,
          &m_imgVsbBar0, &m_imgVsbBar1, &m_imgVsbBtnNormal0, &m_imgVsbBtnNormal1,
          &m_imgVsbBtnPressed0, &m_imgVsbBtnPressed1, &m_imgVsbTrack0, &m_imgVsbTrack1})
        *image = wxImage();
}

// Needs the source pictures from LoadScrollBarRes; without them ComputeImage logs each one and the
// bitmaps become invalid. The tint starts from the sources each time, so changing the colour often
// does no harm to the pictures.
void CWidget::MakeScrollBarImage(wxColour colour)
{
    m_bmpVsbBar = ComputeImage(colour, &m_imgVsbBar0, &m_imgVsbBar1);
    m_bmpVsbBtnNormal = ComputeImage(colour, &m_imgVsbBtnNormal0, &m_imgVsbBtnNormal1);
    m_bmpVsbBtnPressed = ComputeImage(colour, &m_imgVsbBtnPressed0, &m_imgVsbBtnPressed1);
    m_bmpVsbTrack = ComputeImage(colour, &m_imgVsbTrack0, &m_imgVsbTrack1);
    m_bmpHsbBar = ComputeImage(colour, &m_imgHsbBar0, &m_imgHsbBar1);
    m_bmpHsbBtnNormal = ComputeImage(colour, &m_imgHsbBtnNormal0, &m_imgHsbBtnNormal1);
    m_bmpHsbBtnPressed = ComputeImage(colour, &m_imgHsbBtnPressed0, &m_imgHsbBtnPressed1);
    m_bmpHsbTrack = ComputeImage(colour, &m_imgHsbTrack0, &m_imgHsbTrack1);
}

// The colour is remembered, so the same tint can be made again after the pictures were unloaded.
void CWidget::SetScrollBarColour(wxColour colour)
{
    m_clrScrollBar = colour;
    MakeScrollBarImage(colour);
}

void CWidget::EnsureScrollBarPictures()
{
    // The two tracks stand for the whole set, as MakeScrollBarImage makes all the tinted bitmaps
    // in one go.
    if (m_bmpHsbTrack.IsOk() && m_bmpVsbTrack.IsOk())
        return;
    LoadScrollBarRes();
    // A widget without a colour gets black, and SetScrollBarColour stores it, so m_clrScrollBar is
    // set from then on.
    SetScrollBarColour(m_clrScrollBar.IsOk() ? m_clrScrollBar : *wxBLACK);
}

namespace
{
// Drawing an invalid bitmap is an error in wxWidgets, so a picture that failed to load just leaves
// a gap.
void DrawIfOk(wxDC& dc, const wxBitmap& bitmap, int x, int y)
{
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, x, y, true);
}
} // namespace

// Draws along the right edge with the bitmaps as they are. The colour is not used, since the tint
// is already in them, and nothing is loaded here: EnsureScrollBarPictures has to run first.
// `bothBars` leaves the corner free for the horizontal bar.
void CWidget::DrawVertScrollBar(wxDC& dc, wxColour, bool bothBars)
{
    const float z = m_fZoom;
    const int x = m_rect.x, y = m_rect.y, w = m_rect.width, h = m_rect.height;
    // Too small a widget gets no bar. The measures grow with the zoom, and 79 is 62 plus the 17
    // that the horizontal bar takes from the height.
    if (!(w > 17 * z && h > (bothBars ? 79 : 62) * z))
        return;
    const int bx = x + w - 1 - static_cast<int>(17 * z);
    int yb, yt;
    if (bothBars)
    {
        // 17 zoomed pixels higher than without the other bar. For a height of 100 at y 0 and zoom
        // 1, the lower button is at 64 instead of 81, and the bar at 28 instead of 37.
        yb = y + h - 1 - static_cast<int>(35 * z);
        yt = static_cast<int>(y + (h - 17 * z) * 0.5f - 13 * z);
    }
    else
    {
        yb = y + h - 1 - static_cast<int>(18 * z);
        yt = static_cast<int>(y + h / 2 - 13 * z);
    }
    // The track is laid row by row over the full height, and the rest is drawn over it. The arrows
    // have to come after the buttons, or these would hide them.
    for (int i = 0; i < h; ++i)
        DrawIfOk(dc, m_bmpVsbTrack, bx, y + i);
    DrawIfOk(dc, m_bmpVsbBtnNormal, bx, y);
    DrawIfOk(dc, m_bmpVsbBtnNormal, bx, yb);
    DrawIfOk(dc, m_bmpVsbBar, bx, yt);
    DrawIfOk(dc, m_bmpVsbUp, bx, y);
    DrawIfOk(dc, m_bmpVsbDown, bx, yb);
}

// The vertical bar's layout with the axes exchanged, along the lower edge; the same preparation is
// needed. For 200 by 100 at (0, 0) and zoom 1, without the other bar, the bar is at y 82, the
// right button at x 181 and the middle piece at x 87.
void CWidget::DrawHorzScrollBar(wxDC& dc, wxColour, bool bothBars)
{
    const float z = m_fZoom;
    const int x = m_rect.x, y = m_rect.y, w = m_rect.width, h = m_rect.height;
    if (!(h > 17 * z && w > (bothBars ? 79 : 62) * z))
        return;
    const int by = y + h - 1 - static_cast<int>(17 * z);
    int xr, xt;
    if (bothBars)
    {
        xr = x + w - 1 - static_cast<int>(35 * z);
        xt = static_cast<int>(x + (w - 17 * z) * 0.5f - 13 * z);
    }
    else
    {
        xr = x + w - 1 - static_cast<int>(18 * z);
        xt = static_cast<int>(x + w / 2 - 13 * z);
    }
    // Here the track is laid column by column, again before the parts that lie on it.
    for (int i = 0; i < w; ++i)
        DrawIfOk(dc, m_bmpHsbTrack, x + i, by);
    DrawIfOk(dc, m_bmpHsbBtnNormal, x, by);
    DrawIfOk(dc, m_bmpHsbBtnNormal, xr, by);
    DrawIfOk(dc, m_bmpHsbBar, xt, by);
    DrawIfOk(dc, m_bmpHsbLeft, x, by);
    DrawIfOk(dc, m_bmpHsbRight, xr, by);
}

// The pictures come from LoadResourcePicture, so a second widget shares the pixels of the first
// and no file is read again.
void CWidget::LoadHotspotRes()
{
    UnLoadHotspotRes();
    m_imgHotspotNormal0 = LoadResourcePicture("HotspotNormal0.gif");
    m_imgHotspotNormal1 = LoadResourcePicture("HotspotNormal1.gif");
    m_imgHotspotOver0 = LoadResourcePicture("HotspotOver0.gif");
    m_imgHotspotOver1 = LoadResourcePicture("HotspotOver1.gif");
    m_imgHotspotDown0 = LoadResourcePicture("HotspotDown0.gif");
    m_imgHotspotDown1 = LoadResourcePicture("HotspotDown1.gif");
}

// Gives up this widget's references only; the pictures themselves stay in the store of
// LoadResourcePicture.
void CWidget::UnLoadHotspotRes()
{
    for (wxImage* image : {&m_imgHotspotNormal0, &m_imgHotspotNormal1, &m_imgHotspotDown0,
                           &m_imgHotspotDown1, &m_imgHotspotOver0, &m_imgHotspotOver1})
        *image = wxImage();
}

// Works as LoadHotspotRes does. The file names have a small letter after "Radar", unlike the
// hotspot ones, which matters where the file system tells case apart.
void CWidget::LoadRadarRes()
{
    UnLoadRadarRes();
    m_imgRadarNormal0 = LoadResourcePicture("Radarnormal0.gif");
    m_imgRadarNormal1 = LoadResourcePicture("Radarnormal1.gif");
    m_imgRadarOver0 = LoadResourcePicture("Radarover0.gif");
    m_imgRadarOver1 = LoadResourcePicture("Radarover1.gif");
    m_imgRadarDown0 = LoadResourcePicture("Radardown0.gif");
    m_imgRadarDown1 = LoadResourcePicture("Radardown1.gif");
}

// After this the images are invalid until LoadRadarRes runs again, which costs no file access once
// they have been read.
void CWidget::UnLoadRadarRes()
{
    for (wxImage* image : {&m_imgRadarNormal0, &m_imgRadarNormal1, &m_imgRadarDown0,
                           &m_imgRadarDown1, &m_imgRadarOver0, &m_imgRadarOver1})
        *image = wxImage();
}
