/*
 * Turns mouse, keyboard and menu input into changes of the widgets in one layer, m_pModel, shown
 * on one canvas, m_pCanvas. A press picks a mode in m_dragMode, motion applies the gesture to the
 * widgets at once, and release stores the finished change as one command or, for a rubber band,
 * selects. Changes not yet applied, such as create, cut or paste, are submitted instead, so that
 * the processor runs them. m_dragStartPos, m_totalOffset and m_nHandle carry a gesture from one
 * handler to the next.
 */
#include "editor/QuillmereView.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "actions/CBaseActionPage.h"
#include "actions/CPropertyActionPanel.h"
#include "app/QuillmereFrm.h"
#include "editor/ActionTypeText.h"

#include "editor/CAlignBottomCmd.h"
#include "editor/CAlignLeftCmd.h"
#include "editor/CAlignRightCmd.h"
#include "editor/CAlignTopCmd.h"
#include "editor/CBaseView.h"
#include "editor/CCenterHorizontalCmd.h"
#include "editor/CCenterVerticalCmd.h"
#include "editor/CCopyWidgetCmd.h"
#include "editor/CCreateWidgetCmd.h"
#include "editor/CCutWidgetCmd.h"
#include "editor/CDeleteWidgetCmd.h"
#include "editor/CMoveWidgetCmd.h"
#include "editor/CPasteWidgetCmd.h"
#include "editor/CSpacedHorizontalCmd.h"
#include "editor/CSpacedVerticalCmd.h"
#include "editor/EditCommandIds.h"
#include "editor/CPerspWidgetCmd.h"
#include "editor/CResizeIrregCmd.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CWidget.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "prefs/wxConfigRemember.h"
#include "widgets/C3DModelingCtrl.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CComboBoxCtrl.h"
#include "widgets/CCompassCtrl.h"
#include "widgets/CEffectCtrl.h"
#include "widgets/CFlashThumbonailCtrl.h"
#include "widgets/CGoogleMapViewerCtrl.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/CHotspotPolyCtrl.h"
#include "widgets/CListBoxCtrl.h"
#include "widgets/CMapViewerCtrl.h"
#include "widgets/CMediaFlashCtrl.h"
#include "widgets/CMediaVideoCtrl.h"
#include "widgets/CRadarCtrl.h"
#include "widgets/CSceneViewerCtrl.h"
#include "widgets/CSoundCtrl.h"
#include "widgets/CSpeedControllerCtrl.h"
#include "widgets/CStaticImageCtrl.h"
#include "widgets/CTextAreaCtrl.h"
#include "widgets/CTextCtrl.h"
#include "widgets/CThumbnailCtrl.h"

#include <wx/dcclient.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>

#include <algorithm>
#include <cstdlib>

// wxDynamicCast relies on this class info to recognise an editing view of whatever concrete class;
// the abstract form registers no way to create one by name.
wxIMPLEMENT_ABSTRACT_CLASS(QuillmereView, wxView);

// clang-format off
wxBEGIN_EVENT_TABLE(QuillmereView, wxView)
    EVT_MENU(wxID_CUT, QuillmereView::OnCut)
    EVT_MENU(wxID_COPY, QuillmereView::OnCopy)
    EVT_MENU(wxID_PASTE, QuillmereView::OnPaste)
    EVT_MENU(wxID_DELETE, QuillmereView::OnDel)
    EVT_MENU(wxID_SELECTALL, QuillmereView::OnSelectAll)
    EVT_MENU(ID_ADD_HOTSPOT, QuillmereView::OnAddHotspot)
    EVT_MENU(ID_ADD_FLASH, QuillmereView::OnAddFlash)
    EVT_MENU(ID_ADD_VIDEO, QuillmereView::OnAddVedio)
    EVT_MENU(ID_ADD_IMAGE, QuillmereView::OnAddImage)
    EVT_MENU(ID_ADD_POLY_HOTSPOT, QuillmereView::OnAddPolyHotspot)
    EVT_MENU_RANGE(ID_ADD_ACTION_FIRST, ID_ADD_ACTION_LAST, QuillmereView::OnMenuAddAction)
    EVT_MENU(ID_BRING_TO_FRONT, QuillmereView::BringToFront)
    EVT_MENU(ID_SEND_TO_BACK, QuillmereView::SendToBack)
    EVT_MENU(ID_ALIGN_LEFT, QuillmereView::OnAlignLeft)
    EVT_MENU(ID_ALIGN_CENTER, QuillmereView::OnAlignCenter)
    EVT_MENU(ID_ALIGN_RIGHT, QuillmereView::OnAlignRight)
    EVT_MENU(ID_ALIGN_TOP, QuillmereView::OnAlignTop)
    EVT_MENU(ID_ALIGN_MIDDLE, QuillmereView::OnAlignMiddle)
    EVT_MENU(ID_ALIGN_BOTTOM, QuillmereView::OnAlignBottom)
    EVT_MENU(ID_SPACED_HORIZONTAL, QuillmereView::OnSpacedHorizontal)
    EVT_MENU(ID_SPACED_VERTICAL, QuillmereView::OnSpacedVertical)
    EVT_UPDATE_UI(wxID_CUT, QuillmereView::OnUpdateUI)
    EVT_UPDATE_UI(wxID_COPY, QuillmereView::OnUpdateUI)
    EVT_UPDATE_UI(wxID_PASTE, QuillmereView::OnUpdateUI)
    EVT_UPDATE_UI(wxID_DELETE, QuillmereView::OnUpdateUI)
    EVT_UPDATE_UI(ID_BRING_TO_FRONT, QuillmereView::OnUpdateUI)
    EVT_UPDATE_UI(ID_SEND_TO_BACK, QuillmereView::OnUpdateUI)
    EVT_UPDATE_UI_RANGE(ID_ALIGN_LEFT, ID_SPACED_VERTICAL, QuillmereView::OnUpdateUI)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
// CursorImage looks the file up in the resource folder; the type becomes the key in m_cursors.
struct CursorSource
{
    int m_nType;
    const char* m_szFile;
    bool m_bBuiltIn; // hot spot at (6, 6) unless it is the online map's
};

const CursorSource CURSORS[] = {
    {WIDGET_SCENE_VIEWER, "viewer_cur.png", true},
    {WIDGET_MAP_VIEWER, "map_cur.png", true},
    {WIDGET_ONLINE_MAP_VIEWER, "googlemap_cur.png", true},
    {WIDGET_BUTTON, "button_cur.png", true},
    {WIDGET_THUMBNAIL_BAR, "thumbnail_cur.png", true},
    {WIDGET_COMBO_BOX, "combobox.png", false},
    {WIDGET_LIST_BOX, "listbox.png", false},
    {WIDGET_FLASH_THUMBNAIL, "thumbnailflash.png", false},
    {WIDGET_STATIC_IMAGE, "stillimage_cur.png", true},
    {WIDGET_TEXT_AREA, "textarea_cur.png", true},
    {WIDGET_HOTSPOT, "hotspot_cur.png", true},
    {WIDGET_RADAR, "radar_cur.png", true},
    {WIDGET_VIDEO, "video_cur.png", true},
    {WIDGET_FLASH, "flash_cur.png", true},
    {WIDGET_SPEED_CONTROLLER, "SpeedController.png", false},
    {WIDGET_SOUND, "Sound.png", false},
    {WIDGET_COMPASS, "compass.png", false},
    {WIDGET_LENS_FLARE, "GlareEffect.png", false},
    {WIDGET_TEXT, "textarea_cur.png", true},
    {WIDGET_POLYGON_HOTSPOT, "cushotspot.png", false},
    {WIDGET_3D_MODEL, "3dsmodel.png", false},
};

