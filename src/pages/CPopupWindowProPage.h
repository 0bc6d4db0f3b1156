#pragma once

#include "model/Observer.h"
#include "model/ProjectAndLanguageLink.h"
#include "pages/CWidgetProPage.h"
#include "wxWidgetsEx/wxSliderButton.h"

#include <wx/colour.h>
#include <wx/panel.h>

class CPopupWindowModel;
class wxCheckBox;
class wxFileDirPickerEvent;
class wxFilePicker;
class wxTextCtrl;
class wxTicTacToeMIDletCtrl;

// The property page of the selected popup window. Every edit is applied at once as one
// undoable command on the project's history; a rename moves the window's references
// with it.
class CPopupWindowProPage : public wxPanel, public QMObserver, public ISliderButtonCallback
{
public:
    // The geometry fields of the grid the widget pages' common block builds.
    using GeometryField = CWidgetProPage::GeometryField;
    static constexpr GeometryField FIELD_W = CWidgetProPage::FIELD_W,
                                   FIELD_X = CWidgetProPage::FIELD_X,
                                   FIELD_H = CWidgetProPage::FIELD_H,
                                   FIELD_Y = CWidgetProPage::FIELD_Y,
                                   FIELD_COUNT = CWidgetProPage::FIELD_COUNT;

    CPopupWindowProPage() = default;
    CPopupWindowProPage(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                        long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);

    // Reloads the page from the selected popup window while it is shown.
    void OnUpdate(Event_Type event) override;
    // A slider was released: its value is already in the opacity field.
    void OperateComplete(int id, int value) override;
    // Applies the page to the selected window; false when the controls or the selection
    // do not allow it, true otherwise, also when nothing differed.
    bool Validate() override;

    wxTextCtrl* GetNameField() const { return m_pNameField; }
    wxTextCtrl* GetGeometryField(GeometryField field) const { return m_arrGeometry[field]; }
    wxTicTacToeMIDletCtrl* GetAnchorPicker() const { return m_pAnchor; }
    wxFilePicker* GetFilePicker() const { return m_pFilePicker; }
    wxTextCtrl* GetOpacityField() const { return m_pOpacityField; }
    wxSliderButton* GetOpacitySlider() const { return m_pOpacitySlider; }
    wxCheckBox* GetHideBox() const { return m_pHideBox; }

private:
    void CreateControls();
    void Load(const CPopupWindowModel& window);
    wxRect ParsedRect() const;
    void RevertName(const CPopupWindowModel& window);

    void OnKillFocusEditName(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    // Anchor, colour and check box.
    void OnChanged(wxCommandEvent& event);
    void OnFileChanged(wxFileDirPickerEvent& event);
    void OnKillFocusOpacity(wxFocusEvent& event);

    wxString m_strName;
    wxString m_strGeometry[FIELD_COUNT];
    wxRect m_rectRemembered;
    wxColour m_clrBg;
    wxString m_strBgImage;
    bool m_bInitialHide = true;
    int m_nOpacity = 100;

    wxTextCtrl* m_pNameField = nullptr;
    wxTextCtrl* m_arrGeometry[FIELD_COUNT] = {};
    wxTicTacToeMIDletCtrl* m_pAnchor = nullptr;
    wxFilePicker* m_pFilePicker = nullptr;
    wxTextCtrl* m_pOpacityField = nullptr;
    wxSliderButton* m_pOpacitySlider = nullptr;
    wxCheckBox* m_pHideBox = nullptr;

    ProjectAndLanguageLink m_link{this}; // attached for as long as the page lives

    wxDECLARE_DYNAMIC_CLASS(CPopupWindowProPage);
};
