#pragma once

#include "pages/CWidgetProPage.h"
#include "widgets/CTAData.h"

#include <wx/colour.h>

class wxCheckBox;
class wxChoice;
class wxColourPicker;
class wxCustomButton;
class wxSpinCtrl;
class wxSpinEvent;

// The property page of the text area: its colours, opacity, font, alignment, wrapping and
// its content, which the content dialog edits.
class CTextAreaProPage : public CWidgetProPage
{
public:
    // The alignment buttons, left to right.
    enum AlignButton
    {
        ALIGN_LEFT,
        ALIGN_CENTRE,
        ALIGN_RIGHT,
        ALIGN_COUNT
    };

    CTextAreaProPage();
    CTextAreaProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    void OperateComplete(int id, int value) override;

    wxColourPicker* GetBackgroundPicker() const { return m_pBackground; }
    wxChoice* GetFaceChoice() const { return m_pFaceChoice; }
    wxSpinCtrl* GetSizeSpin() const { return m_pSizeSpin; }
    wxCheckBox* GetWrapBox() const { return m_pWrapBox; }
    wxCustomButton* GetAlignButton(AlignButton which) const { return m_arrAlign[which]; }
    wxCustomButton* GetListValuesButton() const { return m_pListValues; }
    wxTextCtrl* GetSourceField() const { return m_pSourceField; }
    // What the content dialog is told the text area answers to.
    const wxString& GetQualifiedName() const { return m_strQualifiedName; }

private:
    QM_DECLARE_PAGE_OVERRIDES();
    void GeometryEdited() override;

    // The program's faces, and the widget's own when the list lacks it.
    void FillFaces(const wxString& face);

    void OnApply(wxCommandEvent& event);
    void OnSpinChanged(wxSpinEvent& event);
    void OnCusBtnListValue(wxCommandEvent& event);

    wxColour m_clrBackground;
    wxColour m_clrBorder;
    wxColour m_clrScrollBar;
    wxString m_strFaceName;
    int m_nLoadedSize = 10;
    wxColour m_clrText;
    bool m_bBold = false;
    bool m_bItalic = false;
    bool m_arrAlignOn[ALIGN_COUNT] = {true, false, false};
    bool m_bWrap = true;
    bool m_bInitialHide = false;
    wxString m_strSource;      // as stored
    wxString m_strSourceShown; // in the interface language
    wxString m_strQualifiedName;
    CTADataArray m_arrData;

    wxColourPicker* m_pBackground = nullptr;
    wxChoice* m_pFaceChoice = nullptr;
    wxSpinCtrl* m_pSizeSpin = nullptr;
    wxCheckBox* m_pWrapBox = nullptr;
    wxCustomButton* m_arrAlign[ALIGN_COUNT] = {};
    wxCustomButton* m_pListValues = nullptr;
    wxTextCtrl* m_pSourceField = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CTextAreaProPage);
};
