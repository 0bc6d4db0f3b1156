#include "panels/CSkinListPanel.h"

#include "prefs/Config.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <wx/dir.h>
#include <wx/filefn.h>

#include <algorithm>
#include <vector>

namespace
{
const int kFolderImage = 0;
const int kSkinImage = 1;

void AddFolder(qm::wxTreeListCtrl* tree, const wxTreeItemId& parent, const wxString& folder)
{
    wxDir dir(folder);
    if (!dir.IsOpened())
        return;
    std::vector<wxString> folders;
    std::vector<wxString> skins;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more; more = dir.GetNext(&name))
    {
        // A template's pictures live in its ".skin" folder.
        if (!name.EndsWith(".skin"))
            folders.push_back(name);
    }
    for (bool more = dir.GetFirst(&name, "*.sk", wxDIR_FILES); more; more = dir.GetNext(&name))
        skins.push_back(name.Left(name.length() - 3));
    std::sort(folders.begin(), folders.end());
    std::sort(skins.begin(), skins.end());

    for (const wxString& sub : folders)
    {
        wxTreeItemId item = tree->AppendItem(parent, sub, kFolderImage);
        tree->SetItemText(item, 1, _("Folder"));
        AddFolder(tree, item, folder + "/" + sub);
    }
    for (const wxString& skin : skins)
    {
        wxTreeItemId item = tree->AppendItem(parent, skin, kSkinImage);
        tree->SetItemText(item, 1, _("Skin"));
    }
}
} // namespace

void CSkinListPanel::RefreshList(qm::wxTreeListCtrl* tree, bool withBlank)
{
    const wxString folder = Config::GetSkinLibraryDir();
    if (folder.empty())
        return;
    const wxTreeItemId root = tree->GetRootItem();
    tree->DeleteChildren(root);
    if (withBlank)
    {
        wxTreeItemId blank = tree->AppendItem(root, "Blank", kSkinImage);
        tree->SetItemText(blank, 1, _("Skin"));
    }
    AddFolder(tree, root, folder);
    tree->ExpandAll(root);
    wxTreeItemIdValue cookie;
    const wxTreeItemId first = tree->GetFirstChild(root, cookie);
    if (first.IsOk())
        tree->SelectItem(first);
}

wxString CSkinListPanel::GetItemParentPath(qm::wxTreeListCtrl* tree, const wxTreeItemId& item)
{
    wxString path;
    const wxTreeItemId root = tree->GetRootItem();
    for (wxTreeItemId parent = tree->GetItemParent(item); parent.IsOk() && parent != root;
         parent = tree->GetItemParent(parent))
        path = "/" + tree->GetItemText(parent) + path;
    return Config::GetSkinLibraryDir() + path;
}
