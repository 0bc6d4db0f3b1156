/*
 * Draws, stores and publishes a hotspot shaped as a polygon, with a caption, a hint and colours
 * for three states. The points are offsets from the rectangle's corner in zoomed canvas pixels; on
 * the online map a separate list of longitudes and latitudes takes their place. Read and Write
 * carry the settings to and from the project element. Export turns the same data into a player
 * node, converting points to the owner's coordinates and rendering caption and hint as PNG files.
 * Screen drawing and the caption picture share DrawBmp, which differs only in whether the polygon
 * is included.
 */
#include "widgets/CHotspotPolyCtrl.h"

#include "model/ImageOps.h"
#include "model/ModelReading.h"
#include "model/NumberText.h"
#include "model/ProjectContext.h"
#include "model/XmlNode.h"
#include "prefs/ArchiveUtilities.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/PublishHelpers.h"
#include "widgets/PictureStaging.h"
#include "widgets/WidgetExport.h"
#include "widgets/WidgetReading.h"
#include "wxWidgetsEx/wxTextWrapperEx.h"

#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(CHotspotPolyCtrl, wxDialog);

namespace
{
// Zoomed canvas pixels back to image pixels.
int Unzoom(int value, float zoom)
{
    // At zoom 1.5 a canvas value of 150 gives 100. Rounding to the nearest pixel avoids a steady
    // drift towards zero, and a zoom of zero or less returns the value unchanged instead of
    // dividing by it.
    return zoom > 0 ? static_cast<int>(std::lround(value / zoom)) : value;
}

wxString PairText(double first, double second)
{
    return FormatCDoubleShort(first) + "," + FormatCDoubleShort(second);
}
} // namespace

// Opacities are held as text, just as the project element stores them; OpacityOf turns them into
// numbers at the point of use.
CHotspotPolyCtrl::CHotspotPolyCtrl()
    : m_clrNormalBorder(117, 117, 117),
      m_clrOverBorder(71, 71, 71),
      m_clrPressBorder(204, 102, 0),
      m_clrNormal(157, 205, 228),
      m_clrOver(87, 157, 191),
      m_clrPress(255, 153, 0),
      m_strNormalAlpha("100"),
      m_strOverAlpha("100"),
      m_strPressAlpha("100"),
      m_ptText(0, 0),
      m_bOnOnlineMap(false),
      m_nMapId(0),
      m_dMapLng(0),
      m_dMapLat(0),
      m_rectRemembered(0, 0, 0, 0)
{
    // The two assignments after this call must stay after it, so that they win over whatever the
    // shared set-up puts there.
    SetUpKind(WIDGET_POLYGON_HOTSPOT, "CusHotspot", wxSize(300, 300));
    m_bResizable = false;
    m_nAnchor = 0;
}

// Delegating to the default constructor first gives members that Initialize does not copy, such as
// m_rectRemembered, a defined start value.
CHotspotPolyCtrl::CHotspotPolyCtrl(const CHotspotPolyCtrl& other) : CHotspotPolyCtrl()
{
    Initialize(other, other.m_bPaste);
}

CHotspotPolyCtrl& CHotspotPolyCtrl::operator=(const CHotspotPolyCtrl& other)
{
    if (this != &other)
        Initialize(other, true);
    return *this;
}

