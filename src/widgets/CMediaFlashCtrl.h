#pragma once

#include "model/CWidget.h"

#include <wx/colour.h>

// A Flash movie of the project on a window or a scene, as large as the movie's frame.
class CMediaFlashCtrl : public CWidget
{
public:
    CMediaFlashCtrl();
    CMediaFlashCtrl(const CMediaFlashCtrl& other);
    CMediaFlashCtrl& operator=(const CMediaFlashCtrl& other);

    QM_DECLARE_WIDGET_OVERRIDES();

    bool operator==(const CMediaFlashCtrl& other) const;
    bool operator!=(const CMediaFlashCtrl& other) const { return !(*this == other); }

    // Takes the movie's frame size; an empty path or an unreadable movie gives back the
    // rectangle from before.
    void SetFlashFile(const wxString& path);
    const wxString& GetFlashFile() const { return m_strFlashFile; }
    const wxRect& GetSavedRect() const { return m_rcSaved; }

    static int m_nCount;

    wxColour m_clrBg;

private:
    void CopyFrom(const CMediaFlashCtrl& other);

    wxRect m_rcSaved;
    wxString m_strFlashFile;

    wxDECLARE_DYNAMIC_CLASS(CMediaFlashCtrl);
};
