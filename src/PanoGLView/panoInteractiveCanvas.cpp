#include "PanoGLView/panoInteractiveCanvas.h"

#include <wx/dcbuffer.h>

#include <algorithm>

panoInteractiveCanvas::panoInteractiveCanvas(wxWindow* parent, int id, const wxPoint& pos,
                                             const wxSize& size, bool, bool, bool, bool)
    : wxWindow(parent, id, pos, size, wxBORDER_NONE),
      m_nType(SCENE_SPHERICAL),
      m_limits{},
      m_dPan(0.0),
      m_dTilt(0.0),
      m_dFov(0.0),
      m_dScale(1.0)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &panoInteractiveCanvas::OnPaint, this);
}

bool panoInteractiveCanvas::createPanorama(const wxImage* image, SceneType type, bool, double,
                                           wxPoint)
{
    if (!image || !image->IsOk())
        return false;
    m_image = *image;
    m_nType = type;
    m_dScale = 1.0;
    Refresh();
    return true;
}

void panoInteractiveCanvas::SetBoundsLimit(double panInit, double panMin, double panMax,
                                           double tiltInit, double tiltMin, double tiltMax,
                                           double fovInit, double fovMin, double fovMax)
{
    m_limits = {panInit, panMin, panMax, tiltInit, tiltMin, tiltMax, fovInit, fovMin, fovMax};
}

void panoInteractiveCanvas::SetPosition(double pan, double tilt, double fov)
{
    m_dPan = pan;
    m_dTilt = tilt;
    m_dFov = fov;
    Refresh();
}

void panoInteractiveCanvas::SetShowInBestFit(bool bestFit)
{
    if (m_nType != SCENE_STILL_IMAGE || !m_image.IsOk())
        return;
    const wxSize client = GetClientSize();
    m_dScale = bestFit ? std::min(static_cast<double>(client.x) / m_image.GetWidth(),
                                  static_cast<double>(client.y) / m_image.GetHeight())
                       : 1.0;
    Refresh();
}

void panoInteractiveCanvas::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    const int width = static_cast<int>(m_image.IsOk() ? m_image.GetWidth() * m_dScale : 0);
    const int height = static_cast<int>(m_image.IsOk() ? m_image.GetHeight() * m_dScale : 0);
    if (width > 0 && height > 0)
        dc.DrawBitmap(wxBitmap(m_image.Scale(width, height)), 0, 0);
}
