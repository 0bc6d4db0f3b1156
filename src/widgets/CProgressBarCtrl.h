#pragma once

#include "model/CWidget.h"

enum BarStyle
{
    BAR_NONE = 0,
    BAR_STANDARD = 1,
    BAR_CUSTOM = 2 // a Flash movie
};

// A stored style number; one out of range is taken as the standard bar.
BarStyle ToBarStyle(int style);

// The loading window's progress bar: its properties and its "ProgressBar" element.
class CProgressBarCtrl : public CWidget
{
public:
    CProgressBarCtrl();
    CProgressBarCtrl(const CProgressBarCtrl& other);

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

    BarStyle GetBarStyle() const { return m_nStyle; }
    void SetBarStyle(BarStyle style);
    const wxString& GetSWF() const { return m_strSWFFile; }
    // Takes a custom style's Flash movie, relative to the project folder, with its size.
    void SetSWF(const wxString& file, bool);

    bool m_bShowPerLoaded;
    wxColour m_clrLoadingText;
    wxColour m_clrTrack;
    wxColour m_clrBar;
    int m_nSWFWidth;  // 0 until taken from the movie
    int m_nSWFHeight;

private:
    BarStyle m_nStyle;
    wxString m_strSWFFile;
    wxRect m_rectSaved; // the bar's own size, given back when the movie is taken away

    wxDECLARE_DYNAMIC_CLASS(CProgressBarCtrl);
};
