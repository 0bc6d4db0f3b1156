#pragma once

#include "widgets/CTAData.h"

#include <wx/dialog.h>
#include <wx/treebase.h>

#include <vector>

class wxChoice;
class wxCustomButton;
class wxListBox;
class CWidget;
struct STMultiLanguageItem;
namespace qm
{
class wxTreeListCtrl;
}

// "Multi Language": the texts, hints and selected-state hints of the project's
// buttons, hotspots, polygon hotspots and radars in each of the six tour
// languages. OK writes them into the widgets' language items and has each
// widget redraw its language pictures; Cancel changes nothing.
class CMultiLanguage : public wxDialog
{
public:
    // Untranslated keys of the three texts a row under a widget edits.
    static const char* const KEY_TEXT;
    static const char* const KEY_HINT;
    static const char* const KEY_SEL_HINT;

    // Entries of the source choice, in order.
    enum Source
    {
        SOURCE_NONE,
        SOURCE_SCENE,
        SOURCE_MAP,
        SOURCE_COMPONENT_HINT,
        SOURCE_COUNT
    };

    CMultiLanguage() = default;
    CMultiLanguage(wxWindow* parent, wxWindowID id, const wxString& caption,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(600, 600),
                   long style = wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);

    // Fills the grid from the open project; the toolkit calls it when the dialog
    // shows.
    void InitDialog() override;
    void InitListBox();
    void InitTreeListCtrl();
    // Rows for the listed widgets of one widget list, in its order.
    void UpdateTreelist(const std::vector<CWidget*>& widgets);
    // The grid's language cells into the widgets' language items.
    void SearchData();
    // The widgets read back by SearchData redraw their language pictures.
    void SaveToBmp();
    // The content list of the source chosen in the source choice.
    CTADataArray* GetTADataSet();

    // The language item's text that `key` names; null for any other key.
    static wxString* LanguageText(STMultiLanguageItem& item, const wxString& key);

    void OnOK(wxCommandEvent& event);
    void OnChoice(wxCommandEvent& event);
    void OnCusBtnOpen(wxCommandEvent& event);
    void OnListBox(wxCommandEvent& event);

    qm::wxTreeListCtrl* GetTreeList() const { return m_pTree; }
    wxListBox* GetListBox() const { return m_pListBox; }
    wxChoice* GetSourceChoice() const { return m_pSource; }
    wxCustomButton* GetOpenButton() const { return m_pOpen; }
    wxCustomButton* GetDeleteButton() const { return m_pDelete; }
    // The category row of a widget type; invalid for a type the dialog does not
    // list.
    wxTreeItemId GetCategoryRow(int widgetType) const;

private:
    void CreateControls();
    void AddTextRow(const wxTreeItemId& widgetRow, CWidget* widget, const char* key,
                    const wxString& label, const wxString& current);
    void ReadCategory(const wxTreeItemId& category, std::vector<CWidget*>& collected);
    static void MakeMultiBmp(const std::vector<CWidget*>& widgets);

    wxChoice* m_pSource = nullptr;
    wxCustomButton* m_pOpen = nullptr;
    wxCustomButton* m_pDelete = nullptr;
    wxListBox* m_pListBox = nullptr;
    qm::wxTreeListCtrl* m_pTree = nullptr;
    wxTreeItemId m_itemButton;
    wxTreeItemId m_itemHotspot;
    wxTreeItemId m_itemRadar;
    wxTreeItemId m_itemPolyHotspot;
    CTADataArray m_arrTAData[SOURCE_COUNT];
    // Not owned: the widgets whose rows OK read back.
    std::vector<CWidget*> m_arrButtons;
    std::vector<CWidget*> m_arrHotspots;
    std::vector<CWidget*> m_arrPolyHotspots;
    std::vector<CWidget*> m_arrRadars;

    wxDECLARE_DYNAMIC_CLASS(CMultiLanguage);
};
