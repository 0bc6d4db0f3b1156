/*
 * Implements an owner-drawn button with picture and label that works as a push, toggle or latching
 * button. The mouse handlers keep two states apart: m_bPressed lasts while a push button is held
 * down, m_bValue is the lasting state of the other kinds. Both feed GetCurrentBitmap and OnPaint.
 * SetValue changes the state silently, whereas a user's click reports it: wxEVT_CUSBUT for push
 * and toggle buttons, wxEVT_CUSBUT_RANGE when a latching button goes down. Pressing a latching
 * button releases the others of its group, which is worked out anew from the parent's children
 * each time.
 */
#include "wxWidgetsEx/wxCustomButton.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

wxDEFINE_EVENT(wxEVT_CUSBUT, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_CUSBUT_RANGE, wxCommandEvent);

wxIMPLEMENT_DYNAMIC_CLASS(wxCustomButton, wxControl);

wxCustomButton::wxCustomButton(wxWindow* parent, wxWindowID id, const wxString& label,
                               const wxBitmap& bitmap, const wxPoint& pos, const wxSize& size,
                               long style, const wxString& toolTip, const wxValidator& validator,
                               const wxString& name)
{
    Create(parent, id, label, bitmap, pos, size, style, toolTip, validator, name);
}

wxCustomButton::wxCustomButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                               const wxPoint& pos, const wxSize& size, long style,
                               const wxString& toolTip, const wxValidator& validator,
                               const wxString& name)
{
    Create(parent, id, wxEmptyString, bitmap, pos, size, style, toolTip, validator, name);
}

bool wxCustomButton::Create(wxWindow* parent, wxWindowID id, const wxString& label,
                            const wxBitmap& bitmap, const wxPoint& pos, const wxSize& size,
                            long style, const wxString& toolTip, const wxValidator& validator,
                            const wxString& name)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, pos, size, style | wxBORDER_NONE, validator, name))
        return false;
    wxControl::SetLabel(label);
    m_bmpLabel = bitmap;
    m_strToolTip = toolTip;
    if (!toolTip.empty())
        SetToolTip(toolTip);
    BindEvents();
    // Comes after the label and bitmap are stored, because a default size is filled in from
    // DoGetBestSize.
    SetInitialSize(size);
    return true;
}

void wxCustomButton::BindEvents()
{
    Bind(wxEVT_PAINT, &wxCustomButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &wxCustomButton::OnLeftDown, this);
    // The second press of a quick double click arrives as this event instead of a left-down;
    // without the binding that press would be lost.
    Bind(wxEVT_LEFT_DCLICK, &wxCustomButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &wxCustomButton::OnLeftUp, this);
    Bind(wxEVT_ENTER_WINDOW, &wxCustomButton::OnEnterLeave, this);
    Bind(wxEVT_LEAVE_WINDOW, &wxCustomButton::OnEnterLeave, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &wxCustomButton::OnCaptureLost, this);
}

void wxCustomButton::SetValue(bool value)
{
    m_bValue = value;
    if (value && IsLatching())
        ReleaseGroupPeers();
    Refresh();
}

void wxCustomButton::ReleaseGroupPeers()
{
    wxWindow* parent = GetParent();
    if (!parent)
        return;
    // A group runs from a latching button with the group bit to the next group start,
    // toggle or push button among the parent's custom buttons.
    std::vector<wxCustomButton*> group;
    bool bMine = false;
    // Take latching buttons A (group bit), B, C (group bit) and D. Pressing B collects A and B; C
    // then starts a new group and ends the loop, so A is released while C and D keep their state.
    // Other kinds of child window are passed over and do not end a group.
    for (wxWindow* child : parent->GetChildren())
    {
        auto* button = dynamic_cast<wxCustomButton*>(child);
        if (!button)
            continue;
        if (!button->IsLatching() || button->HasFlag(wxCUSBUT_GROUP))
        {
            if (bMine)
                break;
            // This button has not been met yet, so what was collected belongs to an earlier group.
            group.clear();
            if (!button->IsLatching())
                continue;
        }
        group.push_back(button);
        if (button == this)
            bMine = true;
    }
    if (!bMine)
        return;
    for (wxCustomButton* button : group)
    {
        if (button != this && button->m_bValue)
        {
            // Written directly, without SetValue, and no event is sent for the peers.
            button->m_bValue = false;
            button->Refresh();
        }
    }
}