// The flag is ignored here, so the copy constructor and the assignment get the same result
// although they pass different values. A new setting has to be added to this list, or clones lose
// it.
void CHotspotPolyCtrl::Initialize(const CHotspotPolyCtrl& other, bool)
{
    CopyKindAndPlace(other);
    m_rectNormal = other.m_rectNormal;
    m_bResizable = other.m_bResizable;
    m_nAnchor = other.m_nAnchor;
    m_vecPoints = other.m_vecPoints;
    m_clrNormalBorder = other.m_clrNormalBorder;
    m_clrOverBorder = other.m_clrOverBorder;
    m_clrPressBorder = other.m_clrPressBorder;
    m_clrNormal = other.m_clrNormal;
    m_clrOver = other.m_clrOver;
    m_clrPress = other.m_clrPress;
    m_strNormalAlpha = other.m_strNormalAlpha;
    m_strOverAlpha = other.m_strOverAlpha;
    m_strPressAlpha = other.m_strPressAlpha;
    m_strPageText = other.m_strPageText;
    m_ptText = other.m_ptText;
    m_tooltip = other.m_tooltip;
    m_strText = other.m_strText;
    m_tipCaptionFont = other.m_tipCaptionFont;
    m_nMapId = other.m_nMapId;
    m_dMapLng = other.m_dMapLng;
    m_dMapLat = other.m_dMapLat;
    m_bOnOnlineMap = other.m_bOnOnlineMap;
    m_strObjectPoly = other.m_strObjectPoly;
    m_vecLatLng = other.m_vecLatLng;
}

// The name counts too, so a clone that was given a new number no longer equals its source. Map
// coordinates are compared exactly, without a tolerance.
bool CHotspotPolyCtrl::operator==(const CHotspotPolyCtrl& other) const
{
    return m_rect == other.m_rect && m_rectNormal == other.m_rectNormal &&
           m_strName == other.m_strName && m_nAnchor == other.m_nAnchor &&
           m_vecPoints == other.m_vecPoints && m_clrNormalBorder == other.m_clrNormalBorder &&
           m_clrOverBorder == other.m_clrOverBorder &&
           m_clrPressBorder == other.m_clrPressBorder && m_clrNormal == other.m_clrNormal &&
           m_clrOver == other.m_clrOver && m_clrPress == other.m_clrPress &&
           m_strNormalAlpha == other.m_strNormalAlpha &&
           m_strOverAlpha == other.m_strOverAlpha && m_strPressAlpha == other.m_strPressAlpha &&
           m_strPageText == other.m_strPageText && m_ptText == other.m_ptText &&
           m_tooltip == other.m_tooltip && m_strText == other.m_strText &&
           m_tipCaptionFont == other.m_tipCaptionFont && m_nMapId == other.m_nMapId &&
           m_dMapLng == other.m_dMapLng && m_dMapLat == other.m_dMapLat &&
           m_bOnOnlineMap == other.m_bOnOnlineMap && m_strObjectPoly == other.m_strObjectPoly;
}

std::unique_ptr<CWidget> CHotspotPolyCtrl::Clone() const
{
    return std::make_unique<CHotspotPolyCtrl>(*this);
}

// Calls the base version with the present rectangle, which bypasses the override below and so
// leaves the points unshifted.
void CHotspotPolyCtrl::Initialize(const wxPoint&)
{
    // The rectangle stays where the points put it. The name is stored, so it never
    // follows the interface language.
    CWidget::SetWidgetRect(m_rect);
    // The counter goes up before it is used: from 0, the first name is CusHotspot1.
    ++m_nIndex;
    m_strName = wxString::Format("%s%d", "CusHotspot", m_nIndex);
}

void CHotspotPolyCtrl::SetWidgetRect(const wxRect& rect)
{
    // The shift is how far m_rect has travelled since the last call, so it must be taken before
    // the base class receives the new rectangle.
    const wxPoint moved(m_rect.x - m_rectRemembered.x, m_rect.y - m_rectRemembered.y);
    for (wxPoint& point : m_vecPoints)
        point += moved;
    CWidget::SetWidgetRect(rect);
    m_rectRemembered = m_rect;
}

// On a scene the base class works out pan, tilt and size. Elsewhere the rectangle is flat: w and h
// stay as passed in, and pan and tilt are touched only on the online map, where they carry
// longitude and latitude.
void CHotspotPolyCtrl::CalBound(const wxString& ownerTag, const wxSize& ownerSize, SceneType type,
                                int x, int y, int& w, int& h, double& pan, double& tilt,
                                bool& flat)
{
    if (ownerTag.Contains("Scene"))
    {
        CWidget::CalBound(ownerTag, ownerSize, type, x, y, w, h, pan, tilt, flat);
        return;
    }
    flat = true;
    if (m_bOnOnlineMap)
    {
        pan = m_dMapLng;
        tilt = m_dMapLat;
    }
}

