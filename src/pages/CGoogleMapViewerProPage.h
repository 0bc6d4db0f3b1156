#pragma once

#include "pages/CWidgetProPage.h"

#include <wx/colour.h>

class CGoogleMapViewerCtrl;
class wxColourPicker;
class wxFilePicker;

// The property page of the online map viewer. In skin editing it edits the selected
// viewer; in online-map editing only the viewer's centre, which moves the editor's map at
// once. Each applied change leaves key, centre and level as the next viewer's defaults.
class CGoogleMapViewerProPage : public CWidgetProPage
{
public:
    CGoogleMapViewerProPage();
    CGoogleMapViewerProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                            const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize,
                            long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    void OnUpdate(Event_Type event) override;
    bool Validate() override;
    // Moves the editor's map to the typed centre.
    void OperateComplete(int id, int value) override;

    wxColourPicker* GetColourPicker() const { return m_pColourPicker; }
    wxFilePicker* GetFilePicker() const { return m_pFilePicker; }
    wxTextCtrl* GetKeyField() const { return m_pKeyField; }
    wxTextCtrl* GetLngField() const { return m_pLngField; }
    wxTextCtrl* GetLatField() const { return m_pLatField; }
    wxTextCtrl* GetZoomField() const { return m_pZoomField; }
    wxCheckBox* GetVisitedBox() const { return m_pVisitedBox; }
    wxCheckBox* GetScaleBox() const { return m_pScaleBox; }

private:
    QM_DECLARE_PAGE_OVERRIDES();

    // The viewer the page edits: anywhere in the project while the online map is edited,
    // else the first selected widget of the edited layer.
    CGoogleMapViewerCtrl* FindViewer() const;
    void OnKeyKillFocus(wxFocusEvent& event);
    void OnCentreKillFocus(wxFocusEvent& event);
    void OnApplyCommand(wxCommandEvent& event);
    void OnScaleBrowser(wxCommandEvent& event);

    wxColour m_clrBorder;
    wxString m_strLoading;
    wxString m_strKey;
    wxString m_strLng;
    wxString m_strLat;
    wxString m_strZoom = "14";
    int m_nMapType = 0;
    bool m_bShowToolBar = true;
    bool m_bDiffVisit = false;
    bool m_bScale = false;
    // What the fields held before the viewer was scaled to the browser window.
    wxRect m_rectBeforeScale{0, 0, 400, 300};

    wxColourPicker* m_pColourPicker = nullptr;
    wxFilePicker* m_pFilePicker = nullptr;
    wxTextCtrl* m_pKeyField = nullptr;
    wxTextCtrl* m_pLngField = nullptr;
    wxTextCtrl* m_pLatField = nullptr;
    wxTextCtrl* m_pZoomField = nullptr;
    wxSliderButton* m_pZoomSlider = nullptr;
    wxCheckBox* m_pVisitedBox = nullptr;
    wxCheckBox* m_pScaleBox = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CGoogleMapViewerProPage);
};
