#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/treebase.h>
#include <wx/windowid.h>

#include <vector>

namespace qm
{
class wxTreeListCtrl;
}

class wxBitmap;
class wxContextMenuEvent;
class wxCustomButton;
class wxKeyEvent;
class wxPoint;
class wxStaticPicture;
class wxTreeEvent;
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
// The messages of a refused name: one that cannot stand in a file name, one already used.
void ShowInvalidName(wxWindow* parent);
void ShowNameTaken(wxWindow* parent, const wxString& name);

// The project-relative path dir + fileName where a picture of `owner` may be written:
// that one, or, when it holds the picture of another scene or map, a free name beside it.
wxString PictureTarget(const QuillmereDoc& doc, const wxString& dir, const wxString& fileName,
                       const qmModel* owner);

// A picture whose file name the C library's encoding cannot hold, or that holds a
// double-byte pair, is moved to "image<n>.jpg" in its folder, n being the counter, which
// advances on every call. An existing file is never replaced: the next free number is
// taken, and `image` keeps naming a file that exists.
void GivePlainName(const QuillmereDoc& doc, wxString& image, int& counter);

// One message naming the chosen files that were not taken because no picture could be read
// from them, and the pictures that were taken although their data is damaged. Nothing
// when both lists are empty.
void ReportPictures(wxWindow* parent, const wxArrayString& unreadable,
                    const wxArrayString& damaged);

// Copies a chosen picture to its project-relative target; choosing the picture already
// in place copies nothing. A failed copy is logged.
bool CopyIn(const QuillmereDoc& doc, const wxString& path, const wxString& target);

// A push button of the lists' button row, with its three pictures.
wxCustomButton* MakeButton(wxWindow* parent, wxWindowID id, const wxString& tip,
                           const char* const* label, const char* const* disabled,
                           const char* const* focus);

// The picture above a list, 87 pixels high, as wide as the page.
wxStaticPicture* MakePreview(wxWindow* page, wxWindowID id);
// A list of rows under a hidden root, several selectable, names editable in place, each
// row with one of the icons (all of one size).
qm::wxTreeListCtrl* MakeList(wxWindow* page, wxWindowID id, std::vector<wxBitmap> icons);
// Keeps the in-place editor from taking the refused characters (by default those that
// cannot stand in a file name), and puts the caret at the end.
void FilterLabelEdit(const qm::wxTreeListCtrl* list,
                     const wxString& refused = wxT("*?\\/:\"<>|"));
// What a list's selection change asks of its page: nothing (no row), the press on the
// current row, nothing because the page's own selection is absorbed (the flag goes back
// to true), or the handling of a new selection.
enum class SelectionChange
{
    NONE,
    PRESS_ON_CURRENT,
    ABSORBED,
    NEW
};
SelectionChange ClassifySelection(const wxTreeEvent& event, bool& handleSelection);
// A click never leaves a list without a selection.
void VetoEmptySelection(wxTreeEvent& event);

// Delete or Backspace: the keys that delete the selected rows.
bool IsDeleteKey(const wxKeyEvent& event);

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
