#pragma once

#include "model/Tooltip.h"
#include "pages/CHintGroup.h"
#include "pages/CWidgetProPage.h"

#include <wx/arrstr.h>

class wxChoice;
class wxColourPicker;
class wxCustomButton;
class wxFilePicker;
class wxRadioButton;

// The property page of the hotspot on a scene, a map or the online map: a colour or three
// state pictures, the linked scene, a caption with its font, alignment, wrapping and
// opacity, three flags and the hint. On the online map its place is a longitude and
// latitude and every apply also shows the hotspot on the map. With several hotspots
// selected, only the size and two flags are written into each of them.
class CHotspotProPage : public CWidgetProPage
{
public:
    CHotspotProPage();
    CHotspotProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    bool Validate() override;

    wxRadioButton* GetColourRadio() const { return m_pColourRadio; }
    wxRadioButton* GetImageRadio() const { return m_pImageRadio; }
    wxColourPicker* GetColourPicker() const { return m_pColourPicker; }
    wxFilePicker* GetImagePicker(StateImage state) const { return m_arrPickers[state]; }
    wxTextCtrl* GetLinkedSceneField() const { return m_pLinkedField; }
    wxTextCtrl* GetCaptionField() const { return m_pCaptionField; }
    wxCustomButton* GetFontButton() const { return m_pFontButton; }
    wxChoice* GetAlignChoice() const { return m_pAlignChoice; }
    wxCheckBox* GetWrapBox() const { return m_pWrapBox; }
    wxCheckBox* GetHideBox() const { return m_pHideBox; }
    wxCheckBox* GetZoomBox() const { return m_pZoomBox; }
    wxCheckBox* GetStreetViewBox() const { return m_pStreetBox; }
    const CHintGroup& GetHintGroup() const { return m_hints; }

private:
    QM_DECLARE_PAGE_OVERRIDES();
    bool GeometryChanged() const override;

    bool OnOnlineMap() const;
    // Writes the size and the two flags into every selected hotspot.
    void ApplyToSeveral();
    // Pictures in use for true, the colour for false.
    void EnableForRadio(bool images);

    void OnColorRadioButton(wxCommandEvent& event);
    void OnImageRadioButton(wxCommandEvent& event);
    void OnApplyEvent(wxCommandEvent& event);
    void OnStateFileChanged(wxFileDirPickerEvent& event);
    void OnKillFocusConext(wxFocusEvent& event);
    void OnCusBtnText(wxCommandEvent& event);

    wxString m_arrImages[IMAGE_COUNT];
    Tooltip m_tipCaptionFont;
    bool m_bZoom = false;
    bool m_bHide = false;
    wxArrayString m_arrTypeList;
    wxString m_strType;
    wxString m_strLinkedScene;
    int m_nAlign = 0;
    bool m_bWrap = false;
    bool m_bColourMode = true;
    bool m_bStreetView = true;
    Tooltip m_tipHint;
    CHintGroup m_hints;

    wxRadioButton* m_pColourRadio = nullptr;
    wxRadioButton* m_pImageRadio = nullptr;
    wxColourPicker* m_pColourPicker = nullptr;
    wxFilePicker* m_arrPickers[IMAGE_COUNT] = {};
    wxTextCtrl* m_pLinkedField = nullptr;
    wxTextCtrl* m_pCaptionField = nullptr;
    wxCustomButton* m_pFontButton = nullptr;
    wxChoice* m_pAlignChoice = nullptr;
    wxCheckBox* m_pWrapBox = nullptr;
    wxCheckBox* m_pHideBox = nullptr;
    wxCheckBox* m_pZoomBox = nullptr;
    wxCheckBox* m_pStreetBox = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CHotspotProPage);
};
