#pragma once

#include "model/CWidget.h"

// The window of the main window in which the player shows an online map with the tour's
// hotspots and radars; on the canvas a named placeholder. It keeps the map service key,
// the first centre, zoom level and map type, and an optional waiting picture.
class CGoogleMapViewerCtrl : public CWidget
{
public:
    CGoogleMapViewerCtrl();
    CGoogleMapViewerCtrl(const CGoogleMapViewerCtrl& other);
    CGoogleMapViewerCtrl& operator=(const CGoogleMapViewerCtrl& other);

    QM_DECLARE_WIDGET_OVERRIDES();

    void Initialize(const CGoogleMapViewerCtrl& other);
    bool operator==(const CGoogleMapViewerCtrl& other) const;
    bool operator!=(const CGoogleMapViewerCtrl& other) const { return !(*this == other); }

    // Covers the main window while it is edited, fills the browser window and the viewer
    // scales with it; otherwise keeps its own rectangle.
    void SetRectFullScreen();

    wxColour m_clrBorder; // the null colour draws no border
    wxString m_strKey;
    double m_dLng;
    double m_dLat;
    int m_nLevel;
    bool m_bDiffVisit;
    wxString m_strLoading; // the waiting picture, project-relative
    bool m_bShowToolBar;
    int m_nInitMapType; // 1 map, 3 satellite
    bool m_bScale;      // scales with the browser window

private:
    // Packs the waiting picture into the resources archive; the entry's name.
    wxString ExportLoading(const wxString& outFolder, const wxString& tourName) const;

    wxDECLARE_DYNAMIC_CLASS(CGoogleMapViewerCtrl);
};
