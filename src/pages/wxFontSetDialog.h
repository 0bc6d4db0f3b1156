#pragma once

#include "model/Tooltip.h"

#include <wx/dialog.h>

class wxAutoComboBox;
class wxColourPicker;
class wxCustomButton;
class wxSizer;
class wxSliderButton;
class wxTextCtrl;

// Text alignment of a font record; NoAlign marks a widget that has none.
enum FontAlign
{
    FONT_ALIGN_LEFT = 0,
    FONT_ALIGN_CENTRE = 1,
    FONT_ALIGN_RIGHT = 2,
    FONT_ALIGN_NONE = 9
};

// The font of a widget's text: face, size, colour, bold, italic and, where the widget has
// one, the alignment. The opener fills m_Tooltip before ShowModal and reads it after OK.
class wxFontSetDialog : public wxDialog
{
public:
    wxFontSetDialog() { Init(); }
    wxFontSetDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
                    const wxPoint& pos, const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void Init();
    void CreateControls();

    // Fills the controls from the record, then runs the dialog.
    int ShowModal() override;
    // The controls' values into the record.
    void Save();

    Tooltip m_Tooltip;

    bool m_bLeft = true;
    bool m_bCentre = false;
    bool m_bRight = false;

    wxAutoComboBox* m_pFaceCombo;
    wxTextCtrl* m_pSizeText;
    wxSliderButton* m_pSizeSlider;
    wxColourPicker* m_pColour;
    wxCustomButton* m_pBoldBtn;
    wxCustomButton* m_pItalicBtn;
    wxSizer* m_pAlignRow = nullptr;

private:
    void OnLeft(wxCommandEvent& event);
    void OnCentr(wxCommandEvent& event);
    void OnRight(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void SetAlign(int align);

    wxDECLARE_DYNAMIC_CLASS(wxFontSetDialog);
};
