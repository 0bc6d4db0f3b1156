#pragma once

#include "model/Observer.h"
#include "model/ProjectAndLanguageLink.h"

#include <wx/panel.h>
#include <wx/treebase.h>

class wxCustomButton;
class wxKeyEvent;
class wxProgressDialogExt;
class wxStaticPicture;
class wxTreeEvent;
class wxUpdateUIEvent;
class CMap;
class QuillmereDoc;

namespace qm
{
class wxTreeListCtrl;
}

// The "Map" list of the project: one row per map in the map set's order, the selected
// map's thumbnail above, and buttons to import, delete and replace. The list's selection
// is the map set's selection; activating a row goes to the tour's map viewer.
class CMapListPage : public wxPanel, public QMObserver
{
public:
    enum
    {
        ID_PREVIEW = 5105,
        ID_ADD = 6499,
        ID_DELETE = 6500,
        ID_REPLACE = 6501,
        ID_RENAME = 6502,
        ID_LIST = 6503
    };

    CMapListPage() = default;
    CMapListPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    void OnUpdate(Event_Type event) override;

    void DoUpdateMap(const wxTreeItemId& item, CMap* map);
    void RefreshMaps();
    // Appends a row for the map (add) or finds its row; selects it alone unless
    // keepSelection. False when there is no row.
    bool DoAddMap(CMap* map, bool add, bool keepSelection);
    void DoSelectMap();
    void DoDelMap();
    // Imports the pictures as maps, as the Add button does after its file dialog.
    void ImportMaps(const wxArrayString& paths);
    void VerifySceneName(CMap* map);

    qm::wxTreeListCtrl* GetList() const { return m_pList; }
    wxStaticPicture* GetPreview() const { return m_pPreview; }
    CMap* GetRowMap(const wxTreeItemId& item) const;

    void OnAddMap(wxCommandEvent& event);
    void OnDelMap(wxCommandEvent& event);
    void OnRePlace(wxCommandEvent& event);
    void OnRename(wxCommandEvent& event);
    void OnSelChanged(wxTreeEvent& event);
    void OnActivated(wxTreeEvent& event);
    void OnEndLabelEdit(wxTreeEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);
    void OnDel(wxKeyEvent& event);

protected:
    // Each step of the import's progress dialog goes through here.
    virtual void UpdateProgress(wxProgressDialogExt& progress, int value,
                                const wxString& message);

private:
    void Rebuild(QuillmereDoc& doc);
    // Asks for a map name until an acceptable one is given; false when closed otherwise.
    bool AskMapName(const QuillmereDoc& doc, wxString& name);
    // After the edited map was deleted: edit the selected map, or leave map editing.
    void FollowDeletedMap(QuillmereDoc& doc);

    qm::wxTreeListCtrl* m_pList = nullptr;
    wxStaticPicture* m_pPreview = nullptr;
    wxCustomButton* m_pAdd = nullptr;
    wxCustomButton* m_pDelete = nullptr;
    wxCustomButton* m_pReplace = nullptr;
    bool m_bHandleSelection = true; // false: the next selection change is absorbed
    int m_nImageCount = 0;          // numbers generated picture names; never reset

    ProjectAndLanguageLink m_link{this}; // attached for as long as the page lives

    wxDECLARE_DYNAMIC_CLASS(CMapListPage);
};
