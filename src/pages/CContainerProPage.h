#pragma once

#include "model/CThumbData.h"
#include "pages/CWidgetProPage.h"

#include <wx/arrstr.h>
#include <wx/colour.h>

class wxAutoComboBox;
class wxColourPicker;
class wxCustomButton;
class wxStaticBitmap;

// The property page of the combo box and of the list box, one instance for each: the
// colours, the item font, opacity, the items from the content dialog and, for the combo
// box, how many rows its open list shows. The host says which instance it is.
class CContainerProPage : public CWidgetProPage
{
public:
    CContainerProPage();
    CContainerProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    // Sets the instance up for its kind, then shows or hides it.
    bool Show(bool show = true) override;
    // A combo box is kept 20 high: one loaded at another height is set to 20 at once.
    void OnUpdate(Event_Type event) override;
    // The row range follows the checked items: 4 up to their number, fixed below 5.
    void UpdateRowCount();

    bool IsComboBoxPage() const;
    wxColourPicker* GetColourPicker(int row) const { return m_arrColourPickers[row]; }
    wxAutoComboBox* GetFaceBox() const { return m_pFaceBox; }
    wxTextCtrl* GetSizeField() const { return m_pSizeField; }
    wxCustomButton* GetBoldButton() const { return m_pBold; }
    wxCustomButton* GetItalicButton() const { return m_pItalic; }
    wxColourPicker* GetSelectedPicker() const { return m_pSelected; }
    wxCustomButton* GetListValuesButton() const { return m_pListValues; }
    wxTextCtrl* GetRowField() const { return m_pRowField; }
    wxSliderButton* GetRowSlider() const { return m_pRowSlider; }
    wxStaticBitmap* GetIcon() const { return m_pIcon; }
    const CThumbDataList& GetItems() const { return m_items; }

    // The host's number of this instance: the combo box or the list box page.
    int m_nPanelID = 0;

private:
    QM_DECLARE_PAGE_OVERRIDES();

    void OnApply(wxCommandEvent& event);
    void OnCusBtnListValue(wxCommandEvent& event);

    wxColour m_clrBorder;
    wxColour m_clrBg;
    wxColour m_clrScroll;
    wxColour m_clrSelItemBg;
    wxColour m_clrFont;
    wxString m_strFontSize;
    wxString m_strOpacity;
    bool m_bShowAll = true;
    wxArrayString m_arrSceneNames;
    CThumbDataList m_items; // shared with the widget, its copies and the undo history

    wxStaticBitmap* m_pIcon = nullptr;
    wxColourPicker* m_arrColourPickers[3] = {};
    wxAutoComboBox* m_pFaceBox = nullptr;
    wxTextCtrl* m_pSizeField = nullptr;
    wxCustomButton* m_pBold = nullptr;
    wxCustomButton* m_pItalic = nullptr;
    wxColourPicker* m_pSelected = nullptr;
    wxCustomButton* m_pListValues = nullptr;
    wxSizer* m_pRowGroup = nullptr;
    wxTextCtrl* m_pRowField = nullptr;
    wxSliderButton* m_pRowSlider = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CContainerProPage);
};
