#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dialog.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class CRadarScanAreaEditCtrl;
class CScene;
class panoInteractiveCanvas;
class wxAngleChangedEvent;
class wxChoice;
class wxCustomButton;
class wxStaticText;
class zqkUpdataTextEvent;

// Binds a radar to a scene: a live preview of the scene beside the map picture with the
// radar's sector. The user turns both until they look the same way, sizes the scan and
// hot areas and, in Preview, tries the coupling out. The caller sets the public members,
// shows the dialog and reads them back after wxID_OK.
class CSetRadarContentDlg : public wxDialog
{
public:
    // The mode buttons in the scan-area editor's mode order.
    enum ModeButton
    {
        MODE_DRAG,
        MODE_RECTANGLE,
        MODE_HOTSPOT_AREA,
        MODE_PREVIEW,
        MODE_COUNT
    };
    // The motion buttons under the preview.
    enum MotionButton
    {
        MOTION_LEFT,
        MOTION_RIGHT,
        MOTION_UP,
        MOTION_DOWN,
        MOTION_STOP,
        MOTION_RESET,
        MOTION_ZOOM_IN,
        MOTION_ZOOM_OUT,
        MOTION_COUNT
    };

    CSetRadarContentDlg();
    CSetRadarContentDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                        const wxPoint& pos, const wxSize& size, long style);
    ~CSetRadarContentDlg() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void Init();
    void CreateControls();
    // Fills the scene list, the preview and the editor from the members.
    void InitDialog() override;
    void InitSceneList();
    // Shows the chosen scene; with `useSceneView`, or for a scene other than the linked
    // one, at its initial view, which becomes the view members.
    void InitScene(bool useSceneView);
    // The online map's picture, shown instead of a map's.
    void SetMapImage(wxBitmap& bitmap);

    // The pair (m_linkScenePan, m_radarAngle) turns a pan into a radar direction
    // (0..360) and back (-180..180): a pan larger by d is a direction smaller by d.
    double AngleToPan(double angle);
    double PanToAngle(double pan);

    void OnChoice(wxCommandEvent& event);
    void OnCusBtnDrag(wxCommandEvent& event);
    void OnCusBtnRectangle(wxCommandEvent& event);
    void OnCusBtnHotspotArea(wxCommandEvent& event);
    void OnCusBtnPreview(wxCommandEvent& event);
    void OnCusBtnLeft(wxCommandEvent& event);
    void OnCusBtnRight(wxCommandEvent& event);
    void OnCusBtnUp(wxCommandEvent& event);
    void OnCusBtnDown(wxCommandEvent& event);
    void OnCusBtnStop(wxCommandEvent& event);
    void OnCusBtnReset(wxCommandEvent& event);
    void OnCusBtnZoomIn(wxCommandEvent& event);
    void OnCusBtnZoomOut(wxCommandEvent& event);
    void OnPanTiltFovUpdated(zqkUpdataTextEvent& event);
    void OnAngleChanged(wxAngleChangedEvent& event);
    void OnOK(wxCommandEvent& event);

    wxCustomButton* GetModeButton(ModeButton which) const { return m_pModeButtons[which]; }
    wxCustomButton* GetMotionButton(MotionButton which) const { return m_pMotionButtons[which]; }

    wxChoice* m_sceneChoice;
    panoInteractiveCanvas* m_panoCanvas;
    wxStaticText* m_viewText;
    CRadarScanAreaEditCtrl* m_scanAreaEdit;
    wxBitmap m_mapImage;
    wxColour m_scanAreaColour;
    wxString m_linkScene;
    double m_linkScenePan;
    double m_linkSceneTilt;
    double m_linkSceneFov;
    double m_radarAngle;
    wxString m_markerImage;
    wxRect m_radarHotArea;
    wxRect m_radarScanArea;

private:
    // The scene of the project named exactly as the choice's selection, or null.
    CScene* ChosenScene() const;
    void ShowView(double pan, double tilt, double fov);
    // Stops any motion of the preview and starts motion `code` (7 only stops).
    void Motion(int code);

    wxCustomButton* m_pModeButtons[MODE_COUNT];
    wxCustomButton* m_pMotionButtons[MOTION_COUNT];

    wxDECLARE_DYNAMIC_CLASS(CSetRadarContentDlg);
    wxDECLARE_EVENT_TABLE();
};
