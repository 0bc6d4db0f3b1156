/*
 * Shows a colour on a button and lets the pop-up panel change it. A click places the panel over
 * the button and runs it modally. While open, the panel calls back into ChangeColour for previews
 * and SetColour for the final choice, and the latter sends the event. A change of colour, text or
 * size is turned into a new button bitmap by CreateColourBitmap.
 */
#include "wxWidgetsEx/wxColourPicker.h"

#include "wxWidgetsEx/wxColourPanel.h"
#include "wxWidgetsEx/wxColourPickerEvent.h"

#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/settings.h>

wxBEGIN_EVENT_TABLE(wxColourPicker, wxBitmapButton)
    EVT_BUTTON(wxID_ANY, wxColourPicker::OnPopup)
wxEND_EVENT_TABLE()

wxColourPicker::wxColourPicker(wxWindow* parent, wxWindowID id, bool allowNull,
                               const wxColour& initial, const wxValidator& validator,
                               const wxSize& size)
    : wxBitmapButton(parent, id, CreateColourBitmap(*wxBLACK, wxEmptyString, *wxBLACK, size, true),
                     wxDefaultPosition, wxDefaultSize, wxBU_AUTODRAW | wxBORDER_NONE, validator,
                     wxT("button"))
{
    // Set before sizing, because DoSetSize draws the bitmaps from m_colour.
    m_colour = initial;
    SetInitialSize(size);
    Redraw();
    SetBitmapMargins(0, 0);
    // The panel is a child of the button and is destroyed with it; the same panel is reused for
    // each click.
    m_pPanel = new wxColourPanel(this, allowNull);
    m_pPanel->SetClientSize(wxColourPanel::kPanelSize);
}

void wxColourPicker::SetColour(wxColour colour)
{
    m_colour = colour;
    Redraw();
    SendChanged();
}

void wxColourPicker::ChangeColour(const wxColour& colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    Redraw();
}

void wxColourPicker::SetText(const wxString& text, const wxColour& textColour)
{
    if (text == m_strText)
        return;
    m_strText = text;
    m_clrText = textColour;
    Redraw();
    SendChanged();
}

void wxColourPicker::SetTextColour(const wxColour& colour)
{
    if (colour == m_clrText)
        return;
    m_clrText = colour;
    Redraw();
    SendChanged();
}

void wxColourPicker::ChangeTextColour(bool textMode)
{
    m_pPanel->SetTextColourMode(textMode);
}

void wxColourPicker::SendChanged()
{
    qm::wxColourPickerEvent event(GetId(), m_colour);
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

void wxColourPicker::Redraw()
{
    Freeze();
    SetBitmapLabel(CreateColourBitmap(m_colour, m_strText, m_clrText, GetSize(), true));
    Thaw();
}

void wxColourPicker::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    Freeze();
    wxBitmapButton::DoSetSize(x, y, width, height, sizeFlags);
    // Read the size back, since width and height may be -1 or the button may settle on another
    // size.
    const wxSize size = GetSize();
    SetBitmapLabel(CreateColourBitmap(m_colour, m_strText, m_clrText, size, true));
    // A disabled picker shows no swatch, only its text.
    SetBitmapDisabled(CreateColourBitmap(m_colour, m_strText, m_clrText, size, false));
    Thaw();
}

wxBitmap wxColourPicker::CreateColourBitmap(const wxColour& colour, const wxString& text,
                                            const wxColour& textColour, const wxSize& size,
                                            bool draw)
{
    // Five pixels stay free on each side, so a 25x25 button gets a 15x15 swatch; a width or height
    // of 10 or less gives no bitmap.
    const int w = size.x - 10, h = size.y - 10;
    if (w <= 0 || h <= 0)
        return wxNullBitmap;
    const wxColour magenta(255, 0, 255);
    // Pixels in the mask colour become transparent. A magenta swatch would vanish under a magenta
    // mask, so grey serves as the mask for it.
    const wxColour mask = (colour.IsOk() && colour == magenta) ? wxColour(192, 192, 192) : magenta;
    wxImage image(w, h);
    image.SetRGB(wxRect(0, 0, w, h), mask.Red(), mask.Green(), mask.Blue());
    if (draw)
    {
        for (int y = 0; y < h; ++y)
        {
            for (int x = 0; x < w; ++x)
            {
                if (colour.IsOk())
                    image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
                else if (x + y == h) // no colour: white with a red rising diagonal
                    image.SetRGB(x, y, 255, 0, 0);
                else
                    image.SetRGB(x, y, 255, 255, 255);
                if (x <= 1 || x >= w - 2 || y <= 1 || y >= h - 2)
                    image.SetRGB(x, y, 192, 192, 192);
            }
        }
    }
    if (!text.empty())
    {
        wxBitmap canvas(image);
        wxMemoryDC dc(canvas);
        dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        const wxSize extent = dc.GetTextExtent(text);
        dc.SetTextForeground(textColour);
        dc.DrawText(text, (size.x - 22 - extent.x) / 2, (h - extent.y) / 2);
        // The canvas must leave the DC before it is converted back to an image.
        dc.SelectObject(wxNullBitmap);
        image = canvas.ConvertToImage();
    }
    // The mask is taken after the text is drawn, so the text shows even where no swatch is.
    image.SetMaskColour(mask.Red(), mask.Green(), mask.Blue());
    return wxBitmap(image);
}

void wxColourPicker::OnPopup(wxCommandEvent&)
{
    wxPoint pos = ClientToScreen(wxPoint(0, 0));
    const wxSize panelSize = m_pPanel->GetClientSize();
    const wxRect display = wxGetClientDisplayRect();
    // Shift left or up to stay on the display, never right or down.
    if (!display.Contains(wxRect(pos, panelSize)))
    {
        // With a display ending at x = 1919, a button at 1800 and a panel 228 wide, 1800 + 228 - 1
        // - 1919 = 108, so the panel moves left to 1692.
        const int overRight = pos.x + panelSize.x - 1 - display.GetRight();
        if (overRight > 0)
            pos.x -= overRight;
        const int overBottom = pos.y + panelSize.y - 1 - display.GetBottom();
        if (overBottom > 0)
            pos.y -= overBottom;
    }
    // The panel needs the present colour as the start of the system colour dialog and as the
    // result of a click that picks nothing. ShowModal returns when the panel is dismissed.
    m_pPanel->SetColour(m_colour);
    m_pPanel->Move(pos);
    m_pPanel->ShowModal(this);
}