bool Contains(const CGraphDrawModel::CWidgetArray& widgets, const CWidget* widget)
{
    return std::find(widgets.begin(), widgets.end(), widget) != widgets.end();
}

// While a scene or map is edited, widgets lie on its picture, so the popup offset is not applied
// even in a popup's layer. Dereferences `doc`, so callers test it.
bool EditsPicture(const QuillmereDoc* doc)
{
    return doc->m_nEditStatus == EDIT_SCENE || doc->m_nEditStatus == EDIT_MAP;
}

// Only a still image can be shown this way, and the option text must match exactly, case included.
bool ShowsInBestFit(const CScene& scene)
{
    return scene.m_nSceneType == SCENE_STILL_IMAGE && scene.m_strViewOption == "BestFit";
}

// In the order of `m_viewPos`: three values for each of pan, tilt and field of view.
std::array<double, 9> SceneViewValues(const CScene& scene)
{
    return {scene.m_dPanInit,  scene.m_dPanMin,  scene.m_dPanMax,
            scene.m_dTiltInit, scene.m_dTiltMin, scene.m_dTiltMax,
            scene.m_dFovInit,  scene.m_dFovMin,  scene.m_dFovMax};
}
} // namespace

QuillmereView::QuillmereView()
    : m_viewPos{},
      m_pModel(nullptr),
      m_pCanvas(nullptr),
      m_widgetType(static_cast<WidgetType>(0)),
      m_dragMode(DRAG_NONE),
      m_nHandle(0),
      m_nPerspCorner(0),
      m_fZoom(1.0f)
{
    // The subject reaches this view through OnUpdate from now on, and the destructor has to detach
    // it, or the subject would keep a pointer to a destroyed view.
    Singleton<QMSubject>::Get()->Attach(this);
    BuildCursors();
}

QuillmereView::~QuillmereView()
{
    Singleton<QMSubject>::Get()->Detach(this);
}

void QuillmereView::BuildCursors()
{
    wxCursor fallback;
    for (const CursorSource& source : CURSORS)
    {
        wxImage image = CursorImage(source.m_szFile);
        wxCursor cursor;
        if (image.IsOk())
        {
            // Built-in cursors point with their cross; the online map's with its corner.
            const int hot = !source.m_bBuiltIn || source.m_nType == WIDGET_ONLINE_MAP_VIEWER ? 0 : 6;
            image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, hot);
            image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, hot);
            cursor = wxCursor(image);
        }
        // Kept for the second pass: pictures listed before the thumbnail bar's may fail too, so
        // the gaps are filled after the whole table is read. If this picture is unreadable as
        // well, those entries stay invalid and SetCursor leaves the canvas's cursor alone.
        if (source.m_nType == WIDGET_THUMBNAIL_BAR)
            fallback = cursor;
        m_cursors[source.m_nType] = cursor;
    }
    // A picture that cannot be read shows the thumbnail strip's cursor.
    for (auto& entry : m_cursors)
    {
        if (!entry.second.IsOk())
            entry.second = fallback;
    }
}

// Takes the picture from the resource folder beside the executable. White becomes the mask colour,
// so white pixels turn transparent in the cursor. A missing file is logged, while wxLogNull
// silences the image loader's own errors; both cases give an image whose IsOk is false.
wxImage QuillmereView::CursorImage(const wxString& name)
{
    const wxString path =
        wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath() + "/resource/" + name;
    if (!wxFileExists(path))
    {
        wxLogMessage("Icon file is not exist: %s\n", path);
        return wxImage();
    }
    wxImage image;
    wxLogNull quiet;
    if (image.LoadFile(path))
        image.SetMaskColour(255, 255, 255);
    return image;
}

void QuillmereView::BindCanvas(CBaseView* canvas)
{
    m_pCanvas = canvas;
    if (canvas)
        canvas->SetView(this);
}

// Changing the layer also drops a chosen tool, so the next click does not create a widget in the
// newly bound layer.
void QuillmereView::SetModel(CGraphDrawModel* model)
{
    m_pModel = model;
    m_widgetType = static_cast<WidgetType>(0);
}

void QuillmereView::SetWidgetType(WidgetType type)
{
    m_widgetType = type;
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc || doc->m_nEditStatus != EDIT_ONLINE_MAP || !m_pCanvas ||
        !m_pCanvas->GetGoogleMapCtrl())
        return;
    // What the next click on the online map creates.
    int kind = 0;
    // Other types keep 0, and the map is told that as well, so clearing the tool here also clears
    // it there.
    if (type == WIDGET_HOTSPOT)
        kind = 1;
    else if (type == WIDGET_RADAR)
        kind = 2;
    else if (type == WIDGET_POLYGON_HOTSPOT)
        kind = 3;
    m_pCanvas->GetGoogleMapCtrl()->SetCursor(kind);
}

void QuillmereView::SetCursor()
{
    if (!m_pCanvas)
        return;
    auto found = m_cursors.find(m_widgetType);
    if (found != m_cursors.end() && found->second.IsOk())
        m_pCanvas->SetCursor(found->second);
}

bool QuillmereView::IsPopupLayer() const
{
    return m_pModel && m_pModel->m_nInPopup == EDIT_WIN_POPUP;
}

wxPoint QuillmereView::CanvasPoint(const wxMouseEvent& event) const
{
    wxPoint point = event.GetPosition();
    if (m_pCanvas)
        m_pCanvas->ClientToDoc(point);
    return point;
}

// Popup widgets are stored relative to their frame: with the popup at (100, 50), the canvas point
// (150, 90) becomes (50, 40). On a scene or map picture, and outside a popup's layer, the point is
// returned as it is.
wxPoint QuillmereView::LayerPoint(wxPoint canvasPoint) const
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (IsPopupLayer() && doc && !EditsPicture(doc))
        return canvasPoint - m_popupOffset;
    return canvasPoint;
}

// Walks the layer from the last widget, drawn on top, to the first, and returns the first hit that
// is not a frame. `pt` itself is not changed. A frame is remembered and returned only if nothing
// else was hit.
CWidget* QuillmereView::CalCurrentWidget(wxPoint& pt, int kind)
{
    if (!QuillmereDoc::GetCurrent() || !m_pModel)
        return nullptr;
    wxPoint test = pt;
    CWidget* frame = nullptr;
    const auto& widgets = m_pModel->m_arrWidgets;
    for (auto it = widgets.rbegin(); it != widgets.rend(); ++it)
    {
        CWidget* widget = *it;
        // The shift stays in `test` for the rest of the walk, which relies on the frame being the
        // first widget of its layer and so the last one tested.
        const bool isFrame = widget->GetType() == WIDGET_POPUP_WINDOW_FRAME;
        // The frame keeps canvas coordinates; a frame never hides what lies on it.
        if (kind == EDIT_WIN_POPUP && isFrame)
            test += m_popupOffset;
        if (!widget->PointInWidget(test))
            continue;
        if (!isFrame)
            return widget;
        frame = widget;
    }
    return frame;
}

