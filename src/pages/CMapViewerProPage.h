#pragma once

#include "pages/CWidgetProPage.h"

#include <wx/colour.h>

class wxChoice;
class wxColourPicker;
class wxInitDialogEvent;

// The property page of the map viewer: place and size, anchor, colours, opacity, how a map
// fits, its scroll bar, and whether it scales with the browser window.
class CMapViewerProPage : public CWidgetProPage
{
public:
    enum ColourKind
    {
        COLOUR_BG,
        COLOUR_BORDER,
        COLOUR_SCROLL_BAR,
        COLOUR_COUNT
    };
    enum BoxKind
    {
        BOX_NEVER_SCROLL_BAR,
        BOX_HIDE,
        BOX_VISITED,
        BOX_COUNT
    };

    CMapViewerProPage();
    CMapViewerProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    // The opacity follows its slider only.
    void OperateComplete(int id, int value) override;

    wxColourPicker* GetColourPicker(ColourKind kind) const { return m_arrColour[kind]; }
    wxCheckBox* GetBox(BoxKind kind) const { return m_arrBox[kind]; }
    wxCheckBox* GetScaleBox() const { return m_pScaleBox; }
    wxChoice* GetSizeModeChoice() const { return m_pSizeMode; }
    wxTextCtrl* GetOpacityText() const { return m_pOpacityText; }
    wxSliderButton* GetOpacityButton() const { return m_pOpacityButton; }

private:
    QM_DECLARE_PAGE_OVERRIDES();
    void GeometryEdited() override;

    void OnApplyCommand(wxCommandEvent& event);
    void OnScaleBrowser(wxCommandEvent& event);

    wxColour m_arrColours[COLOUR_COUNT];
    bool m_arrFlags[BOX_COUNT] = {};
    int m_nSizeMode = 0;
    bool m_bScale = false;
    // What the fields held before the viewer was scaled to the browser window.
    wxRect m_rectBeforeScale{0, 0, 400, 300};

    wxColourPicker* m_arrColour[COLOUR_COUNT] = {};
    wxCheckBox* m_arrBox[BOX_COUNT] = {};
    wxCheckBox* m_pScaleBox = nullptr;
    wxChoice* m_pSizeMode = nullptr;
    wxTextCtrl* m_pOpacityText = nullptr;
    wxSliderButton* m_pOpacityButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CMapViewerProPage);
};
