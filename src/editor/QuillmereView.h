#pragma once

#include "model/CGraphDrawModel.h"
#include "model/CWidgetArray.h"
#include "model/Observer.h"
#include "model/Types.h"

#include <wx/cursor.h>
#include <wx/docview.h>

#include <array>
#include <map>
#include <vector>

class CBaseView;
class wxCommand;
class CScene;
class CWidget;
class QuillmereDoc;

// The state of the current mouse gesture on the canvas.
enum DragMode
{
    DRAG_NONE = 0,
    DRAG_RUBBER_BAND = 1,
    DRAG_PRESSED = 2,   // on a widget or handle; the move has not started
    DRAG_MOVING = 3,    // moving or resizing
    DRAG_POLYGON = 4,   // drawing a polygon hotspot
    DRAG_PERSP_PRESSED = 5,
    DRAG_PERSP_MOVING = 6
};

// The layer's edit-window kind: how its points relate to the canvas.
enum eTypeEditWin
{
    EDIT_WIN_MAIN = 0,
    EDIT_WIN_POPUP = 1 // widgets are relative to the popup window's frame
};

// Declares, inside a skin editing view, what every such view gives: its answer to the
// project's events, its life in the document template and its drawing.
#define QM_DECLARE_VIEW_OVERRIDES()                                                         \
    void OnUpdate(Event_Type event) override;                                              \
    bool OnCreate(wxDocument* doc, long flags) override;                                   \
    bool OnClose(bool deleteWindow) override;                                              \
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override; \
    void OnDraw(wxDC* dc) override

// Base of the skin editing views. Bound to one canvas, it edits one widget layer at a
// time and turns the canvas's mouse and key input into selection, moves, resizes,
// perspective edits and polygon drawing. Each gesture is applied live and leaves one
// entry in the edited model's undo history when it ends.
class QuillmereView : public wxView, public QMObserver
{
public:
    QuillmereView();
    ~QuillmereView() override;

    // The canvas's own editing; a view overrides what it handles otherwise.
    virtual void OnLeftDown(wxMouseEvent& event);
    virtual void OnLeftUp(wxMouseEvent& event);
    virtual void OnLeftDClick(wxMouseEvent& event);
    virtual void OnMouseMove(wxMouseEvent& event);
    virtual void OnRightDown(wxMouseEvent& event);
    virtual void OnKeyDown(wxKeyEvent& event);
    virtual void OnKeyUp(wxKeyEvent& event);

    // Ends a held gesture whose release will not come (the pointer was taken by another
    // window): what it moved goes back and nothing is recorded.
    void CancelGesture();

    void SetWidgetType(WidgetType type);
    WidgetType GetWidgetType() const { return m_widgetType; }
    void SetCursor();

    CWidget* CalCurrentWidget(wxPoint& pt, int kind);
    void RectSelect(wxRect rect, bool add);
    void DrawDragRect(wxDC* dc, wxRect rect);
    // The polygon being drawn, closed by the free end.
    void DrawPolygonPreview(wxDC& dc, wxPoint shift);

    // Binds the view to a canvas, which then draws it and sends it its input.
    void BindCanvas(CBaseView* canvas);
    // Points the view at a layer (null: none) and clears the pending widget type.
    void SetModel(CGraphDrawModel* model);
    CGraphDrawModel* GetModel() const { return m_pModel; }
    CBaseView* GetCanvas() const { return m_pCanvas; }
    int GetDragMode() const { return m_dragMode; }
    wxPoint GetPopupOffset() const { return m_popupOffset; }
    const std::vector<wxPoint>& GetPolyPoints() const { return m_polyPoints; }

    // Makes a widget of `type` at `point` through an undoable creation command; a kind
    // without a widget class makes nothing.
    void CreateWidget(wxPoint point, WidgetType type);
    // Edit commands on the layer's selection and clipboard; each does nothing without a
    // layer or when the selection does not allow it.
    void Cut();
    void Copy();
    // `point` (0, 0) stands for no point: each copy lands beside its original.
    void Paste(wxPoint point);
    void Delete();
    void SelectAll();
    // Moves the selection to the top (`toFront`) or the bottom of the drawing order.
    void UpdateCtrlPriority(bool toFront);
    // The union of the widgets' rectangles; (0, 0, 0, 0) for none.
    static wxRect CalWidgetsBox(const CWidgetArray& widgets);
    // The selection's box, grown by 3 pixels on every side when `inflate`.
    wxRect CalSelectWidgetBox(bool inflate) const;

