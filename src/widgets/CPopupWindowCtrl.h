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

    bool Read(const wxXmlNode* node) override;
    bool Write(wxXmlNode* parent) override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outFolder,
                const wxString& tourName, const wxString& ownerName, const wxSize& windowSize,
                SceneType sceneType) override;
    std::unique_ptr<CWidget> Clone() const override;
    void Initialize(const wxPoint& point) override;
    void Draw(wxDC& dc) override;
    void Optimize(wxArrayString& files) override;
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
