#pragma once

#include "model/Tooltip.h"
#include "pages/CWidgetProPage.h"

#include <wx/colour.h>

class wxCheckBox;
class wxColourPicker;
class wxComboBox;
class wxCustomButton;

// The property page of the text widget: its three state colours, opacity, underline
// style, wrapping, font and the text itself. Every applied change also becomes the look
// of the next text placed on a canvas.
class CTextProPage : public CWidgetProPage
{
public:
    CTextProPage();
    CTextProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    wxColourPicker* GetColourPicker(int row) const { return m_arrColourPickers[row]; }
    wxComboBox* GetUnderlineBox() const { return m_pUnderlineBox; }
    wxCheckBox* GetWrapBox() const { return m_pWrapBox; }
    wxTextCtrl* GetTextField() const { return m_pTextField; }
    wxCustomButton* GetFontButton() const { return m_pFontButton; }

private:
    QM_DECLARE_PAGE_OVERRIDES();
    void WillApply(const CWidget& scratch) override;

    // The text field in the record's face, size, weight and style, underlined for the
    // "always" style.
    void UpdatePreviewFont();

    void OnApply(wxCommandEvent& event);
    void OnKillFocusConext(wxFocusEvent& event);
    void OnCusBtnText(wxCommandEvent& event);

    wxColour m_clrLink;
    wxColour m_clrVisited;
    wxColour m_clrActive;
    wxString m_strOpacity;
    Tooltip m_tipFont;
    bool m_bWrap = true;

    wxColourPicker* m_arrColourPickers[3] = {};
    wxComboBox* m_pUnderlineBox = nullptr;
    wxCheckBox* m_pWrapBox = nullptr;
    wxTextCtrl* m_pTextField = nullptr;
    wxCustomButton* m_pFontButton = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CTextProPage);
};
