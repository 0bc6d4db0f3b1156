/*
 * Turns drags, held keys and numbered play codes into motion flags, a drag offset and speeds,
 * which a timer applies to the view step by step. For a panorama, a tick builds a pan, tilt and
 * zoom change, cuts it down to what the limits allow, passes the rest to the base canvas and posts
 * the resulting view to the parent. For a still image the same flags scroll and zoom a bitmap,
 * whose clamped offset gives the origin used in painting. Public tilts and horizontal fields of
 * view are converted on the way in and out, because the view holds tilt negated and the field of
 * view vertically.
 */
#include "PanoGLView/panoInteractiveCanvas.h"

#include "PanoGLView/zqkUpdataTextEvent.h"
#include "prefs/Config.h"
#include "wxWidgetsEx/CaptureLost.h"

#include <wx/dcmemory.h>
#include <wx/log.h>
#include <wx/math.h>

#include <cmath>

namespace
{
constexpr int kTimerId = 1;
// Milliseconds between AutoPlay ticks; drags and keys tick at m_timerPeriod instead.
constexpr int kAutoPlayPeriod = 20;

// Public pan (-180..180) of a sphere pan; stored tilt of a sphere tilt.
double PublicPan(double spherePan)
{
    // The picture's left edge, sphere pan 0, becomes -180, its middle 180 becomes 0, and 270
    // becomes 90.
    return spherePan >= 0 ? spherePan - 180 : spherePan + 180;
}

// Sphere tilt counts down from the zenith, so 0 becomes -90, the horizon's 90 becomes 0 and the
// nadir's 180 becomes 90.
double StoredTilt(double sphereTilt)
{
    return sphereTilt - 90;
}

// Indexed by CursorKind, so the names must stay in the order of that enum.
const char* const kCursorFiles[] = {
    "panoNeutral.png", "panoUp.png",       "panoDown.png",    "panoLeft.png",     "panoRight.png",
    "panoLeftUp.png",  "panoLeftDown.png", "panoRightUp.png", "panoRightDown.png"};
} // namespace

// clang-format off
wxBEGIN_EVENT_TABLE(panoInteractiveCanvas, panoCanvas)
    EVT_TIMER(kTimerId, panoInteractiveCanvas::OnTimer)
    EVT_LEFT_DOWN(panoInteractiveCanvas::OnLeftDown)
    EVT_LEFT_UP(panoInteractiveCanvas::OnLeftUp)
    EVT_MOTION(panoInteractiveCanvas::OnMotion)
    EVT_MOUSE_CAPTURE_LOST(panoInteractiveCanvas::OnCaptureLost)
    EVT_ENTER_WINDOW(panoInteractiveCanvas::OnEnterOrLeave)
    EVT_LEAVE_WINDOW(panoInteractiveCanvas::OnEnterOrLeave)
    EVT_MOUSEWHEEL(panoInteractiveCanvas::OnWheel)
    EVT_KEY_DOWN(panoInteractiveCanvas::OnKeyDown)
    EVT_KEY_UP(panoInteractiveCanvas::OnKeyUp)
    EVT_SIZE(panoInteractiveCanvas::OnSize)
wxEND_EVENT_TABLE()
// clang-format on

panoInteractiveCanvas::panoInteractiveCanvas(wxWindow* parent, int id, const wxPoint& pos,
                                             const wxSize& size, bool, bool showProgress,
                                             bool interactive, bool)
    : panoCanvas(parent, id, pos, size),
      m_dragging(false),
      m_zoomingIn(false),
      m_zoomingOut(false),
      m_movingLeft(false),
      m_movingRight(false),
      m_movingUp(false),
      m_movingDown(false),
      m_timer(this, kTimerId),
      m_timerPeriod(10),
      m_boundaryMode(-1),
      m_useBoundaries(false),
      m_blockedPanSign(0),
      m_blockedTiltSign(0),
      m_panSpeed(0),
      m_tiltSpeed(0),
      m_fovSpeed(0),
      m_interactive(interactive)
{
    // A base class member, so it cannot stand in the initializer list.
    m_showProgress = showProgress;
    // The paint handler covers the whole window, so no separate background erase is wanted; it
    // would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    LoadCursors();
    SetCursor(m_cursors[CURSOR_NEUTRAL]);
}

panoInteractiveCanvas::~panoInteractiveCanvas()
{
    // No tick may reach the canvas once its members start to be destroyed.
    m_timer.Stop();
}