// Forwards to the free function of the same name; the leading :: in the body is what keeps this
// from calling itself.
void CHotspotPolyCtrl::calcHSPosImagePT(wxPoint point, SceneType type, int& w, int& h,
                                        double& pan, double& tilt)
{
    ::calcHSPosImagePT(point, type, w, h, pan, tilt);
}

// Anything unreadable or outside 0..100 counts as fully opaque, not as the nearest limit: "50"
// gives 50 and "0" gives 0, but "-5" gives 100.
int CHotspotPolyCtrl::OpacityOf(const wxString& text)
{
    long value = 0;
    if (!ParseLeadingCLong(text, value) || value < 0 || value > 100)
        return 100;
    return static_cast<int>(value);
}

// Drawing.

void CHotspotPolyCtrl::DrawPolygon(wxMemoryDC& dc, wxColour fill, wxColour border)
{
    // The points are used without an offset, so the target must be a bitmap whose corner is the
    // hotspot's corner. With the odd-even rule, areas an outline encloses twice stay unfilled.
    if (m_vecPoints.empty())
        return;
    dc.SetPen(wxPen(border, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(fill, wxBRUSHSTYLE_SOLID));
    dc.DrawPolygon(static_cast<int>(m_vecPoints.size()), m_vecPoints.data(), 0, 0,
                   wxODDEVEN_RULE);
    // Deselects the local pen and brush, so the device context does not hold on to them after
    // drawing.
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

// Returns in w the width of the text before wrapping, and in h the height of all wrapped lines. w
// can therefore exceed the rectangle, and callers have to limit it themselves. Empty text gives a
// height of 0 and draws nothing.
void CHotspotPolyCtrl::DrawText(wxMemoryDC& dc, wxString text, Tooltip font, int& w, int& h,
                                bool atTextPosition)
{
    dc.SetFont(TooltipFont(font));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(font.m_clrText);
    wxCoord width = 0, lineHeight = 0;
    dc.GetTextExtent(text, &width, &lineHeight);
    w = width;
    h = 0;
    if (text.empty())
        return;
    // Wrapping leaves ten pixels spare: a rectangle 300 wide wraps at 290.
    int wrapWidth = m_rect.width - 10, wrapHeight = 0;
    wxTextWrapperEx wrapper;
    // The '\0' turns off wxSplit's escape character, which is a backslash by default, so
    // backslashes in a caption survive. Three lines of 16 pixels are drawn at 0, 16 and 32 below
    // the origin and give h = 48.
    const wxArrayString lines = wxSplit(wrapper.Wrap(dc, text, wrapWidth, wrapHeight), '\n', '\0');
    const wxPoint origin = atTextPosition ? m_ptText : wxPoint(0, 0);
    for (size_t i = 0; i < lines.size(); ++i)
        dc.DrawText(lines[i], origin.x, origin.y + static_cast<int>(i) * lineHeight);
    h = static_cast<int>(lines.size()) * lineHeight;
}

// withPolygon decides two things: whether the shape is drawn, and whether the caption sits at
// m_ptText or in the top left corner. An empty rectangle yields an invalid bitmap, which is why
// callers test IsOk.
void CHotspotPolyCtrl::DrawBmp(wxBitmap& bitmap, wxString text, wxColour fill, wxColour border,
                               int opacity, Tooltip font, bool withPolygon)
{
    const int W = m_rect.width, H = m_rect.height;
    if (W <= 0 || H <= 0)
    {
        bitmap = wxBitmap();
        return;
    }
    wxBitmap layer = NewMaskBitmap(W, H);
    {
        // The inner block ends the device context's life before the layer is converted, because a
        // bitmap must not be read while it is still selected into a wxMemoryDC.
        wxMemoryDC dc(layer);
        int w = 0, h = 0;
        if (withPolygon)
            DrawPolygon(dc, fill, border);
        DrawText(dc, text, font, w, h, withPolygon);
    }
    bitmap = wxBitmap(MaskedToAlpha(layer));
    // Applied to the finished picture, so the caption fades together with the polygon.
    if (opacity != 100)
        ChangeBitmapOpacityNew(bitmap, opacity);
}

// The caller supplies a bitmap of the largest allowed size; it is filled, written on, then cut
// down to the text. The border, opacity and last flag are unused here.
void CHotspotPolyCtrl::DrawHintBmp(wxBitmap& bitmap, wxString text, wxColour background,
                                   wxColour, int, Tooltip font, bool)
{
    if (!bitmap.IsOk())
        return;
    int w = 0, h = 0;
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(background));
        dc.Clear();
        DrawText(dc, text, font, w, h, false);
    }
    // Five pixels are added beyond the text, but never past the bitmap: text 80 by 16 on a 300 by
    // 300 bitmap leaves 85 by 21, while a long text measured at 700 before wrapping keeps the full
    // 300.
    const int shownW = std::min(w + 5, bitmap.GetWidth());
    const int shownH = std::min(h + 5, bitmap.GetHeight());
    if (shownW > 0 && shownH > 0 && (shownW != bitmap.GetWidth() || shownH != bitmap.GetHeight()))
        bitmap = bitmap.GetSubBitmap(wxRect(0, 0, shownW, shownH));
}