void wxCustomButton::SetBitmapLabel(const wxBitmap& bitmap)
{
    m_bmpLabel = bitmap;
    // The best size is measured from this bitmap alone, so the setters of the other pictures just
    // repaint.
    InvalidateBestSize();
    Refresh();
}

void wxCustomButton::SetBitmapDisabled(const wxBitmap& bitmap)
{
    m_bmpDisabled = bitmap;
    Refresh();
}

void wxCustomButton::SetBitmapSelected(const wxBitmap& bitmap)
{
    m_bmpSelected = bitmap;
    Refresh();
}

void wxCustomButton::SetBitmapFocus(const wxBitmap& bitmap)
{
    m_bmpFocus = bitmap;
    Refresh();
}

const wxBitmap& wxCustomButton::GetCurrentBitmap() const
{
    // Disabled comes first, then pressed, then hover; a state whose picture is not set falls back,
    // in the end to m_bmpLabel.
    if (!IsEnabled())
        return m_bmpDisabled.IsOk() ? m_bmpDisabled : m_bmpLabel;
    if ((m_bValue || m_bPressed) && m_bmpSelected.IsOk())
        return m_bmpSelected;
    if (m_bHover && m_bmpFocus.IsOk())
        return m_bmpFocus;
    return m_bmpLabel;
}

void wxCustomButton::SetLabel(const wxString& label)
{
    wxControl::SetLabel(label);
    InvalidateBestSize();
    Refresh();
}

void wxCustomButton::SetBitmapMargin(const wxSize& margin)
{
    m_sizeBitmapMargin = margin;
    InvalidateBestSize();
    Refresh();
}

void wxCustomButton::SetLabelMargin(const wxSize& margin)
{
    m_sizeLabelMargin = margin;
    InvalidateBestSize();
    Refresh();
}

bool wxCustomButton::Enable(bool enable)
{
    const bool bChanged = wxControl::Enable(enable);
    Refresh();
    return bChanged;
}

void wxCustomButton::DoUpdateWindowUI(wxUpdateUIEvent& event)
{
    if (event.GetSetEnabled())
        Enable(event.GetEnabled());
    // Update-UI may press a button but never releases it.
    if (event.GetSetChecked() && event.GetChecked() && !m_bValue)
        SetValue(true);
}

wxSize wxCustomButton::DoGetBestSize() const
{
    // A 16x16 picture with margins of 2 and a 40x13 label with margins of 3 need 20 + 46 = 66 by
    // 20 side by side, or 46 by 20 + 19 = 39 stacked.
    wxSize bmp = m_bmpLabel.IsOk() ? m_bmpLabel.GetSize() : wxSize(0, 0);
    bmp += 2 * m_sizeBitmapMargin;
    const wxString label = GetLabel();
    if (label.empty())
        return bmp;
    wxSize text = GetTextExtent(label) + 2 * m_sizeLabelMargin;
    if (HasFlag(wxCUSBUT_LEFT) || HasFlag(wxCUSBUT_RIGHT))
        return wxSize(bmp.x + text.x, std::max(bmp.y, text.y));
    return wxSize(std::max(bmp.x, text.x), bmp.y + text.y);
}

void wxCustomButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();

    const wxSize client = GetClientSize();
    const wxBitmap& bitmap = GetCurrentBitmap();
    const wxString label = GetLabel();
    wxSize bmp = bitmap.IsOk() ? bitmap.GetSize() : wxSize(0, 0);
    wxSize text = label.empty() ? wxSize(0, 0) : dc.GetTextExtent(label);
    const wxSize bmpBox = bmp + 2 * m_sizeBitmapMargin;
    const wxSize textBox = label.empty() ? wxSize(0, 0) : text + 2 * m_sizeLabelMargin;

    // Centre the picture and the label together, in the direction the style asks.
    wxPoint bmpPos, textPos;
    if (HasFlag(wxCUSBUT_LEFT) || HasFlag(wxCUSBUT_RIGHT))
    {
        // In a client width of 100 with a picture box of 20 and a label box of 40, x0 is 20.
        // wxCUSBUT_LEFT puts the label box at 20 and the picture box at 60; wxCUSBUT_RIGHT puts
        // the picture box at 20 and the label box at 40.
        const int x0 = (client.x - bmpBox.x - textBox.x) / 2;
        const bool bLabelFirst = HasFlag(wxCUSBUT_LEFT);
        const int bmpX = bLabelFirst ? x0 + textBox.x : x0;
        const int textX = bLabelFirst ? x0 : x0 + bmpBox.x;
        bmpPos = wxPoint(bmpX + m_sizeBitmapMargin.x, (client.y - bmp.y) / 2);
        textPos = wxPoint(textX + m_sizeLabelMargin.x, (client.y - text.y) / 2);
    }
    else
    {
        const int y0 = (client.y - bmpBox.y - textBox.y) / 2;
        const bool bLabelFirst = HasFlag(wxCUSBUT_TOP);
        const int bmpY = bLabelFirst ? y0 + textBox.y : y0;
        const int textY = bLabelFirst ? y0 : y0 + bmpBox.y;
        bmpPos = wxPoint((client.x - bmp.x) / 2, bmpY + m_sizeBitmapMargin.y);
        textPos = wxPoint((client.x - text.x) / 2, textY + m_sizeLabelMargin.y);
    }

    const bool bDown = m_bValue || m_bPressed;
    // Without a picture of its own, the pressed state shows as a sunken frame and shift.
    if (bDown && !m_bmpSelected.IsOk())
    {
        bmpPos += wxPoint(1, 1);
        textPos += wxPoint(1, 1);
        dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(wxPoint(0, 0), client);
    }
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, bmpPos, true);
    if (!label.empty())
    {
        dc.SetFont(GetFont());
        dc.SetTextForeground(IsEnabled() ? GetForegroundColour()
                                         : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
        dc.DrawText(label, textPos);
    }
}

void wxCustomButton::OnLeftDown(wxMouseEvent&)
{
    if (!IsEnabled())
        return;
    if (IsPushButton())
    {
        // The capture below brings the release to this button even when the pointer has left it by
        // then.
        m_bPressed = true;
        if (!HasCapture())
            CaptureMouse();
        Refresh();
    }
    else if (IsToggleButton())
    {
        // A toggle acts on the press, not the release, and changes state before the event so that
        // handlers read the new value.
        m_bValue = !m_bValue;
        Refresh();
        SendEvent(wxEVT_CUSBUT);
    }
    else if (!m_bValue)
    {
        SetValue(true);
        SendEvent(wxEVT_CUSBUT_RANGE);
    }
}

void wxCustomButton::OnLeftUp(wxMouseEvent& event)
{
    // Ignore a release whose press did not start here or was cancelled by a lost capture.
    if (!IsPushButton() || !m_bPressed)
        return;
    m_bPressed = false;
    if (HasCapture())
        ReleaseMouse();
    Refresh();
    // Released off the button: no click.
    if (wxRect(GetClientSize()).Contains(event.GetPosition()))
        SendEvent(wxEVT_CUSBUT);
}

void wxCustomButton::OnEnterLeave(wxMouseEvent& event)
{
    m_bHover = event.Entering();
    Refresh();
    event.Skip();
}

void wxCustomButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so it must not be released here; the press is cancelled without
    // an event.
    m_bPressed = false;
    Refresh();
}

void wxCustomButton::SendEvent(wxEventType type)
{
    wxCommandEvent event(type, GetId());
    event.SetEventObject(this);
    // The state is read at this moment, so callers must update m_bValue first. ProcessEvent runs
    // the handlers before it returns.
    event.SetInt(m_bValue ? 1 : 0);
    GetEventHandler()->ProcessEvent(event);
}
