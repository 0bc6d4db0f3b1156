#pragma once

#include "PanoGLView/MapPageBridge.h"
#include "PanoGLView/MapPageRecords.h"
#include "model/LatLPoint.h"
#include "model/Observer.h"

#include <wx/bitmap.h>
#include <wx/panel.h>
#include <wx/timer.h>

#include <memory>
#include <vector>

class CGraphDrawModel;
class CWidget;
class MapScriptRunner;
class QuillmereDoc;
class QuillmereView;
class WebPane;

// The online-map editor: a web view showing our map page, driven only by script calls
// and polls. The markers and polygons on the page stand for the online map's point
// hotspots, radars and polygon hotspots; a placement on the page becomes an undoable
// creation, a selection or drag there selects or moves the widget.
class CGoogleMapCtrl : public wxPanel, public QMObserver
{
public:
    CGoogleMapCtrl(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size,
                   long style);
    ~CGoogleMapCtrl() override;

    // Every page call goes through the runner; tests give their own.
    void SetScriptRunner(std::unique_ptr<MapScriptRunner> runner);
    // The web view's window, or null without one.
    wxWindow* GetWebView() const;
    static wxString GetPagePath();
    bool IsPageLoaded() const { return m_bOK; }
    // A page call is running: the web view handles events inside it.
    bool IsCallRunning() const { return m_bridge.IsBusy(); }
    // The one way into the page: a call through it is never nested in a poll's call.
    MapPageBridge& GetBridge() { return m_bridge; }
    // What the next placement on the map creates: 0, 12, 13 or 25.
    int GetArmedType() const { return m_wtType; }

    // Runs once, when our page has loaded: size, centre, controls, the layer's widgets.
    void OnPageLoaded();

    void SetMapSize(wxSize size);
    bool LoadMap();
    bool InitCenterAndLayer();
    void SetCenterAndLayer(double lng, double lat, int level);
    bool GetCenterAndLayer(double& a, double& b, long& level);
    bool ShowOrHideControlBar(bool show);
    int MakeVisibleInCenter(int id, const wxString& kind);
    bool SetLatLngImagesById(const marker& m);
    void SetHotspotStreetFlag(int id, bool flag);
    static wxBitmap GetSnapshot();

    // Polygons.
    bool SelectPolyByID(int id);
    void ChangePolyProperty(const property& p);
    bool SetPolyShapeText(CWidget* widget);
    bool UpdateGetPolyPoint(int& id, std::vector<LatLPoint>& points);
    void CheckPolyCompleted();
    // Submits the creation of a widget made from the prototype, which it then deletes;
    // false (the prototype stays the caller's) without a view, a project or the page.
    bool CreateWidget(CWidget* prototype);
    static bool wxSplitStringVec(const wxString& text, int& id, std::vector<LatLPoint>& points);

    // Keeping the page in step with the online map's layer.
    bool InitHotspotRadar();
    void AddWidget(CWidget* widget);
    void DelWidget(CWidget* widget);
    void UpdateWidget(CWidget* widget);

    // Placement and selection.
    int SetCursor(int kind);
    using wxWindow::SetCursor;
    virtual void OnMouseClick();
    void GetSelectClick();
    bool GetAllSelectIDLngLat(wxArrayOfIDLngLat& out, const wxString& kind);

    void OnUpdate(Event_Type event) override;

private:
    void OnLoaded(const wxString& url);
    void OnScriptMessage(const wxString& message);
    void OnTimerChecked(wxTimerEvent& event);
    void OnTimer(wxTimerEvent& event);
    void OnTimerSelect(wxTimerEvent& event);
    void OnMouseReleased();
    void OnEnter();
    void OnLeave();

    wxString Call(const wxString& function, std::initializer_list<wxString> args = {});
    // The online map's layer, or null without a current project.
    static CGraphDrawModel* MapLayer();
    static QuillmereView* CurrentView();
    marker MarkerOf(CWidget* widget) const;
    // The record's data into the widget; true when that changed it.
    bool UpdateFromRecord(CWidget* widget, const IDLngLat& record);
    void CentreStep();
    // Draws a polygon from its stored description, handed over as data, never as script.
    void DrawPolygon(const wxString& description);

    int m_wtType;
    bool m_bOK;
    wxTimer m_pollTimer;
    wxString m_strPolyPoints;
    wxWindow* m_pParent;
    bool m_bRaiseParent;
    std::unique_ptr<wxTimer> m_pClickTimer;
    std::unique_ptr<wxTimer> m_pSelectTimer;
    std::unique_ptr<WebPane> m_pWebPane;
    MapPageBridge m_bridge;
};

// Splits at any of the separator characters; false for an empty text or no token.
bool wxSplitString(const wxString& text, const wxString& separators, wxArrayString& out);
// Writes rows already padded to four bytes as an uncompressed 24-bit BMP file.
bool SaveBmp(int width, int height, unsigned char* data, const char* path);
