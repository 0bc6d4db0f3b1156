#pragma once

#include "model/qmModel.h"

#include <wx/bitmap.h>
#include <wx/colour.h>

// One popup window of the tour: a window of widgets over the main window, with its own
// position, size, background, opacity and anchor. Its widget list starts with its frame
// widget, which the popup window set puts there.
class CPopupWindowModel : public qmModel
{
public:
    CPopupWindowModel();
    // A fresh base (no widgets, no undo history) and an empty snapshot, with this
    // window's settings; the window index is not taken.
    CPopupWindowModel(const CPopupWindowModel& other);
    CPopupWindowModel& operator=(const CPopupWindowModel& other);
    std::unique_ptr<CPopupWindowModel> Clone() const;

    bool operator==(const CPopupWindowModel& other) const;
    bool operator!=(const CPopupWindowModel& other) const { return !(*this == other); }

    // Takes the next number of the running counter into the name.
    void Initialize();
    wxString GetName() const override { return m_strName; }

    QM_DECLARE_OBJECT_OVERRIDES();

    // Shared by every popup window made while the program runs; never reset.
    static int m_nCount;

    int m_nWindowIndex;
    wxString m_strName;
    int m_nX;
    int m_nY;
    int m_nWinWidth; // the window's own size; the base's size is not used
    int m_nWinHeight;
    wxColour m_clrBg; // the null colour: none
    wxString m_strBgImage;
    int m_nAlpha; // opacity in percent
    wxBitmap m_bmpSnapshot; // drawn by the popup-window list; never stored or compared
    bool m_bInitialHide;
    int m_nAnchor;
};
