#pragma once

#include "model/CWidget.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/image.h>

// A video on a window or a scene: a project FLV file or an online address, a poster shown
// before playback and, with the Standard style, a player bar drawn in two colours.
class CMediaVideoCtrl : public CWidget
{
public:
    // The tinted player-bar pictures, in the order the bar is described.
    enum BarPicture
    {
        BAR_TRACK_LEFT,
        BAR_TRACK_MIDDLE,
        BAR_TRACK_RIGHT,
        BAR_PAUSE,
        BAR_PLAY,
        BAR_STOP,
        BAR_MINI_LEFT,
        BAR_MINI_MIDDLE,
        BAR_MINI_RIGHT,
        BAR_SLIDER,
        BAR_PROGRESS,
        BAR_COUNT
    };
    static constexpr int BUILT_IN_COUNT = 21;
    static constexpr int BAR_HEIGHT = 18;

    CMediaVideoCtrl();
    CMediaVideoCtrl(const CMediaVideoCtrl& other);
    CMediaVideoCtrl& operator=(const CMediaVideoCtrl& other);

    QM_DECLARE_WIDGET_OVERRIDES();

    void Initialize(const CMediaVideoCtrl& other, bool withResources);
    bool operator==(const CMediaVideoCtrl& other) const;
    bool operator!=(const CMediaVideoCtrl& other) const { return !(*this == other); }

    // With `read`, takes the total time from the file and, with `resize`, its size; an
    // empty path gives back the rectangle from before.
    void SetVideoFile(const wxString& path, bool read, bool resize);
    void SetInitImage(const wxString& path, bool load);
    void SetTrackColor(const wxColour& colour);
    void SetSlideColor(const wxColour& colour);
    void LoadRes();
    void UnLoadRes();
    void MakeTrackImage(const wxColour& colour);
    void MakeSliderImage(const wxColour& colour);
    // The editor's preview of the player bar, its top-left corner at the rectangle's.
    void DrawControl(wxDC& dc, const wxRect& rect);
    // Writes the seven bar pictures and adds their children to the node.
    void ExportVideoCtrlImg(wxXmlNode* node, CPublishProgressDialog* progress,
                            const wxString& ownerFolder, const wxString& passOn,
                            const wxString& ownerTag, const wxSize& ownerSize,
                            SceneType sceneType);

    const wxString& GetVideoFile() const { return m_strVideoFile; }
    const wxString& GetInitImage() const { return m_strInitImage; }
    const wxBitmap& GetInitBitmap() const { return m_bmpInitImage; }
    float GetTotalTime() const { return m_fTotalTime; }
    const wxRect& GetSavedRect() const { return m_rcSaved; }
    const wxBitmap& GetBarPicture(BarPicture which) const { return m_bmpBar[which]; }
    bool HasBarPictures() const;

    static int m_nCount;

    wxColour m_clrBg;
    bool m_bAutoPlay;
    bool m_bLoop;
    unsigned m_nStyle; // 1 Standard (player bar), 0 None
    wxColour m_clrTrack;
    wxColour m_clrSlider;
    bool m_bOnline;

private:
    // The player bar W wide, `height` rows of it, as the editor shows it.
    wxImage ComposeBar(int width, int height) const;
    // Bar pictures from the current colours when there are none yet.
    void EnsureBarPictures();
    bool ConvertVideo(const wxString& copiedVideo);

    wxRect m_rcSaved;
    wxString m_strVideoFile;
    float m_fTotalTime;
    wxString m_strInitImage;
    wxBitmap m_bmpInitImage;
    wxBitmap m_bmpBar[BAR_COUNT];
    wxImage m_imgBuiltIn[BUILT_IN_COUNT];

    wxDECLARE_DYNAMIC_CLASS(CMediaVideoCtrl);
};