// Kind 0 is the caption alone, 3 is the hint, and other kinds give a fully transparent picture of
// the same size. Empty text or an empty rectangle returns false before the path is touched, so a
// file already there stays.
bool CHotspotPolyCtrl::SaveToBmp(wxString path, wxString text, int kind)
{
    if (text.empty() || m_rect.width <= 0 || m_rect.height <= 0)
        return false;
    wxBitmap bitmap;
    if (kind == 0)
        DrawBmp(bitmap, text, m_clrNormal, m_clrNormalBorder, OpacityOf(m_strNormalAlpha),
                m_tipCaptionFont, false);
    else if (kind == 3)
    {
        bitmap.Create(m_rect.width, m_rect.height);
        DrawHintBmp(bitmap, text, m_tooltip.m_clrBackground, wxColour(), 0, m_tooltip, false);
    }
    else
        bitmap = wxBitmap(TransparentImage(m_rect.width, m_rect.height));
    return bitmap.IsOk() && bitmap.SaveFile(path, wxBITMAP_TYPE_PNG);
}

void CHotspotPolyCtrl::Draw(wxDC& dc)
{
    // On the online map nothing is painted here, and the caller's clipping region is left as it
    // was; otherwise it is removed at the end.
    if (m_bOnOnlineMap)
        return;
    wxBitmap bitmap;
    DrawBmp(bitmap, m_strText, m_clrNormal, m_clrNormalBorder, OpacityOf(m_strNormalAlpha),
            m_tipCaptionFont, true);
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, m_rect.x, m_rect.y, true);
    dc.DestroyClippingRegion();
}

void CHotspotPolyCtrl::Optimize(wxArrayString& files)
{
    files.Add(m_tooltip.m_strImage);
}

void CHotspotPolyCtrl::MakeMultiBmp()
{
    const wxString project = ProjectFolder();
    if (project.empty() || !PrepareLanguagePictures())
        return;
    // The smaller of the two counts keeps the index inside the vector. Results of SaveToBmp are
    // ignored, so a language without a caption or hint simply gets no new file for it.
    for (size_t i = 0; i < std::min<size_t>(NUM_LANGUAGES, m_vecLanguage.size()); ++i)
    {
        const STMultiLanguageItem item = LanguageShown(i);
        SaveToBmp(project + item.m_strNormalImg, item.m_strText, 0);
        SaveToBmp(project + item.m_strOverImg, item.m_strText, 1);
        SaveToBmp(project + item.m_strPressImg, item.m_strText, 2);
        SaveToBmp(project + item.m_strHintImg, item.m_strHint, 3);
    }
}

