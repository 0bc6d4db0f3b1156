#pragma once

#include <wx/dialog.h>
#include <wx/image.h>

class wxSlider;
class wxScrollEvent;
class zqJpegCQCtrl;
class zqMoveJpegEvent;

// Picks the JPEG quality of the published scene pictures while showing a 180 x 180
// crop of a scene as it is and as the quality would store it. Dragging either view
// moves the crop in both.
class JPEGCompressionSettings : public wxDialog
{
public:
    enum
    {
        ID_SLIDER = 6029,
        ID_PLAIN_VIEW = 6030,
        ID_COMPRESSED_VIEW = 6031
    };

    JPEGCompressionSettings() { Init(); }
    JPEGCompressionSettings(wxWindow* parent, wxWindowID id, const wxString& caption,
                            const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxSize(400, 600),
                            long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void CreateControls();

    // Shows the centre of `picture` at `quality`; false for a missing or invalid picture.
    // The picture must outlive the dialog.
    bool ChangeJpeg(const wxImage* picture, int quality);

    void OnScroll(wxScrollEvent& event);
    void OnMoveJpeg(zqMoveJpegEvent& event);
    void OnOK(wxCommandEvent& event);

    wxSlider* GetSlider() const { return m_pSlider; }
    zqJpegCQCtrl* GetPlainView() const { return m_pPlain; }
    zqJpegCQCtrl* GetCompressedView() const { return m_pCompressed; }
    const wxRect& GetCropRect() const { return m_rectCrop; }

    // The chosen quality; 100 until OK is pressed.
    int m_nQuality;

private:
    void Init();
    // Cuts the crop at the current rectangle and shows it compressed at the slider's value.
    void ShowCompressedCrop();

    zqJpegCQCtrl* m_pPlain = nullptr;
    zqJpegCQCtrl* m_pCompressed = nullptr;
    wxSlider* m_pSlider = nullptr;
    const wxImage* m_pSource = nullptr;
    wxImage m_imgCrop;
    wxRect m_rectCrop;

    wxDECLARE_DYNAMIC_CLASS(JPEGCompressionSettings);
    wxDECLARE_EVENT_TABLE();
};
