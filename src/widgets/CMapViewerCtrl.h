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

    bool Read(const wxXmlNode* node) override;
    bool Write(wxXmlNode* parent) override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outFolder,
                const wxString& tourName, const wxString& ownerName, const wxSize& windowSize,
                SceneType sceneType) override;
    std::unique_ptr<CWidget> Clone() const override;
    void Initialize(const wxPoint& point) override;
    void Draw(wxDC& dc) override;
    void Optimize(wxArrayString& files) override;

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
    void AddImg2ZipFile(wxXmlNode* element, const wxBitmap& picture, const wxString& key,
                        const wxString& fileName, const wxString& folder,
                        const wxString& outFolder, const wxString& tourName);

    wxColour m_clrBackground;
    wxColour m_clrBorder;
    int m_nOpacity;
    int m_nSizeMode; // 0 best fit, 1 actual size
    bool m_bInitialHide;
    bool m_bDiffVisit;
    bool m_bScale; // scales with the browser window
    bool m_bNeverShowScrollBar;

private:
    // A viewer read without scroll-bar settings, or a copy never assigned, has no
    // recoloured pictures yet.
    void EnsureScrollBarPictures();

    wxDECLARE_DYNAMIC_CLASS(CMapViewerCtrl);
};
