#pragma once

#include <wx/defs.h>

#include <functional>
#include <vector>

class CScene;
class wxArrayString;
class wxCheckedListCtrl;
class wxSize;
class wxString;
class wxWindow;

// What the content dialogs that check scenes share: a report list of the project's
// scenes with a check box each, and the list of checked scene names, which holds a
// name at most once whatever its letter case.
namespace SceneCheckList
{
// The list with the columns "Name" and "Type".
wxCheckedListCtrl* Create(wxWindow* parent, int nameWidth, const wxSize& minSize);
// The open project's scenes in scene order; none without a project.
std::vector<CScene*> Scenes();
// The scene of a row: the project's scene at that position; null past the scene list.
CScene* SceneOfRow(long row);
// One row per scene, in order: its name and its projection, checked as `checked` says.
// The list sends no check events for these marks.
void Fill(wxCheckedListCtrl* list, const std::vector<CScene*>& scenes,
          const std::function<bool(const CScene&)>& checked);
// The list has rows and every one is checked.
bool AllChecked(const wxCheckedListCtrl* list);
bool AnyChecked(const wxCheckedListCtrl* list);
// "Select All": every row checked or unchecked without check events; checking adds the
// missing scene names, unchecking empties the names.
void SelectAll(wxCheckedListCtrl* list, wxArrayString& names, const std::vector<CScene*>& scenes,
               bool checked);

bool HasName(const wxArrayString& names, const wxString& name);
// Appends the name unless it is there already.
void AddName(wxArrayString& names, const wxString& name);
// Removes every entry of the name.
void RemoveName(wxArrayString& names, const wxString& name);
} // namespace SceneCheckList
