#pragma once

#include <wx/bitmap.h>
#include <wx/list.h>
#include <wx/generic/statbmpg.h>

class wxToggleBitmap;
WX_DECLARE_LIST(wxToggleBitmap, CToggleList);

// A two-picture switch: a left click flips it (or, with peers, turns it on and the
// peers off). Every change is announced as a check-box click event. Built on the
// generic static bitmap because the native one on GTK has no window to click.
class wxToggleBitmap : public wxGenericStaticBitmap
{
public:
    wxToggleBitmap() = default;
    wxToggleBitmap(wxWindow* parent, wxWindowID id, const wxBitmap& on, const wxBitmap& off,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = 0, const wxString& name = wxT("toggleBitmap"));

    bool Create(wxWindow* parent, wxWindowID id, const wxBitmap& on, const wxBitmap& off,
                const wxPoint& pos, const wxSize& size, long style, const wxString& name);

    // Called on every left-button release, before the value changes.
    void SetOnClick(void (*click)(wxMouseEvent&)) { m_pfnClick = click; }
    // Sends wxEVT_CHECKBOX even when the value does not change.
    void SetValue(bool value);
    bool GetValue() const { return m_bValue; }
    void SetActive();
    // The peers are not owned.
    CToggleList& GetPeers() { return m_peers; }

private:
    void OnMouse(wxMouseEvent& event);

    bool m_bValue = true;
    wxBitmap m_bmpOn;
    wxBitmap m_bmpOff;
    CToggleList m_peers;
    void (*m_pfnClick)(wxMouseEvent&) = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxToggleBitmap);
    wxDECLARE_EVENT_TABLE();
};