// A widget has to lie wholly inside `rect`, which must be in the same layer coordinates as the
// widgets. Without `add` the old selection is dropped even if nothing is hit; with it, widgets
// already selected are not entered twice.
void QuillmereView::RectSelect(wxRect rect, bool add)
{
    if (!m_pModel)
        return;
    auto& selected = m_pModel->m_arrSelected;
    if (!add)
        selected.clear();
    for (CWidget* widget : m_pModel->m_arrWidgets)
    {
        if (rect.Contains(widget->GetWidgetRect()) &&
            widget->GetType() != WIDGET_POPUP_WINDOW_FRAME && !Contains(selected, widget))
            selected.push_back(widget);
    }
    NotifyProject(nullptr, EVENT_SELECTION_CHANGED);
}

void QuillmereView::DrawDragRect(wxDC* dc, wxRect rect)
{
    dc->SetPen(*wxBLACK_PEN);
    dc->SetBrush(*wxTRANSPARENT_BRUSH);
    dc->DrawRectangle(rect);
    // The null pen and brush put the context's original ones back.
    dc->SetPen(wxNullPen);
    dc->SetBrush(wxNullBrush);
}

// Works on a copy, so the shift and the corner under the mouse do not enter m_polyPoints, from
// which the hotspot is made.
void QuillmereView::DrawPolygonPreview(wxDC& dc, wxPoint shift)
{
    // Every corner is shown, however many there are.
    std::vector<wxPoint> points = m_polyPoints;
    points.push_back(m_polyEndPos);
    for (wxPoint& point : points)
        point += shift;
    dc.SetPen(*wxCYAN_PEN);
    dc.SetBrush(*wxGREEN_BRUSH);
    dc.DrawPolygon(static_cast<int>(points.size()), points.data(), 0, 0, wxODDEVEN_RULE);
    dc.SetPen(wxNullPen);
    dc.SetBrush(wxNullBrush);
}

void QuillmereView::RefreshCanvas()
{
    if (m_pCanvas)
        m_pCanvas->Refresh(true);
}

// wxWidgets asserts when a window without the capture releases it, so the capture is tested first.
void QuillmereView::ReleaseCapture()
{
    if (m_pCanvas && m_pCanvas->HasCapture())
        m_pCanvas->ReleaseMouse();
}

// A widget with m_bCanPersp is dragged by its corners, and these are saved now, before any motion
// changes them: OnLeftUp records the change against them and CancelGesture goes back to them. Any
// other widget starts no drag while it is locked, and m_dragMode stays as it was.
void QuillmereView::StartWidgetGesture(CWidget* widget)
{
    if (m_pCanvas)
        m_pCanvas->SetCursor(wxCursor(wxCURSOR_SIZING));
    if (widget->m_bCanPersp)
    {
        m_dragMode = DRAG_PERSP_PRESSED;
        m_perspBefore = CPerspWidgetCmd::TakeCorners(m_pModel->m_arrSelected);
    }
    else if (!widget->IsLocked())
    {
        m_dragMode = DRAG_PRESSED;
    }
}

// Decides, in this order, what the press does: adds a polygon corner, creates the chosen widget,
// selects and grabs the widget under the pointer, grabs a handle of the only selected widget, or
// starts a rubber band.
void QuillmereView::OnLeftDown(wxMouseEvent& event)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!m_pModel || !doc)
        return;
    const wxPoint canvasPoint = CanvasPoint(event);
    wxPoint point = LayerPoint(canvasPoint);
    // Kept in layer points, so the later deltas have to be taken from a LayerPoint as well.
    m_dragStartPos = point;
    const bool ctrl = event.ControlDown();
    auto& selected = m_pModel->m_arrSelected;

    if (m_widgetType == WIDGET_POLYGON_HOTSPOT)
    {
        if (m_pCanvas)
            m_pCanvas->SetCursor(wxCursor(wxCURSOR_PENCIL));
        m_dragMode = DRAG_POLYGON;
        m_polyPoints.push_back(canvasPoint);
    }
    else if (m_widgetType != 0)
    {
        CreateWidget(point, m_widgetType);
        wxDocManager* manager = wxDocManager::GetDocumentManager();
        auto* current = manager ? wxDynamicCast(manager->GetCurrentView(), QuillmereView) : nullptr;
        if (!current)
            return;
        // One click makes one widget: the tool is cleared through the current view, whose
        // SetWidgetType also tells the online map.
        current->SetWidgetType(static_cast<WidgetType>(0));
        if (m_pCanvas)
            m_pCanvas->SetCursor(wxCursor(wxCURSOR_SIZING));
    }
    else if (m_dragMode != DRAG_NONE)
    {
        if (m_dragMode == DRAG_POLYGON)
            m_polyPoints.push_back(canvasPoint);
    }
    else if (CWidget* widget = CalCurrentWidget(point, m_pModel->m_nInPopup))
    {
        // Without Ctrl a press on an unselected widget replaces the selection; with Ctrl it adds
        // the widget. A press on a selected one keeps the selection, so several widgets can be
        // dragged together, while Ctrl takes that widget out.
        if (!Contains(selected, widget))
        {
            if (!ctrl)
                selected.clear();
            selected.push_back(widget);
            StartWidgetGesture(widget);
        }
        else if (ctrl)
        {
            selected.erase(std::find(selected.begin(), selected.end(), widget));
        }
        else
        {
            StartWidgetGesture(widget);
        }
        NotifyProject(this, EVENT_SELECTION_CHANGED);
    }
    else
    {
        // No widget lies under the pointer, but handles may reach beyond their widget, so those of
        // a sole selection are tried here.
        bool handled = false;
        for (auto it = selected.rbegin(); it != selected.rend() && !handled; ++it)
        {
            CWidget* widget = *it;
            if (selected.size() == 1)
            {
                if (widget->m_bCanPersp)
                {
                    if (int corner = widget->PointInHandlePersp(point))
                    {
                        m_nPerspCorner = corner;
                        m_dragMode = DRAG_PERSP_PRESSED;
                        m_perspBefore = CPerspWidgetCmd::TakeCorners(selected);
                        handled = true;
                        break;
                    }
                }
                else if (int handle = widget->PointInHandle(point))
                {
                    m_nHandle = handle;
                    // A locked widget cannot be resized: the loop ends with no mode set, and the
                    // press starts a rubber band below.
                    if (widget->IsLocked())
                        break;
                    m_dragMode = DRAG_PRESSED;
                    handled = true;
                    break;
                }
            }
            if (widget->PointInWidget(point))
            {
                StartWidgetGesture(widget);
                NotifyProject(this, EVENT_SELECTION_CHANGED);
                handled = true;
            }
        }
        if (m_dragMode == DRAG_NONE)
        {
            if (!ctrl)
                selected.clear();
            m_dragMode = DRAG_RUBBER_BAND;
            NotifyProject(this, EVENT_SELECTION_CHANGED);
        }
    }
    // A held gesture keeps the pointer, so losing it mid-way is told to the canvas.
    if (m_dragMode != DRAG_NONE && m_dragMode != DRAG_POLYGON && m_pCanvas &&
        !m_pCanvas->HasCapture())
        m_pCanvas->CaptureMouse();
    RefreshCanvas();
}

