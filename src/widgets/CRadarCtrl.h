#pragma once

#include "model/CWidget.h"

class wxMemoryDC;

// A marker on a map or the online map that stands for one scene: where it was taken and,
// by its scan sector, which way its view looks. The editor draws the marker only; the
// sector is edited in the scan-area control and published with the player node.
class CRadarCtrl : public CWidget
{
public:
    CRadarCtrl();
    CRadarCtrl(const CRadarCtrl& other);
    CRadarCtrl& operator=(const CRadarCtrl& other);

    QM_DECLARE_WIDGET_OVERRIDES();
    std::unique_ptr<CWidget> Create(const wxPoint& point) override;
    // Centres the hot and scan areas on the marker; the base's anchor step does not apply.
    void OnSize() override;
    void MakeMultiBmp() override;

    // A copy made while pasting keeps its own hint and linked view.
    void Initialize(const CRadarCtrl& other, bool load, bool pasting);
    bool operator==(const CRadarCtrl& other) const;
    bool operator!=(const CRadarCtrl& other) const { return !(*this == other); }

    void SetMouseNormalImage(const wxString& path, bool load, bool resize);
    const wxString& GetMouseNormalImage() const { return m_strNormalImage; }
    const wxBitmap& GetNormalBitmap() const { return m_bmpNormal; }
    // What Draw shows, made by DrawRadar.
    const wxBitmap& GetRadarBitmap() const { return m_bmpRadar; }

    void DrawRadar();
    // The template tinted by `colour`, laid centred over `target`.
    void DrawBmp(wxBitmap* target, const wxColour& colour, const wxImage* templ,
                 const wxImage* mask);
    // Kinds 0 normal, 1 over, 2 down (from the templates), 3 hint; saved as PNG. False
    // when nothing was written.
    bool SaveToBmp(const wxString& path, const wxString& text, int kind);
    static void DrawHintBmp(wxBitmap& bitmap, const wxString& text, const wxColour& background,
                            const Tooltip& hint);
    // Draws the text wrapped to its own one-line width; gives the block's size.
    static void DrawText(wxMemoryDC& dc, const wxString& text, const Tooltip& hint, int& width,
                         int& height);
    // In colour mode, writes the three generated pictures into the project's "DImage"
    // folder and remembers their paths.
    void MakeColorImage();

    // The linked scene (matched without case) was renamed.
    void ReNameLinkScene(const wxString& oldName, const wxString& newName);

    static int m_nCount;

    wxString m_strOverImage;
    wxString m_strDownImage;
    wxString m_strColorNormal; // generated pictures, relative to the project folder
    wxString m_strColorOver;
    wxString m_strColorDown;
    bool m_bColorMode = false; // pictures generated from the marker colour and templates
    wxColour m_clrRadar{213, 223, 233};  // marker colour
    wxColour m_clrBorder{91, 129, 168};  // sector colour
    wxString m_strLinkScene;
    double m_dLinkPan = 0;
    double m_dLinkTilt = 0;
    double m_dLinkFov = 100.0;
    double m_dRadarAngle = 0; // degrees, counter-clockwise from the map's right
    wxRect m_rectScanArea{-50, -50, 100, 100}; // map pixels
    wxRect m_rectHotArea{-10, -10, 20, 20};    // map pixels
    bool m_bOnlineMap = false; // an item of the online map
    int m_nMarkerId = -1;      // the marker's number on the online-map page
    double m_dLng = 0;
    double m_dLat = 0;

private:
    // Type, name, size and the cleared resizable flag every radar starts with.
    void SetUpBase();
    void ExportPictures(wxXmlNode* node, CPublishProgressDialog& progress,
                        const wxString& ownerFolder);
    void ExportHint(wxXmlNode* node, const wxString& ownerFolder, const wxString& ownerTag);

    wxString m_strNormalImage;
    wxBitmap m_bmpNormal;
    wxBitmap m_bmpRadar;

    wxDECLARE_DYNAMIC_CLASS(CRadarCtrl);
};