// Project element.

wxXmlNode* CHotspotPolyCtrl::WritePoints(const std::vector<wxPoint>& points)
{
    wxString text;
    for (const wxPoint& point : points)
    {
        if (!text.empty())
            text += "_";
        text += wxString::Format("%d,%d", point.x, point.y);
    }
    return wxCreateNode("points", text);
}

wxXmlNode* CHotspotPolyCtrl::WritePoints(const std::vector<LatLPoint>& points)
{
    wxString text;
    for (const LatLPoint& point : points)
    {
        if (!text.empty())
            text += "_";
        text += FormatCDouble(point.m_dLng, 15) + "," + FormatCDouble(point.m_dLat, 15);
    }
    return wxCreateNode("points", text);
}

// The online-map flag picks the list to fill, so it must have its final value before the points
// element is read.
void CHotspotPolyCtrl::ReadPoints(const wxXmlNode* node)
{
    if (!node)
        return;
    if (m_bOnOnlineMap)
        ParseString(node->GetNodeContent(), m_vecLatLng);
    else
        ParseString(node->GetNodeContent(), m_vecPoints);
}

// Appends to the list without clearing it. Empty fields between underscores are skipped.
void CHotspotPolyCtrl::ParseString(const wxString& text, std::vector<wxPoint>& points)
{
    wxStringTokenizer fields(text, "_");
    while (fields.HasMoreTokens())
    {
        wxStringTokenizer values(fields.GetNextToken(), ",");
        if (!values.HasMoreTokens())
            continue;
        long x = 0;
        ParseLeadingCLong(values.GetNextToken(), x);
        // A missing or unreadable y takes the value of x, so "7" becomes (7, 7). It is set again
        // after a failed read so that the result does not depend on what the parser left in it.
        long y = x;
        if (!values.HasMoreTokens() || !ParseLeadingCLong(values.GetNextToken(), y))
            y = x;
        points.emplace_back(static_cast<int>(x), static_cast<int>(y));
    }
}

void CHotspotPolyCtrl::ParseString(const wxString& text, std::vector<LatLPoint>& points)
{
    // A coordinate that does not read keeps the one of the point before.
    LatLPoint point;
    // The point lives outside the loop so that values carry over: "1.5,2.5_3.5" gives (1.5, 2.5)
    // and (3.5, 2.5).
    wxStringTokenizer fields(text, "_");
    while (fields.HasMoreTokens())
    {
        wxStringTokenizer values(fields.GetNextToken(), ",");
        if (!values.HasMoreTokens())
            continue;
        ParseLeadingCDouble(values.GetNextToken(), point.m_dLng);
        if (values.HasMoreTokens())
            ParseLeadingCDouble(values.GetNextToken(), point.m_dLat);
        points.push_back(point);
    }
}

// The parent owns the new element once it is added. Opacities go out as the raw text, unchecked.
bool CHotspotPolyCtrl::Write(wxXmlNode* parent)
{
    if (!parent)
        return false;
    wxXmlNode* node = NewProjectElement("QMCustomHotspot", *this);
    AddActionsAndAnchor(node, *this);
    node->AddChild(wxCreateNode("alpha", m_strNormalAlpha));
    node->AddChild(m_bOnOnlineMap ? WritePoints(m_vecLatLng) : WritePoints(m_vecPoints));
    node->AddChild(wxCreateNode("normalColor", m_clrNormal, true));
    node->AddChild(wxCreateNode("overColor", m_clrOver, true));
    node->AddChild(wxCreateNode("pressColor", m_clrPress, true));
    node->AddChild(wxCreateNode("normalBorderColor", m_clrNormalBorder, true));
    node->AddChild(wxCreateNode("overBorderColor", m_clrOverBorder, true));
    node->AddChild(wxCreateNode("pressBorderColor", m_clrPressBorder, true));
    node->AddChild(wxCreateNode("Text", m_strText));
    node->AddChild(BuildTooltip(m_tooltip));
    node->AddChild(BuildTooltipFont(m_tipCaptionFont));
    node->AddChild(wxCreateNode("ObjectPoly", m_strObjectPoly));
    node->AddChild(BuildMultiLanguage());
    // The page's other settings follow, so older readers skip them.
    node->AddChild(wxCreateNode("overAlpha", m_strOverAlpha));
    node->AddChild(wxCreateNode("pressAlpha", m_strPressAlpha));
    node->AddChild(wxCreateNode("TextX", m_ptText.x));
    node->AddChild(wxCreateNode("TextY", m_ptText.y));
    parent->AddChild(node);
    return true;
}

