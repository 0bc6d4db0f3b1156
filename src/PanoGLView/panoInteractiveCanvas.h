#pragma once

#include "PanoGLView/panoCanvas.h"

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/timer.h>

#include <array>

// The view picker: a panorama canvas navigated by drag, keys and AutoPlay within pan,
// tilt and field-of-view limits, reporting every change to its parent with a
// zqkUpdataTextEvent. Still images are shown flat, fitted or zoomed and scrolled.
class panoInteractiveCanvas : public panoCanvas
{
public:
    panoInteractiveCanvas(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                          bool trackRootPosition, bool showProgress, bool interactive,
                          bool forwardSizeToBase);
    ~panoInteractiveCanvas() override;

    bool createPanorama(const wxImage* image, SceneType type, bool bestFit, double, wxPoint);
    using wxWindow::SetPosition;
    // Public view: pan -180..180, tilt positive above the horizon, horizontal field of
    // view; for a still image the picture pixel to centre and the zoom in percent.
    bool SetPosition(double pan, double tilt, double fov);
    void SetBoundsLimit(double panMin, double panMax, double tiltMin, double tiltMax,
                        double fovMin, double fovMax);
    void SetBoundsLimit(double pan, double tilt, double fov, double panMin, double panMax,
                        double tiltMin, double tiltMax, double fovMin, double fovMax);
    void AutoPlay(int code);
    SceneType GetCurPanoType() const { return m_sceneType; }

    void incrementPosition(CPosition change);
    void updateStatusText();
    bool anyKeysOrButtonsAreDown() const;
    void clearAllKeyAndButtonStates();
    static int sign(const double& value);

    // Still image.
    void SetShowInBestFit(bool show);
    void SetZoomLevel(double zoom);
    void SetNewPosition(wxPoint centre, double zoom);
    void SetOffset(wxPoint centre);
    static double GetBestFitZoomFactor(wxSize window, wxSize picture);
    void LimitOffsets(const wxRect& client, const wxSize& scaled, wxRealPoint& offset) const;
    wxRealPoint ConvertOffset(wxRealPoint scaled, wxRealPoint visible, wxRealPoint offset) const;
    wxRealPoint ReCalLogiOriPt(wxRealPoint& offset);

    // Limits set by pointer and drawn on the sphere.
    void setBoundaryMode(int mode);
    void setBoundary(const wxPoint& point);
    void enableUseBoundaries(bool use);
    void showAllBoundaries();
    void showPanTiltLine(double angle, float red, float green, float blue, bool panLine);

protected:
    void showStill(wxDC& dc) override;

private:
    enum CursorKind
    {
        CURSOR_NEUTRAL,
        CURSOR_UP,
        CURSOR_DOWN,
        CURSOR_LEFT,
        CURSOR_RIGHT,
        CURSOR_LEFT_UP,
        CURSOR_LEFT_DOWN,
        CURSOR_RIGHT_UP,
        CURSOR_RIGHT_DOWN,
        CURSOR_COUNT
    };

    void LoadCursors();
    // Takes the client size when it has an area; false leaves the view as it is.
    bool TakeClientSize();
    void CentreOn(wxPoint centre);
    // The motion flag a key holds, or null.
    bool* MotionFlag(int keyCode);
    void PassKeyOn(wxKeyEvent& event);
    // What a press and a release both end with.
    void AfterButton(const wxPoint& at);
    void PanoramaTick();
    void StillTick();

    void OnTimer(wxTimerEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnEnterOrLeave(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnSize(wxSizeEvent& event);

protected:
    bool m_dragging;
    bool m_zoomingIn, m_zoomingOut;
    bool m_movingLeft, m_movingRight, m_movingUp, m_movingDown;
    wxPoint m_pressPoint;
    wxPoint m_dragOffset;
    wxPoint m_lastMousePoint;
    wxTimer m_timer;
    int m_timerPeriod;
    int m_boundaryMode;
    bool m_useBoundaries;
    int m_blockedPanSign, m_blockedTiltSign;
    double m_panSpeed, m_tiltSpeed, m_fovSpeed;
    CBoundaries m_limits;
    bool m_interactive;
    std::array<wxCursor, CURSOR_COUNT> m_cursors;
    wxBitmap m_stillBitmap;

private:
    wxDECLARE_EVENT_TABLE();
};
