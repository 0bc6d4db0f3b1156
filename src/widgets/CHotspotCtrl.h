#pragma once

#include "model/CWidget.h"

#include <wx/arrstr.h>

// The hotspot state a picture shows.
enum eImageType
{
    IMAGE_NORMAL = 0,
    IMAGE_DOWN = 1,
    IMAGE_OVER = 2
};

// Pan and tilt in degrees of a point (u, v) on face `face` (0..5) of a cube strip whose
// faces are 2 * half pixels wide; pan in 0..360. A face outside 0..5 leaves both alone.
void CubeFacePanTilt(int face, double u, double v, double half, double& pan, double& tilt);
// Pan and tilt of the centre of a rectangle on a strip of six cube faces, side by side
// when the image is wider than high, else stacked.
void calCubicPT(int x, int y, int w, int h, int imgW, int imgH, double& pan, double& tilt);
// Pan and tilt of one pixel of such a strip.
void calCubicPointPT(wxPoint point, int imgW, int imgH, double& pan, double& tilt);

// A clickable rectangle on a scene, a map or the online map: three state pictures, from
// image files or generated from a colour and the marker templates, a caption beside,
// above or below the picture, a hint and actions.
class CHotspotCtrl : public CWidget
{
public:
    CHotspotCtrl();
    CHotspotCtrl(const CHotspotCtrl& other);
    CHotspotCtrl& operator=(const CHotspotCtrl& other);

    QM_DECLARE_WIDGET_OVERRIDES();
    std::unique_ptr<CWidget> Create(const wxPoint& point) override;
    void MakeMultiBmp() override;

    void Initialize(const CHotspotCtrl& other, bool load);
    bool operator==(const CHotspotCtrl& other) const;
    bool operator!=(const CHotspotCtrl& other) const { return !(*this == other); }

    void SetMouseNormalImage(const wxString& path, bool load, bool resize);
    void SetMouseOverImage(const wxString& path, bool load, bool resize);
    void SetMouseDownImage(const wxString& path, bool load, bool resize);
    const wxString& GetMouseNormalImage() const { return m_strNormalImage; }
    const wxString& GetMouseOverImage() const { return m_strOverImage; }
    const wxString& GetMouseDownImage() const { return m_strDownImage; }
    const wxBitmap& GetNormalBitmap() const { return m_bmpNormal; }
    const wxBitmap& GetOverBitmap() const { return m_bmpOver; }
    const wxBitmap& GetDownBitmap() const { return m_bmpDown; }

    // One state at the displayed size, shifted two pixels in and cut by four.
    void DrawBmp(wxBitmap* target, const wxString& text, const wxColour& colour,
                 const Tooltip& font, const wxImage* templ, const wxImage* mask,
                 const bool& colourMode, eImageType state);
    // The state's picture and the caption, placed by the text placement, at the
    // displayed size; an empty caption sets the placement to 4 for good.
    void HSDrawText(wxBitmap* target, const wxString& text, const wxColour& colour,
                    const Tooltip& font, const wxImage* templ, const wxImage* mask,
                    eImageType state);
    void DrawBmpForHtml5(wxBitmap& bitmap, eImageType state);
    // Kinds 0 normal, 1 over, 2 down, 3 hint; saved as PNG. False when nothing was
    // written.
    bool SaveToBmp(const wxString& path, const wxString& text, int kind);
    static void DrawHintBmp(wxBitmap* bitmap, const wxString& text, const wxColour& background,
                            const Tooltip& hint);
    // In colour mode, writes the three generated state pictures into the project's
    // "DImage" folder and remembers their paths.
    void MakeColorImage();

    static int m_nCount;

    bool m_bColorMode;        // pictures generated from the colour and the templates
    wxColour m_clrHotspot;    // colour of the generated normal picture
    int m_nTextAlign;         // caption 0 left, 1 right, 2 above, 3 below, 4 none
    bool m_bWrap;
    bool m_bScaleable;
    bool m_bHideInitially;
    wxArrayString m_arrTypeList;
    wxString m_strCurType;
    wxString m_strHsType;     // kept from the file, neither copied nor compared
    bool m_bOnlineMap;        // an item of the online map
    int m_nMarkerId;          // the marker's number on the online-map page
    double m_dLng;
    double m_dLat;
    bool m_bStreetView;
    wxString m_strMarkerView; // what the online-map editor keeps with the marker
    double m_dMarkerView1;
    double m_dMarkerView2;
    double m_dMarkerView3;
    bool m_bMapPageSent;
    wxString m_strColorNormal; // generated pictures, relative to the project folder
    wxString m_strColorOver;
    wxString m_strColorDown;

private:
    void SetStateImage(wxString& current, wxBitmap& bitmap, const wxString& path, bool load,
                       bool resize);
    wxString MapBounds() const;
    void ExportStatePictures(wxXmlNode* node, const wxString& ownerFolder);
    void ExportHint(wxXmlNode* node, const wxString& ownerFolder, const wxString& ownerTag);

    wxString m_strNormalImage;
    wxString m_strOverImage;
    wxString m_strDownImage;
    wxBitmap m_bmpNormal;
    wxBitmap m_bmpOver;
    wxBitmap m_bmpDown;
    wxRect m_rectRemembered;

    wxDECLARE_DYNAMIC_CLASS(CHotspotCtrl);
};
