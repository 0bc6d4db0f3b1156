#pragma once

#include "model/Types.h"

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/treebase.h>
#include <wx/windowid.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace qm
{
class wxTreeListCtrl;
}

class wxBitmap;
class wxBoxSizer;
class wxContextMenuEvent;
class wxCustomButton;
class wxImage;
class wxKeyEvent;
class wxPanel;
class wxPoint;
class wxProgressDialogExt;
class wxStaticPicture;
class wxSize;
class wxSizer;
class wxTreeEvent;
class wxTreeItemData;
class wxWindow;
class CBaseView;
class QuillmereDoc;
class QuillmereView;
class qmModel;
enum class PictureRead;
template <class T>
class PtrArray;

// What the scene, map and popup-window lists share: their layout, name checks and renaming,
// where imported pictures go in the project folder, and the editing view they act on.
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
// from them or the picture is too large, and the pictures that were taken although their
// data is damaged. Nothing when the lists are empty.
void ReportPictures(wxWindow* parent, const wxArrayString& unreadable,
                    const wxArrayString& damaged,
                    const wxArrayString& tooLarge = wxArrayString());

// Copies a chosen picture to its project-relative target; choosing the picture already
// in place copies nothing. A failed copy is logged.
bool CopyIn(const QuillmereDoc& doc, const wxString& path, const wxString& target);

// The replacement picture the user chooses for the selected row, starting in `folder`,
// read into `image`. Empty when the dialog is cancelled or the picture cannot be read
// (which is reported).
wxString ChooseReplacement(wxWindow* page, const wxString& folder, wxImage& image,
                           PictureRead& read);

// The scene or map picture at `path` goes into the project folder `dir` (see PictureTarget
// and CopyIn) and the item takes it: its path, its size and a thumbnail `thumbHeight`
// pixels high. False, the item untouched, when the copy fails.
template <class Item>
bool PlacePicture(const QuillmereDoc& doc, const wxString& dir, Item& item, const wxString& path,
                  const wxImage& image, unsigned long thumbHeight);
// The item's picture read from the project for its size and its 100-pixel thumbnail;
// false, the item untouched, when it cannot be read.
template <class Item> bool LoadThumbnail(QuillmereDoc& doc, Item& item);
// Fills the cleared page with a row for each scene or map through `addRow` (the selection
// each row makes absorbed) with their thumbnails, shows the first one's thumbnail (only
// when its picture was read, unless `showUnread`) and selects the first row.
template <class Item>
void ReadInRows(QuillmereDoc& doc, qm::wxTreeListCtrl* list, wxStaticPicture* preview,
                const PtrArray<Item>& items, bool& handleSelection,
                const std::function<void(Item*)>& addRow, bool showUnread);
// Whether importing `path` takes up `found`, the item that already shows that picture:
// not when it only shares the picture's base name with another file of that name.
template <class Item> bool TakesUp(const Item* found, const wxString& path);

// The steps in which importing pictures as scenes and as maps differ; ImportPictures
// takes each chosen file through them.
template <class Item> struct ImportSteps
{
    wxString dir;                  // the project folder the pictures are copied to
    unsigned long thumbHeight = 0; // the thumbnail's height in pixels
    std::function<void(wxProgressDialogExt&, int, const wxString&)> progress;
    // The item that already shows the picture at this path, or null.
    std::function<Item*(const wxString&)> find;
    // Asks for a name until one is accepted; false when the file is skipped.
    std::function<bool(wxString&)> askName;
    // A new item of that name, not yet in its set.
    std::function<std::unique_ptr<Item>(const wxString&)> create;
    // Looks at a new item's picture once read (file name and picture); may be empty.
    std::function<void(const wxString&, const wxImage&)> inspect;
    // Sets the item up from its picture once placed; may be empty.
    std::function<void(Item&, const wxImage&)> setUp;
    std::function<void(Item*)> add;    // puts a new item into its set
    std::function<void(Item*)> remove; // takes it out again
    std::function<void(Item*)> verify; // gives its picture a plain name where it needs one
    // Appends a row for the item (true) or finds its row; false when there is none.
    std::function<bool(Item*, bool)> addRow;
};
// What an import did: whether any file was imported or skipped at the name prompt, and
// the file names it could not read or read damaged.
struct ImportOutcome
{
    bool anyKept = false;
    wxArrayString unreadable;
    wxArrayString damaged;
    wxArrayString tooLarge;
};
// The progress dialog of an import of `count` files, `width` pixels wide; none for one file.
std::unique_ptr<wxProgressDialogExt> ImportProgress(size_t count, int width);
// Takes each path in: an item that already shows it takes it up, otherwise a new item
// named after the file (the name asked for when refused or taken) gets a copy of it.
template <class Item>
ImportOutcome ImportPictures(wxWindow* page, const QuillmereDoc& doc,
                             const ImportSteps<Item>& steps, const wxArrayString& paths,
                             wxProgressDialogExt* progress);
// After an import, its progress closed: the unreadable and damaged pictures reported, the
// project marked modified when anything was kept, the first row selected, and no picture
// above an empty list.
void FinishImport(wxWindow* page, QuillmereDoc& doc, const ImportOutcome& outcome,
                  qm::wxTreeListCtrl* list, wxStaticPicture* preview);

// The second step of a list page's two-step creation: the panel, then its controls
// (`createControls`), centred in its parent.
bool CreatePage(wxPanel* page, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                const wxSize& size, long style, const std::function<void()>& createControls);

