/*
 * Paints a bitmap in the middle of a control through a buffered paint DC. Each paint asks
 * GetPictureRect for the target rectangle and draws either the bitmap itself or a reduced copy
 * kept between paints. SetBitmap drops that copy, a new target size replaces it, and resizing the
 * window only asks for a repaint.
 */
#include "wxWidgetsEx/wxStaticPicture.h"

#include <wx/dcbuffer.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxStaticPicture, wxControl);

wxStaticPicture::wxStaticPicture(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                                 const wxPoint& pos, const wxSize& size, long style,
                                 const wxString& name)
{
    Create(parent, id, bitmap, pos, size, style, name);
}

bool wxStaticPicture::Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                             const wxPoint& pos, const wxSize& size, long style,
                             const wxString& name)
{
    // wxAutoBufferedPaintDC needs this style, and Draw fills the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, pos, size, style, wxDefaultValidator, name))
        return false;
    // Stored before SetInitialSize, which falls back on the best size where size leaves a
    // dimension open.
    m_bitmap = bitmap;
    Bind(wxEVT_PAINT, &wxStaticPicture::OnPaint, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Refresh();
        event.Skip();
    });
    SetInitialSize(size);
    return true;
}

void wxStaticPicture::SetBitmap(const wxBitmap& bitmap)
{
    m_bitmap = bitmap;
    m_bmpScaled = wxNullBitmap;
    Refresh();
}

wxRect wxStaticPicture::GetPictureRect() const
{
    if (!m_bitmap.IsOk())
        return wxRect();
    const wxSize client = GetClientSize();
    const wxSize bmp = m_bitmap.GetSize();
    double scale = 1.0;
    if (bmp.x > client.x || bmp.y > client.y)
        scale = std::min(double(client.x) / bmp.x, double(client.y) / bmp.y);
    // A 400x200 bitmap in a 100x100 client gives scale 0.25 and 100x50 at (0, 25). The floor of 1
    // keeps a very thin picture or a client of size zero from giving Scale an empty size.
    const wxSize shown(std::max(1, int(bmp.x * scale)), std::max(1, int(bmp.y * scale)));
    return wxRect(wxPoint((client.x - shown.x) / 2, (client.y - shown.y) / 2), shown);
}

wxSize wxStaticPicture::DoGetBestSize() const
{
    return m_bitmap.IsOk() ? m_bitmap.GetSize() : wxSize(16, 16);
}

void wxStaticPicture::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    Draw(dc);
}

void wxStaticPicture::Draw(wxDC& dc)
{
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    const wxRect rect = GetPictureRect();
    if (rect.IsEmpty())
        return;
    if (rect.GetSize() == m_bitmap.GetSize())
    {
        dc.DrawBitmap(m_bitmap, rect.GetPosition(), true);
        return;
    }
    if (!m_bmpScaled.IsOk() || m_sizeScaled != rect.GetSize())
    {
        m_bmpScaled = wxBitmap(
            m_bitmap.ConvertToImage().Scale(rect.width, rect.height, wxIMAGE_QUALITY_HIGH));
        m_sizeScaled = rect.GetSize();
    }
    dc.DrawBitmap(m_bmpScaled, rect.GetPosition(), true);
}
