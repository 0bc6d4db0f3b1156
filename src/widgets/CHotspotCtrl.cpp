/*
 * Holds a clickable hotspot, composes its picture from an image or a coloured shape plus a
 * caption, and writes it to the project file and to the published tour. All state pictures pass
 * through HSDrawText, which lays out picture and caption, and DrawBmp, which adds a margin; the
 * canvas, SaveToBmp and the export build on that pair. SetStateImage links image paths, loaded
 * bitmaps and the remembered rectangle, so paths should be changed through the three setters. The
 * free functions at the top turn positions on a cube strip into pan and tilt angles.
 */
#include "widgets/CHotspotCtrl.h"

#include "model/ImageOps.h"
#include "model/ModelReading.h"
#include "model/NumberText.h"
#include "model/ProjectContext.h"
#include "model/Singleton.h"
#include "model/XmlNode.h"
#include "prefs/ArchiveUtilities.h"
#include "prefs/Config.h"
#include "publish/CPublishProgressDialog.h"
#include "widgets/PictureStaging.h"
#include "widgets/WidgetExport.h"
#include "widgets/WidgetReading.h"
#include "wxWidgetsEx/wxTextWrapperEx.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cmath>

wxIMPLEMENT_DYNAMIC_CLASS(CHotspotCtrl, wxDialog);

int CHotspotCtrl::m_nCount = 0;

namespace
{
const double PI_APPROX = 3.1415926; // the players' constant, not the exact pi
// Fill colours of the over and pressed pictures in colour mode. Only the normal state takes the
// hotspot's own colour, m_clrHotspot.
const wxColour OVER_COLOUR(87, 157, 191);
const wxColour DOWN_COLOUR(255, 153, 0);
} // namespace

// Turns a pixel (u, v) of one square cube face into angles in degrees; `half` is half the face's
// edge. Faces 0 to 3 have their centres at pan 360, 90, 180 and 270 with tilt 0, face 4 looks up
// and face 5 down. Neighbouring faces meet: the right edge of face 0 (dx = -half) gives 360 + 45,
// brought down to 45, and so does the left edge of face 1.
void CubeFacePanTilt(int face, double u, double v, double half, double& pan, double& tilt)
{
    const double k = 180 / PI_APPROX;
    const double dx = half - u, dy = half - v;
    switch (face)
    {
    case 0:
        pan = 360 - std::atan2(dx, half) * k;
        tilt = std::atan(dy / std::sqrt(half * half + dx * dx)) * k;
        break;
    case 1:
        pan = 360 - std::atan2(-half, dx) * k;
        tilt = std::atan(dy / std::sqrt(dx * dx + half * half)) * k;
        break;
    case 2:
        pan = 360 - std::atan2(u - half, -half) * k;
        tilt = std::atan(dy / std::sqrt(half * half + (u - half) * (u - half))) * k;
        break;
    case 3:
        pan = 360 - std::atan2(half, u - half) * k;
        tilt = std::atan(dy / std::sqrt((u - half) * (u - half) + half * half)) * k;
        break;
    case 4:
        pan = std::atan2(dx, dy) * k + 180;
        // At the exact centre dx and dy are both 0, and the floating-point division by zero yields
        // infinity, whose arctangent is a tilt of about 90. The same happens on face 5 with -90.
        tilt = std::atan(half / std::sqrt(dy * dy + dx * dx)) * k;
        break;
    case 5:
        pan = 360 - std::atan2(dx, dy) * k;
        tilt = std::atan(-half / std::sqrt(dy * dy + dx * dx)) * k;
        break;
    default:
        // An unknown face leaves pan and tilt untouched, so the caller has to give them a value
        // beforehand.
        return;
    }
    // Brings the pan into 0 to 360 with both ends allowed: 450 becomes 90, while exactly 360 stays
    // 360.
    while (pan > 360)
        pan -= 360;
    while (pan < 0)
        pan += 360;
}

// Gives the direction of the centre of a rectangle that lies on a strip of square faces, side by
// side in a wide image and stacked in a tall one. In a 3072 x 512 strip, the rectangle 600, 236,
// 40 x 40 has its centre at 620, 256; 620 / 512 = 1.21 selects face 1 with u = 108 and v = 256,
// which gives a pan of about 60 and a tilt of 0.
void calCubicPT(int x, int y, int w, int h, int imgW, int imgH, double& pan, double& tilt)
{
    const int cx = static_cast<int>(x + w * 0.5);
    const int cy = static_cast<int>(y + h * 0.5);
    // The shorter side is the edge of one face. Without a positive edge the function returns and
    // leaves both angles as they were.
    const int f = imgW >= imgH ? imgH : imgW;
    if (f <= 0)
        return;
    // Integer division: an edge of 511 gives 255 here, where calCubicPointPT works with 255.5.
    const int half = f / 2;
    int face;
    double u, v;
    if (imgW > imgH)
    {
        const double along = static_cast<double>(cx) / f;
        face = static_cast<int>(along);
        u = (along - face) * f;
        v = cy;
    }
    else
    {
        const double along = static_cast<double>(cy) / f;
        face = static_cast<int>(along);
        u = cx;
        v = (along - face) * f;
    }
    CubeFacePanTilt(face, u, v, half, pan, tilt);
}