// Elements may be absent, and their members then keep the present values; unknown names are passed
// over. Points are appended, so reading into a hotspot that already has some adds to them.
bool CHotspotPolyCtrl::Read(const wxXmlNode* node)
{
    if (!node)
        return false;
    const struct
    {
        const wchar_t* key;
        wxColour* colour;
    } colours[] = {{L"normalColor", &m_clrNormal},
                   {L"overColor", &m_clrOver},
                   {L"pressColor", &m_clrPress},
                   {L"normalBorderColor", &m_clrNormalBorder},
                   {L"overBorderColor", &m_clrOverBorder},
                   {L"pressBorderColor", &m_clrPressBorder}};
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE || ReadPlacement(child))
            continue;
        const wxString& name = child->GetName();
        if (ReadActionsAndAnchor(*this, child, name))
            continue;
        // The table ties each colour element to its member, so another colour needs one row here
        // and one line in Write.
        const auto colour = std::find_if(std::begin(colours), std::end(colours),
                                         [&](const auto& entry) { return name == entry.key; });
        if (colour != std::end(colours))
            wxParseNode(child, *colour->colour, *wxWHITE);
        else if (name == L"alpha")
            m_strNormalAlpha = child->GetNodeContent();
        else if (name == L"overAlpha")
            m_strOverAlpha = child->GetNodeContent();
        else if (name == L"pressAlpha")
            m_strPressAlpha = child->GetNodeContent();
        else if (name == L"TextX")
            m_ptText.x = ReadInt(child);
        else if (name == L"TextY")
            m_ptText.y = ReadInt(child);
        else if (name == L"points")
            ReadPoints(child);
        else if (name == L"Tooltip")
            ReadTooltip(child, m_tooltip);
        else if (name == L"HintFont")
            ReadTooltipFont(child, m_tipCaptionFont);
        else if (name == L"Text")
            m_strText = child->GetNodeContent();
        else if (name == L"ObjectPoly")
            m_strObjectPoly = child->GetNodeContent();
        else if (name == const_strMultiLng_Dir)
            ReadMultiLanguage(child);
    }
    return true;
}

// Player node.

void CHotspotPolyCtrl::AddColours(wxXmlNode* node) const
{
    const struct
    {
        const char* fillKey;
        const char* borderKey;
        const wxColour& fill;
        const wxColour& border;
        const wxString& opacity;
    } states[] = {
        {"normalColor", "normalBorderColor", m_clrNormal, m_clrNormalBorder, m_strNormalAlpha},
        {"overColor", "overBorderColor", m_clrOver, m_clrOverBorder, m_strOverAlpha},
        {"pressColor", "pressBorderColor", m_clrPress, m_clrPressBorder, m_strPressAlpha}};
    for (const auto& state : states)
    {
        // Integer arithmetic rounds down: 50 gives 50 * 255 / 100 = 127, and 100 gives 255.
        const unsigned char alpha = static_cast<unsigned char>(OpacityOf(state.opacity) * 255 / 100);
        const unsigned char fillAlpha = state.fill.Alpha() != 0 ? alpha : 0;
        // The border follows the fill's alpha, so a fully transparent fill hides the border as
        // well, whatever the border's own colour is.
        const unsigned char borderAlpha = state.border.Alpha() != 0 ? fillAlpha : 0;
        node->AddChild(wxCreateNode(
            state.fillKey,
            wxColour(state.fill.Red(), state.fill.Green(), state.fill.Blue(), fillAlpha), true));
        node->AddChild(wxCreateNode(state.borderKey,
                                    wxColour(state.border.Red(), state.border.Green(),
                                             state.border.Blue(), borderAlpha),
                                    true));
    }
}

