/*
 * Shows one of two bitmaps according to a value that a left release flips, or turns on when there
 * are peers. Every change passes through SetValue, which swaps the bitmap first and then sends the
 * check-box event to the control's own handler.
 */
#include "wxWidgetsEx/wxToggleBitmap.h"

#include <wx/listimpl.cpp>
WX_DEFINE_LIST(CToggleList);

wxIMPLEMENT_DYNAMIC_CLASS(wxToggleBitmap, wxGenericStaticBitmap);

wxBEGIN_EVENT_TABLE(wxToggleBitmap, wxGenericStaticBitmap)
    EVT_MOUSE_EVENTS(wxToggleBitmap::OnMouse)
wxEND_EVENT_TABLE()

wxToggleBitmap::wxToggleBitmap(wxWindow* parent, wxWindowID id, const wxBitmap& on,
                               const wxBitmap& off, const wxPoint& pos, const wxSize& size,
                               long style, const wxString& name)
{
    Create(parent, id, on, off, pos, size, style, name);
}

bool wxToggleBitmap::Create(wxWindow* parent, wxWindowID id, const wxBitmap& on,
                            const wxBitmap& off, const wxPoint& pos, const wxSize& size,
                            long style, const wxString& name)
{
    m_bmpOn = on;
    m_bmpOff = off;
    // Starts with the on picture, which matches the initial m_bValue of true.
    return wxGenericStaticBitmap::Create(parent, id, on, pos, size, style, name);
}

void wxToggleBitmap::SetValue(bool value)
{
    m_bValue = value;
    SetBitmap(value ? m_bmpOn : m_bmpOff);
    wxCommandEvent event(wxEVT_CHECKBOX, GetId());
    event.SetEventObject(this);
    event.SetInt(value ? 1 : 0);
    GetEventHandler()->ProcessEvent(event);
}

void wxToggleBitmap::SetActive()
{
    // This control turns on before the peers turn off, so a handler of its event may still find a
    // peer on. The list must not hold this control itself, or the loop would turn it off again.
    SetValue(true);
    for (wxToggleBitmap* peer : m_peers)
    {
        if (peer)
            peer->SetValue(false);
    }
}

void wxToggleBitmap::OnMouse(wxMouseEvent& event)
{
    // Every other mouse event is swallowed here on purpose.
    if (!event.LeftUp())
        return;
    if (m_pfnClick)
        m_pfnClick(event);
    if (m_peers.IsEmpty())
        SetValue(!m_bValue);
    else
        SetActive();
}