// Does the same for a single point. At x = 1300, y = 100 in a 3072 x 512 strip, the face is 2, u
// is 1300 - 1024 = 276 and v is 100.
void calCubicPointPT(wxPoint point, int imgW, int imgH, double& pan, double& tilt)
{
    const bool stacked = imgW < imgH;
    const int s = stacked ? imgW : imgH;
    if (s <= 0)
        return;
    const int along = stacked ? point.y : point.x;
    // A point before the start of the strip counts as part of face 0 with a negative coordinate. A
    // point beyond the sixth face gets a face number that CubeFacePanTilt ignores, so the angles
    // stay unchanged.
    const int face = std::max(static_cast<int>(std::floor(static_cast<double>(along) / s)), 0);
    const double u = stacked ? point.x : point.x - face * s;
    const double v = stacked ? point.y - face * s : point.y;
    CubeFacePanTilt(face, u, v, s * 0.5, pan, tilt);
}

CHotspotCtrl::CHotspotCtrl()
    : m_bColorMode(false),
      m_clrHotspot(213, 223, 233),
      m_nTextAlign(3),
      m_bWrap(false),
      m_bScaleable(false),
      m_bHideInitially(false),
      m_strCurType("Default"),
      m_bOnlineMap(false),
      m_nMarkerId(-1),
      m_dLng(0),
      m_dLat(0),
      m_bStreetView(false),
      m_dMarkerView1(0),
      m_dMarkerView2(0),
      m_dMarkerView3(0),
      m_bMapPageSent(false)
{
    SetUpKind(WIDGET_HOTSPOT, "Hotspot", wxSize(40, 40));
    // Has to follow SetUpKind, so that the remembered rectangle starts equal to the one just set
    // up.
    m_rectRemembered = m_rectNormal;
    m_tooltip = Singleton<Config>::Get()->m_Tooltip;
    m_arrTypeList.Add("Default");
    LoadHotspotRes();
}

// Loads the pictures only if the source has m_bPaste set; otherwise the copy has the paths but no
// bitmaps. Assignment, in contrast, asks for loading each time.
CHotspotCtrl::CHotspotCtrl(const CHotspotCtrl& other) : CHotspotCtrl()
{
    Initialize(other, other.m_bPaste);
}

CHotspotCtrl& CHotspotCtrl::operator=(const CHotspotCtrl& other)
{
    if (this != &other)
        Initialize(other, true);
    return *this;
}

// Copies the settings of `other`; `load` decides whether changed image paths are also read into
// bitmaps. The image setters skip a path that is already set, so assigning between hotspots with
// equal paths keeps the bitmaps already held here.
void CHotspotCtrl::Initialize(const CHotspotCtrl& other, bool load)
{
    CopyKindAndPlace(other);
    m_rectRemembered = other.m_rectNormal;
    SetMouseNormalImage(other.m_strNormalImage, load, true);
    SetMouseDownImage(other.m_strDownImage, load, true);
    SetMouseOverImage(other.m_strOverImage, load, true);
    m_strColorNormal = other.m_strColorNormal;
    m_strColorOver = other.m_strColorOver;
    m_strColorDown = other.m_strColorDown;
    m_tooltip = other.m_tooltip;
    m_tooltipSel = other.m_tooltipSel;
    m_bScaleable = other.m_bScaleable;
    m_bHideInitially = other.m_bHideInitially;
    m_arrTypeList = other.m_arrTypeList;
    m_strCurType = other.m_strCurType;
    m_bOnlineMap = other.m_bOnlineMap;
    m_nMarkerId = other.m_nMarkerId;
    m_dLng = other.m_dLng;
    m_dLat = other.m_dLat;
    m_strMarkerView = other.m_strMarkerView;
    m_dMarkerView1 = other.m_dMarkerView1;
    m_dMarkerView2 = other.m_dMarkerView2;
    m_dMarkerView3 = other.m_dMarkerView3;
    m_bColorMode = other.m_bColorMode;
    m_clrHotspot = other.m_clrHotspot;
    m_nAlpha = other.m_nAlpha;
    m_nAnchor = other.m_nAnchor;
    m_strText = other.m_strText;
    m_nTextAlign = other.m_nTextAlign;
    m_bWrap = other.m_bWrap;
    m_bStreetView = other.m_bStreetView;
    m_bMapPageSent = other.m_bMapPageSent;
    LoadHotspotRes();
}