void panoInteractiveCanvas::LoadCursors()
{
    const wxString folder = Config::GetAppDir() + "resource/";
    for (int kind = 0; kind < CURSOR_COUNT; ++kind)
    {
        wxImage picture;
        {
            // Mutes only the library's own load errors; the block ends before the warning below,
            // which must still be logged.
            wxLogNull quiet;
            picture.LoadFile(folder + kCursorFiles[kind], wxBITMAP_TYPE_PNG);
        }
        if (!picture.IsOk())
        {
            wxLogWarning("cursor picture missing: %s", kCursorFiles[kind]);
            m_cursors[kind] = wxCursor(wxCURSOR_ARROW);
            continue;
        }
        // Magenta pixels become transparent. The mask and the hotspot are read when the cursor is
        // made from the picture, so they have to be set before that.
        picture.SetMaskColour(255, 0, 255);
        picture.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, 16);
        picture.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, 16);
        m_cursors[kind] = wxCursor(picture);
    }
}

// A window without an area keeps the last known size and aspect, and the result then tells whether
// there ever was one. This keeps zero out of the divisions by width and height.
bool panoInteractiveCanvas::TakeClientSize()
{
    const wxSize client = GetClientSize();
    if (client.x <= 0 || client.y <= 0)
        return m_clientWidth > 0 && m_clientHeight > 0;
    m_aspect = double(client.x) / client.y;
    m_clientWidth = client.x;
    m_clientHeight = client.y;
    return true;
}

// Stops any running motion, sets the limits that suit the scene type, then lets the base canvas
// take the picture. Returns false, with nothing changed, for a null or invalid image.
bool panoInteractiveCanvas::createPanorama(const wxImage* image, SceneType type, bool bestFit,
                                           double, wxPoint)
{
    if (!image || !image->IsOk())
    {
        wxLogMessage("image ptr is not ok.");
        return false;
    }
    if (type == SCENE_STILL_IMAGE)
    {
        // Picture and scene type must be in place before SetShowInBestFit, which returns at once
        // without them.
        m_stillImage = std::make_unique<wxImage>(*image);
        m_stillBitmap = wxBitmap(*image);
        m_sceneType = type;
        if (bestFit)
            SetShowInBestFit(true);
        AutoPlay(7);
    }
    else
    {
        // glViewport needs a current context, so it is skipped while the window has no size or
        // cannot be made current.
        if (TakeClientSize() && makeCurrent())
            glViewport(0, 0, m_clientWidth, m_clientHeight);
        AutoPlay(7);
        if (type == SCENE_CYLINDRICAL)
        {
            // The picture's width spans the full turn, so its height spans this much tilt.
            const float r = 2.0f * image->GetHeight() / image->GetWidth();
            // A 4000 x 1000 picture gives r = 0.5 and so tilts from -45 to 45; a 2:1 picture gives
            // the full -90 to 90.
            m_imageRange = CBoundaries(CPanRange(-180, 180), CAngleRange(-90 * r, 90 * r),
                                       CAngleRange(10, 150));
            m_limits = m_imageRange;
            m_useBoundaries = true;
        }
        else
        {
            m_imageRange =
                CBoundaries(CPanRange(-180, 180), CAngleRange(-90, 90), CAngleRange(10, 150));
            m_limits = m_imageRange;
            m_useBoundaries = false;
        }
        Refresh();
    }
    panoCanvas::createPanorama(image, type, 3600, 3600, 3600, wxRect());
    return true;
}

// For a still image the arguments are a picture pixel and a percentage: a fov of 150 is a zoom of
// 1.5. For a panorama the requested view is set directly, with the limits switched off and all
// motion ended.
bool panoInteractiveCanvas::SetPosition(double pan, double tilt, double fov)
{
    if (m_sceneType == SCENE_STILL_IMAGE)
    {
        if (!m_stillImage)
        {
            wxLogMessage("image is not ready for set position.");
            return false;
        }
        wxLogDebug("stillimage pan is: %d, tilt is :%d", int(pan), int(tilt));
        SetNewPosition(wxPoint(int(pan), int(tilt)), fov / 100);
        Refresh();
        return true;
    }
    m_useBoundaries = false;
    Refresh();
    wxLogDebug("pan: %d, tilt: %d fov is: %d", int(pan), int(tilt), int(fov));
    if (!TakeClientSize())
        return false;
    // Converts the horizontal field of view to the vertical one through the half-angle tangents:
    // 90 degrees in an 800 x 400 window gives 2 * atan(0.5), about 53.1. updateStatusText does the
    // reverse.
    const double vertical = wxRadToDeg(
        2 * std::atan(double(m_clientHeight) / m_clientWidth * std::tan(wxDegToRad(fov) / 2)));
    // Motion still under way would carry the view off the requested position at the next tick.
    clearAllKeyAndButtonStates();
    m_timer.Stop();
    CPosition view;
    view.pan = pan;
    view.tilt = -tilt;
    view.fov = vertical;
    setPosition(view);
    Refresh();
    return true;
}

