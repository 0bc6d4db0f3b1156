#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>

// Shows a bitmap centred, reduced to fit with its proportions kept; never enlarged.
class wxStaticPicture : public wxControl
{
public:
    wxStaticPicture() = default;
    wxStaticPicture(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = 0, const wxString& name = wxT("StaticPicture"));

    bool Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos,
                const wxSize& size, long style, const wxString& name);

    void SetBitmap(const wxBitmap& bitmap);
    const wxBitmap& GetBitmap() const { return m_bitmap; }
    // Where the bitmap is drawn in the current client area (empty without a bitmap).
    wxRect GetPictureRect() const;
    // Paints the client area onto any device context.
    void Draw(wxDC& dc);

    bool AcceptsFocus() const override { return false; }

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_bitmap;
    wxBitmap m_bmpScaled; // cache of the reduced picture
    wxSize m_sizeScaled;

    wxDECLARE_DYNAMIC_CLASS(wxStaticPicture);
};