// Leaves out the loaded bitmaps, the names of the generated colour pictures and m_bMapPageSent, so
// two hotspots that differ only in these count as equal.
bool CHotspotCtrl::operator==(const CHotspotCtrl& other) const
{
    return m_rectNormal == other.m_rectNormal && m_strName == other.m_strName &&
           m_strNormalImage == other.m_strNormalImage &&
           m_strDownImage == other.m_strDownImage && m_strOverImage == other.m_strOverImage &&
           m_tooltip == other.m_tooltip && m_tooltipSel == other.m_tooltipSel &&
           m_bScaleable == other.m_bScaleable && m_bHideInitially == other.m_bHideInitially &&
           m_arrTypeList == other.m_arrTypeList && m_strCurType == other.m_strCurType &&
           m_bOnlineMap == other.m_bOnlineMap && m_nMarkerId == other.m_nMarkerId &&
           m_dLng == other.m_dLng && m_dLat == other.m_dLat && m_nAlpha == other.m_nAlpha &&
           m_strText == other.m_strText && m_nAnchor == other.m_nAnchor &&
           m_bColorMode == other.m_bColorMode && m_clrHotspot == other.m_clrHotspot &&
           m_nTextAlign == other.m_nTextAlign && m_bWrap == other.m_bWrap &&
           m_strMarkerView == other.m_strMarkerView && m_dMarkerView1 == other.m_dMarkerView1 &&
           m_dMarkerView2 == other.m_dMarkerView2 && m_dMarkerView3 == other.m_dMarkerView3 &&
           m_bStreetView == other.m_bStreetView;
}

std::unique_ptr<CWidget> CHotspotCtrl::Clone() const
{
    return std::make_unique<CHotspotCtrl>(*this);
}

// Places a copy of this hotspot at `point`. The copy's tooltip is replaced by the global one from
// Config, whatever this hotspot had. Only the normal image decides about the defaults: if it is
// empty, all three state pictures are set from Config. The cast relies on CWidget::Create handing
// back a CHotspotCtrl.
std::unique_ptr<CWidget> CHotspotCtrl::Create(const wxPoint& point)
{
    std::unique_ptr<CWidget> clone = CWidget::Create(point);
    auto& hotspot = static_cast<CHotspotCtrl&>(*clone);
    const Config* config = Singleton<Config>::Get();
    hotspot.m_tooltip = config->m_GlobalTooltip;
    // A hotspot placed without pictures takes the default ones the project was given, as
    // a new radar does; one made with its pictures (a marker on the online map) keeps them.
    if (hotspot.GetMouseNormalImage().empty())
    {
        hotspot.SetMouseNormalImage(config->m_strUserPath[USER_PATH_HOTSPOT_NORMAL], true, true);
        hotspot.SetMouseOverImage(config->m_strUserPath[USER_PATH_HOTSPOT_OVER], true, true);
        hotspot.SetMouseDownImage(config->m_strUserPath[USER_PATH_HOTSPOT_DOWN], true, true);
    }
    else
    {
        // A clone holds the paths only: the placed hotspot shows the pictures it was made
        // with, in the editor and in a tour published before the project is read again.
        hotspot.m_bmpNormal = m_bmpNormal;
        hotspot.m_bmpOver = m_bmpOver;
        hotspot.m_bmpDown = m_bmpDown;
    }
    return clone;
}

void CHotspotCtrl::Initialize(const wxPoint& point)
{
    PlaceAndCount(point, m_nCount, "Hotspot");
}

// Common part of the three image setters. An unchanged path returns at once, even if its bitmap
// was never loaded, so calling a setter again with the same path and `load` set does not load it;
// Create therefore hands the bitmaps over directly. Without `load`, or with no project open, the
// path changes and the bitmap stays as it was.
void CHotspotCtrl::SetStateImage(wxString& current, wxBitmap& bitmap, const wxString& path,
                                 bool load, bool resize)
{
    if (path == current)
        return;
    current = path;
    if (!load || !ProjectContext::Current())
        return;
    bitmap = ProjectContext::Current()->GetBitmap(path);
    // With `resize` false, as in Read, the remembered rectangle is put back after loading. With it
    // true, the present rectangle becomes the remembered one, but only in picture mode and when
    // the bitmap is valid.
    if (!resize)
        SetNormalWidgetRect(m_rectRemembered);
    else if (!m_bColorMode && bitmap.IsOk())
        m_rectRemembered = m_rectNormal;
}

void CHotspotCtrl::SetMouseNormalImage(const wxString& path, bool load, bool resize)
{
    SetStateImage(m_strNormalImage, m_bmpNormal, path, load, resize);
}

void CHotspotCtrl::SetMouseOverImage(const wxString& path, bool load, bool resize)
{
    SetStateImage(m_strOverImage, m_bmpOver, path, load, resize);
}

void CHotspotCtrl::SetMouseDownImage(const wxString& path, bool load, bool resize)
{
    SetStateImage(m_strDownImage, m_bmpDown, path, load, resize);
}

// Drawing.