// Applies the step from m_dragStartPos to `point` to the widgets at once; nothing is recorded
// until OnLeftUp turns m_totalOffset into a command. Reads m_pModel unchecked, so callers test it.
void QuillmereView::MoveSelection(wxPoint point, bool ctrl)
{
    const wxPoint delta = point - m_dragStartPos;
    wxLogDebug("offset.x: %d, offset.y:%d, m_dragStartPos.x:%d, m_dragStartPos.y:%d\n", delta.x,
               delta.y, m_dragStartPos.x, m_dragStartPos.y);
    auto& selected = m_pModel->m_arrSelected;
    bool stepped = false;
    for (size_t i = 0; i < selected.size(); ++i)
    {
        CWidget* widget = selected[i];
        wxRect rect = widget->GetWidgetRect();
        // A popup window's frame moves only with Ctrl held, or resizes by a handle.
        if (IsPopupLayer() && widget->GetType() == WIDGET_POPUP_WINDOW_FRAME && !ctrl &&
            m_nHandle == 0)
        {
            selected.clear();
            break;
        }
        if (m_nHandle >= 1 && m_nHandle <= 8 && widget->m_bResizable)
        {
            // Example: a widget 20 wide and a step that would leave 2 is refused. m_dragStartPos
            // then stays put, so the next step is measured from the old start and can succeed
            // again.
            const wxRect resized = CResizeIrregCmd::ApplyHandle(rect, m_nHandle, delta);
            // Refused: the pointer has to come back before this widget follows again.
            if (resized.width <= 3 || resized.height <= 3)
                continue;
            widget->SetWidgetRect(resized);
        }
        else
        {
            // Without a handle from 1 to 8, or on a widget that cannot be resized, the gesture is
            // a move; clearing the handle makes OnLeftUp store a move command, not a resize.
            m_nHandle = 0;
            if (widget->GetType() == WIDGET_POLYGON_HOTSPOT)
            {
                wxLogDebug("WT_HOTSPOT_POLY offset: x: %d, y:%d\n", delta.x, delta.y);
                widget->SetOffset(delta);
            }
            else
            {
                rect.Offset(delta);
                widget->SetWidgetRect(rect);
            }
        }
        // The total counts one widget's way, not the sum over the selection: three widgets moved
        // by (5, 0) give (5, 0).
        if (i == 0)
            m_totalOffset += delta;
        stepped = true;
    }
    // Every widget took the same step; the start advances once, after all of them.
    if (stepped)
        m_dragStartPos = point;
}

// Besides the cursor, this sets m_nHandle or m_nPerspCorner, which a following press on the widget
// keeps: OnLeftDown does not test the handles again when the pointer is also inside a widget.
void QuillmereView::HoverCursor(wxPoint point, bool perspective)
{
    if (!m_pCanvas)
        return;
    const auto& selected = m_pModel->m_arrSelected;
    if (selected.size() == 1)
    {
        CWidget* widget = selected.front();
        if (perspective && widget->m_bCanPersp)
        {
            m_nPerspCorner = widget->PointInHandlePersp(point);
            if (m_nPerspCorner != 0)
            {
                // Opposite corners share a cursor: 1 and 3 show NWSE, 2 and 4 show NESW.
                m_pCanvas->SetCursor(wxCursor(m_nPerspCorner % 2 ? wxCURSOR_SIZENWSE
                                                                  : wxCURSOR_SIZENESW));
                return;
            }
        }
        else if (!widget->m_bCanPersp)
        {
            wxPoint test = point;
            // `point` is in layer coordinates but the frame is in canvas coordinates, so the
            // popup's offset is added back.
            if (widget->GetType() == WIDGET_POPUP_WINDOW_FRAME && IsPopupLayer())
                test += m_popupOffset;
            m_nHandle = widget->PointInHandle(test);
            static const wxStockCursor handleCursors[] = {
                wxCURSOR_SIZENWSE, wxCURSOR_SIZENS, wxCURSOR_SIZENESW, wxCURSOR_SIZEWE};
            if (m_nHandle != 0)
            {
                // Handles four apart share a cursor: 1 and 5 show NWSE, 2 and 6 north-south, 3 and
                // 7 NESW, 4 and 8 west-east.
                m_pCanvas->SetCursor(wxCursor(handleCursors[(m_nHandle - 1) % 4]));
                return;
            }
        }
    }
    for (CWidget* widget : selected)
    {
        if (widget->PointInWidget(point))
        {
            m_pCanvas->SetCursor(wxCursor(wxCURSOR_SIZING));
            return;
        }
    }
    m_pCanvas->SetCursor(wxCursor(wxCURSOR_ARROW));
}

// With the left button held, it drives the gesture chosen by OnLeftDown; with no button down, it
// previews the polygon or sets the cursor. Motion with only other buttons held is ignored.
void QuillmereView::OnMouseMove(wxMouseEvent& event)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!m_pModel || !doc)
        return;
    const wxPoint canvasPoint = CanvasPoint(event);
    const wxPoint point = LayerPoint(canvasPoint);
    auto& selected = m_pModel->m_arrSelected;
    CWidget* first = selected.empty() ? nullptr : selected.front();

    if (event.Dragging() && event.LeftIsDown())
    {
        wxLogDebug("mode is %d\n", m_dragMode);
        switch (m_dragMode)
        {
        case DRAG_RUBBER_BAND:
        {
            // Start and pointer are in layer points; in a popup both are shifted back, so that
            // m_dragRect is in canvas points for drawing. The minimum and maximum let the band be
            // pulled in any direction: from (80, 60) to (20, 10) it starts at (20, 10).
            wxPoint a = m_dragStartPos;
            wxPoint b = point;
            if (IsPopupLayer() && !EditsPicture(doc))
            {
                a += m_popupOffset;
                b += m_popupOffset;
            }
            m_dragRect = wxRect(wxPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                                wxPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
            RefreshCanvas();
            break;
        }
        case DRAG_PRESSED:
            // Up to 2 pixels of travel still counts as a click, so an unsteady press moves
            // nothing: x from 50 to 52 waits, 53 starts the drag. m_dragStartPos is not advanced
            // here, so the first move covers these pixels too.
            if (std::abs(point.x - m_dragStartPos.x) <= 2 &&
                std::abs(point.y - m_dragStartPos.y) <= 2)
                break;
            if (event.ControlDown() &&
                !(first && first->GetType() == WIDGET_POPUP_WINDOW_FRAME))
            {
                // Ctrl-drag moves copies and leaves the originals in place.
                Copy();
                m_pModel->m_bCopied = false;
                Paste(point);
            }
            m_dragMode = DRAG_MOVING;
            m_totalOffset = wxPoint(0, 0);
            break;
        case DRAG_MOVING:
            MoveSelection(point, event.ControlDown());
            RefreshCanvas();
            break;
        case DRAG_PERSP_PRESSED:
            m_dragMode = DRAG_PERSP_MOVING;
            m_totalOffset = wxPoint(0, 0);
            break;
        case DRAG_PERSP_MOVING:
            // A corner number from 1 to 4 bends the first widget alone; any other value shifts the
            // whole selection by the step since the last event.
            if (m_nPerspCorner >= 1 && m_nPerspCorner <= 4 && first)
            {
                first->SetPtPersp(point, m_nPerspCorner);
            }
            else
            {
                const wxPoint delta = point - m_dragStartPos;
                for (CWidget* widget : selected)
                    widget->SetOffset(delta);
                m_totalOffset += delta;
                m_dragStartPos = point;
            }
            RefreshCanvas();
            break;
        default:
            break;
        }
        return;
    }
    if (event.ButtonIsDown(wxMOUSE_BTN_ANY))
        return;
    if (m_dragMode == DRAG_POLYGON)
    {
        if (EditsPicture(doc))
        {
            // The open end follows the pointer with no button held, since the corners are set by
            // separate clicks.
            m_polyEndPos = canvasPoint;
            RefreshCanvas();
        }
        else
        {
            // Polygons are drawn on scenes and maps only.
            m_polyPoints.clear();
            m_dragMode = DRAG_NONE;
        }
    }
    else if (m_widgetType != 0)
    {
        SetCursor();
    }
    else
    {
        HoverCursor(point, true);
    }
}