// Replaces all limits and switches them on. Public tilts from -30 to 60 are stored as -60 to 30.
void panoInteractiveCanvas::SetBoundsLimit(double panMin, double panMax, double tiltMin,
                                           double tiltMax, double fovMin, double fovMax)
{
    m_limits = CBoundaries();
    m_limits.pan = CPanRange(panMin, panMax);
    // Stored tilts are public ones negated, so the ends swap; an open end stays open.
    if (tiltMax != kOpenBound)
        m_limits.tilt.min = -tiltMax;
    if (tiltMin != kOpenBound)
        m_limits.tilt.max = -tiltMin;
    m_limits.fov = CAngleRange(fovMin, fovMax);
    m_useBoundaries = true;
    Refresh();
}

void panoInteractiveCanvas::SetBoundsLimit(double pan, double tilt, double fov, double panMin,
                                           double panMax, double tiltMin, double tiltMax,
                                           double fovMin, double fovMax)
{
    // The position goes first because SetPosition switches the limits off for a panorama, and the
    // second call switches them on again.
    SetPosition(pan, tilt, fov);
    SetBoundsLimit(panMin, panMax, tiltMin, tiltMax, fovMin, fovMax);
}

// Ends whatever motion is under way, then starts the one the code names. Codes outside the cases,
// such as the 7 that createPanorama passes, just stop everything.
void panoInteractiveCanvas::AutoPlay(int code)
{
    m_dragOffset = wxPoint(0, 0);
    m_panSpeed = m_tiltSpeed = m_fovSpeed = 0;
    clearAllKeyAndButtonStates();
    m_timer.Stop();
    const double f = m_position.fov;
    bool run = true;
    switch (code)
    {
    // Codes 1 to 6 also set m_dragging, without which PanoramaTick stops the timer after one step.
    case 1:
        m_movingLeft = m_dragging = true;
        m_dragOffset.x = int(-0.0005 * f * m_aspect / 1.5);
        break;
    case 2:
        m_movingRight = m_dragging = true;
        m_dragOffset.x = int(0.0005 * f * m_aspect / 1.5);
        break;
    case 3:
        m_movingUp = m_dragging = true;
        m_dragOffset.y = int(-0.0005 * f / 1.5);
        break;
    case 4:
        m_movingDown = m_dragging = true;
        m_dragOffset.y = int(0.0005 * f / 1.5);
        break;
    case 5:
        m_zoomingIn = m_dragging = true;
        break;
    case 6:
        m_zoomingOut = m_dragging = true;
        break;
    // The diagonal codes leave m_dragging clear: a panorama moves one step, while a still image
    // keeps scrolling, as StillTick does not stop the timer.
    case 9:
        m_movingUp = m_movingLeft = true;
        break;
    case 10:
        m_movingDown = m_movingLeft = true;
        break;
    case 11:
        m_movingUp = m_movingRight = true;
        break;
    case 12:
        m_movingDown = m_movingRight = true;
        break;
    default:
        run = false;
        break;
    }
    if (run)
        m_timer.Start(kAutoPlayPeriod);
    Refresh();
}

bool panoInteractiveCanvas::anyKeysOrButtonsAreDown() const
{
    return m_zoomingIn || m_zoomingOut || m_movingLeft || m_movingRight || m_movingUp ||
           m_movingDown || m_dragging;
}

void panoInteractiveCanvas::clearAllKeyAndButtonStates()
{
    m_zoomingIn = m_zoomingOut = false;
    m_movingLeft = m_movingRight = m_movingUp = m_movingDown = false;
    m_dragging = false;
}

