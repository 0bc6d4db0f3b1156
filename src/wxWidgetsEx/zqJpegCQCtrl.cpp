/*
 * Shows a crop of a panorama and lets the user pull that crop about with the mouse. Pictures enter
 * through ChangePanoImage, directly or by way of ShowJpegCompressed, which first runs them through
 * CompressJpeg for the decoded look and the encoded size. SetPanoImageSize must come before
 * dragging, because the drag limits are taken from it. A drag step moves the static crop origin
 * and sends an event, but leaves the bitmap alone until a newly cut one is handed in.
 */
#include "wxWidgetsEx/zqJpegCQCtrl.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include "wxWidgetsEx/xpm/CursorHandDrag.xpm"
#include "wxWidgetsEx/xpm/CursorHandNormal.xpm"

wxDEFINE_EVENT(zqEVT_MOVEJPEGCOMPRESSED, zqMoveJpegEvent);

zqMoveJpegEvent::zqMoveJpegEvent(wxEventType type, int id, const wxPoint& pt)
    : wxCommandEvent(type, id), m_point(pt)
{
}

wxPoint zqJpegCQCtrl::sm_ViewerPt(0, 0);
int zqJpegCQCtrl::sm_nDcOriginX = 0;
int zqJpegCQCtrl::sm_nDcOriginY = 0;

wxBEGIN_EVENT_TABLE(zqJpegCQCtrl, wxWindow)
    EVT_SIZE(zqJpegCQCtrl::OnSize)
    EVT_PAINT(zqJpegCQCtrl::OnPaint)
    EVT_ERASE_BACKGROUND(zqJpegCQCtrl::OnEraseBackground)
    EVT_MOTION(zqJpegCQCtrl::OnMouseMove)
    EVT_LEFT_DOWN(zqJpegCQCtrl::OnMouseLeftDown)
    EVT_LEFT_UP(zqJpegCQCtrl::OnMouseLeftUp)
wxEND_EVENT_TABLE()

namespace
{
wxCursor HandCursor(const char* const* xpm)
{
    wxImage image(xpm);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, 16);
    image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, 16);
    return wxCursor(image);
}

// Start of the crop on one axis: centred when the picture is wider than a crop.
int CentredOrigin(int extent)
{
    // An extent of 1000 gives (1000 - 180) / 2 = 410. At 181 or less the result is 0, so a small
    // picture never gets a negative origin.
    return extent > zqJpegCQCtrl::CropSize + 1 ? (extent - zqJpegCQCtrl::CropSize) / 2 : 0;
}
} // namespace

zqJpegCQCtrl::zqJpegCQCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style, "panel")
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
        wxInitAllImageHandlers();
    m_cursorNormal = HandCursor(CursorHandNormal_xpm);
    m_cursorDrag = HandCursor(CursorHandDrag_xpm);
    SetCursor(m_cursorNormal);
    // wxAutoBufferedPaintDC in OnPaint requires this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
}

zqJpegCQCtrl::~zqJpegCQCtrl()
{
    delete m_pBitmap;
}

bool zqJpegCQCtrl::HasPicture() const
{
    return m_pBitmap && m_pBitmap->IsOk();
}

bool zqJpegCQCtrl::ChangePanoImage(wxImage image)
{
    if (!image.IsOk())
        return false;
    // The old bitmap goes only after the check above, so an invalid picture leaves the current one
    // on screen.
    delete m_pBitmap;
    m_pBitmap = new wxBitmap(image, wxBITMAP_SCREEN_DEPTH);
    m_nCompressedSize = 0;
    Refresh();
    return true;
}

size_t zqJpegCQCtrl::CompressJpeg(const wxImage& image, int quality, wxImage& result)
{
    if (!image.IsOk())
        return 0;
    wxImage source = image;
    source.SetOption(wxIMAGE_OPTION_QUALITY, std::clamp(quality, 0, 100));
    wxMemoryOutputStream encoded;
    if (!source.SaveFile(encoded, wxBITMAP_TYPE_JPEG))
        return 0;
    const size_t bytes = encoded.GetSize();
    wxMemoryInputStream decoded(encoded);
    if (!result.LoadFile(decoded, wxBITMAP_TYPE_JPEG))
        return 0;
    return bytes;
}

