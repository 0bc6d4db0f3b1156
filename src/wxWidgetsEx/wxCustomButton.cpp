#include "wxWidgetsEx/wxCustomButton.h"

#include <wx/dcclient.h>

wxDEFINE_EVENT(wxEVT_CUSBUT, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(wxCustomButton, wxControl);

wxBEGIN_EVENT_TABLE(wxCustomButton, wxControl)
    EVT_PAINT(wxCustomButton::OnPaint)
    EVT_LEFT_DOWN(wxCustomButton::OnMouse)
    EVT_LEFT_UP(wxCustomButton::OnMouse)
wxEND_EVENT_TABLE()

wxCustomButton::wxCustomButton(wxWindow* parent, wxWindowID id, const wxString& label,
                               const wxBitmap& bitmap, const wxPoint& pos, const wxSize& size,
                               long style, const wxValidator& validator, const wxString& name)
{
    Create(parent, id, label, bitmap, pos, size, style, validator, name);
}

bool wxCustomButton::Create(wxWindow* parent, wxWindowID id, const wxString& label,
                            const wxBitmap& bitmap, const wxPoint& pos, const wxSize& size,
                            long style, const wxValidator& validator, const wxString& name)
{
    if (!wxControl::Create(parent, id, pos, size, style | wxBORDER_NONE, validator, name))
        return false;
    SetLabel(label);
    m_bmpLabel = bitmap;
    SetInitialSize(size);
    return true;
}

void wxCustomButton::SetBitmapLabel(const wxBitmap& bitmap)
{
    m_bmpLabel = bitmap;
    Refresh();
}

void wxCustomButton::SetValue(bool value)
{
    m_bValue = value;
    Refresh();
}

wxSize wxCustomButton::DoGetBestSize() const
{
    if (m_bmpLabel.IsOk())
        return m_bmpLabel.GetSize() + wxSize(4, 4);
    return wxSize(20, 20);
}

void wxCustomButton::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxBitmap& bmp = !IsEnabled() && m_bmpDisabled.IsOk() ? m_bmpDisabled : m_bmpLabel;
    if (!bmp.IsOk())
        return;
    const wxSize client = GetClientSize();
    const int shift = (m_bPressed || m_bValue) ? 1 : 0;
    dc.DrawBitmap(bmp, (client.x - bmp.GetWidth()) / 2 + shift,
                  (client.y - bmp.GetHeight()) / 2 + shift, true);
}

void wxCustomButton::OnMouse(wxMouseEvent& event)
{
    if (event.LeftDown())
    {
        m_bPressed = true;
        Refresh();
        return;
    }
    if (!m_bPressed)
        return;
    m_bPressed = false;
    if (HasFlag(STYLE_PUSH))
    {
        Refresh();
        wxCommandEvent click(wxEVT_CUSBUT, GetId());
        click.SetEventObject(this);
        GetEventHandler()->ProcessEvent(click);
        return;
    }
    SetValue(!m_bValue);
    wxCommandEvent toggled(wxEVT_CUSBUT, GetId());
    toggled.SetEventObject(this);
    toggled.SetInt(m_bValue);
    GetEventHandler()->ProcessEvent(toggled);
}