int panoInteractiveCanvas::sign(const double& value)
{
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

// Cancels the parts of the change that would take the view past a limit, then applies the rest. A
// part is dropped whole, not shortened, so the view may halt just short of a limit. The references
// write into `change`, so a part cancelled at one sample point is already zero for the next.
void panoInteractiveCanvas::incrementPosition(CPosition change)
{
    double& dp = change.pan;
    double& dt = change.tilt;
    double& df = change.fov;
    if (m_useBoundaries && m_clientWidth > 0 && m_clientHeight > 0)
    {
        // Samples the left, middle and right of the top and bottom rows: a width of 801 gives a
        // step of 400 and x = 0, 400, 800. Widths 1 and 2 give a step of 0, and the break below
        // then prevents an endless loop.
        const int step = (m_clientWidth - 1) / 2;
        std::vector<wxPoint> samples;
        for (int x = 0; x < m_clientWidth; x += step)
        {
            samples.emplace_back(x, 0);
            if (m_clientHeight > 1)
                samples.emplace_back(x, m_clientHeight - 1);
            if (step == 0)
                break;
        }
        for (const wxPoint& point : samples)
        {
            CPosition panOnly;
            panOnly.pan = dp;
            panOnly.tilt = dt;
            CPosition q = getPanTilt(point.x, point.y, panOnly);
            // Pan is tested first, with the tilt change included. The blocked sign records the
            // direction just stopped: a point inside the range still cancels a move of that sign,
            // and a different sign, zero included, clears it.
            if (m_limits.pan.inRange(PublicPan(q.pan)))
            {
                if (sign(dp) == m_blockedPanSign)
                    dp = 0;
                else
                    m_blockedPanSign = 0;
            }
            else
            {
                m_blockedPanSign = sign(dp);
                dp = 0;
            }

            // Tests the tilt with whatever pan is left. Pan is checked again because tilting also
            // shifts the pan seen at the edges of the window.
            panOnly.pan = dp;
            q = getPanTilt(point.x, point.y, panOnly);
            if (m_limits.tilt.inRange(StoredTilt(q.tilt)) &&
                m_limits.pan.inRange(PublicPan(q.pan)))
            {
                if (sign(dt) == m_blockedTiltSign)
                    dt = 0;
                else
                    m_blockedTiltSign = 0;
            }
            else
            {
                m_blockedTiltSign = sign(dt);
                dt = 0;
            }

            // Zoom comes last, on top of the pan and tilt that survived, since widening the view
            // can push its edges over a limit.
            CPosition all = change;
            q = getPanTilt(point.x, point.y, all);
            if (!m_limits.pan.inRange(PublicPan(q.pan)) ||
                !m_limits.tilt.inRange(StoredTilt(q.tilt)))
                df = 0;
        }
    }
    // Applies even with the limits off: the view centre must stay short of both poles.
    if (m_position.tilt + dt <= -90 || m_position.tilt + dt >= 90)
        dt = 0;
    // Both the vertical angle and that angle times the aspect must stay between 1 and 180. At
    // aspect 2, going from 89 to 90.5 is refused because 181 is too wide.
    const double g = m_position.fov + df;
    if (std::min(g, g * m_aspect) <= 1 || std::max(g, g * m_aspect) >= 180)
        df = 0;
    // Qualified because this method hides the base one of the same name; a plain call would
    // recurse without end.
    panoCanvas::incrementPosition(change);
}

// Reports the direction under the window's centre in public terms: a sphere tilt of 0, the zenith,
// is sent as 90, and one of 120 as -30.
void panoInteractiveCanvas::updateStatusText()
{
    // Without an area the window shows no view to report.
    if (m_clientWidth <= 0 || m_clientHeight <= 0 || !GetParent())
        return;
    const CPosition centre = getPanTilt(m_clientWidth / 2, m_clientHeight / 2, CPosition());
    zqkUpdataTextEvent event(zqkEVT_UPDATATEXT_EVENT, GetId());
    event.SetEventObject(this);
    event.pan = centre.pan < 0 ? centre.pan + 180 : centre.pan - 180;
    event.tilt = 90 - centre.tilt;
    event.fov = wxRadToDeg(2 * std::atan(std::tan(wxDegToRad(m_position.fov) / 2) * m_clientWidth /
                                      m_clientHeight));
    // Posting queues a copy, so the local event may go out of scope, and the parent handles it
    // only after the current handler has returned.
    wxPostEvent(GetParent()->GetEventHandler(), event);
}

// The parent gets a queued copy of the key, while Skip lets this window's normal key handling go
// on.
void panoInteractiveCanvas::PassKeyOn(wxKeyEvent& event)
{
    if (GetParent())
        wxPostEvent(GetParent()->GetEventHandler(), event);
    event.Skip();
}

bool* panoInteractiveCanvas::MotionFlag(int keyCode)
{
    switch (keyCode)
    {
    case '+':
    case WXK_NUMPAD_ADD:
        return &m_zoomingIn;
    case '-':
    case WXK_NUMPAD_SUBTRACT:
        return &m_zoomingOut;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        return &m_movingLeft;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        return &m_movingRight;
    case WXK_UP:
    case WXK_NUMPAD_UP:
        return &m_movingUp;
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        return &m_movingDown;
    default:
        return nullptr;
    }
}

void panoInteractiveCanvas::OnKeyDown(wxKeyEvent& event)
{
    if (m_sceneType != SCENE_STILL_IMAGE)
    {
        if (bool* flag = MotionFlag(event.GetKeyCode()))
            *flag = true;
        // Any key runs one tick; the key's repeat brings the next.
        m_timer.Start(m_timerPeriod);
    }
    PassKeyOn(event);
}

void panoInteractiveCanvas::OnKeyUp(wxKeyEvent& event)
{
    if (m_sceneType != SCENE_STILL_IMAGE)
    {
        if (bool* flag = MotionFlag(event.GetKeyCode()))
            *flag = false;
        // While another key or the button is still held, the ticks keep the parent informed.
        if (!anyKeysOrButtonsAreDown())
            updateStatusText();
    }
    PassKeyOn(event);
}

void panoInteractiveCanvas::OnLeftDown(wxMouseEvent& event)
{
    if (!m_interactive)
    {
        event.Skip();
        return;
    }
    // Its keys turn and zoom the view, so a click gives it the keyboard.
    SetFocus();
    m_panSpeed = m_tiltSpeed = m_fovSpeed = 0;
    clearAllKeyAndButtonStates();
    // Capture keeps motion and the release coming here when the pointer leaves the window;
    // capturing twice is an error in wxWidgets.
    if (!HasCapture())
        CaptureMouse();
    m_dragging = true;
    m_pressPoint = event.GetPosition();
    // From here the ticks move the view; OnMotion only updates the offset they read, so holding
    // the pointer still away from the press point keeps a panorama turning.
    m_timer.Start(m_timerPeriod);
    AfterButton(event.GetPosition());
}

void panoInteractiveCanvas::AfterButton(const wxPoint& at)
{
    if (anyKeysOrButtonsAreDown() && m_boundaryMode != -1)
        Refresh();
    m_lastMousePoint = at;
    updateStatusText();
}

void panoInteractiveCanvas::OnLeftUp(wxMouseEvent& event)
{
    if (!m_interactive)
    {
        event.Skip();
        return;
    }
    // Capture may already be gone, and releasing it without holding it is an error in wxWidgets.
    if (HasCapture())
        ReleaseMouse();
    // OnMotion scrolls a still image through the motion flags, so these must be cleared too. In a
    // panorama a key that is still held keeps its flag.
    if (m_sceneType == SCENE_STILL_IMAGE)
        clearAllKeyAndButtonStates();
    m_dragging = false;
    m_dragOffset = wxPoint(0, 0);
    SetCursor(m_cursors[CURSOR_NEUTRAL]);
    // While a boundary mode is set, the point of release picks the limit.
    if (m_boundaryMode != -1)
        setBoundary(event.GetPosition());
    AfterButton(event.GetPosition());
}

void panoInteractiveCanvas::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The release goes to another window: the view stops where it is, with no glide.
    CaptureLost::Forget(this);
    // A normal release leaves a panorama's timer running for one last tick at the current speed;
    // here timer and speeds are cleared at once.
    clearAllKeyAndButtonStates();
    m_timer.Stop();
    m_panSpeed = m_tiltSpeed = m_fovSpeed = 0;
    m_dragOffset = wxPoint(0, 0);
    SetCursor(m_cursors[CURSOR_NEUTRAL]);
    updateStatusText();
}

