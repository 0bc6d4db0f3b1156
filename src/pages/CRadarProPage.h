#pragma once

#include "model/Tooltip.h"
#include "pages/CHintGroup.h"
#include "pages/CWidgetProPage.h"

#include <wx/arrstr.h>
#include <wx/colour.h>

class CScene;
class wxColourPicker;
class wxCustomButton;
class wxFilePicker;
class wxRadioButton;

// The property page of the radar on a map or the online map: its place, a marker drawn
// from a colour or three state pictures, the scan area's colour, the opacity, the scene
// it is bound to with the sector that follows that scene's view, and the hint. Typed
// geometry applies as it stands, without a minimum size; on the online map the place is
// a longitude and latitude that the page only shows, and every load and apply shows the
// radar on the map.
class CRadarProPage : public CWidgetProPage
{
public:
    CRadarProPage();
    CRadarProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    // The names of the project's scenes that no other radar within reach is bound to:
    // the maps' radars while a map is edited, the online map's while it is edited.
    wxArrayString FreeScenes() const;

    wxRadioButton* GetColourRadio() const { return m_pColourRadio; }
    wxRadioButton* GetImageRadio() const { return m_pImageRadio; }
    wxColourPicker* GetColourPicker() const { return m_pColourPicker; }
    wxColourPicker* GetScanAreaPicker() const { return m_pScanAreaPicker; }
    wxFilePicker* GetImagePicker(StateImage state) const { return m_arrPickers[state]; }
    wxTextCtrl* GetSyncField() const { return m_pSyncField; }
    wxCustomButton* GetSyncButton() const { return m_pSyncButton; }
    const CHintGroup& GetHintGroup() const { return m_hints; }

private:
    QM_DECLARE_PAGE_OVERRIDES();
    wxCommand* MakeCommand(CWidget* live, CWidget* scratch) override;
    void GeometryEdited() override;
    bool GeometryChanged() const override;

    // Pictures in use for true, the colour for false.
    void EnableForRadio(bool images);
    // The first scene named exactly `name`, or null.
    static CScene* SceneNamed(const wxString& name);

    void OnColorRadioButton(wxCommandEvent& event);
    void OnImageRadioButton(wxCommandEvent& event);
    void OnColourChanged(wxCommandEvent& event);
    void OnStateFileChanged(wxFileDirPickerEvent& event);
    void OnCusBtnSynSet(wxCommandEvent& event);

    wxString m_arrImages[IMAGE_COUNT];
    wxColour m_clrRadar;
    wxColour m_clrScanArea;
    wxString m_strLinkScene;
    double m_dLinkPan = 0;
    double m_dLinkTilt = 0;
    double m_dLinkFov = 100.0;
    double m_dRadarAngle = 0;
    wxRect m_rectHotArea;
    wxRect m_rectScanArea;
    // Where the radar goes: the typed geometry reaches it only when a field is left.
    wxRect m_rectApplied;
    bool m_bGeometryTyped = false;
    Tooltip m_tipHint;
    CHintGroup m_hints;

    wxRadioButton* m_pColourRadio = nullptr;
    wxRadioButton* m_pImageRadio = nullptr;
    wxColourPicker* m_pColourPicker = nullptr;
    wxColourPicker* m_pScanAreaPicker = nullptr;
    wxFilePicker* m_arrPickers[IMAGE_COUNT] = {};
    wxTextCtrl* m_pSyncField = nullptr;
    wxCustomButton* m_pSyncButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CRadarProPage);
};