    // Keep the panorama of immersive scene editing in step with the selected scene's
    // view: on switching to it, and after the scene's settings changed.
    void ToImmersive_Edit();
    void ScenePropChanged();

protected:
    // The event's position in canvas points and in the layer's points.
    wxPoint CanvasPoint(const wxMouseEvent& event) const;
    wxPoint LayerPoint(wxPoint canvasPoint) const;
    bool IsPopupLayer() const;
    // The step of an arrow key at the canvas's zoom; (0, 0) for any other key.
    wxPoint ArrowOffset(const wxKeyEvent& event) const;
    // After a press hit widget `w`: what the gesture does next.
    void StartWidgetGesture(CWidget* widget);
    // One move or resize step of the selection during a drag.
    void MoveSelection(wxPoint point, bool ctrl);
    // The hover cursors over handles and selected widgets.
    void HoverCursor(wxPoint point, bool perspective);
    // Stores the gesture's command (already applied) and marks the document modified.
    void StoreCommand(wxCommand* command);
    void RefreshCanvas();
    void ReleaseCapture();
    // Runs the command and keeps it for undo; the document is marked modified.
    void SubmitCommand(wxCommand* command);
    // The events that a window view of its own editing status `ownStatus` answers as
    // every window view does: entering scene or map editing begun from it, following the
    // scene's settings, and redrawing changed widgets. False for any other event.
    bool FollowEditing(Event_Type event, const QuillmereDoc& doc, int ownStatus);

    // The scene's view values the panorama was last given, in the order PanInit, PanMin,
    // PanMax, TiltInit, TiltMin, TiltMax, FovInit, FovMin, FovMax.
    double m_viewPos[9];
    CGraphDrawModel* m_pModel;
    CBaseView* m_pCanvas;
    WidgetType m_widgetType;
    int m_dragMode;
    wxPoint m_dragStartPos;
    wxRect m_dragRect;
    int m_nHandle;
    int m_nPerspCorner;
    float m_fZoom;
    wxPoint m_totalOffset;
    std::map<int, wxCursor> m_cursors; // by widget type
    wxPoint m_polyEndPos;
    std::vector<wxPoint> m_polyPoints;
    wxPoint m_popupOffset;
    // Corners of the selection when a perspective gesture began.
    std::vector<std::array<wxPoint, 4>> m_perspBefore;

private:
    void OnCut(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnDel(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnAddHotspot(wxCommandEvent& event);
    void OnAddFlash(wxCommandEvent& event);
    void OnAddVedio(wxCommandEvent& event);
    void OnAddImage(wxCommandEvent& event);
    void OnAddPolyHotspot(wxCommandEvent& event);
    // The canvas menu's "Add Action" entries: adds through the main frame's actions page.
    void OnMenuAddAction(wxCommandEvent& event);
    void BringToFront(wxCommandEvent& event);
    void SendToBack(wxCommandEvent& event);
    void OnAlignLeft(wxCommandEvent& event);
    void OnAlignCenter(wxCommandEvent& event);
    void OnAlignRight(wxCommandEvent& event);
    void OnAlignTop(wxCommandEvent& event);
    void OnAlignMiddle(wxCommandEvent& event);
    void OnAlignBottom(wxCommandEvent& event);
    void OnSpacedHorizontal(wxCommandEvent& event);
    void OnSpacedVertical(wxCommandEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);
    // The add commands: a widget of `type` at the canvas's context point.
    void AddAtContextPoint(WidgetType type);
    // A new widget of `type` with the class's defaults (buttons and texts: the remembered
    // looks), or null for a kind without a widget class.
    CWidget* MakePrototype(WidgetType type) const;
    // Submits a `Command` on the layer when at least `minimum` widgets are selected.
    template <class Command>
    void SubmitAlignment(size_t minimum);
    // The selected scene of the view's document, or null.
    CScene* SelectedScene() const;
    void ApplySceneBounds(const CScene& scene);

    void BuildCursors();
    // A cursor picture of the application's resource folder, white transparent; an
    // invalid image when the file is missing or unreadable.
    static wxImage CursorImage(const wxString& name);

    wxDECLARE_ABSTRACT_CLASS(QuillmereView);
    wxDECLARE_EVENT_TABLE();
};