void panoInteractiveCanvas::OnMotion(wxMouseEvent& event)
{
    if (!m_interactive)
    {
        event.Skip();
        return;
    }
    if (!event.LeftIsDown() || !anyKeysOrButtonsAreDown())
        return;
    // Measured from the press point, not from the last motion, so a longer pull means a faster
    // turn.
    m_dragOffset = event.GetPosition() - m_pressPoint;
    const int dx = m_dragOffset.x;
    const int dy = m_dragOffset.y;
    struct Direction
    {
        bool m_bMatches;
        CursorKind m_nCursor;
        int m_nCode;
    };
    // Window y grows downwards, so a positive dy means down. The rows exclude each other and cover
    // every offset but (0, 0), which leaves cursor and motion as they are.
    const Direction directions[] = {
        {dx > 0 && dy > 0, CURSOR_RIGHT_DOWN, 12}, {dx > 0 && dy == 0, CURSOR_RIGHT, 2},
        {dx > 0 && dy < 0, CURSOR_RIGHT_UP, 11},   {dx < 0 && dy < 0, CURSOR_LEFT_UP, 9},
        {dx < 0 && dy > 0, CURSOR_LEFT_DOWN, 10},  {dx < 0 && dy == 0, CURSOR_LEFT, 1},
        {dx == 0 && dy < 0, CURSOR_UP, 3},         {dx == 0 && dy > 0, CURSOR_DOWN, 4},
    };
    for (const Direction& direction : directions)
    {
        if (!direction.m_bMatches)
            continue;
        SetCursor(m_cursors[direction.m_nCursor]);
        // AutoPlay clears the drag offset and, for diagonals, m_dragging; the motion flags it sets
        // keep the test at the top of this handler true for the next motion.
        if (m_sceneType == SCENE_STILL_IMAGE)
            AutoPlay(direction.m_nCode);
        break;
    }
}

void panoInteractiveCanvas::OnEnterOrLeave(wxMouseEvent& event)
{
    if (m_interactive)
        return;
    event.Skip();
    Refresh();
}

void panoInteractiveCanvas::OnWheel(wxMouseEvent& event)
{
    // The wheel does not zoom this canvas.
    event.Skip();
    Refresh();
}

void panoInteractiveCanvas::OnTimer(wxTimerEvent&)
{
    if (m_sceneType == SCENE_STILL_IMAGE)
        StillTick();
    else
        PanoramaTick();
}

