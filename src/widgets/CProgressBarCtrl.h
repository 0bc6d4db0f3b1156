#pragma once

#include "model/CWidget.h"

enum BarStyle
{
    BAR_STYLE_NONE = 0,
    BAR_STYLE_STANDARD = 1,
    BAR_STYLE_CUSTOM = 2
};

// A stored style number; one out of range is taken as the standard bar.
BarStyle ToBarStyle(int style);

// The loading window's progress indicator: nothing, a drawn bar with a percent text, or
// a Flash movie of the user's shown as a white box of the movie's size. It never reaches
// the player configuration itself; the loading window carries its values.
class CProgressBarCtrl : public CWidget
{
public:
    CProgressBarCtrl();
    CProgressBarCtrl(const CProgressBarCtrl& other);
    CProgressBarCtrl& operator=(const CProgressBarCtrl& other);

    QM_DECLARE_WIDGET_OVERRIDES();

    void Initialize(const CProgressBarCtrl& other, bool load);
    bool operator==(const CProgressBarCtrl& other) const;
    bool operator!=(const CProgressBarCtrl& other) const { return !(*this == other); }

    void SetBarStyle(BarStyle style);
    BarStyle GetBarStyle() const { return m_eStyle; }
    // Takes a custom bar's movie (project-relative); reads its frame size.
    void SetSWF(const wxString& path, bool unused = false);
    const wxString& GetSWF() const { return m_strSWFFile; }
    wxSize GetMovieSize() const { return wxSize(m_nMovieWidth, m_nMovieHeight); }
    // A size the loading window already knows, so the movie need not be read again.
    void SetMovieSize(const wxSize& size)
    {
        m_nMovieWidth = size.GetWidth();
        m_nMovieHeight = size.GetHeight();
    }
    const wxRect& GetStoredRect() const { return m_rectStored; }

    bool m_bShowPercent;
    wxColour m_clrLoadingText;
    wxColour m_clrTrack;
    wxColour m_clrBar;

private:
    wxRect m_rectStored;
    BarStyle m_eStyle;
    wxString m_strSWFFile;
    int m_nMovieWidth;
    int m_nMovieHeight;

    wxDECLARE_DYNAMIC_CLASS(CProgressBarCtrl);
};
