#pragma once

#include <wx/cursor.h>
#include <wx/event.h>
#include <wx/window.h>

class wxBitmap;
class wxImage;

// Reports the shared crop origin after each drag step of a JPEG preview.
class zqMoveJpegEvent : public wxCommandEvent
{
public:
    zqMoveJpegEvent(wxEventType type = wxEVT_NULL, int id = 0, const wxPoint& pt = wxPoint());

    wxEvent* Clone() const override { return new zqMoveJpegEvent(*this); }
    const wxPoint& GetPoint() const { return m_point; }

private:
    wxPoint m_point;
};

wxDECLARE_EVENT(zqEVT_MOVEJPEGCOMPRESSED, zqMoveJpegEvent);

// One preview of the JPEG compression settings: shows a crop of a panorama and lets the
// user drag it with a hand cursor. The crop origin is shared by every preview, so
// dragging one moves the crop of all; the owner cuts the new crop on each event.
class zqJpegCQCtrl : public wxWindow
{
public:
    static constexpr int CropSize = 180;

    zqJpegCQCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0);
    ~zqJpegCQCtrl() override;

    bool ChangePanoImage(wxImage image);
    // Encodes `image` with the JPEG handler at `quality` (0..100), shows the decoded
    // result and remembers the encoded size, which is drawn over the picture.
    bool ShowJpegCompressed(const wxImage& image, int quality);
    size_t GetCompressedSize() const { return m_nCompressedSize; }

    void SetPanoImageSize(wxSize size);
    void SentMouseOffsetMessage();

    // The JPEG encoding of `image` at `quality`, decoded into `result`; the encoded byte
    // count, 0 when encoding or decoding fails.
    static size_t CompressJpeg(const wxImage& image, int quality, wxImage& result);

    static wxPoint sm_ViewerPt;
    static int sm_nDcOriginX;
    static int sm_nDcOriginY;

private:
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnMouseLeftDown(wxMouseEvent& event);
    void OnMouseLeftUp(wxMouseEvent& event);
    bool HasPicture() const;

    int m_nImageWidth = 0;
    int m_nImageHeight = 0;
    wxCursor m_cursorNormal;
    wxCursor m_cursorDrag;
    wxBitmap* m_pBitmap = nullptr;
    int m_nLastX = 0;
    int m_nLastY = 0;
    bool m_bDragging = false;
    size_t m_nCompressedSize = 0;

    wxDECLARE_EVENT_TABLE();
};
