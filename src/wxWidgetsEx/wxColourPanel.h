#pragma once

#include <wx/dialog.h>

class wxColourPicker;

// One palette entry.
struct wxColourElement
{
    wxColour m_colour;
    wxString m_strName;
};

// The colour picker's pop-up: a 19x12 grid of colours, a preview box, "More Colours"
// (the system colour dialog) and, when allowed, "Null Colour".
class wxColourPanel : public wxDialog
{
public:
    static const wxSize kPanelSize;
    static const int kRows = 12;
    static const int kColumns = 19;
    static const int kCell = 12;

    wxColourPanel(wxWindow* parent, bool allowNull);

    using wxDialog::ShowModal;
    // Takes the picker's colour as the one to restore and runs the modal loop.
    int ShowModal(wxColourPicker* picker);
    virtual void Popup(wxWindow* parent, wxColourPicker* picker);
    // Gives the picker its saved colour back and ends the panel.
    virtual void Dismiss();

    void SetColour(const wxColour& colour) { m_clrCurrent = colour; }
    wxColour GetColour() const { return m_clrCurrent; }
    wxColour GetHoverColour() const { return m_clrHover; }
    void SetTextColourMode(bool textMode) { m_bTextMode = textMode; }
    bool AllowsNull() const { return m_bAllowNull; }
    const wxBitmap& GetPaletteBitmap() const { return m_bmpPalette; }

    void GetColourFromPoint(int x, int y, wxColour& colour, bool& overMore, bool& overNull,
                            wxString& name) const;

    static const wxColourElement& GetPaletteEntry(int row, int column);

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouseMotion(wxMouseEvent& event);
    void OnMouseLeave(wxMouseEvent& event);
    void OnMouseDown(wxMouseEvent& event);
    void StartFor(wxColourPicker* picker);
    void RestorePicker(const wxColour& colour);

    wxBitmap m_bmpPalette;
    wxBitmap m_bmpNull;
    wxBitmap m_bmpMore;
    wxColour m_clrCurrent;
    wxColour m_clrHover;
    wxColour m_clrSaved;
    wxColourPicker* m_pPicker = nullptr;
    bool m_bOverMore = false;
    bool m_bTextMode = false;
    bool m_bOverNull = false;
    bool m_bAllowNull = false;

    wxDECLARE_EVENT_TABLE();
};
