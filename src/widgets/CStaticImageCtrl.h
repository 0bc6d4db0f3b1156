#pragma once

#include "model/CWidget.h"

// One picture of the project on a skin window, at its own size or scaled to fit,
// optionally centred, with an opacity and four perspective corners. Without a picture it
// shows a dotted frame with its name.
class CStaticImageCtrl : public CWidget
{
public:
    CStaticImageCtrl();
    CStaticImageCtrl(const CStaticImageCtrl& other);
    CStaticImageCtrl& operator=(const CStaticImageCtrl& other);

    QM_DECLARE_WIDGET_OVERRIDES();
    // Rescales the display picture only; the automatic anchor stays as it is.
    void OnSize() override;

    void Initialize(const CStaticImageCtrl& other, bool load);
    bool operator==(const CStaticImageCtrl& other) const;
    bool operator!=(const CStaticImageCtrl& other) const { return !(*this == other); }

    void SetImage(const wxString& path, bool load, bool resize);
    void BestFit();

    const wxString& GetImage() const { return m_strImage; }
    const wxBitmap& GetLoadedBitmap() const { return m_bmpLoaded; }
    const wxBitmap& GetDisplayBitmap() const { return m_bmpDisplay; }
    const wxRect& GetStoredRect() const { return m_rectStored; }

    static int m_nCount;

    int m_nSizeMode; // 1 best fit, anything else actual size
    bool m_bCenter;

private:
    wxString m_strImage;
    wxBitmap m_bmpLoaded;
    wxBitmap m_bmpDisplay;
    wxRect m_rectStored;

    wxDECLARE_DYNAMIC_CLASS(CStaticImageCtrl);
};