void CHotspotCtrl::HSDrawText(wxBitmap* target, const wxString& text, const wxColour& colour,
                              const Tooltip& font, const wxImage* templ, const wxImage* mask,
                              eImageType state)
{
    // Composes picture and caption at the size of m_rect. An empty rectangle gives an invalid
    // bitmap, which callers have to test for with IsOk.
    if (!target)
        return;
    const int W = m_rect.width, H = m_rect.height;
    if (W <= 0 || H <= 0)
    {
        *target = wxBitmap();
        return;
    }
    wxBitmap picture;
    // In colour mode the picture is made from the colour and the two shape images, and `state`
    // plays no part; in picture mode it is the other way round.
    if (m_bColorMode)
    {
        picture = ComputeImage(colour, templ, mask);
        if (picture.IsOk())
        {
            ChangeBgColor(picture, g_clrMask, 0);
            ChangeBitmapOpacity(picture, 100, g_clrMask);
        }
    }
    else if (state == IMAGE_NORMAL)
        picture = m_bmpNormal;
    else if (state == IMAGE_DOWN)
        picture = m_bmpDown;
    else if (state == IMAGE_OVER)
        picture = m_bmpOver;
    // A missing picture counts as 0 x 0, so the layout below still works and gives the caption all
    // the room.
    const int iw = picture.IsOk() ? picture.GetWidth() : 0;
    const int ih = picture.IsOk() ? picture.GetHeight() : 0;

    // An empty caption is drawn as picture only; the stored placement stays for the next one.
    const int align = text.empty() ? 4 : m_nTextAlign;
    // The caption is drawn on a layer of its own first, because its size has to be known before
    // picture and text can be placed together.
    wxBitmap layer = NewMaskBitmap(W, H);
    wxCoord cw = 0, ch = 0;
    int blockW, blockH;
    {
        // The inner scope matters: the memory DC has to be destroyed, and so release the bitmap,
        // before MaskedToAlpha reads the layer.
        wxMemoryDC dc(layer);
        dc.SetFont(TooltipFont(font));
        dc.SetTextForeground(font.m_clrText);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.GetTextExtent(text, &cw, &ch);
        blockW = cw;
        blockH = ch;
        if (!m_bWrap)
            dc.DrawText(text, 0, 0);
        else
        {
            // Beside a picture the lines may only use the width it leaves. Above or below one, the
            // line pitch shrinks when a single line does not fit: with H = 40, ch = 16 and ih = 32
            // it is 16 - 8 = 8 pixels, while with H = 100 it stays 16.
            int limit = W, lineHeight = ch;
            if (align == 0 || align == 1)
                limit = W - iw;
            else if (align == 2 || align == 3)
                lineHeight = ch + std::min(H - ch - ih, 0);
            int width = limit, height = 0;
            wxTextWrapperEx wrapper;
            // Passing '\0' turns off wxSplit's escape character, so a backslash in the caption is
            // kept as text.
            const wxArrayString lines = wxSplit(wrapper.Wrap(dc, text, width, height), '\n', '\0');
            for (size_t k = 0; k < lines.size(); ++k)
                dc.DrawText(lines[k], 0, static_cast<int>(k) * lineHeight);
            // Wrapped text counts as wide as its limit; a caption that stays on one line keeps its
            // measured width.
            blockW = lines.size() > 1 ? limit : cw;
            blockH = lineHeight * static_cast<int>(lines.size());
        }
    }
    const wxImage textLayer = MaskedToAlpha(layer);
    const wxImage pic = picture.IsOk() ? picture.ConvertToImage() : wxImage();
    const wxRect whole(0, 0, iw, ih);
    // Left edge of picture and caption centred as a pair, not below 0. With W = 100, cw = 40 and
    // iw = 32 it is 14, so in placement 1 the picture starts at 14 and the text at 46. cw is the
    // unwrapped width, so a long wrapped caption usually starts at 0.
    const int x0 = std::max((W - cw - iw) / 2, 0);
    const int top = std::max((H - blockH - ih) / 2, 0);
    wxImage out = TransparentImage(W, H);
    // Placements: 0 has the text left of the picture, 1 right of it, 2 above it, 3 below it, and 4
    // shows the picture alone. Another value leaves the result fully transparent.
    switch (align)
    {
    case 0:
        PasteBlock(out, textLayer, wxRect(0, 0, W - iw - 2, blockH),
                   wxPoint(x0, std::max((H - blockH) / 2, 0)));
        // The picture is held 2 pixels from the right edge instead of following the text, and the
        // text is cut where the picture begins.
        PasteBlock(out, pic, whole, wxPoint(W - iw - 2, std::max((H - ih) / 2, 0)));
        break;
    case 1:
        PasteBlock(out, textLayer, wxRect(0, 0, W - iw, blockH),
                   wxPoint(x0 + iw, std::max((H - blockH) / 2, 0)));
        PasteBlock(out, pic, whole, wxPoint(x0, std::max((H - ih) / 2, 0)));
        break;
    case 2:
    {
        // Text too tall for the hotspot is cut so that the picture still fits, with 4 rows to
        // spare because DrawBmp drops the last 4. With H = 60 and ih = 32 the text gets 24 rows
        // and the picture fills rows 24 to 55, the last ones kept.
        const int shownH = blockH >= H ? H - ih - 4 : blockH;
        PasteBlock(out, textLayer, wxRect(0, 0, blockW, shownH),
                   wxPoint(std::max((W - blockW) / 2, 0), top));
        PasteBlock(out, pic, whole, wxPoint(std::max((W - iw) / 2, 0), top + shownH));
        break;
    }
    case 3:
        PasteBlock(out, textLayer, wxRect(0, 0, blockW, H - ih),
                   wxPoint(std::max((W - blockW) / 2, 2), top + ih));
        PasteBlock(out, pic, whole, wxPoint(std::max((W - iw) / 2, 0), top));
        break;
    case 4:
        // Not held at 0 like the others: a picture 60 wide in a hotspot 40 wide gets the offset
        // -11, which keeps it centred.
        PasteBlock(out, pic, whole, wxPoint((W - iw) / 2 - 1, (H - ih) / 2 - 1));
        break;
    default:
        break;
    }
    *target = wxBitmap(out);
}

