#pragma once

#include "editor/GuideLine.h"

#include <wx/bitmap.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>

class CRulerView;
class QuillmereView;

// The scrolled editing canvas: the edited window's document area centred in a larger
// canvas, the coordinate conversions, painting (the bound view draws the widgets), input
// forwarded to the bound view, guide lines with snapping, and the scene and map edit
// modes.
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
    wxPoint GetPopupOffset() const { return m_ptPopupOffset; }

    void ClientToDoc(wxPoint& point) const;
    void ClientToDoc(wxRect& rect) const;
    void DocToClient(wxPoint& point) const;
    void DocToClient(wxRect& rect) const;

    void ChangeCanvasSize(int width, int height);
    void ChangeViewSize(wxSize pictureSize, wxRect placement);
    void RestoreViewSize(wxRect placement);

    void SetImagePath(const wxString& path);
    void SetBgColour(const wxColour& colour) { m_clrBg = colour; }
    void SetCenterBgImage(bool centre) { m_bCenterBgImage = centre; }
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
    const GuideLineArray& GetGuideLines() const { return m_arrGuides; }
    // `delta` adjusted so that an edge of `rect` (document pixels) moved by it lands on a
    // guide lying within the snap distance.
    wxPoint SnapToGuides(const wxRect& rect, wxPoint delta) const;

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
    void QuitSceneEditStatus();
    void QuitMapEditStatus();
    void MakeSelectWidgetVisibleInMain();

private:
    void OnScroll(wxScrollWinEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnLeftDClick(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnEnterWindow(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnMenuCommand(wxCommandEvent& event);

    wxPoint CentringShift() const;
    void ScrollToCentre(int virtualWidth, int virtualHeight);
    void ApplyZoomedCanvas(wxRect placement);
    // Points the view and the undo history at a model's layer.
    void PointViewAt(class qmModel* model);
    // The viewer's rectangle in the project, or `fallback` without one.
    wxRect ViewerRect(int type, const wxRect& fallback) const;
    wxRect SelectedPopupRect() const;
    // The picture's placement for a scene or map layer edited from the current window.
    wxRect PlaceLayer(class CGraphDrawModel* layer, wxRect placement);
    void ShowPicture(const wxString& image, wxRect placement);
    // Drops the picture and goes back to the status edited before.
    void LeavePicture();

    wxPoint m_ptClientContext;
    QuillmereView* m_pView;
    int m_nMarginX, m_nMarginY;
    int m_nOrgX, m_nOrgY;
    int m_nDocWidth, m_nDocHeight;
    int m_nZoomedDocWidth, m_nZoomedDocHeight;
    int m_nCanvasWidth, m_nCanvasHeight;
    int m_nZoomedCanvasWidth, m_nZoomedCanvasHeight;
    int m_nSavedCanvasWidth, m_nSavedCanvasHeight;
    wxBitmap m_bmpBg;
    wxColour m_clrBg;
    wxString m_strImagePath;
    bool m_bCenterBgImage;
    GuideLineArray m_arrGuides;
    int m_nGridStepX, m_nGridStepY;
    wxColour m_clrGrid;
    bool m_bShowGrid;
    float m_fZoom;
    wxBitmap m_bmpPicture;
    wxPoint m_ptPictureOffset;
    wxPoint m_ptPopupOffset;
    bool m_bFlat;
    wxPoint m_ptDocContext;

    wxDECLARE_DYNAMIC_CLASS(CBaseView);
    wxDECLARE_EVENT_TABLE();
};
