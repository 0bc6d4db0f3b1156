#pragma once

#include "editor/GuideLine.h"
#include "wxWidgetsEx/PaintCache.h"

#include <wx/bitmap.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>

class CGoogleMapCtrl;
class CRulerView;
class QuillmereView;
class panoInteractiveCanvas;

// The scrolled editing canvas: what it shows (the edited window, or in flat scene and map
// editing the picture) with a margin round it, the coordinate conversions, painting (the
// bound view draws the widgets), input forwarded to the bound view, guide lines that can be
// placed and moved, and the scene (flat or immersive), map and online-map edit modes.
class CBaseView : public wxScrolled<wxWindow>
{
public:
    CBaseView();
    CBaseView(wxWindow* parent, int id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, long style = 0);
    ~CBaseView() override;

    void Init();
    bool Create(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, long style);
    void CreateControls();

    void SetView(QuillmereView* view);
    QuillmereView* GetView() const { return m_pView; }
    void ResetView();

    wxPoint GetCanvasOrg() const;
    wxSize GetViewSize() const;
    wxSize GetDocSize() const { return wxSize(m_nDocWidth, m_nDocHeight); }
    wxSize GetCanvasSize() const { return wxSize(m_nCanvasWidth, m_nCanvasHeight); }
    float GetZoom() const { return m_fZoom; }
    wxPoint GetPictureOffset() const { return m_ptPictureOffset; }
    // The edited scene's or map's picture in document pixels; empty when none is shown.
    wxSize GetPictureSize() const
    {
        return m_bmpPicture.IsOk() ? m_bmpPicture.GetSize() : wxSize(0, 0);
    }
    wxPoint GetPopupOffset() const { return m_ptPopupOffset; }

    void ClientToDoc(wxPoint& point) const;
    void ClientToDoc(wxRect& rect) const;
    void DocToClient(wxPoint& point) const;
    void DocToClient(wxRect& rect) const;

    // The edited window's size; the canvas shows it whole again.
    void ChangeCanvasSize(int width, int height);

    void SetImagePath(const wxString& path);
    void SetBgColour(const wxColour& colour)
    {
        m_clrBg = colour;
        m_paintCache.Invalidate();
    }
    void SetCenterBgImage(bool centre)
    {
        m_bCenterBgImage = centre;
        m_paintCache.Invalidate();
    }
    // A picture shown behind the document, such as the main window behind a popup.
    void SetBackdrop(const wxBitmap& backdrop)
    {
        m_bmpBackdrop = backdrop;
        m_paintCache.Invalidate();
    }
    // Every change to what the canvas shows asks for a repaint through here.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
    void Render(wxDC& dc);
    // The whole paint onto any device context: background, document, widgets, guides.
    void PaintTo(wxDC& dc);
    wxBitmap GetSnapshot(bool grey, wxRect area = wxRect(wxDefaultPosition, wxDefaultSize));
    void ShowGrid(bool show);
    void DrawGrids(wxDC& dc);

    // Rulers, set by the window panel.
    CRulerView* m_pHorzRuler;
    CRulerView* m_pVertRuler;

    // Guide lines.
    void AddGuideLine(GuideLine& line);
    void RefreshGuideLine(wxPoint& position, wxOrientation orientation);
    void DrawGuides(wxDC& dc);
    // The line that follows a drag out of a ruler, in canvas pixels; orientation 0 hides it.
    void ShowRulerLine(int orientation, const wxPoint& position);
    // Moving a recorded guide with the mouse; a release outside the canvas removes it.
    // Each returns whether the guide took the event from the bound view.
    bool HandleGuidesLButtonDown(wxMouseEvent& event);
    bool HandleGuidesMouseMove(wxMouseEvent& event);
    bool HandleGuidesLButtonUp(wxMouseEvent& event);
    const GuideLineArray& GetGuideLines() const { return m_arrGuides; }

    // Context menu. The document point where it was last opened is where the view's
    // paste and add commands act; the paste resets it to (0, 0).
    wxPoint GetDocContextPoint() const { return m_ptDocContext; }
    void SetDocContextPoint(wxPoint point) { m_ptDocContext = point; }
    void ShowContextMenu(const wxPoint& clientPos);
    // The menu for the current project and the bound view's selection; null without a
    // project. The caller owns it.
    wxMenu* BuildContextMenu() const;
    // Whether the current view's first selected widget can take actions.
    static bool IsPopupMenu();

    // Edit modes.
    int EnterSceneEditStatus();
    int EnterMapEditStatus();
    int EnterGoogleMapEditStatus();
    void SwitchToImmersiveSceneEditMode();
    void SwitchToFlatSceneEditMode();
    void QuitSceneEditStatus();
    void QuitMapEditStatus();
    void QuitGoogleMapEditStatus();
    void MakeSelectWidgetVisibleInMain();
    // Canvas size, picture offset and the map editor's place after the frame moved.
    void SetWidgetRectForGP();
    // Shows or hides the online-map editor with the frame.
    void ShowGPDialog(bool show);
    bool IsFlat() const { return m_bFlat; }

