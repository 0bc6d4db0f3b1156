#pragma once

#include <wx/dialog.h>
#include <wx/treebase.h>

namespace qm
{
class wxTreeListCtrl;
}

// Chooses a category folder of the skin library, below a top row "Skin" that stands for
// the library itself; can add a folder.
class CExportSkinSetDlg : public wxDialog
{
public:
    CExportSkinSetDlg();
    CExportSkinSetDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                      long style = wxCAPTION | wxTAB_TRAVERSAL | wxCLOSE_BOX);

    bool Create(wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
                const wxSize& size, long style);
    void Init() {}
    void CreateControls();

    void RefreshList(qm::wxTreeListCtrl* tree);
    void LoadSkin(const wxString& folder, qm::wxTreeListCtrl* tree, const wxTreeItemId& parent);
    // The folder that holds the row's folder.
    wxString GetItemParentPath(qm::wxTreeListCtrl* tree, const wxTreeItemId& item);
    // The selected folder; empty without a selected row.
    wxString GetCategory();

    qm::wxTreeListCtrl* GetTree() const { return m_tree; }

private:
    void OnAddFolder(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnUpdateOK(wxUpdateUIEvent& event);

    qm::wxTreeListCtrl* m_tree = nullptr;

    wxDECLARE_DYNAMIC_CLASS(CExportSkinSetDlg);
    wxDECLARE_EVENT_TABLE();
};
