#pragma once

#include "panels/ProjectListSupport.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <wx/event.h>
#include <wx/treebase.h>

namespace ProjectListSupport
{
// The events the scene and the map page take alike, bound once their list exists: the
// delete, replace and rename buttons and menu items, the list's selection, activation and
// in-place editing (the editor refusing `refused`, by default what cannot stand in a
// file name), the buttons' state and the context
// menu. What each page does with them stays its own.
template <class Page>
void BindListEvents(Page* page, void (Page::*onDelete)(wxCommandEvent&),
                    const wxString& refused = kNameRefuses)
{
    page->Bind(wxEVT_CUSBUT, onDelete, page, Page::ID_DELETE);
    page->Bind(wxEVT_MENU, onDelete, page, Page::ID_DELETE);
    page->Bind(wxEVT_CUSBUT, &Page::OnRePlace, page, Page::ID_REPLACE);
    page->Bind(wxEVT_MENU, &Page::OnRePlace, page, Page::ID_REPLACE);
    page->Bind(wxEVT_MENU, &Page::OnRename, page, Page::ID_RENAME);
    page->Bind(wxEVT_TREE_SEL_CHANGING, &VetoEmptySelection, Page::ID_LIST);
    page->Bind(wxEVT_TREE_SEL_CHANGED, &Page::OnSelChanged, page, Page::ID_LIST);
    page->Bind(wxEVT_TREE_ITEM_ACTIVATED, &Page::OnActivated, page, Page::ID_LIST);
    qm::wxTreeListCtrl* list = page->GetList();
    page->Bind(
        wxEVT_TREE_BEGIN_LABEL_EDIT, [list, refused](wxTreeEvent&) { FilterLabelEdit(list, refused); },
        Page::ID_LIST);
    page->Bind(wxEVT_TREE_END_LABEL_EDIT, &Page::OnEndLabelEdit, page, Page::ID_LIST);
    page->Bind(wxEVT_UPDATE_UI, &Page::OnUpdateUI, page, Page::ID_DELETE, Page::ID_REPLACE);
    page->Bind(wxEVT_CONTEXT_MENU, [page, list](wxContextMenuEvent& event) {
        wxPoint point;
        if (ContextMenuPoint(page, list, event, point))
            ShowListMenu(page, list, point, Page::ID_DELETE, Page::ID_RENAME, Page::ID_REPLACE);
    });
}
} // namespace ProjectListSupport