// Turns the drag offset and the flags into speeds in degrees per second, and these into one tick's
// change. Flags are applied after the drag and so override it on their axis.
void panoInteractiveCanvas::PanoramaTick()
{
    const double dt = m_timerPeriod / 1000.0;
    const double f = m_position.fov;
    const int dx = m_dragOffset.x;
    const int dy = m_dragOffset.y;
    if (m_dragging && m_clientWidth > 0 && m_clientHeight > 0)
    {
        if (dy != 0)
        {
            // The axis with the smaller offset counts double, so a slanted drag does not lose its
            // weaker direction. The logarithm flattens long pulls: 100 pixels against a size of
            // 500 at f = 60 gives 60 * ln(1.1) * 0.25 = 1.43 degrees a tick, or 143 per second,
            // and 300 is the ceiling.
            const double k = std::abs(dy) < std::abs(dx) ? 2 : 1;
            const double s = std::min(
                300.0, f * std::log(std::abs(dy) * 0.5 / m_clientWidth + 1) * 0.25 * k / dt);
            // The speed meets s at once in its own direction, but a reversal goes in steps: from
            // -100 with s = 50 it becomes -50, then 0, then 50.
            m_tiltSpeed = dy < 0 ? std::max(-s, m_tiltSpeed - s) : std::min(s, m_tiltSpeed + s);
        }
        if (dx != 0)
        {
            const double k = std::abs(dx) < std::abs(dy) ? 2 : 1;
            const double s = std::min(
                300.0, f * std::log(std::abs(dx) * 0.5 / m_clientHeight + 1) * 0.25 * k / dt);
            m_panSpeed = dx > 0 ? std::min(s, m_panSpeed + s) : std::max(-s, m_panSpeed - s);
        }
    }
    if (m_zoomingIn)
        m_fovSpeed = -0.08 * f;
    if (m_zoomingOut)
        m_fovSpeed = 0.08 * f;
    // Dividing by dt cancels the multiplication below, so a flag moves a fixed share of the view
    // per tick: 0.008 * 60 * 1.5 = 0.72 degrees at f = 60 and aspect 1.5.
    if (m_movingLeft)
        m_panSpeed = -0.008 * f * m_aspect / dt;
    if (m_movingRight)
        m_panSpeed = 0.008 * f * m_aspect / dt;
    if (m_movingUp)
        m_tiltSpeed = -0.008 * f / dt;
    if (m_movingDown)
        m_tiltSpeed = 0.008 * f / dt;
    CPosition change;
    change.pan = dt * m_panSpeed;
    change.tilt = dt * m_tiltSpeed;
    change.fov = dt * m_fovSpeed;
    incrementPosition(change);
    updateStatusText();
    Refresh();
    // Without a drag one tick is all: a key's repeat restarts the timer, and the speeds must not
    // leak into the next motion.
    if (!m_dragging)
    {
        m_timer.Stop();
        m_panSpeed = m_tiltSpeed = m_fovSpeed = 0;
    }
}

// Zooms by 0.01 or scrolls by 8 window pixels a tick. Moving the view left pushes the picture
// right, hence the positive x for m_movingLeft.
void panoInteractiveCanvas::StillTick()
{
    if (m_zoomingIn && m_zoom + 0.01 < 8)
        SetZoomLevel(m_zoom + 0.01);
    if (m_zoomingOut && m_zoom - 0.01 > 0.03)
        SetZoomLevel(m_zoom - 0.01);
    const struct
    {
        bool m_bMoving;
        double m_dX, m_dY;
    } moves[] = {{m_movingLeft, 8, 0}, {m_movingRight, -8, 0}, {m_movingUp, 0, 8},
                 {m_movingDown, 0, -8}};
    for (const auto& move : moves)
    {
        if (!move.m_bMoving)
            continue;
        m_offset.x += move.m_dX;
        m_offset.y += move.m_dY;
        // Clamps m_offset itself through the reference, so scrolling against an edge does not pile
        // up an offset that would have to be undone first.
        ReCalLogiOriPt(m_offset);
    }
    Refresh();
}

void panoInteractiveCanvas::OnSize(wxSizeEvent& event)
{
    const wxSize client = GetClientSize();
    if (client.x > 0 && client.y > 0)
    {
        const double newAspect = double(client.x) / client.y;
        double& fov = m_position.fov;
        // The vertical field of view follows the aspect so the wider side keeps its angle.
        if (newAspect > m_aspect)
            fov = fov * m_aspect / newAspect;
        else
            fov = fov * newAspect / m_aspect;
        if (m_limits.fov.min != kOpenBound && m_limits.fov.min > fov)
            fov = m_limits.fov.min;
        else if (fov < 1)
            fov = 1;
    }
    // Called last because the ratio above needs the previous m_aspect, and called explicitly
    // because this handler takes the event before the base class's own.
    panoCanvas::OnSize(event);
}

