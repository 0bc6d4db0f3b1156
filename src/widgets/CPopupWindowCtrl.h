#pragma once

#include "model/CWidget.h"

// The frame of a popup window on the editing canvas. It is stored by its popup window,
// never on its own.
class CPopupWindowCtrl : public CWidget
{
public:
    CPopupWindowCtrl();
    CPopupWindowCtrl(const CPopupWindowCtrl& other);

    std::unique_ptr<CWidget> Create(const wxPoint& point) override;
    std::unique_ptr<CWidget> Clone() const override;
    void Initialize(const wxPoint& point) override;
    void Draw(wxDC& dc) override;
    void Optimize(wxArrayString& files) override;

    bool Read(const wxXmlNode* node) override;
    bool Write(wxXmlNode* parent) override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;

    const wxString& GetBGImage() const { return m_strBGImage; }
    void SetBGImage(const wxString& path, bool load, bool);
    int GetOpacity() const { return m_nOpacity; }
    void SetOpacity(int opacity);

    wxColour m_clrBg; // the null colour: none
    bool m_bInitialHide;

private:
    wxString m_strBGImage;
    wxImage m_imgBG;
    int m_nOpacity; // percent

    wxDECLARE_DYNAMIC_CLASS(CPopupWindowCtrl);
};