// For changes the widgets already show: Store enters the command in the history without running
// it, whereas Submit would apply the drag a second time. Takes ownership of the command; without a
// processor it is deleted and the change stays unrecorded.
void QuillmereView::StoreCommand(wxCommand* command)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    wxCommandProcessor* processor = doc ? doc->GetCommandProcessor() : nullptr;
    if (!processor)
    {
        delete command;
        return;
    }
    processor->Store(command);
    doc->Modify(true);
}

void QuillmereView::OnLeftUp(wxMouseEvent& event)
{
    if (!m_pModel)
        return;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // The mode is copied because m_dragMode is reset before the change is recorded. Polygon
    // drawing outlives the release: tool and mode stay, so that the next click adds a corner.
    const int mode = m_dragMode;
    if (mode != DRAG_POLYGON)
        m_widgetType = static_cast<WidgetType>(0);
    ReleaseCapture();
    if (mode == DRAG_RUBBER_BAND)
    {
        // The band goes back from canvas to layer points, the reverse of the shift in OnMouseMove.
        // A click without motion leaves the rectangle empty, so it selects nothing.
        wxRect band = m_dragRect;
        if (IsPopupLayer() && doc && !EditsPicture(doc))
            band.Offset(-m_popupOffset);
        RectSelect(band, event.ShiftDown());
    }
    m_dragRect = wxRect(0, 0, 0, 0);
    if (mode != DRAG_POLYGON)
        m_dragMode = DRAG_NONE;

    auto& selected = m_pModel->m_arrSelected;
    if (mode == DRAG_PERSP_PRESSED || mode == DRAG_PERSP_MOVING)
    {
        // A perspective gesture moves corners, not rectangles: it is recorded by them.
        if (!m_perspBefore.empty())
        {
            auto command = std::make_unique<CPerspWidgetCmd>(selected, m_perspBefore);
            // A gesture that changed no corner is dropped with the unique_ptr; otherwise release
            // hands the command over to StoreCommand.
            if (command->HasChange())
            {
                StoreCommand(command.release());
                NotifyProject(nullptr, EVENT_WIDGET_CHANGED);
            }
        }
    }
    else if (m_totalOffset != wxPoint(0, 0))
    {
        // MoveSelection cleared m_nHandle if it moved rather than resized, so a handle left here
        // means a resize.
        wxCommand* command =
            m_nHandle != 0 ? static_cast<wxCommand*>(new CResizeIrregCmd(selected, m_totalOffset,
                                                                          m_nHandle))
                           : new CMoveWidgetCmd(selected, m_totalOffset);
        StoreCommand(command);
        for (CWidget* widget : selected)
            widget->OnSize();
        NotifyProject(nullptr, EVENT_WIDGET_CHANGED);
    }
    m_perspBefore.clear();
    m_totalOffset = wxPoint(0, 0);
    m_nHandle = 0;
    m_nPerspCorner = 0;
    RefreshCanvas();
}

// Builds the command that OnLeftUp would have stored and undoes it at once, using the offset or
// corners gathered so far. A press that has not moved anything gives no command and only resets
// the state. Polygon drawing goes on.
void QuillmereView::CancelGesture()
{
    std::unique_ptr<wxCommand> applied;
    if (m_pModel)
    {
        const auto& selected = m_pModel->m_arrSelected;
        if (m_dragMode == DRAG_PERSP_MOVING && !m_perspBefore.empty())
            applied = std::make_unique<CPerspWidgetCmd>(selected, m_perspBefore);
        else if (m_dragMode == DRAG_MOVING && m_nHandle != 0 && m_totalOffset != wxPoint(0, 0))
            applied = std::make_unique<CResizeIrregCmd>(selected, m_totalOffset, m_nHandle);
        else if (m_dragMode == DRAG_MOVING && m_totalOffset != wxPoint(0, 0))
            applied = std::make_unique<CMoveWidgetCmd>(selected, m_totalOffset);
    }
    // What the drag applied so far goes back; the history is left as it was.
    if (applied)
    {
        applied->Undo();
        for (CWidget* widget : m_pModel->m_arrSelected)
            widget->OnSize();
    }
    if (m_dragMode != DRAG_POLYGON)
        m_dragMode = DRAG_NONE;
    m_dragRect = wxRect(0, 0, 0, 0);
    m_perspBefore.clear();
    m_totalOffset = wxPoint(0, 0);
    m_nHandle = 0;
    m_nPerspCorner = 0;
    if (m_pCanvas)
        m_pCanvas->SetCursor(wxCursor(wxCURSOR_ARROW));
    RefreshCanvas();
}

// Finishes a polygon, opens the editing of what a viewer widget shows or, beside every widget,
// leaves the scene, map or online-map editing.
void QuillmereView::OnLeftDClick(wxMouseEvent& event)
{
    ReleaseCapture();
    if (!m_pModel || m_pModel->m_arrSelected.size() > 1)
        return;
    wxPoint point = LayerPoint(CanvasPoint(event));
    CWidget* widget = CalCurrentWidget(point, m_pModel->m_nInPopup);
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    if (m_widgetType == WIDGET_POLYGON_HOTSPOT)
    {
        // The first click of the double click has already added the last corner in OnLeftDown.
        // With fewer than three corners MakePrototype returns null and nothing is created, but the
        // points are cleared all the same.
        CreateWidget(point, WIDGET_POLYGON_HOTSPOT);
        // Leaving polygon mode here lets the release that follows end the gesture normally.
        m_dragMode = DRAG_PRESSED;
        m_widgetType = static_cast<WidgetType>(0);
        if (m_pCanvas)
            m_pCanvas->SetCursor(wxCursor(wxCURSOR_SIZING));
        RefreshCanvas();
        m_polyPoints.clear();
        return;
    }
    if (widget)
    {
        if (m_widgetType != 0 || !m_pCanvas)
            return;
        switch (widget->GetType())
        {
        case WIDGET_SCENE_VIEWER:
            if (!doc->m_pSceneSetModel->GetScenes().empty())
                m_pCanvas->EnterSceneEditStatus();
            else
                wxMessageBox(_("Please add scene at List -> Scene. "), _("Lumidrax Quillmere"),
                             wxOK | wxICON_INFORMATION);
            break;
        case WIDGET_MAP_VIEWER:
            if (!doc->m_pMapSetModel->GetMaps().empty())
                m_pCanvas->EnterMapEditStatus();
            else
                wxMessageBox(_("Please add map at List -> Map. "), _("Lumidrax Quillmere"),
                             wxOK | wxICON_INFORMATION);
            break;
        case WIDGET_ONLINE_MAP_VIEWER:
            m_pModel->m_arrSelected.assign(1, widget);
            m_pCanvas->EnterGoogleMapEditStatus();
            break;
        default:
            break;
        }
        return;
    }
    if (!m_pCanvas)
        return;
    if (doc->m_nEditStatus == EDIT_SCENE)
        m_pCanvas->QuitSceneEditStatus();
    else if (doc->m_nEditStatus == EDIT_MAP)
        m_pCanvas->QuitMapEditStatus();
    else if (doc->m_nEditStatus == EDIT_ONLINE_MAP)
        m_pCanvas->QuitGoogleMapEditStatus();
}

