#pragma once

#include <wx/string.h>
#include <wx/treebase.h>
#include <wx/windowid.h>

#include <vector>

namespace qm
{
class wxTreeListCtrl;
}

class wxContextMenuEvent;
class wxCustomButton;
class wxPoint;
class wxWindow;
class CBaseView;
class QuillmereDoc;
class QuillmereView;
class qmModel;

// What the scene and map lists share: name checks, where imported pictures go in the
// project folder, and the editing view they act on.
namespace ProjectListSupport
{
// Whether a new scene or map name may be used: not empty, no path separator or "..",
// and not used anywhere in the project without regard to case (`except` aside). A
// refused name is explained in a message box.
bool AcceptName(wxWindow* parent, const QuillmereDoc& doc, const wxString& name,
                qmModel* except);

// The project-relative path dir + fileName where a picture of `owner` may be written:
// that one, or, when it holds the picture of another scene or map, a free name beside it.
wxString PictureTarget(const QuillmereDoc& doc, const wxString& dir, const wxString& fileName,
                       const qmModel* owner);

// A picture whose file name the C library's encoding cannot hold, or that holds a
// double-byte pair, is moved to "image<n>.jpg" in its folder, n being the counter, which
// advances on every call. An existing file is never replaced: the next free number is
// taken, and `image` keeps naming a file that exists.
void GivePlainName(const QuillmereDoc& doc, wxString& image, int& counter);

// Copies a chosen picture to its project-relative target; choosing the picture already
// in place copies nothing. A failed copy is logged.
bool CopyIn(const QuillmereDoc& doc, const wxString& path, const wxString& target);

// A push button of the lists' button row, with its three pictures.
wxCustomButton* MakeButton(wxWindow* parent, wxWindowID id, const wxString& tip,
                           const char* const* label, const char* const* disabled,
                           const char* const* focus);

// Where a list page shows its context menu: the event's place, or the page's middle for
// the keyboard. False (the event skipped) unless it came from the list with rows selected.
bool ContextMenuPoint(wxWindow* page, const qm::wxTreeListCtrl* list, wxContextMenuEvent& event,
                      wxPoint& point);
// The lists' context menu: "Del", "Rename" (with one row selected only) and "Replace".
void ShowListMenu(wxWindow* page, const qm::wxTreeListCtrl* list, const wxPoint& point,
                  wxWindowID del, wxWindowID rename, wxWindowID replace);

// The rows under the list's hidden root, top to bottom.
std::vector<wxTreeItemId> ListRows(const qm::wxTreeListCtrl* list);
// Selects the first row alone when the list has rows but no current one.
void SelectFirstRow(qm::wxTreeListCtrl* list);

// The active editing view and its canvas, or null.
QuillmereView* ActiveView();
CBaseView* ActiveCanvas();
} // namespace ProjectListSupport
