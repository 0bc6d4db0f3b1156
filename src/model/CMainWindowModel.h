#pragma once

#include "model/qmModel.h"

#include <wx/colour.h>

class CLoadingWindowModel;
class CPopupWindowSetModel;

// The tour's main window: its name, title, size, background and whether the tour scales
// to the browser window. Its size is the size of the whole skin.
class CMainWindowModel : public qmModel
{
public:
    CMainWindowModel();
    // A fresh base (no widgets, no undo history) with this window's settings.
    CMainWindowModel(const CMainWindowModel& other);
    CMainWindowModel& operator=(const CMainWindowModel& other);
    std::unique_ptr<CMainWindowModel> Clone() const;

    bool operator==(const CMainWindowModel& other) const;
    bool operator!=(const CMainWindowModel& other) const { return !(*this == other); }

    // The unzoomed rectangle of the first scene viewer; false and 0, 0, 400 x 300 without.
    bool GetSceneViewerCtrlRect(wxRect& rect) const;
    // The loading window and the popup windows take the main window's size: after a
    // project is read and whenever the main window's settings change.
    void ShareSize(CLoadingWindowModel& loading, CPopupWindowSetModel& popups) const;

    QM_DECLARE_OBJECT_OVERRIDES();

    wxString m_strName; // untranslated; shown through the catalogue
    wxString m_strTitle;
    wxColour m_clrBg;
    wxString m_strBgImage;
    bool m_bWidthUsePercent;
    bool m_bHeightUsePercent;
    int m_nWidthPercent;
    int m_nHeightPercent;
    bool m_bPegOrRate; // the tour scales to the browser window
};
