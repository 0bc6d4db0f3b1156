#pragma once

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/event.h>

wxDECLARE_EVENT(wxEVT_CUSBUT, wxCommandEvent);

// Picture button: style bit 0x10 makes a push button that reports its release as
// wxEVT_CUSBUT; otherwise a click flips its pressed state.
class wxCustomButton : public wxControl
{
public:
    enum
    {
        STYLE_PUSH = 0x10
    };

    wxCustomButton() = default;
    wxCustomButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& bitmap,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = STYLE_PUSH, const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = "wxCustomButton");

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& bitmap,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = STYLE_PUSH, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "wxCustomButton");

    void SetBitmapLabel(const wxBitmap& bitmap);
    void SetBitmapDisabled(const wxBitmap& bitmap) { m_bmpDisabled = bitmap; Refresh(); }
    void SetBitmapFocus(const wxBitmap& bitmap) { m_bmpFocus = bitmap; Refresh(); }

    bool GetValue() const { return m_bValue; }
    void SetValue(bool value);

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    wxBitmap m_bmpLabel;
    wxBitmap m_bmpDisabled;
    wxBitmap m_bmpFocus;
    bool m_bValue = false;
    bool m_bPressed = false;

    wxDECLARE_DYNAMIC_CLASS(wxCustomButton);
    wxDECLARE_EVENT_TABLE();
};