void QuillmereView::OnRightDown(wxMouseEvent&)
{
}

// The step grows with the zoom, rounded to whole pixels: 1 at zoom 0.5 or 1.4, 2 at 1.5, 3 at 3.2.
// A result of (0, 0) means that the key is no arrow, which the key handlers rely on.
wxPoint QuillmereView::ArrowOffset(const wxKeyEvent& event) const
{
    const float zoom = m_pCanvas ? m_pCanvas->GetZoom() : 1.0f;
    const int step = zoom <= 1.0f ? 1 : static_cast<int>(zoom + 0.5f);
    switch (event.GetKeyCode())
    {
    case WXK_LEFT: return wxPoint(-step, 0);
    case WXK_UP: return wxPoint(0, -step);
    case WXK_RIGHT: return wxPoint(step, 0);
    case WXK_DOWN: return wxPoint(0, step);
    default: return wxPoint(0, 0);
    }
}

void QuillmereView::OnKeyDown(wxKeyEvent& event)
{
    // Keys the canvas does not use go on to the frame: the menu bar's mnemonics and F10.
    if (!m_pModel)
    {
        event.Skip();
        return;
    }
    if (event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_BACK)
    {
        Delete();
        return;
    }
    const wxPoint offset = ArrowOffset(event);
    if (offset == wxPoint(0, 0))
    {
        event.Skip();
        return;
    }
    // Repeats of a held key add up and OnKeyUp stores them as one move, so Undo takes back the
    // whole run.
    m_totalOffset += offset;
    for (CWidget* widget : m_pModel->m_arrSelected)
    {
        wxRect rect = widget->GetWidgetRect();
        rect.Offset(offset);
        widget->SetWidgetRect(rect);
    }
    RefreshCanvas();
}

// Any key release ends the run, and one with no arrow movement behind it stores nothing.
void QuillmereView::OnKeyUp(wxKeyEvent&)
{
    if (!m_pModel)
        return;
    if (m_totalOffset != wxPoint(0, 0))
    {
        StoreCommand(new CMoveWidgetCmd(m_pModel->m_arrSelected, m_totalOffset));
        NotifyProject(nullptr, EVENT_WIDGET_CHANGED);
    }
    m_totalOffset = wxPoint(0, 0);
}

// Gives the caller a new widget to own, or null for an unknown type, a button without a project or
// a polygon with too few corners.
CWidget* QuillmereView::MakePrototype(WidgetType type) const
{
    switch (type)
    {
    case WIDGET_SCENE_VIEWER: return new CSceneViewerCtrl;
    case WIDGET_MAP_VIEWER: return new CMapViewerCtrl;
    case WIDGET_ONLINE_MAP_VIEWER: return new CGoogleMapViewerCtrl;
    case WIDGET_BUTTON:
    {
        auto* doc = QuillmereDoc::GetCurrent();
        if (!doc)
            return nullptr;
        wxConfigRemember* remember = Singleton<wxConfigRemember>::Get();
        // Buttons on a popup window are placed from its top-left corner; the remembered
        // look keeps that.
        if (doc->m_nEditStatus == EDIT_POPUP_WINDOW)
            remember->m_btnRemember.m_nAnchor = 0;
        return new CButtonCtrl(remember->m_btnRemember);
    }
    case WIDGET_THUMBNAIL_BAR: return new CThumbnailCtrl;
    case WIDGET_COMBO_BOX: return new CComboBoxCtrl;
    case WIDGET_LIST_BOX: return new CListBoxCtrl;
    case WIDGET_FLASH_THUMBNAIL: return new CFlashThumbonailCtrl;
    case WIDGET_STATIC_IMAGE: return new CStaticImageCtrl;
    case WIDGET_TEXT_AREA: return new CTextAreaCtrl;
    case WIDGET_HOTSPOT: return new CHotspotCtrl;
    case WIDGET_RADAR: return new CRadarCtrl;
    case WIDGET_VIDEO: return new CMediaVideoCtrl;
    case WIDGET_FLASH: return new CMediaFlashCtrl;
    case WIDGET_SPEED_CONTROLLER: return new CSpeedControllerCtrl;
    case WIDGET_SOUND: return new CSoundCtrl;
    case WIDGET_COMPASS: return new CCompassCtrl;
    case WIDGET_LENS_FLARE: return new CEffectCtrl;
    case WIDGET_TEXT: return new CTextCtrl(Singleton<wxConfigRemember>::Get()->m_txtRemember);
    case WIDGET_POLYGON_HOTSPOT:
    {
        // A polygon needs three corners to enclose anything.
        if (m_polyPoints.size() < 3)
            return nullptr;
        auto* polygon = new CHotspotPolyCtrl;
        polygon->SetPointList(m_polyPoints, true);
        return polygon;
    }
    case WIDGET_3D_MODEL: return new C3DModelingCtrl;
    default: return nullptr;
    }
}

void QuillmereView::CreateWidget(wxPoint point, WidgetType type)
{
    if (!m_pModel)
        return;
    // The prototype is destroyed when this method returns while the command lives on in the
    // history, so the command has to work with a widget of its own, the one GetWidget returns.
    std::unique_ptr<CWidget> prototype(MakePrototype(type));
    if (!prototype)
        return;
    prototype->SetZoomFactor(m_fZoom);
    auto* doc = wxDynamicCast(GetDocument(), QuillmereDoc);
    if (!doc)
        return;
    CPopupWindowModel* popup = doc->m_pPopupWindowSetModel->GetSelectPopupWindow();
    if (popup)
        prototype->m_strParentName = popup->GetName();
    // A new widget lies on what it is placed on, the scene's or map's picture or its window:
    // a click beside it, or too near its far edges, places the widget at the nearest edge.
    // A polygon lies where its corners were drawn.
    wxSize room(0, 0);
    // Where none of the cases gives a size, room stays (0, 0) and the place is left as the command
    // chose it.
    if (EditsPicture(doc))
        room = m_pCanvas ? m_pCanvas->GetPictureSize() : wxSize(0, 0);
    else if (IsPopupLayer())
        room = popup ? wxSize(popup->m_nWinWidth, popup->m_nWinHeight) : wxSize(0, 0);
    else if (doc->m_nEditStatus != EDIT_ONLINE_MAP && m_pCanvas)
        room = m_pCanvas->GetDocSize();
    auto* command = new CCreateWidgetCmd(m_pModel, prototype.get(), point);
    if (type != WIDGET_POLYGON_HOTSPOT && room.x > 0 && room.y > 0)
    {
        // The made widget's size counts: some take theirs from a picture when they are made.
        CWidget* made = command->GetWidget();
        const wxRect rect = made->GetWidgetRect();
        wxRect inside = rect;
        // In a room 800 wide, a widget 100 wide at x = 760 goes to 700 and one at -20 goes to 0.
        // One wider than the room also starts at 0, since the outer maximum wins.
        inside.x = std::max(0, std::min(rect.x, room.x - rect.width));
        inside.y = std::max(0, std::min(rect.y, room.y - rect.height));
        if (inside != rect)
            made->SetWidgetRect(inside);
    }
    SubmitCommand(command);
}

