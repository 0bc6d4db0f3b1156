#pragma once

#include "model/Tooltip.h"
#include "pages/CHintGroup.h"
#include "pages/CWidgetProPage.h"

class wxColourPicker;
class wxCustomButton;

// The property page of the polygon hotspot: its place (the outline itself is edited on
// the canvas or the online map), fill and border colours and an opacity for each mouse
// state, the caption with its place inside the polygon and its font, and the hint. On
// the online map every apply first shows the page's values on the map and takes the
// outline back from it.
class CHotspotPolyProPage : public CWidgetProPage
{
public:
    enum State
    {
        STATE_NORMAL = 0,
        STATE_OVER = 1,
        STATE_PRESS = 2,
        STATE_COUNT = 3
    };

    CHotspotPolyProPage();
    CHotspotPolyProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                        const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize,
                        long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    wxColourPicker* GetFillPicker(State state) const { return m_arrFill[state]; }
    wxColourPicker* GetBorderPicker(State state) const { return m_arrBorder[state]; }
    wxTextCtrl* GetOpacityField(State state) const { return m_arrOpacityFields[state]; }
    wxTextCtrl* GetTextXField() const { return m_pTextX; }
    wxTextCtrl* GetTextYField() const { return m_pTextY; }
    wxSliderButton* GetTextXSlider() const { return m_pTextXSlider; }
    wxSliderButton* GetTextYSlider() const { return m_pTextYSlider; }
    wxTextCtrl* GetCaptionField() const { return m_pCaptionField; }
    wxCustomButton* GetFontButton() const { return m_pFontButton; }
    const CHintGroup& GetHintGroup() const { return m_hints; }

private:
    QM_DECLARE_PAGE_OVERRIDES();
    void Unchanged(const CWidget& live) override;

    void OnApplyEvent(wxCommandEvent& event);
    void OnKillFocusApply(wxFocusEvent& event);
    void OnCusBtnText(wxCommandEvent& event);

    Tooltip m_tipHint;
    Tooltip m_tipCaptionFont;
    wxString m_arrOpacity[STATE_COUNT];
    wxString m_strSpare;
    int m_nTextX = 0;
    int m_nTextY = 0;
    CHintGroup m_hints;

    wxColourPicker* m_arrFill[STATE_COUNT] = {};
    wxColourPicker* m_arrBorder[STATE_COUNT] = {};
    wxTextCtrl* m_arrOpacityFields[STATE_COUNT] = {};
    wxTextCtrl* m_pTextX = nullptr;
    wxTextCtrl* m_pTextY = nullptr;
    wxSliderButton* m_pTextXSlider = nullptr;
    wxSliderButton* m_pTextYSlider = nullptr;
    wxTextCtrl* m_pCaptionField = nullptr;
    wxCustomButton* m_pFontButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CHotspotPolyProPage);
};