    // Forwarded to the panorama window of immersive scene editing, when there is one.
    void SetShowInBestFit(bool bestFit);
    void SetBoundsLimit(double pan, double tilt, double fov, double panMin, double panMax,
                        double tiltMin, double tiltMax, double fovMin, double fovMax);
    void SetPanTiltFov(double pan, double tilt, double fov);
    panoInteractiveCanvas* GetPanoCanvas() const { return m_pPanoCanvas; }
    CGoogleMapCtrl* GetGoogleMapCtrl() const { return m_pGoogleMapCtrl; }

private:
    void OnScroll(wxScrollWinEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnEnterWindow(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnMenuCommand(wxCommandEvent& event);

    // The event's position in scrolled canvas pixels, the unit of the guides.
    wxPoint CanvasPixel(const wxMouseEvent& event) const;
    void RefreshGuide(const GuideLine& guide, const wxPoint& at);
    // What the canvas is laid out round, in document pixels: the picture in flat scene and
    // map editing, the edited window otherwise.
    wxRect ShownArea() const;
    // Sizes the canvas to the shown area and a margin on every side, or to the client where
    // that is larger, the area then in its middle; nothing of an earlier size stays.
    void LayOut();
    // Lays the canvas out and shows the shown area whole, or from its top-left corner where
    // the client is too small for it; a panorama or an online map lies at its place in it.
    void ShowFromTopLeft();
    // Scrolls to `start` (canvas pixels, kept inside the canvas), which a new size keeps,
    // and brings the children, the rulers and the picture in step.
    void ShowFrom(const wxPoint& start);
    // The rulers take the canvas's scrolling and origin as they are now.
    void UpdateRulers();
    // Keeps where the user scrolled to and updates the rulers.
    void FollowScrolling();
    // Puts the panorama or the online-map control over its place in the document.
    void PlaceChild();
    // Points the view and the undo history at a model's layer.
    void PointViewAt(class qmModel* model);
    // The viewer's rectangle in the project, or `fallback` without one.
    wxRect ViewerRect(int type, const wxRect& fallback) const;
    wxRect SelectedPopupRect() const;
    // Marks a scene's or map's layer as edited from the main or a popup window.
    void MarkLayer(class CGraphDrawModel* layer);
    // Shows a scene's or map's picture in flat editing, where the window edited before has
    // its widgets' origin: the document's for the main window, the popup window's place for
    // a popup window.
    void ShowPicture(const wxString& image);
    // The placement adjusted for the window that the scene is edited from.
    wxRect PlaceForWindow(wxRect placement);
    // The window edited before the online map (3 or 4): its first selected widget's
    // rectangle, when it has one; a popup window also gives the popup offset.
    bool EditedWindowSelection(int window, wxRect& rect);
    // Where a child window over the document at `placement`'s position goes on the client.
    wxPoint ChildPosition(wxPoint offset) const;
    void DestroyPanorama();
    void DestroyGoogleMapCtrl();
    // Drops the picture and goes back to the status edited before.
    void LeavePicture();

    wxPoint m_ptClientContext;
    QuillmereView* m_pView;
    wxBitmap m_bmpBackdrop;
    int m_nMarginX, m_nMarginY;
    // Where the document's origin lies on the canvas, in canvas pixels.
    int m_nOrgX, m_nOrgY;
    int m_nDocWidth, m_nDocHeight;
    int m_nZoomedDocWidth, m_nZoomedDocHeight;
    int m_nCanvasWidth, m_nCanvasHeight;
    int m_nZoomedCanvasWidth, m_nZoomedCanvasHeight;
    wxBitmap m_bmpBg;
    wxColour m_clrBg;
    wxString m_strImagePath;
    bool m_bCenterBgImage;
    GuideLineArray m_arrGuides;
    int m_nDraggedGuide;
    GuideLine m_rulerLine;
    bool m_bGuideDragging;
    int m_nGridStepX, m_nGridStepY;
    wxColour m_clrGrid;
    bool m_bShowGrid;
    float m_fZoom;
    wxBitmap m_bmpPicture;
    wxPoint m_ptPictureOffset;
    wxPoint m_ptPopupOffset;
    bool m_bFlat;
    panoInteractiveCanvas* m_pPanoCanvas;
    CGoogleMapCtrl* m_pGoogleMapCtrl;
    // The place of the panorama or the online-map control, in document pixels.
    wxRect m_rcChild;
    // The document point shown at the client's top-left corner, as last scrolled to or
    // asked for.
    wxPoint m_ptCorner;
    wxPoint m_ptDocContext;
    PaintCache m_paintCache;

    wxDECLARE_DYNAMIC_CLASS(CBaseView);
    wxDECLARE_EVENT_TABLE();
};