wxString CHotspotPolyCtrl::TextBoundForPlayer(SceneType sceneType, const wxSize& ownerSize) const
{
    // Image pixels, whatever the editor's zoom.
    const int tx = Unzoom(m_ptText.x, m_fZoom), ty = Unzoom(m_ptText.y, m_fZoom);
    const int X = m_rectNormal.x, Y = m_rectNormal.y;
    const int W = m_rectNormal.width, H = m_rectNormal.height;
    const wxPoint corners[4] = {wxPoint(X + tx, Y + ty), wxPoint(X + W + tx, Y + ty),
                                wxPoint(X + W + tx, Y + H + ty), wxPoint(X + tx, Y + H + ty)};
    wxString text;
    for (const wxPoint& corner : corners)
    {
        double pan = 0, tilt = 0;
        // Set afresh for each corner, because the conversion takes both by reference and may
        // change them.
        int w = ownerSize.x, h = ownerSize.y;
        calcHSPosImagePT(corner, sceneType, w, h, pan, tilt);
        if (!text.empty())
            text += "_";
        text += PairText(pan, tilt);
    }
    return text;
}

// Turns zoomed offsets into positions on the owner's image: with the unzoomed rectangle at (100,
// 50) and zoom 2, the offset (30, 20) becomes (115, 60).
std::vector<wxPoint> CHotspotPolyCtrl::ImagePoints() const
{
    std::vector<wxPoint> points;
    for (const wxPoint& relative : m_vecPoints)
        points.emplace_back(m_rectNormal.x + Unzoom(relative.x, m_fZoom),
                            m_rectNormal.y + Unzoom(relative.y, m_fZoom));
    return points;
}

// The units depend on the owner: longitude and latitude on the online map, image pixels on a map,
// pan and tilt on other scene types.
wxString CHotspotPolyCtrl::PointsForPlayer(SceneType sceneType, const wxSize& ownerSize) const
{
    wxString text;
    if (m_bOnOnlineMap)
    {
        for (const LatLPoint& point : m_vecLatLng)
        {
            if (!text.empty())
                text += "_";
            text += FormatCDouble(point.m_dLng) + "," + FormatCDouble(point.m_dLat);
        }
        return text;
    }
    for (const wxPoint& point : ImagePoints())
    {
        double first = point.x, second = point.y;
        if (sceneType != SCENE_MAP)
        {
            int w = ownerSize.x, h = ownerSize.y;
            calcHSPosImagePT(point, sceneType, w, h, first, second);
        }
        if (!text.empty())
            text += "_";
        text += PairText(first, second);
    }
    return text;
}