void panoInteractiveCanvas::SetShowInBestFit(bool show)
{
    if (m_sceneType != SCENE_STILL_IMAGE || !m_stillImage)
        return;
    const wxSize client = GetClientSize();
    if (client.x <= 0 || client.y <= 0)
        return;
    m_bestFit = show;
    m_offset = wxRealPoint(0, 0);
    // Either the whole picture fits the window or it is shown at one picture pixel per window
    // pixel.
    m_zoom = show ? GetBestFitZoomFactor(client, m_stillImage->GetSize()) : 1.0;
    ReCalLogiOriPt(m_offset);
    Refresh();
}

void panoInteractiveCanvas::SetZoomLevel(double zoom)
{
    if (m_sceneType != SCENE_STILL_IMAGE || !m_stillImage)
        return;
    m_bestFit = false;
    if (std::abs(zoom - m_zoom) <= 0.00001 || zoom <= 0)
        return;
    m_offset.x *= m_zoom / zoom;
    m_offset.y *= m_zoom / zoom;
    m_zoom = zoom;
    ReCalLogiOriPt(m_offset);
}

void panoInteractiveCanvas::SetNewPosition(wxPoint centre, double zoom)
{
    if (m_sceneType != SCENE_STILL_IMAGE || !m_stillImage)
        return;
    m_bestFit = false;
    // A zoom of nothing would show nothing and divide the paint by zero.
    if (std::abs(zoom - m_zoom) > 0.00001 && zoom > 0)
        m_zoom = zoom;
    // After the zoom is set, since the offset is counted in zoomed pixels.
    CentreOn(centre);
}

void panoInteractiveCanvas::SetOffset(wxPoint centre)
{
    if (m_sceneType != SCENE_STILL_IMAGE || !m_stillImage)
        return;
    CentreOn(centre);
}

// The offset is how far the picture's centre lies from the window's, in window pixels. For a
// picture 1000 wide, centre.x = 700 and zoom 2 it is 2 * (500 - 700) = -400. Callers must have
// checked m_stillImage.
void panoInteractiveCanvas::CentreOn(wxPoint centre)
{
    m_offset = wxRealPoint(m_zoom * (m_stillImage->GetWidth() / 2.0 - centre.x),
                           m_zoom * (m_stillImage->GetHeight() / 2.0 - centre.y));
    wxLogDebug("offset is: %d,%d", int(m_offset.x), int(m_offset.y));
    ReCalLogiOriPt(m_offset);
}

double panoInteractiveCanvas::GetBestFitZoomFactor(wxSize window, wxSize picture)
{
    if (picture.x <= 0 || picture.y <= 0)
        return 1.0;
    // The smaller ratio wins, so both sides fit: 2000 x 1000 in 800 x 600 gives 0.4.
    return std::min(double(window.x) / picture.x, double(window.y) / picture.y);
}

// Lets the picture move only as far as its hidden part on each side: 2000 zoomed pixels in a
// window of 600 allow -700 to 700. A side that fits the window allows 0 and stays centred.
void panoInteractiveCanvas::LimitOffsets(const wxRect& client, const wxSize& scaled,
                                         wxRealPoint& offset) const
{
    const int cx = std::max(0, (scaled.x - client.width) / 2);
    const int cy = std::max(0, (scaled.y - client.height) / 2);
    offset.x = std::clamp(offset.x, double(-cx), double(cx));
    offset.y = std::clamp(offset.y, double(-cy), double(cy));
}

// Gives the point of the zoomed picture at the window's top left corner. With 2000 in 600 and an
// offset of -400 it is 700 + 400 = 1100; a picture of 400 in 600 gives -100, a margin of 100.
wxRealPoint panoInteractiveCanvas::ConvertOffset(wxRealPoint scaled, wxRealPoint visible,
                                                 wxRealPoint offset) const
{
    return wxRealPoint((scaled.x - visible.x) / 2 - offset.x, (scaled.y - visible.y) / 2 - offset.y);
}

// Must follow every change of offset or zoom, as showStill reads only the origin stored here. The
// caller's offset is clamped in place.
wxRealPoint panoInteractiveCanvas::ReCalLogiOriPt(wxRealPoint& offset)
{
    if (!m_stillImage)
        return m_logicalOrigin;
    const wxSize client = GetClientSize();
    const wxRealPoint scaled(m_stillImage->GetWidth() * m_zoom,
                             m_stillImage->GetHeight() * m_zoom);
    LimitOffsets(wxRect(client), wxSize(int(scaled.x), int(scaled.y)), offset);
    m_logicalOrigin = ConvertOffset(scaled, wxRealPoint(client.x, client.y), offset);
    return m_logicalOrigin;
}