// Adds a transparent margin to the result of HSDrawText. The unnamed flag is ignored, as
// HSDrawText reads m_bColorMode itself.
void CHotspotCtrl::DrawBmp(wxBitmap* target, const wxString& text, const wxColour& colour,
                           const Tooltip& font, const wxImage* templ, const wxImage* mask,
                           const bool&, eImageType state)
{
    if (!target)
        return;
    // Callers pass pointers to the member shape images, so loading them here, before `templ` and
    // `mask` are used, still reaches this drawing.
    if (!m_imgHotspotNormal0.IsOk())
        LoadHotspotRes();
    const int W = m_rect.width, H = m_rect.height;
    wxBitmap working;
    HSDrawText(&working, text, colour, font, templ, mask, state);
    if (!working.IsOk())
    {
        *target = wxBitmap();
        return;
    }
    wxImage out = TransparentImage(W, H);
    // Shifts the picture by 2 pixels and drops its last 4 columns and rows: with a size of 40,
    // columns 0 to 35 land on 2 to 37 and the outer 2 on each side stay clear.
    PasteBlock(out, working.ConvertToImage(), wxRect(0, 0, W - 4, H - 4), wxPoint(2, 2));
    *target = wxBitmap(out);
}

void CHotspotCtrl::DrawBmpForHtml5(wxBitmap& bitmap, eImageType state)
{
    DrawBmp(&bitmap, m_strText, m_clrHotspot, m_tooltipSel, &m_imgHotspotNormal0,
            &m_imgHotspotNormal1, m_bColorMode, state);
}

void CHotspotCtrl::Draw(wxDC& dc)
{
    dc.SetClippingRegion(m_rect);
    wxBitmap bitmap;
    DrawBmp(&bitmap, m_strText, m_clrHotspot, m_tooltipSel, &m_imgHotspotNormal0,
            &m_imgHotspotNormal1, m_bColorMode, IMAGE_NORMAL);
    if (bitmap.IsOk())
    {
        // m_nAlpha is a percentage, and at 100 the bitmap is drawn as composed.
        if (m_nAlpha != 100)
            ChangeBitmapOpacityNew(bitmap, m_nAlpha);
        dc.DrawBitmap(bitmap, m_rect.x, m_rect.y, true);
    }
    dc.DestroyClippingRegion();
}

void CHotspotCtrl::DrawHintBmp(wxBitmap* bitmap, const wxString& text,
                               const wxColour& background, const Tooltip& hint)
{
    if (bitmap)
        DrawHintPicture(*bitmap, text, background, hint);
}

// Draws one picture of the hotspot and saves it to `path`: kind 0 is the normal state, 1 over, 2
// pressed and 3 the hint. The states take their caption font from m_tooltipSel, while the hint
// uses m_tooltip. An unknown kind gives false without a file.
bool CHotspotCtrl::SaveToBmp(const wxString& path, const wxString& text, int kind)
{
    wxBitmap bitmap;
    switch (kind)
    {
    case 0:
        DrawBmp(&bitmap, text, m_clrHotspot, m_tooltipSel, &m_imgHotspotNormal0,
                &m_imgHotspotNormal1, m_bColorMode, IMAGE_NORMAL);
        break;
    case 1:
        DrawBmp(&bitmap, text, OVER_COLOUR, m_tooltipSel, &m_imgHotspotOver0, &m_imgHotspotOver1,
                m_bColorMode, IMAGE_OVER);
        break;
    case 2:
        DrawBmp(&bitmap, text, DOWN_COLOUR, m_tooltipSel, &m_imgHotspotDown0, &m_imgHotspotDown1,
                m_bColorMode, IMAGE_DOWN);
        break;
    case 3:
    {
        int w = 0, h = 0;
        CalTextSize(text, m_tooltip, w, h);
        // A hint without any extent has no picture; false tells the caller that nothing was
        // written.
        if (w <= 0 || h <= 0)
            return false;
        bitmap.Create(w, h);
        DrawHintBmp(&bitmap, text, m_tooltip.m_clrBackground, m_tooltip);
        break;
    }
    default:
        return false;
    }
    return SaveMarkerPicture(bitmap, m_nAlpha, path);
}