bool CHotspotPolyCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                              wxString ownerFolder, const wxString& passOn,
                              const wxString& ownerTag, const wxSize& ownerSize,
                              SceneType sceneType)
{
    CPublishProgressDialog slice(progress, 0, 100);
    slice.Update(10, true, wxString());
    // Held by a unique_ptr until the very end, so the early return below frees the half-built node
    // and the parent never sees it.
    std::unique_ptr<wxXmlNode> node(new wxXmlNode(wxXML_ELEMENT_NODE, "QMCustomHotspot"));
    node->AddChild(wxCreateNode("className", wxString("QMCustomHotspot")));
    slice.Update(20, true, wxString());
    node->AddChild(wxCreateNode("name", m_strName));
    node->AddChild(wxCreateNode("alpha", m_strNormalAlpha));
    node->AddChild(wxCreateNode("zOrder", GetPriority()));

    const wxRect& r = m_rectNormal;
    int w = r.width, h = r.height;
    double pan = 0, tilt = 0;
    bool flat = false;
    // The centre of the unzoomed rectangle is converted, not its corner: (100, 50) with 200 by 80
    // passes (200, 90). Copies of width and height are handed over because the call may change
    // them, while the flat case writes the rectangle itself.
    CalBound(ownerTag, ownerSize, sceneType, r.x + r.width / 2, r.y + r.height / 2, w, h, pan,
             tilt, flat);
    if (flat)
        node->AddChild(wxCreateNode("bounds", r, true));
    else
        node->AddChild(wxCreateNode("bounds", pan, tilt, static_cast<double>(w),
                                    static_cast<double>(h)));
    AddColours(node.get());

    const wxString project = ProjectFolder();
    // Checked before any folder or picture is made, so a failed export leaves no files behind.
    if (project.empty())
    {
        wxLogMessage("Polygon hotspot \"%s\" cannot be published without an open project.",
                     m_strName);
        return false;
    }
    // Cuts the tag at the word "Scene", so "HallScene" gives "Hall"; the result is the folder part
    // of the picture paths in the node and the archive.
    const wxString ownerName =
        ownerTag.Contains("Scene") ? ownerTag.substr(0, ownerTag.find("Scene")) : ownerTag;
    const wxString archive = ArchiveOf(ownerFolder);
    EnsurePublishFolder(ownerFolder);
    const wxString name = MakeSafeFileName(m_strName);

    // Generated pictures go straight into the tour; nothing in the project is made or
    // deleted for them. Without a caption there is no caption picture, and none is named.
    const wxString textFile = name + "_text.png";
    // SaveToBmp writes nothing for an empty caption, so a picture from an earlier publish would
    // otherwise remain in the folder.
    if (wxFileExists(ownerFolder + textFile))
        wxRemoveFile(ownerFolder + textFile);
    const bool captioned = SaveToBmp(ownerFolder + textFile, m_strText, 0);
    wxHashMapString entries;
    if (captioned)
        entries[ownerName + "/" + textFile] = ownerFolder + textFile;
    ArchiveUtilities::AddFilesToZip(entries, archive, 0);
    node->AddChild(
        wxCreateNode("textImg", captioned ? ownerName + "/" + textFile : wxString()));

    // The callback renders the hint text as kind 3 into whatever path the helper passes.
    AddOwnerHint(node.get(), m_tooltip, "Scene/" + name + "_hint.png", ownerFolder, ownerName,
                 [this](const wxString& path) { return SaveToBmp(path, m_tooltip.m_strHint, 3); });

    // A map gets the plain rectangle as x, y, width, height; other scene types get four corner
    // pairs joined by underscores.
    node->AddChild(wxCreateNode("textBound", sceneType == SCENE_MAP
                                                 ? wxString::Format("%d,%d,%d,%d", r.x, r.y,
                                                                    r.width, r.height)
                                                 : TextBoundForPlayer(sceneType, ownerSize)));
    node->AddChild(wxCreateNode("hintTriggerTime", m_tooltip.Time1));
    node->AddChild(wxCreateNode("hintDisplayTime", m_tooltip.Time2));
    node->AddChild(wxCreateNode("points", PointsForPlayer(sceneType, ownerSize)));
    ExportBehaviors(*this, node.get(), &slice, ownerFolder, passOn, ownerTag, ownerSize,
                    sceneType);
    const ProjectContext* context = ProjectContext::Current();
    if (context && context->HasPublishSettings() && context->IsMultiLanguage())
    {
        node->AddChild(BuildMultiLanguage());
        node->AddChild(ExtractZipFiles(ownerFolder));
    }
    // Ownership passes to the parent here, so nothing may fail after this point.
    parent->AddChild(node.release());
    return true;
}