// A push button of the lists' button row, with its three pictures.
wxCustomButton* MakeButton(wxWindow* parent, wxWindowID id, const wxString& tip,
                           const char* const* label, const char* const* disabled,
                           const char* const* focus);

// The page's sizer with the picture above the list (see MakePreview and MakeList), and
// the row below that takes the buttons (see AddButtons).
wxBoxSizer* LayOutPage(wxWindow* page, wxWindowID previewId, wxWindowID listId,
                       std::vector<wxBitmap> icons, wxStaticPicture*& preview,
                       qm::wxTreeListCtrl*& list);
// The buttons every list's row starts with, and the scene and map lists' Replace.
wxCustomButton* MakeAddButton(wxWindow* parent, wxWindowID id);
wxCustomButton* MakeDeleteButton(wxWindow* parent, wxWindowID id);
wxCustomButton* MakeReplaceButton(wxWindow* parent, wxWindowID id);
void AddButtons(wxSizer* row, std::initializer_list<wxCustomButton*> buttons);
// The list's columns, each a title and a width, the first one's names editable in place,
// and the hidden root its rows go under.
void AddColumns(qm::wxTreeListCtrl* list,
                std::initializer_list<std::pair<wxString, int>> columns);
// No rows and no picture.
void ClearPage(qm::wxTreeListCtrl* list, wxStaticPicture* preview);
// What every list page does as projects come and go and the editing moves: a new
// project clears the page, an opened one is read in by `rebuild`; the page is usable
// while the main or a popup window is edited, not while the online map is. False for any
// other event.
bool FollowProject(wxWindow* page, qm::wxTreeListCtrl* list, wxStaticPicture* preview,
                   Event_Type event, const std::function<void(QuillmereDoc&)>& rebuild);

// The picture above a list, 87 pixels high, as wide as the page.
wxStaticPicture* MakePreview(wxWindow* page, wxWindowID id);
// A list of rows under a hidden root, several selectable, names editable in place, each
// row with one of the icons (all of one size).
qm::wxTreeListCtrl* MakeList(wxWindow* page, wxWindowID id, std::vector<wxBitmap> icons);
// What cannot stand in a file name, and so in a name edited in place.
inline const wxChar* const kNameRefuses = wxT("*?\\/:\"<>|");
// Keeps the in-place editor from taking the refused characters (by default those that
// cannot stand in a file name), and puts the caret at the end.
void FilterLabelEdit(const qm::wxTreeListCtrl* list, const wxString& refused = kNameRefuses);
// Whether a list's selection change is a new selection for its page to handle. Not for
// no row, nor for a press on the current row (which runs `onPress`), nor when the page's
// own selection is absorbed (`handleSelection` false, which goes back to true).
bool IsNewSelection(const wxTreeEvent& event, bool& handleSelection,
                    const std::function<void()>& onPress);
// A click never leaves a list without a selection.
void VetoEmptySelection(wxTreeEvent& event);

// Delete or Backspace: the keys that delete the selected rows.
bool IsDeleteKey(const wxKeyEvent& event);
// The user's yes to deleting the selected rows.
bool ConfirmDelete(wxWindow* page);
// Deletes the rows, and with each the item `itemOf` finds in it: every reference in the
// project lets go of its name, then `remove` takes it out of its set. The project is
// marked modified.
void DeleteRows(QuillmereDoc& doc, qm::wxTreeListCtrl* list, const wxArrayTreeItemIds& rows,
                const std::function<qmModel*(const wxTreeItemId&)>& itemOf,
                const std::function<void(qmModel*)>& remove);

// The edited row's label becomes the new name of `item`: false when the edit was
// cancelled or changes nothing, or when the name is refused (the edit is then vetoed).
bool AcceptRename(wxWindow* page, wxTreeEvent& event, const QuillmereDoc* doc,
                  qmModel* item);
// Starts the in-place edit of the current row's name.
void EditCurrentName(qm::wxTreeListCtrl* list);

// Where a list page shows its context menu: the event's place, or the page's middle for
// the keyboard. False (the event skipped) unless it came from the list with rows selected.
bool ContextMenuPoint(wxWindow* page, const qm::wxTreeListCtrl* list, wxContextMenuEvent& event,
                      wxPoint& point);
// The lists' context menu: "Del", "Rename" (with one row selected only) and "Replace".
void ShowListMenu(wxWindow* page, const qm::wxTreeListCtrl* list, const wxPoint& point,
                  wxWindowID del, wxWindowID rename, wxWindowID replace);

// What the row holds; null for no row.
wxTreeItemData* RowData(const qm::wxTreeListCtrl* list, const wxTreeItemId& item);
// The rows under the list's hidden root, top to bottom.
std::vector<wxTreeItemId> ListRows(const qm::wxTreeListCtrl* list);
// The first row that `matches`; none when no row does.
wxTreeItemId FindRow(const qm::wxTreeListCtrl* list,
                     const std::function<bool(const wxTreeItemId&)>& matches);
// Selects the first row alone when the list has rows but no current one.
void SelectFirstRow(qm::wxTreeListCtrl* list);
// Selects the first row, if any.
void SelectTopRow(qm::wxTreeListCtrl* list);

// The active editing view and its canvas, or null.
QuillmereView* ActiveView();
CBaseView* ActiveCanvas();
} // namespace ProjectListSupport
