#pragma once

#include "model/CWidget.h"

// The window of the main window in which the player shows the floor-plan maps: colours,
// an opacity, how the map fits, and scroll bars recoloured in a colour of the user's.
class CMapViewerCtrl : public CWidget
{
public:
    CMapViewerCtrl();
    CMapViewerCtrl(const CMapViewerCtrl& other);
    ~CMapViewerCtrl() override;
    CMapViewerCtrl& operator=(const CMapViewerCtrl& other);

    QM_DECLARE_WIDGET_OVERRIDES();

    // With `recolour` the scroll-bar pictures are made anew in the other's colour.
    void Initialize(const CMapViewerCtrl& other, bool recolour);
    bool operator==(const CMapViewerCtrl& other) const;
    bool operator!=(const CMapViewerCtrl& other) const { return !(*this == other); }

    // Covers the main window while it is edited, fills the browser window and the viewer
    // scales with it; otherwise keeps its own rectangle.
    void SetRectFullScreen();
    void ReadScrollBar(const wxXmlNode* node);
    wxXmlNode* BuildScrollBar() const;
    // One scroll bar node with its pictures; direction 0 horizontal, 1 vertical.
    void ExportScrollBar(wxXmlNode* element, CPublishProgressDialog* progress, int direction,
                         const wxString& outFolder, const wxString& tourName,
                         const wxString& ownerName);

    wxColour m_clrBackground;
    wxColour m_clrBorder;
    int m_nOpacity;
    int m_nSizeMode; // 0 best fit, 1 actual size
    bool m_bInitialHide;
    bool m_bDiffVisit;
    bool m_bScale; // scales with the browser window
    bool m_bNeverShowScrollBar;

private:
    wxDECLARE_DYNAMIC_CLASS(CMapViewerCtrl);
};
