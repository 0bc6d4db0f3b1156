#pragma once

#include "model/CWidget.h"

class wxMemoryDC;

// A hotspot whose active area is a polygon on a scene or a map (pixel points relative to
// its top-left corner) or on the online map (map points, drawn by the map page). Fill and
// border colours and an opacity per state, a caption at an adjustable position, a hint
// and actions.
class CHotspotPolyCtrl : public CWidget
{
public:
    CHotspotPolyCtrl();
    CHotspotPolyCtrl(const CHotspotPolyCtrl& other);
    CHotspotPolyCtrl& operator=(const CHotspotPolyCtrl& other);

    QM_DECLARE_WIDGET_OVERRIDES();
    void MakeMultiBmp() override;

    void Initialize(const CHotspotPolyCtrl& other, bool load);
    bool operator==(const CHotspotPolyCtrl& other) const;
    bool operator!=(const CHotspotPolyCtrl& other) const { return !(*this == other); }

    // Moves the points by how far the widget moved since the last call, then takes the
    // rectangle.
    void SetWidgetRect(const wxRect& rect);
    void CalBound(const wxString& ownerTag, const wxSize& ownerSize, SceneType type, int x, int y,
                  int& w, int& h, double& pan, double& tilt, bool& flat);
    static void calcHSPosImagePT(wxPoint point, SceneType type, int& w, int& h, double& pan,
                                 double& tilt);

    void DrawPolygon(wxMemoryDC& dc, wxColour fill, wxColour border);
    void DrawText(wxMemoryDC& dc, wxString text, Tooltip font, int& w, int& h,
                  bool atTextPosition);
    void DrawBmp(wxBitmap& bitmap, wxString text, wxColour fill, wxColour border, int opacity,
                 Tooltip font, bool withPolygon);
    void DrawHintBmp(wxBitmap& bitmap, wxString text, wxColour background, wxColour, int,
                     Tooltip font, bool);
    // Kind 0 the caption, 3 the hint; other kinds give an empty picture. Nothing for an
    // empty text.
    bool SaveToBmp(wxString path, wxString text, int kind);

    // The pixel points in the scene's or map's picture.
    std::vector<wxPoint> ImagePoints() const;
    static wxXmlNode* WritePoints(const std::vector<wxPoint>& points);
    static wxXmlNode* WritePoints(const std::vector<LatLPoint>& points);
    // Appends the element's points to the map points on the online map, else to the
    // pixel points.
    void ReadPoints(const wxXmlNode* node);
    static void ParseString(const wxString& text, std::vector<wxPoint>& points);
    static void ParseString(const wxString& text, std::vector<LatLPoint>& points);

    // An opacity text as a percentage; anything but a number from 0 to 100 counts as 100.
    static int OpacityOf(const wxString& text);

    wxColour m_clrNormalBorder;
    wxColour m_clrOverBorder;
    wxColour m_clrPressBorder;
    wxColour m_clrNormal;
    wxColour m_clrOver;
    wxColour m_clrPress;
    wxString m_strNormalAlpha;
    wxString m_strOverAlpha;
    wxString m_strPressAlpha;
    wxString m_strPageText; // the property page's own text, only kept
    wxPoint m_ptText;       // caption offset inside the widget
    Tooltip m_tipCaptionFont;
    bool m_bOnOnlineMap;
    int m_nMapId;           // the polygon's id on the online-map page
    double m_dMapLng;
    double m_dMapLat;
    wxString m_strObjectPoly; // the online-map page's own description, verbatim

private:
    wxString PointsForPlayer(SceneType sceneType, const wxSize& ownerSize) const;
    wxString TextBoundForPlayer(SceneType sceneType, const wxSize& ownerSize) const;
    void AddColours(wxXmlNode* node) const;

    wxRect m_rectRemembered;

    wxDECLARE_DYNAMIC_CLASS(CHotspotPolyCtrl);
};