bool zqJpegCQCtrl::ShowJpegCompressed(const wxImage& image, int quality)
{
    wxImage compressed;
    const size_t bytes = CompressJpeg(image, quality, compressed);
    if (bytes == 0 || !ChangePanoImage(compressed))
        return false;
    // Has to follow ChangePanoImage, which sets the size back to 0.
    m_nCompressedSize = bytes;
    return true;
}

void zqJpegCQCtrl::SetPanoImageSize(wxSize size)
{
    m_nImageWidth = size.x;
    m_nImageHeight = size.y;
    // This moves the crop of all previews, while the width and height are kept in this one alone;
    // a preview without its own size cannot be dragged.
    sm_ViewerPt = wxPoint(CentredOrigin(size.x), CentredOrigin(size.y));
}

void zqJpegCQCtrl::SentMouseOffsetMessage()
{
    zqMoveJpegEvent event(zqEVT_MOVEJPEGCOMPRESSED, GetId(), sm_ViewerPt);
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

void zqJpegCQCtrl::OnSize(wxSizeEvent& event)
{
    event.Skip();
}

void zqJpegCQCtrl::OnEraseBackground(wxEraseEvent& event)
{
    event.Skip();
}

void zqJpegCQCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    PrepareDC(dc);
    dc.SetBackground(wxBrush(wxColour(218, 218, 218)));
    dc.Clear();
    if (!HasPicture())
        return;
    wxMemoryDC source(*m_pBitmap);
    const wxSize client = GetClientSize();
    // Copies from the bitmap's own corner: sm_ViewerPt plays no part here, so the bitmap must
    // already be the cut crop.
    dc.Blit(sm_nDcOriginX, sm_nDcOriginY, client.x, client.y, &source, 0, 0, wxCOPY, false);
    if (m_nCompressedSize > 0)
    {
        const wxString label = wxString::Format(_("%.1f KB"), m_nCompressedSize / 1024.0);
        dc.SetTextForeground(*wxWHITE);
        dc.SetTextBackground(wxColour(0, 0, 0));
        dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
        dc.DrawText(label, 2, client.y - dc.GetCharHeight() - 2);
    }
}

void zqJpegCQCtrl::OnMouseLeftDown(wxMouseEvent& event)
{
    if (!HasPicture())
        return;
    SetCursor(m_cursorDrag);
    CaptureMouse();
    m_nLastX = event.GetX();
    m_nLastY = event.GetY();
    m_bDragging = true;
}

void zqJpegCQCtrl::OnMouseMove(wxMouseEvent& event)
{
    if (!m_bDragging || !HasPicture())
        return;
    // Moving the hand right or down moves the crop left or up, so the picture follows.
    const int x = sm_ViewerPt.x + m_nLastX - event.GetX();
    // A step that would leave the picture is dropped whole, not shortened: at x = 5 a pull of 10
    // to the right gives -5, and the origin stays 5. The last position still advances, so the next
    // step counts from the current mouse place.
    if (x >= 0 && x <= m_nImageWidth - CropSize)
    {
        sm_ViewerPt.x = x;
        Refresh();
    }
    m_nLastX = event.GetX();
    const int y = sm_ViewerPt.y + m_nLastY - event.GetY();
    if (y >= 0 && y <= m_nImageHeight - CropSize)
    {
        sm_ViewerPt.y = y;
        Refresh();
    }
    m_nLastY = event.GetY();
    SentMouseOffsetMessage();
}

void zqJpegCQCtrl::OnMouseLeftUp(wxMouseEvent& event)
{
    if (!m_pBitmap)
        return;
    if (m_pBitmap->IsOk())
    {
        SetCursor(m_cursorNormal);
        // A release can arrive without a press seen here, and ReleaseMouse needs the capture to be
        // held.
        if (HasCapture())
            ReleaseMouse();
        m_bDragging = false;
    }
    event.Skip();
}
