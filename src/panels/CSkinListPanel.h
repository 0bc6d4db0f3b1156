#pragma once

#include "model/Observer.h"
#include "model/ProjectAndLanguageLink.h"
#include "model/Types.h"

#include <wx/panel.h>
#include <wx/treebase.h>

class wxContextMenuEvent;
class wxCustomButton;
class wxStaticPicture;
class wxTreeEvent;
class wxUpdateUIEvent;

namespace qm
{
class wxTreeListCtrl;
}

// The skin library: category folders and skin templates kept on disk, browsed with a
// preview, applied to the project, added, renamed, moved by dragging and deleted.
// Rows are rebuilt from disk; each skin row keeps the real name of its file.
class CSkinListPanel : public wxPanel, public QMObserver
{
public:
    enum
    {
        ID_TREE = 6599,
        ID_RENAME = 6600,
        ID_ADD_SKIN = 6601,
        ID_DELETE = 6602,
        ID_ADD_FOLDER = 6603,
        ID_MORE_SKINS = 6604
    };

    CSkinListPanel() = default;
    CSkinListPanel(wxWindow* parent, wxWindowID id = wxID_ANY,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxTAB_TRAVERSAL | wxBORDER_NONE);

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);
    void CreateControls();

    // Fills the tree with the library's folders and skins (after a first row "Blank" when
    // asked), expands it and selects the first row.
    static void RefreshList(qm::wxTreeListCtrl* tree, bool withBlank);
    // Appends the folders and skins of `folder` below `parent`.
    static void LoadSkin(const wxString& folder, qm::wxTreeListCtrl* tree,
                         const wxTreeItemId& parent);
    // The library folder followed by the names of the row's folders, outermost first.
    static wxString GetItemParentPath(qm::wxTreeListCtrl* tree, const wxTreeItemId& item);
    // The name of the row's entry on disk: a skin's file name without ".sk", a folder's
    // name.
    static wxString GetItemFileName(qm::wxTreeListCtrl* tree, const wxTreeItemId& item);
    // Whether the row is the "Blank" template, which no skin of that name is.
    static bool IsBlankRow(qm::wxTreeListCtrl* tree, const wxTreeItemId& item);

    void SetPreviewImg(int);
    void ShowContextMenu(const wxPoint& pos);

    void OnUpdate(Event_Type event) override;

    qm::wxTreeListCtrl* GetTree() const { return m_tree; }
    wxStaticPicture* GetPreview() const { return m_previewCtrl; }

private:
    void OnRename(wxCommandEvent& event);
    void OnAddClick(wxCommandEvent& event);
    void OnDelClick(wxCommandEvent& event);
    void OnAddFolderClick(wxCommandEvent& event);
    void OnGetSkinClick(wxCommandEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnBeginLabelEdit(wxTreeEvent& event);
    void OnEndLabelEdit(wxTreeEvent& event);
    void OnBeginDrag(wxTreeEvent& event);
    void OnEndDrag(wxTreeEvent& event);
    void OnSelChanged(wxTreeEvent& event);
    void OnActivated(wxTreeEvent& event);
    void OnUpdateUI(wxUpdateUIEvent& event);

    bool IsFolder(const wxTreeItemId& item) const;
    // The folder that a folder row stands for, or the ".sk" file of a skin row.
    wxString EntryPath(const wxTreeItemId& item) const;
    // Deletes a row; a folder row left without children shows the empty-folder picture.
    void DeleteRow(const wxTreeItemId& item);
    void MoveSkin(const wxTreeItemId& dragged, const wxTreeItemId& target,
                  const wxString& targetDir);
    void MoveFolder(const wxTreeItemId& dragged, const wxTreeItemId& target);
    bool RenameSkin(const wxString& folder, const wxString& from, const wxString& to);

    wxStaticPicture* m_previewCtrl = nullptr;
    qm::wxTreeListCtrl* m_tree = nullptr;
    wxTreeItemId m_dragItem;
    wxCustomButton* m_addSkinButton = nullptr;
    wxCustomButton* m_deleteButton = nullptr;
    wxCustomButton* m_addFolderButton = nullptr;
    wxCustomButton* m_moreSkinsButton = nullptr;
    wxString m_oldLabel;

    wxDECLARE_DYNAMIC_CLASS(CSkinListPanel);
    ProjectAndLanguageLink m_link{this}; // attached for as long as the page lives

    wxDECLARE_EVENT_TABLE();
};