// For changes not made yet: Submit runs the command and then keeps it for Undo. Takes ownership of
// `command` in every case, so a caller must not touch it afterwards. The project is marked as
// changed only on success.
void QuillmereView::SubmitCommand(wxCommand* command)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    wxCommandProcessor* processor = doc ? doc->GetCommandProcessor() : nullptr;
    if (!processor)
    {
        delete command;
        return;
    }
    // A refused command is discarded by the processor and changes nothing.
    if (processor->Submit(command, true))
        doc->Modify(true);
}

void QuillmereView::Cut()
{
    if (m_pModel && m_pModel->HaveSelectWidget(wxID_CUT))
        SubmitCommand(new CCutWidgetCmd(m_pModel));
}

// One copyable widget in the selection is enough to run the command; a selection of viewers and
// frames alone leaves the clipboard as it was.
void QuillmereView::Copy()
{
    if (!m_pModel || !m_pModel->HaveSelectWidget(wxID_CUT))
        return;
    const auto& selected = m_pModel->m_arrSelected;
    const bool copyable = std::any_of(selected.begin(), selected.end(), [](const CWidget* w) {
        const int type = w->GetType();
        return type != WIDGET_SCENE_VIEWER && type != WIDGET_MAP_VIEWER &&
               type != WIDGET_ONLINE_MAP_VIEWER && type != WIDGET_POPUP_WINDOW_FRAME;
    });
    if (!copyable)
        return;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    wxCommandProcessor* processor = doc ? doc->GetCommandProcessor() : nullptr;
    auto* command = new CCopyWidgetCmd(m_pModel);
    if (processor)
        processor->Submit(command, false); // runs once; not kept, nothing to save
    else
        delete command;
}

void QuillmereView::Paste(wxPoint point)
{
    if (m_pModel && m_pCanvas && !m_pModel->m_arrClipboard.empty())
        SubmitCommand(new CPasteWidgetCmd(m_pModel, point));
}

void QuillmereView::Delete()
{
    if (m_pModel && m_pModel->HaveSelectWidget(wxID_CUT))
        SubmitCommand(new CDeleteWidgetCmd(m_pModel));
}

// Copies the layer's whole list, in drawing order, and then takes the frame out, so that cutting
// or moving everything leaves the popup's frame alone.
void QuillmereView::SelectAll()
{
    if (!m_pModel)
        return;
    auto& selected = m_pModel->m_arrSelected;
    selected = m_pModel->m_arrWidgets;
    auto frame = std::find_if(selected.begin(), selected.end(), [](const CWidget* w) {
        return w->GetType() == WIDGET_POPUP_WINDOW_FRAME;
    });
    if (frame != selected.end())
        selected.erase(frame);
    NotifyProject(nullptr, EVENT_SELECTION_CHANGED);
}

// List order is drawing order, the last widget on top. Each widget is taken out and put at one
// end, in selection order: from A, B, C, D with A, B selected, to front gives C, D, A, B; with C,
// D selected, to back gives D, C, A, B. The list is changed directly, not by a command, so this
// adds no history entry.
void QuillmereView::UpdateCtrlPriority(bool toFront)
{
    if (!m_pModel || m_pModel->m_arrSelected.empty())
        return;
    auto& widgets = m_pModel->m_arrWidgets;
    for (CWidget* widget : m_pModel->m_arrSelected)
    {
        if (!widgets.Contains(widget))
            continue;
        widgets.Remove(widget);
        if (toFront)
            widgets.push_back(widget);
        else
            widgets.insert(widgets.begin(), widget);
    }
    // The drawing order is saved with the project.
    if (QuillmereDoc* doc = QuillmereDoc::GetCurrent())
        doc->Modify(true);
}

// The smallest rectangle around all the widgets: (10, 10, 20, 20) and (50, 40, 10, 10) give (10,
// 10, 50, 40).
wxRect QuillmereView::CalWidgetsBox(const CWidgetArray& widgets)
{
    if (widgets.empty())
        return wxRect(0, 0, 0, 0);
    wxRect box = widgets.front()->GetWidgetRect();
    for (const CWidget* widget : widgets)
        box.Union(widget->GetWidgetRect());
    return box;
}

// With `inflate` the box grows by 3 pixels on each side: (10, 10, 20, 20) becomes (7, 7, 26, 26).
wxRect QuillmereView::CalSelectWidgetBox(bool inflate) const
{
    if (!m_pModel)
        return wxRect(0, 0, 0, 0);
    wxRect box = CalWidgetsBox(m_pModel->m_arrSelected);
    if (inflate)
        box.Inflate(3);
    return box;
}

void QuillmereView::OnCut(wxCommandEvent&)
{
    Cut();
}

void QuillmereView::OnCopy(wxCommandEvent&)
{
    Copy();
}

void QuillmereView::OnPaste(wxCommandEvent&)
{
    if (!m_pCanvas)
        return;
    Paste(m_pCanvas->GetDocContextPoint());
    // A later paste from the keyboard has no point of its own.
    m_pCanvas->SetDocContextPoint(wxPoint(0, 0));
}

void QuillmereView::OnDel(wxCommandEvent&)
{
    Delete();
}

void QuillmereView::OnSelectAll(wxCommandEvent&)
{
    SelectAll();
}

// The widget is created at once, at the context point kept by the canvas, so the tool is set only
// for the duration of the call.
void QuillmereView::AddAtContextPoint(WidgetType type)
{
    m_widgetType = type;
    CreateWidget(m_pCanvas ? m_pCanvas->GetDocContextPoint() : wxPoint(0, 0), type);
    m_widgetType = static_cast<WidgetType>(0);
    if (m_pCanvas)
        m_pCanvas->SetCursor(wxCursor(wxCURSOR_SIZING));
}

void QuillmereView::OnAddHotspot(wxCommandEvent&)
{
    AddAtContextPoint(WIDGET_HOTSPOT);
}

void QuillmereView::OnAddFlash(wxCommandEvent&)
{
    AddAtContextPoint(WIDGET_FLASH);
}

void QuillmereView::OnAddVedio(wxCommandEvent&)
{
    AddAtContextPoint(WIDGET_VIDEO);
}

void QuillmereView::OnAddImage(wxCommandEvent&)
{
    AddAtContextPoint(WIDGET_STATIC_IMAGE);
}

// Unlike the other Add commands, this one creates nothing yet: OnLeftDown collects the corners
// while the tool stays chosen, and OnLeftDClick makes the hotspot.
void QuillmereView::OnAddPolyHotspot(wxCommandEvent&)
{
    // The next clicks on the canvas draw the polygon.
    m_widgetType = WIDGET_POLYGON_HOTSPOT;
}

// The ids run parallel to the action types: 11004 gives type 0 and 11036 gives type 32. Without a
// frame, panel or page the command does nothing.
void QuillmereView::OnMenuAddAction(wxCommandEvent& event)
{
    const int type = event.GetId() - ID_ADD_ACTION_FIRST;
    const QuillmereFrm* frame = QuillmereFrm::Get();
    const CPropertyActionPanel* panel = frame ? frame->m_pPropertyActionPanel : nullptr;
    if (CBaseActionPage* page = panel ? panel->GetActionPage() : nullptr)
        page->AddItemByType(GetTypeFromMainType(MainTypeOfAction(type)), ActionTypeToString(type),
                            nullptr);
}

void QuillmereView::BringToFront(wxCommandEvent&)
{
    UpdateCtrlPriority(true);
    NotifyProject(nullptr, EVENT_WIDGET_CHANGED);
}

