/*
 * Fills a report list with one checkable row per scene and helps keep a separate array of the
 * checked scenes' names. Marks set by Fill and SelectAll send no check events, so the names change
 * only through SelectAll, AddName and RemoveName. A row holds no scene pointer and is matched to
 * its scene by position alone, so the list must be filled again once the project's scenes change.
 */
#include "pages/SceneCheckList.h"

#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/QuillmereDoc.h"
#include "wxWidgetsEx/wxCheckedListCtrl.h"

#include <wx/arrstr.h>
#include <wx/event.h>

namespace SceneCheckList
{
wxCheckedListCtrl* Create(wxWindow* parent, int nameWidth, const wxSize& minSize)
{
    auto* list = new wxCheckedListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                       wxLC_REPORT | wxLC_SINGLE_SEL | wxSUNKEN_BORDER);
    list->AppendColumn(_("Name"), wxLIST_FORMAT_LEFT, nameWidth);
    list->AppendColumn("Type", wxLIST_FORMAT_LEFT, 100);
    list->SetMinSize(minSize);
    return list;
}

// The vector is a fresh copy of the pointers, not of the scenes, so a kept one does not follow
// later additions or removals.
std::vector<CScene*> Scenes()
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return {};
    const CSceneArray& scenes = doc->m_pSceneSetModel->GetScenes();
    return std::vector<CScene*>(scenes.begin(), scenes.end());
}

// Right only for a list filled from Scenes() in its order. With three scenes, rows 0 to 2 answer,
// while 3 and -1 give null.
CScene* SceneOfRow(long row)
{
    const std::vector<CScene*> scenes = Scenes();
    return row >= 0 && row < static_cast<long>(scenes.size()) ? scenes[row] : nullptr;
}

namespace
{
// Check marks the dialog sets itself, which the handlers of the user's clicks must not see.
class QuietChecks
{
public:
    // The blocker acts until the object's scope ends; it starts with one event type and the body
    // adds the other.
    explicit QuietChecks(wxCheckedListCtrl* list) : m_blocker(list, wxEVT_LIST_ITEM_CHECKED)
    {
        m_blocker.Block(wxEVT_LIST_ITEM_UNCHECKED);
    }

private:
    wxEventBlocker m_blocker;
};
} // namespace

void Fill(wxCheckedListCtrl* list, const std::vector<CScene*>& scenes,
          const std::function<bool(const CScene&)>& checked)
{
    const QuietChecks quiet(list);
    list->DeleteAllItems();
    for (const CScene* scene : scenes)
    {
        // Appending keeps row numbers equal to positions in `scenes`, which SceneOfRow relies on.
        const long row = list->InsertItem(list->GetItemCount(), scene->GetName());
        list->SetItem(row, 1, scene->GetSceneTypeAsString());
        list->Check(row, checked(*scene));
    }
}

bool AllChecked(const wxCheckedListCtrl* list)
{
    const long count = list->GetItemCount();
    for (long row = 0; row < count; ++row)
        if (!list->IsChecked(row))
            return false;
    // An empty list passes the loop, so it is ruled out here.
    return count > 0;
}

bool AnyChecked(const wxCheckedListCtrl* list)
{
    for (long row = 0; row < list->GetItemCount(); ++row)
        if (list->IsChecked(row))
            return true;
    return false;
}

void SelectAll(wxCheckedListCtrl* list, wxArrayString& names, const std::vector<CScene*>& scenes,
               bool checked)
{
    {
        const QuietChecks quiet(list);
        for (long row = 0; row < list->GetItemCount(); ++row)
            list->Check(row, checked);
    }
    if (!checked)
    {
        // Drops every name, also one that belongs to no scene in the list.
        names.clear();
        return;
    }
    for (const CScene* scene : scenes)
        AddName(names, scene->GetName());
}

bool HasName(const wxArrayString& names, const wxString& name)
{
    return names.Index(name, false) != wxNOT_FOUND;
}

void AddName(wxArrayString& names, const wxString& name)
{
    if (!HasName(names, name))
        names.Add(name);
}

void RemoveName(wxArrayString& names, const wxString& name)
{
    // Each removal shifts the later entries, so the search starts anew: removing "HALL" takes out
    // both "Hall" and "hall".
    for (int at = names.Index(name, false); at != wxNOT_FOUND; at = names.Index(name, false))
        names.RemoveAt(at);
}
} // namespace SceneCheckList
