#pragma once

#include <wx/bitmap.h>
#include <wx/scrolwin.h>

class QuillmereView;

// The editing canvas of one notebook page. So far it shows the page's backdrop and keeps
// the document's edit status when scene or map editing is entered or left; drawing and
// editing the widgets come with the editor.
class CBaseView : public wxScrolledWindow
{
public:
    CBaseView(wxWindow* parent, wxWindowID id = wxID_ANY);

    bool EnterSceneEditStatus();
    bool EnterMapEditStatus();
    void QuitSceneEditStatus();
    void QuitMapEditStatus();
    void QuitGoogleMapEditStatus();
    // What the canvas shows of the edited window; the whole canvas for the default rect.
    wxBitmap GetSnapshot(bool greyscale, wxRect rect = wxRect());
    // The floating online-map dialog: no canvas creates one, so there is nothing to move
    // or show.
    void SetWidgetRectForGP() {}
    void ShowGPDialog(bool) {}

    QuillmereView* m_pView = nullptr;
    wxBitmap m_bmpBackdrop;

private:
    bool EnterEditStatus(int status);
    void QuitEditStatus(int status);
    void OnPaint(wxPaintEvent& event);
};