// Renders the three state pictures of a coloured hotspot into the project's DImage folder. In
// picture mode the images already exist as files, so there is nothing to make.
void CHotspotCtrl::MakeColorImage()
{
    if (!m_bColorMode)
        return;
    NameColourPictures(m_strName, "hotspot", m_strColorNormal, m_strColorOver, m_strColorDown);
    wxLogMessage("CHotspotCtrl::Draw : ------ \nnormal image %s\nover image %s\ndown image %s\n",
                 m_strColorNormal, m_strColorOver, m_strColorDown);
    const wxString project = ProjectFolder();
    if (project.empty() || !EnsurePublishFolder(project + "DImage/"))
        return;
    // The names carry their folder relative to the project, so they are simply appended to the
    // project path.
    SaveToBmp(project + m_strColorNormal, m_strText, 0);
    SaveToBmp(project + m_strColorOver, m_strText, 1);
    SaveToBmp(project + m_strColorDown, m_strText, 2);
    wxLogMessage("CHotspotCtrl::Draw : ------ capture pic \nnormal image %s\nover image "
                 "%s\ndown image %s\n",
                 project + m_strColorNormal, project + m_strColorOver, project + m_strColorDown);
}

// Renders three state pictures and a hint for each language, with that language's own caption and
// hint text. Nothing is made without a project folder or when PrepareLanguagePictures reports
// false.
void CHotspotCtrl::MakeMultiBmp()
{
    const wxString project = ProjectFolder();
    if (project.empty() || !PrepareLanguagePictures())
        return;
    wxLogDebug("hotspot %s\n", wxString('-', 81));
    // Stops at the shorter of the two counts, so a language list with fewer entries than
    // NUM_LANGUAGES is not read past its end.
    for (size_t i = 0; i < std::min<size_t>(NUM_LANGUAGES, m_vecLanguage.size()); ++i)
    {
        const STMultiLanguageItem item = LanguageShown(i);
        // The steps point into `item`, which therefore has to be a local that outlives the inner
        // loop.
        const std::pair<const wxString*, int> steps[] = {
            {&item.m_strNormalImg, 0}, {&item.m_strOverImg, 1}, {&item.m_strPressImg, 2}};
        for (const auto& step : steps)
        {
            SaveToBmp(project + *step.first, item.m_strText, step.second);
            wxLogDebug("%s", *step.first);
        }
        SaveToBmp(project + item.m_strHintImg, item.m_strHint, 3);
        wxLogDebug("%s", item.m_strHintImg);
    }
}

void CHotspotCtrl::Optimize(wxArrayString& files)
{
    AddMarkerFiles(files, *this, m_strNormalImage, m_strOverImage, m_strDownImage);
}

// Project element.

bool CHotspotCtrl::Write(wxXmlNode* parent)
{
    if (!parent)
        return false;
    wxXmlNode* node = NewMarkerElement("Hotspot", *this, m_bOnlineMap, m_dLng, m_dLat,
                                       m_strNormalImage, m_strDownImage, m_strOverImage);
    node->AddChild(wxCreateNode("IsZoom", m_bScaleable));
    node->AddChild(wxCreateNode("IsHideInitially", m_bHideInitially));
    node->AddChild(BuildTooltipFont(m_tooltipSel));
    node->AddChild(wxCreateNode("Text", m_strText));
    // Stored the other way round: "IsImage" is true when colour mode is off, and Read turns it
    // back.
    node->AddChild(wxCreateNode("IsImage", !m_bColorMode));
    node->AddChild(wxCreateNode("Color", m_clrHotspot, true));
    node->AddChild(wxCreateNode("isUsingStreetView", m_bStreetView));
    // BuildBehavior may give back null, in which case no element is added.
    if (wxXmlNode* actions = BuildBehavior())
        node->AddChild(actions);
    node->AddChild(wxCreateNode("alpha", m_nAlpha));
    node->AddChild(wxCreateNode("textAlign", m_nTextAlign));
    node->AddChild(wxCreateNode("IsWrap", m_bWrap));
    node->AddChild(wxCreateNode("hsType", m_strHsType));
    node->AddChild(wxCreateNode("IsTransferHint", m_bTransferHint));
    node->AddChild(wxCreateNode("TransferTarget", m_strTransferTarget));
    node->AddChild(BuildMultiLanguage());
    parent->AddChild(node);
    return true;
}

