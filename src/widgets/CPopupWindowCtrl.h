#pragma once

#include "model/CWidget.h"

class wxMouseEvent;

// Stands for a popup window on its own editing canvas: the window's colour and
// background picture at its opacity. Moving it moves the window; the popup window model
// owns the values and publishes the window.
class CPopupWindowCtrl : public CWidget
{
public:
    CPopupWindowCtrl();
    CPopupWindowCtrl(const CPopupWindowCtrl& other);
    CPopupWindowCtrl& operator=(const CPopupWindowCtrl& other);

    QM_DECLARE_WIDGET_OVERRIDES();
    virtual void OnLeftUp(wxMouseEvent& event);

    void Initialize(const CPopupWindowCtrl& other, bool load);
    bool operator==(const CPopupWindowCtrl& other) const;
    bool operator!=(const CPopupWindowCtrl& other) const { return !(*this == other); }

    void SetBGImage(const wxString& path, bool load, bool unused = false);
    const wxString& GetBGImage() const { return m_strBGImage; }
    const wxBitmap& GetBGBitmap() const { return m_bmpBG; }
    void SetOpacity(int opacity);
    int GetOpacity() const { return m_nOpacity; }
    const wxRect& GetStoredRect() const { return m_rectStored; }

    wxColour m_clrBG;
    bool m_bInitialHide;

private:
    wxRect m_rectStored;
    wxString m_strBGImage;
    wxBitmap m_bmpBG;
    int m_nOpacity;

    wxDECLARE_DYNAMIC_CLASS(CPopupWindowCtrl);
};