void panoInteractiveCanvas::showStill(wxDC& dc)
{
    const wxSize client = GetClientSize();
    dc.SetBackground(*wxBLACK_BRUSH);
    dc.Clear();
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(wxRect(client));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    if (!m_stillBitmap.IsOk() || m_zoom <= 0)
        return;
    wxMemoryDC picture(m_stillBitmap);
    // The device context multiplies by the scale after subtracting the origin, so the origin is
    // needed in picture pixels: 1100 at zoom 2 becomes 550.
    dc.SetLogicalOrigin(int(m_logicalOrigin.x / m_zoom), int(m_logicalOrigin.y / m_zoom));
    dc.SetUserScale(m_zoom, m_zoom);
    dc.Blit(0, 0, m_stillBitmap.GetWidth(), m_stillBitmap.GetHeight(), &picture, 0, 0, wxCOPY,
            true);
    // Later drawing on the same device context expects plain window coordinates.
    dc.SetUserScale(1, 1);
    dc.SetLogicalOrigin(0, 0);
}

// Chooses the limit the next release sets: 0 and 1 the lower and upper pan, 2 and 3 the lower and
// upper stored tilt, -1 none.
void panoInteractiveCanvas::setBoundaryMode(int mode)
{
    m_boundaryMode = mode;
    Refresh();
}

// Stored tilt is negative above the horizon, so mode 2 sets the limit towards the zenith and mode
// 3 the one towards the nadir.
void panoInteractiveCanvas::setBoundary(const wxPoint& point)
{
    const CPosition q = getPanTilt(point.x, point.y, CPosition());
    const double pan = PublicPan(q.pan);
    const double tilt = StoredTilt(q.tilt);
    CAngleRange& tilts = m_limits.tilt;
    switch (m_boundaryMode)
    {
    case 0:
        m_limits.pan.min = pan;
        break;
    case 1:
        m_limits.pan.max = pan;
        break;
    // A tilt limit that would pass the other one is refused.
    case 2:
        if (tilts.max == kOpenBound || tilt <= tilts.max)
            tilts.min = tilt;
        break;
    case 3:
        if (tilts.min == kOpenBound || tilt >= tilts.min)
            tilts.max = tilt;
        break;
    default:
        break;
    }
    // One pick per mode, even when the limit was refused.
    m_boundaryMode = -1;
    Refresh();
}

void panoInteractiveCanvas::enableUseBoundaries(bool use)
{
    m_useBoundaries = use;
    Refresh();
}

// Draws on the unit sphere around the viewer and needs a current context. The angle is a sphere
// pan for a meridian, or the degrees down from the upper pole for a circle of equal tilt, so 90 is
// the horizon.
void panoInteractiveCanvas::showPanTiltLine(double angle, float red, float green, float blue,
                                            bool panLine)
{
    constexpr int kSegments = 128;
    glColor4f(red, green, blue, 0.2f);
    const double a = wxDegToRad(angle);
    if (panLine)
    {
        // Half a great circle from the upper pole to the lower one.
        glBegin(GL_LINE_STRIP);
        // 64 steps with both ends included, so the strip reaches the lower pole.
        for (int k = 0; k <= kSegments / 2; ++k)
        {
            const double theta = k * 2 * M_PI / kSegments;
            glVertex3d(std::sin(theta) * std::sin(a), std::cos(theta),
                       -std::cos(a) * std::sin(theta));
        }
    }
    else
    {
        // The loop joins its last point to the first, so k stops short of a full turn. Height is
        // cos(a) and radius sin(a).
        glBegin(GL_LINE_LOOP);
        for (int k = 0; k < kSegments; ++k)
        {
            const double theta = k * 2 * M_PI / kSegments;
            glVertex3d(std::sin(a) * std::sin(theta), std::cos(a), -std::cos(theta) * std::sin(a));
        }
    }
    glEnd();
}

void panoInteractiveCanvas::showAllBoundaries()
{
    // Undoes PublicPan: -90 gives -270, the same direction as sphere pan 90. Lower limits are red
    // and upper ones green; open ends are not drawn.
    if (m_limits.pan.min != kOpenBound)
        showPanTiltLine(m_limits.pan.min - 180, 1, 0, 0, true);
    if (m_limits.pan.max != kOpenBound)
        showPanTiltLine(m_limits.pan.max - 180, 0, 1, 0, true);
    // Adding 90 undoes StoredTilt, giving the angle from the upper pole.
    if (m_limits.tilt.min != kOpenBound)
        showPanTiltLine(m_limits.tilt.min + 90, 1, 0, 0, false);
    if (m_limits.tilt.max != kOpenBound)
        showPanTiltLine(m_limits.tilt.max + 90, 0, 1, 0, false);
}
