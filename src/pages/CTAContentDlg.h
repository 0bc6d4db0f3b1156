#pragma once

#include "widgets/CTAData.h"

#include <wx/dialog.h>
#include <wx/treebase.h>

class CWidget;
class wxBitmap;
class wxChoice;
class wxCustomButton;
class wxListBox;
class wxStaticPicture;
class wxTextCtrl;
class wxTreeEvent;
namespace qm
{
class wxTreeListCtrl;
}

// "Content" of a text area: what it shows (one content, one per scene, one per map, or
// the hints of chosen buttons, hotspots and radars) and the content items, each a text
// or a file shown in a text field or a picture. The opener takes back the chosen source
// and its items after OK; for "Component Hint", OK itself binds the checked components
// to the text area.
class CTAContentDlg : public wxDialog
{
public:
    // Entries of the source choice, in order.
    enum Source
    {
        SOURCE_NONE,
        SOURCE_SCENE,
        SOURCE_MAP,
        SOURCE_COMPONENT_HINT,
        SOURCE_COUNT
    };

    CTAContentDlg() = default;
    CTAContentDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                  const wxSize& size, long style);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                const wxSize& size, long style);
    // Shows the controls of the chosen source, its items and the component tree.
    void InitDialog() override;

    // `name` is the text area's own name, which the dialog does not need; `target` the
    // name buttons, hotspots and radars send their hints to; `source` the text area's
    // stored source word (a display text of the interface language is taken too), whose
    // list receives `data` unless it is "Component Hint". An unknown source leaves "None"
    // chosen.
    void SetSourceType(const wxString& name, const wxString& target, const wxString& source,
                       const CTADataArray& data);
    // The items of the chosen source; the dialog owns them.
    CTADataArray* GetTADataSet();
    // The chosen source as the text area stores it, untranslated.
    wxString GetSourceType() const;

    wxChoice* GetSourceChoice() const { return m_pSource; }
    wxCustomButton* GetOpenButton() const { return m_pOpen; }
    wxCustomButton* GetDeleteButton() const { return m_pDelete; }
    wxListBox* GetListBox() const { return m_pListBox; }
    qm::wxTreeListCtrl* GetTree() const { return m_pTree; }
    wxTextCtrl* GetTextField() const { return m_pText; }
    wxStaticPicture* GetPicture() const { return m_pPicture; }
    // The group row of a widget type; invalid for a type the tree does not list.
    wxTreeItemId GetGroupRow(int widgetType) const;

private:
    void CreateControls();
    Source ChosenSource() const;
    // Shows the tree or the item list as the source asks, and enables the buttons.
    void ShowSourceControls();
    void FillList();
    void BuildTree();
    void AddComponentRows(const wxTreeItemId& group, int widgetType,
                          const std::vector<CWidget*>& widgets, const wxString& place);
    // The item at the list's selection, or the first; null with an empty list.
    CTAData* CurrentItem();
    // Shows the current item in the text field or the picture.
    void InitContent();
    void ShowText(bool text);
    // Binds the checked components to the text area and unbinds unchecked ones bound to
    // it; components bound elsewhere keep their binding.
    void ApplyComponentHints();
    // The component drawn at its own size with its hint below it.
    static wxBitmap ComponentPreview(CWidget& widget);

    void OnChoice(wxCommandEvent& event);
    void OnListBox(wxCommandEvent& event);
    void OnText(wxCommandEvent& event);
    void OnCusBtnOpen(wxCommandEvent& event);
    void OnCusBtnDel(wxCommandEvent& event);
    void OnSelChanged(wxTreeEvent& event);
    void OnOK(wxCommandEvent& event);

    wxString m_strTarget;
    CTADataArray m_arrTAData[SOURCE_COUNT];

    wxChoice* m_pSource = nullptr;
    wxCustomButton* m_pOpen = nullptr;
    wxCustomButton* m_pDelete = nullptr;
    wxListBox* m_pListBox = nullptr;
    qm::wxTreeListCtrl* m_pTree = nullptr;
    wxTextCtrl* m_pText = nullptr;
    wxStaticPicture* m_pPicture = nullptr;
    wxTreeItemId m_itemButton;
    wxTreeItemId m_itemHotspot;
    wxTreeItemId m_itemRadar;

    wxDECLARE_DYNAMIC_CLASS(CTAContentDlg);
};