bool CHotspotCtrl::Read(const wxXmlNode* node)
{
    const auto property = [this](wxXmlNode* child, const wxString& name) {
        if (name == L"NormalImage" || name == L"MouseDownImage" || name == L"MouseOverImage")
        {
            const wxString path = child->GetNodeContent();
            // An empty path is skipped, so the picture set before stays in place.
            if (path.empty())
                return;
            // The pictures are loaded with `resize` false, which makes SetStateImage restore
            // m_rectRemembered after each one. That is the rectangle handed to ReadMarkerElement
            // below.
            if (name == L"NormalImage")
                SetMouseNormalImage(path, true, false);
            else if (name == L"MouseDownImage")
                SetMouseDownImage(path, true, false);
            else
                SetMouseOverImage(path, true, false);
        }
        else if (name == L"Tooltip")
            ReadTooltip(child, m_tooltip);
        else if (name == L"IsZoom")
            wxParseNode(child, m_bScaleable, true);
        else if (name == L"IsHideInitially")
            wxParseNode(child, m_bHideInitially, true);
        else if (name == L"HintFont")
            ReadTooltipFont(child, m_tooltipSel);
        else if (name == L"Text")
            m_strText = child->GetNodeContent();
        else if (name == L"IsImage")
        {
            bool image = true;
            wxParseNode(child, image, true);
            m_bColorMode = !image;
        }
        else if (name == L"Color")
            wxParseNode(child, m_clrHotspot, *wxWHITE);
        else if (name == L"isUsingStreetView")
            wxParseNode(child, m_bStreetView, true);
        else if (name == L"ActionType")
            ReadBehavior(child);
        else if (name == L"alpha")
            m_nAlpha = ReadInt(child);
        else if (name == L"textAlign")
            m_nTextAlign = ReadInt(child);
        else if (name == L"IsWrap")
            wxParseNode(child, m_bWrap, true);
        else if (name == L"hsType")
            m_strHsType = child->GetNodeContent();
        else if (name == L"IsTransferHint")
            wxParseNode(child, m_bTransferHint, true);
        else if (name == L"TransferTarget")
            m_strTransferTarget = child->GetNodeContent();
        else if (name == const_strMultiLng_Dir)
            ReadMultiLanguage(child);
    };
    return ReadMarkerElement(*this, node, m_bOnlineMap, m_dLng, m_dLat, property,
                             &m_rectRemembered);
}

// Player node.

wxString CHotspotCtrl::MapBounds() const
{
    // Coordinates on the online map keep six decimals: "%g" would move a marker by tens
    // of metres.
    const wxString x = m_bOnlineMap ? FormatCDouble(m_dLng) : FormatCDoubleShort(m_rectNormal.x);
    // On the online map the first two values are longitude and latitude, in that order; elsewhere
    // they are the position in pixels. A hotspot at 120, 80 of size 40 x 40 with no marker view
    // gives "120,80,40,40,,0,0,0": the empty field keeps its comma, so the last three values stay
    // in their places.
    const wxString y = m_bOnlineMap ? FormatCDouble(m_dLat) : FormatCDoubleShort(m_rectNormal.y);
    wxString text;
    text << x << "," << y << "," << FormatCDoubleShort(m_rectNormal.width) << ","
         << FormatCDoubleShort(m_rectNormal.height) << "," << m_strMarkerView;
    for (double value : {m_dMarkerView1, m_dMarkerView2, m_dMarkerView3})
        text << "," << FormatCDoubleShort(value);
    return text;
}

// Builds the player's node for this hotspot and writes its picture files to ownerFolder. The node
// joins the parent only at the end, so a step that throws does not leave a half-filled one in the
// tour.
bool CHotspotCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                          wxString ownerFolder, const wxString& passOn, const wxString& ownerTag,
                          const wxSize& ownerSize, SceneType sceneType)
{
    CPublishProgressDialog slice(progress, 0, 100);
    slice.Update(10, true, wxString());
    std::unique_ptr<wxXmlNode> node(new wxXmlNode(wxXML_ELEMENT_NODE, "Hotspot"));
    node->AddChild(wxCreateNode("className", wxString("QMHotspot")));
    slice.Update(20, true, wxString());
    node->AddChild(wxCreateNode("name", m_strName));
    node->AddChild(wxCreateNode("alpha", m_nAlpha));
    node->AddChild(wxCreateNode("zOrder", GetPriority()));
    // On a map or another owner the position is written as it is. In a scene CalBound converts it
    // to pan and tilt, unless it reports a flat scene, where the plain rectangle applies.
    if (!ownerTag.Contains("Scene"))
    {
        node->AddChild(wxCreateNode("bounds", MapBounds()));
    }
    else
    {
        int w = m_rectNormal.width, h = m_rectNormal.height;
        double pan = 0, tilt = 0;
        bool flat = false;
        CalBound(ownerTag, ownerSize, sceneType, m_rectNormal.x, m_rectNormal.y, w, h, pan,
                 tilt, flat);
        if (flat)
            node->AddChild(wxCreateNode("bounds", m_rectNormal, true));
        else
            node->AddChild(wxCreateNode("bounds", pan, tilt, static_cast<double>(w),
                                        static_cast<double>(h)));
    }
    slice.Update(30, true, wxString());
    // The caption is already part of the state pictures, so the text keys go out empty, and the
    // type is "Default" whatever m_strHsType holds.
    node->AddChild(wxCreateNode("textImg", wxString()));
    node->AddChild(wxCreateNode("textAlign", wxString()));
    node->AddChild(wxCreateNode("hsType", wxString("Default")));
    slice.Update(70, true, wxString());
    node->AddChild(wxCreateNode("isInitShow", !m_bHideInitially));
    if (m_bTransferHint)
    {
        node->AddChild(wxCreateNode("hintTarget", m_strTransferTarget));
        slice.Update(90, true, wxString());
    }
    ExportBehaviors(*this, node.get(), &slice, ownerFolder, passOn, ownerTag, ownerSize,
                    sceneType);
    node->AddChild(wxCreateNode("overAction", wxString()));
    node->AddChild(wxCreateNode("scaleable", m_bScaleable));
    // The folder has to be there before the state pictures and the hint are put into it.
    EnsurePublishFolder(ownerFolder);
    ExportStatePictures(node.get(), ownerFolder);
    ExportHint(node.get(), ownerFolder, ownerTag);
    const ProjectContext* project = ProjectContext::Current();
    if (project && project->HasPublishSettings() && project->IsMultiLanguage())
        node->AddChild(ExtractZipFiles(ownerFolder));
    parent->AddChild(node.release());
    return true;
}

