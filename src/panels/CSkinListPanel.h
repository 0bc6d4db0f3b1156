#pragma once

#include <wx/string.h>
#include <wx/treebase.h>

namespace qm
{
class wxTreeListCtrl;
}

// The skin library: the templates kept in the user's skin library folder.
class CSkinListPanel
{
public:
    // Fills the tree with the library's folders and templates (optionally after a first
    // item "Blank"), expands it and selects the first item.
    static void RefreshList(qm::wxTreeListCtrl* tree, bool withBlank);
    // The library folder followed by the names of the item's folders, outermost first.
    static wxString GetItemParentPath(qm::wxTreeListCtrl* tree, const wxTreeItemId& item);
};
