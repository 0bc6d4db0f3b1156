#pragma once

#include "model/Types.h"

#include <wx/image.h>
#include <wx/window.h>

#include <array>

// The panorama window of immersive scene editing. This form keeps the panorama's
// picture, projection, limits and view direction and shows the picture flat; the
// navigable OpenGL rendering replaces its painting.
class panoInteractiveCanvas : public wxWindow
{
public:
    panoInteractiveCanvas(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                          bool, bool, bool, bool);

    bool createPanorama(const wxImage* image, SceneType type, bool, double, wxPoint);
    SceneType GetCurPanoType() const { return m_nType; }
    const wxImage& GetPanoramaImage() const { return m_image; }
    void SetBoundsLimit(double panInit, double panMin, double panMax, double tiltInit,
                        double tiltMin, double tiltMax, double fovInit, double fovMin,
                        double fovMax);
    const std::array<double, 9>& GetBoundsLimit() const { return m_limits; }
    using wxWindow::SetPosition;
    void SetPosition(double pan, double tilt, double fov);
    double GetPan() const { return m_dPan; }
    double GetTilt() const { return m_dTilt; }
    double GetFov() const { return m_dFov; }
    // A still image shown fitted into the window (true) or at its own size.
    void SetShowInBestFit(bool bestFit);
    double GetScale() const { return m_dScale; }

private:
    void OnPaint(wxPaintEvent& event);

    wxImage m_image;
    SceneType m_nType;
    std::array<double, 9> m_limits;
    double m_dPan, m_dTilt, m_dFov;
    double m_dScale;
};
