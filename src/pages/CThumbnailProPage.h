#pragma once

#include "model/CThumbData.h"
#include "model/Tooltip.h"
#include "pages/CWidgetProPage.h"

#include <wx/arrstr.h>
#include <wx/colour.h>

class wxCheckBox;
class wxColourPicker;
class wxComboBox;
class wxCustomButton;
class wxFileDirPickerEvent;
class wxFilePicker;

// The property page of the thumbnail bar: its colours, cell size and distances, opacity,
// orientation, the font of the scene names, the scenes it shows, and the pictures of its
// two scroll buttons.
class CThumbnailProPage : public CWidgetProPage
{
public:
    // The scroll-button pictures: the first (left or top) button's three states, then the
    // second's.
    enum ImageSlot
    {
        FIRST_NORMAL,
        FIRST_OVER,
        FIRST_DOWN,
        SECOND_NORMAL,
        SECOND_OVER,
        SECOND_DOWN,
        SLOT_COUNT
    };
    // The numeric fields the range repair looks after, in its order.
    enum NumberField
    {
        NUMBER_CELL_WIDTH,
        NUMBER_CELL_HEIGHT,
        NUMBER_OPACITY,
        NUMBER_CELL_DISTANCE,
        NUMBER_BUTTON_DISTANCE,
        NUMBER_COUNT
    };

    CThumbnailProPage();
    CThumbnailProPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxTAB_TRAVERSAL | wxNO_BORDER);

    // The built-in pictures of that orientation into the six slots, copied into the
    // project beside the user's own files.
    void LoadResButton(bool horizontal);
    // The built-in picture of a slot.
    static wxString BuiltInImage(ImageSlot slot, bool horizontal);

    wxTextCtrl* GetNumberField(NumberField field) const { return m_arrNumbers[field]; }
    wxColourPicker* GetColourPicker(int index) const { return m_arrColourPickers[index]; }
    wxCheckBox* GetNameVisibleBox() const { return m_pNameVisible; }
    wxCheckBox* GetHorizontalBox() const { return m_pHorizontal; }
    wxCustomButton* GetFontButton() const { return m_pFontButton; }
    wxCustomButton* GetListValuesButton() const { return m_pListValues; }
    wxFilePicker* GetImagePicker(ImageSlot slot) const { return m_arrPickers[slot]; }
    const CThumbDataList& GetItems() const { return m_items; }

private:
    QM_DECLARE_PAGE_OVERRIDES();

    void OnApply(wxCommandEvent& event);
    void OnKillFocusRange(wxFocusEvent& event);
    void OnCheckBox(wxCommandEvent& event);
    void OnCusBtnText(wxCommandEvent& event);
    void OnCusBtnListValue(wxCommandEvent& event);
    void OnImageChanged(wxFileDirPickerEvent& event);
    // Copies a chosen picture into the project and shows it in the slot's picker; false
    // when it could not be adopted.
    bool AdoptImage(ImageSlot slot, const wxString& path);

    wxColour m_clrBorder;
    wxColour m_clrBg;
    wxColour m_clrScroll;
    wxString m_strCellWidth;
    wxString m_strCellHeight;
    wxColour m_clrCell;
    wxColour m_clrSelectBg;
    wxColour m_clrOver;
    wxColour m_clrDown;
    wxString m_strCellDistance;
    wxString m_strButtonDistance;
    wxString m_arrImages[SLOT_COUNT];
    Tooltip m_tipFont;
    bool m_bShowAll = true;
    wxArrayString m_arrSceneNames;
    CThumbDataList m_items; // shared with the widget, its copies and the undo history

    wxTextCtrl* m_arrNumbers[NUMBER_COUNT] = {};
    wxColourPicker* m_arrColourPickers[7] = {};
    wxCheckBox* m_pNameVisible = nullptr;
    wxCheckBox* m_pHorizontal = nullptr;
    wxComboBox* m_pStyleBox = nullptr;
    wxCustomButton* m_pFontButton = nullptr;
    wxCustomButton* m_pListValues = nullptr;
    wxFilePicker* m_arrPickers[SLOT_COUNT] = {};

    wxDECLARE_DYNAMIC_CLASS(CThumbnailProPage);
};
