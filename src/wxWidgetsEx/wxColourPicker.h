#pragma once

#include <wx/bmpbuttn.h>

class wxColourPanel;

// Colour button: shows a swatch (optionally with a short text) and pops up the colour
// panel on a click. The final choice is reported as qm::wxColourPickerEvent
// (wxEVT_COMMAND_COLOUR_CHANGED).
class wxColourPicker : public wxBitmapButton
{
public:
    wxColourPicker(wxWindow* parent, wxWindowID id, bool allowNull = false,
                   const wxColour& initial = *wxBLACK,
                   const wxValidator& validator = wxDefaultValidator,
                   const wxSize& size = wxSize(25, 25));

    wxColour GetColour() const { return m_colour; }
    // Always redraws and always sends the event.
    void SetColour(wxColour colour);
    // Redraws only on a change and never sends the event.
    void ChangeColour(const wxColour& colour);

    wxString GetText() const { return m_strText; }
    wxColour GetTextColour() const { return m_clrText; }
    // Both send the event (carrying the colour) only when the value changes.
    void SetText(const wxString& text, const wxColour& textColour);
    void SetTextColour(const wxColour& colour);
    // The panel then edits the text colour instead of the colour.
    void ChangeTextColour(bool textMode);

    wxColourPanel* GetPanel() const { return m_pPanel; }

    // The swatch for a button of the given size; with draw false only the text shows.
    static wxBitmap CreateColourBitmap(const wxColour& colour, const wxString& text,
                                       const wxColour& textColour, const wxSize& size,
                                       bool draw);

protected:
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

private:
    void OnPopup(wxCommandEvent& event);
    void Redraw();
    void SendChanged();

    wxColourPanel* m_pPanel = nullptr;
    wxColour m_colour;
    wxString m_strText;
    wxColour m_clrText{0, 0, 0};

    wxDECLARE_EVENT_TABLE();
};