void QuillmereView::SendToBack(wxCommandEvent&)
{
    // A popup window's frame stays the bottom widget of its layer.
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (doc && doc->m_nEditStatus != EDIT_POPUP_WINDOW)
        UpdateCtrlPriority(false);
    NotifyProject(nullptr, EVENT_WIDGET_CHANGED);
}

// The alignment commands differ here only in their class, so one template checks the count and
// submits. `minimum` has to match the limit in OnUpdateUI: two to align, three to space, since
// with two widgets both are outer ones and stay in place.
template <class Command>
void QuillmereView::SubmitAlignment(size_t minimum)
{
    if (m_pModel && m_pModel->m_arrSelected.size() >= minimum)
        SubmitCommand(new Command(m_pModel));
}

void QuillmereView::OnAlignLeft(wxCommandEvent&)
{
    SubmitAlignment<CAlignLeftCmd>(2);
}

void QuillmereView::OnAlignCenter(wxCommandEvent&)
{
    SubmitAlignment<CCenterHorizontalCmd>(2);
}

void QuillmereView::OnAlignRight(wxCommandEvent&)
{
    SubmitAlignment<CAlignRightCmd>(2);
}

void QuillmereView::OnAlignTop(wxCommandEvent&)
{
    SubmitAlignment<CAlignTopCmd>(2);
}

void QuillmereView::OnAlignMiddle(wxCommandEvent&)
{
    SubmitAlignment<CCenterVerticalCmd>(2);
}

void QuillmereView::OnAlignBottom(wxCommandEvent&)
{
    SubmitAlignment<CAlignBottomCmd>(2);
}

void QuillmereView::OnSpacedHorizontal(wxCommandEvent&)
{
    SubmitAlignment<CSpacedHorizontalCmd>(3);
}

void QuillmereView::OnSpacedVertical(wxCommandEvent&)
{
    SubmitAlignment<CSpacedVerticalCmd>(3);
}

// The counts repeat those of the alignment handlers, so a disabled item and a refused command
// agree. An id without a branch here is left as it is.
void QuillmereView::OnUpdateUI(wxUpdateUIEvent& event)
{
    if (!m_pModel)
    {
        event.Enable(false);
        return;
    }
    const int id = event.GetId();
    const size_t count = m_pModel->m_arrSelected.size();
    if (id == ID_SPACED_HORIZONTAL || id == ID_SPACED_VERTICAL)
        event.Enable(count >= 3);
    else if (id >= ID_ALIGN_LEFT && id <= ID_ALIGN_BOTTOM)
        event.Enable(count >= 2);
    else if (id == ID_BRING_TO_FRONT || id == ID_SEND_TO_BACK || id == wxID_CUT ||
             id == wxID_DELETE)
        event.Enable(m_pModel->HaveSelectWidget(wxID_CUT));
    else if (id == wxID_COPY)
        event.Enable(m_pModel->HaveSelectWidget(wxID_COPY));
    else if (id == wxID_PASTE)
        event.Enable(!m_pModel->m_arrClipboard.empty());
}

CScene* QuillmereView::SelectedScene() const
{
    auto* doc = wxDynamicCast(GetDocument(), QuillmereDoc);
    return doc ? doc->m_pSceneSetModel->GetSelectScene() : nullptr;
}

// Reads m_pCanvas unchecked; both callers test it first. The three start values go first, then the
// minimum and maximum of each axis, unlike the order of SceneViewValues.
void QuillmereView::ApplySceneBounds(const CScene& scene)
{
    m_pCanvas->SetBoundsLimit(scene.m_dPanInit, scene.m_dTiltInit, scene.m_dFovInit,
                              scene.m_dPanMin, scene.m_dPanMax, scene.m_dTiltMin,
                              scene.m_dTiltMax, scene.m_dFovMin, scene.m_dFovMax);
}

void QuillmereView::ToImmersive_Edit()
{
    const CScene* scene = SelectedScene();
    if (!m_pCanvas || !scene)
        return;
    const std::array<double, 9> values = SceneViewValues(*scene);
    // Takes all nine values as already shown, so ScenePropChanged later finds only what has
    // changed since.
    std::copy(values.begin(), values.end(), m_viewPos);
    if (ShowsInBestFit(*scene))
    {
        m_pCanvas->SetShowInBestFit(true);
    }
    else if (scene->m_nSceneType != SCENE_STILL_IMAGE)
    {
        // A still image gets only its start view; every other type gets the limits as well.
        ApplySceneBounds(*scene);
    }
    else
    {
        m_pCanvas->SetShowInBestFit(false);
        m_pCanvas->SetPanTiltFov(scene->m_dPanInit, scene->m_dTiltInit, scene->m_dFovInit);
    }
}

// Handles the events that the main window's and the popup's views treat alike, and returns whether
// the event was one of them. Uses m_pCanvas unchecked, so OnUpdate has to test it first.
bool QuillmereView::FollowEditing(Event_Type event, const QuillmereDoc& doc, int ownStatus)
{
    switch (event)
    {
    case EVENT_SCENE_SELECTED:
        // Both windows' views hear the event; only the one that scene editing was entered from,
        // recorded in m_nPreEditStatus, reacts.
        if (doc.m_nEditStatus == EDIT_SCENE && doc.m_nPreEditStatus == ownStatus)
            m_pCanvas->EnterSceneEditStatus();
        return true;
    case EVENT_MAP_SELECTED:
        if (doc.m_nEditStatus == EDIT_MAP && doc.m_nPreEditStatus == ownStatus)
            m_pCanvas->EnterMapEditStatus();
        return true;
    case EVENT_SCENE_CHANGED:
        ScenePropChanged();
        return true;
    case EVENT_SCENE_IMMERSIVE_VIEW:
        ToImmersive_Edit();
        return true;
    case EVENT_SELECTION_CHANGED:
    case EVENT_WIDGET_CHANGED:
    case EVENT_WIDGET_CREATED:
        m_pCanvas->Refresh(true);
        return true;
    default:
        return false;
    }
}

void QuillmereView::ScenePropChanged()
{
    const CScene* scene = SelectedScene();
    if (!m_pCanvas || m_pCanvas->IsFlat() || !scene)
        return;
    if (ShowsInBestFit(*scene))
    {
        m_pCanvas->SetShowInBestFit(true);
        return;
    }
    if (scene->m_nSceneType == SCENE_STILL_IMAGE)
    {
        m_pCanvas->SetShowInBestFit(false);
        m_pCanvas->SetPanTiltFov(scene->m_dPanInit, scene->m_dTiltInit, scene->m_dFovInit);
        return;
    }
    // One changed value at a time is shown on its own axis, so the user sees where a
    // new limit lies; the limits take effect once nothing differs any more.
    const std::array<double, 9> values = SceneViewValues(*scene);
    for (size_t i = 0; i < values.size(); ++i)
    {
        if (values[i] == m_viewPos[i])
            continue;
        // Marked as shown, so the next event goes on to the next difference.
        m_viewPos[i] = values[i];
        double shown[3] = {scene->m_dPanInit, scene->m_dTiltInit, scene->m_dFovInit};
        // The index divided by 3 gives the axis: 4, the smallest tilt, gives 1, so tilt shows the
        // limit while pan and field of view show their start values.
        shown[i / 3] = values[i];
        m_pCanvas->SetPanTiltFov(shown[0], shown[1], shown[2]);
        return;
    }
    ApplySceneBounds(*scene);
}