// Draws each state into the main window folder, has the project copy it to ownerFolder and adds
// its key to the node. File names come from the hotspot's name alone, as in "Door_Normal.png", so
// hotspots that share a folder need different names. With no main window folder nothing is drawn,
// yet the keys are still added.
void CHotspotCtrl::ExportStatePictures(wxXmlNode* node, const wxString& ownerFolder)
{
    const ProjectContext* context = ProjectContext::Current();
    const wxString render = context ? context->GetMainWindowFolder() : wxString();
    const wxString name = MakeSafeFileName(m_strName);
    const wxString folderName = LastFolderName(ownerFolder);
    const struct
    {
        const wxString* path;
        const char* suffix;
        const char* key;
        int kind;
        eImageType state;
    } states[] = {{&m_strNormalImage, "_Normal.png", "normalImg", 0, IMAGE_NORMAL},
                  {&m_strDownImage, "_Press.png", "pressImg", 2, IMAGE_DOWN},
                  {&m_strOverImage, "_Over.png", "overImg", 1, IMAGE_OVER}};
    for (const auto& state : states)
    {
        const wxString file = name + state.suffix;
        if (!render.empty())
        {
            const wxString made = render + file;
            const bool normal = state.state == IMAGE_NORMAL;
            // A state without an image file, or any state in colour mode, goes through SaveToBmp,
            // which also passes on m_nAlpha.
            if (state.path->empty() || m_bColorMode)
                SaveToBmp(made, m_strText, state.kind);
            else
            {
                // Image files are published as the canvas shows them, at full opacity.
                wxBitmap bitmap;
                DrawBmp(&bitmap, m_strText, m_clrHotspot, m_tooltipSel, &m_imgHotspotNormal0,
                        &m_imgHotspotNormal1, m_bColorMode, state.state);
                if (bitmap.IsOk())
                    bitmap.SaveFile(made, wxBITMAP_TYPE_PNG);
                if (normal)
                    wxLogMessage("%s", made);
            }
            if (normal)
                wxLogMessage("%s -> %s", made, ownerFolder + file);
            // Maps the drawn file to its place in the tour, one entry per call.
            wxHashMapString copies;
            copies[made] = ownerFolder + file;
            if (ProjectContext* project = ProjectContext::Current())
                project->ExtractZipFiles(copies);
        }
        node->AddChild(wxCreateNode(state.key, folderName + "/" + file));
    }
}

// Adds the hint to the node, with the drawing passed as a callback so that a picture is made only
// if AddOwnerHint asks for it. The owner's base name is its tag up to the marker word:
// "LobbyScene" gives "Lobby" and "FloorMap" gives "Floor", while a tag with neither word is used
// whole. Owners that are not scenes share the map folder.
void CHotspotCtrl::ExportHint(wxXmlNode* node, const wxString& ownerFolder,
                              const wxString& ownerTag)
{
    const bool scene = ownerTag.Contains("Scene");
    const wxString hintFolder = scene ? "Scene/Hotspot/" : "Map/Hotspot/";
    wxString baseName = ownerTag;
    if (scene)
        baseName = ownerTag.substr(0, ownerTag.find("Scene"));
    else if (ownerTag.Contains("Map"))
        baseName = ownerTag.substr(0, ownerTag.find("Map"));
    // A generated hint goes straight into the tour, so nothing in the project folder is
    // ever made or deleted for it.
    AddOwnerHint(node, m_tooltip, hintFolder + MakeSafeFileName(m_strName) + "_hint.png",
                 ownerFolder, baseName,
                 [this](const wxString& path) { return SaveToBmp(path, m_tooltip.m_strHint, 3); });
}
