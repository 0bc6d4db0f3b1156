#pragma once

#include "model/CWidget.h"

// The area of the main window in which the player shows the panoramas: a background, an
// optional frame picture laid over the panorama and the look of the loading display.
// While the main window fills the browser window it covers the whole main window, locked.
class CSceneViewerCtrl : public CWidget
{
public:
    CSceneViewerCtrl();
    CSceneViewerCtrl(const CSceneViewerCtrl& other);
    CSceneViewerCtrl& operator=(const CSceneViewerCtrl& other);

    QM_DECLARE_WIDGET_OVERRIDES();
    // A clone at `point` that takes the preferences' loading movie, copied into the
    // project.
    std::unique_ptr<CWidget> Create(const wxPoint& point) override;

    void Initialize(const CSceneViewerCtrl& other, bool load);
    bool operator==(const CSceneViewerCtrl& other) const;
    bool operator!=(const CSceneViewerCtrl& other) const { return !(*this == other); }

    // Covers the main window while it is edited and fills the browser window; otherwise
    // takes the stored size at the current place.
    void SetRectFullScreen();
    // The frame picture (project-relative). The current path again does nothing; with
    // `resize` a loaded picture gives the viewer its size.
    void SetFrameImage(wxString path, bool load, bool resize);
    const wxString& GetFrameImage() const { return m_strMaskImage; }
    const wxBitmap& GetFrameBitmap() const { return m_bmpMask; }
    // The custom loading movie (project-relative); `read` takes its frame size.
    void SetSWF(wxString path, bool read);
    const wxString& GetSWF() const { return m_strSWFFile; }
    wxSize GetMovieSize() const { return wxSize(m_nMovieWidth, m_nMovieHeight); }
    const wxRect& GetSavedRect() const { return m_rectSaved; }

    // The displayed size the viewer returns to when it leaves full screen.
    int m_nNormalWidth;
    int m_nNormalHeight;
    wxColour m_clrBackground;
    bool m_bDiffVisit;
    int m_nStyle; // the values of BarStyle
    bool m_bShowPercent;
    wxColour m_clrLoadingText;
    wxColour m_clrTrack;
    wxColour m_clrBar;
    int m_nBarWidth;
    int m_nBarHeight;
    // Width and height follow the main window.
    bool m_bWidthPercent;
    bool m_bHeightPercent;
    int m_nPercentType; // 0 percentage, 1 kilobytes

private:
    wxXmlNode* ExportMask(const wxString& outFolder, const wxString& tourName,
                          const wxString& ownerName) const;
    wxString ExportMovie(const wxString& outFolder, const wxString& ownerName) const;
    void DrawLoading(wxDC& dc) const;

    wxString m_strMaskImage;
    wxBitmap m_bmpMask;
    wxRect m_rectSaved; // the normal rectangle before a frame picture's size was applied
    wxString m_strSWFFile;
    int m_nMovieWidth;
    int m_nMovieHeight;

    wxDECLARE_DYNAMIC_CLASS(CSceneViewerCtrl);
};
