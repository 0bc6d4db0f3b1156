#pragma once

#include "model/qmModel.h"
#include "widgets/CProgressBarCtrl.h"

#include <wx/colour.h>

// The window the player shows while the tour loads: a background colour, a waiting
// picture and a progress bar. The bar is the only widget of the window's list; the model
// keeps a mirror of the bar's properties for the property page and its commands.
class CLoadingWindowModel : public qmModel
{
public:
    CLoadingWindowModel();
    // A fresh base (no widgets, no undo history, 800 x 600) with this window's settings.
    CLoadingWindowModel(const CLoadingWindowModel& other);
    CLoadingWindowModel& operator=(const CLoadingWindowModel& other);
    std::unique_ptr<CLoadingWindowModel> Clone() const;

    bool operator==(const CLoadingWindowModel& other) const;
    bool operator!=(const CLoadingWindowModel& other) const { return !(*this == other); }

    wxString GetName() const override { return m_strName; }
    const wxString& GetSWF() const { return m_strSWFFile; }
    // Takes a new movie file; its size stays to be taken from the file.
    void SetSWF(const wxString& path, bool);

    QM_DECLARE_OBJECT_OVERRIDES();

    wxString m_strName;
    wxColour m_clrBg;
    wxString m_strWaitingImage;
    int m_nBarX;
    int m_nBarY;
    int m_nBarWidth;
    int m_nBarHeight;
    BarStyle m_nBarStyle;
    bool m_bShowPerLoaded;
    wxColour m_clrLoadingText;
    wxColour m_clrTrack;
    wxColour m_clrBar;
    int m_nSWFWidth;  // 0: not yet taken from the file
    int m_nSWFHeight;
    int m_nAnchor;

private:
    // The progress bar the constructor made; null in a copy.
    CProgressBarCtrl* GetProgressBar() const;
    void RefreshMirror(const CProgressBarCtrl& bar);

    wxString m_strSWFFile;
};
