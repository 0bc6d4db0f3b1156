/*
 * Holds the work that the scene and map pages share: building the page, filling its list,
 * importing and replacing pictures, checking names, deleting rows and opening the context menu. An
 * import runs through ImportPictures, which finds or creates an item per file, reads the picture,
 * has PlacePicture copy it into the project and then adds the row; FinishImport reports the
 * outcome and settles the selection. What differs between pages comes in as callbacks or as the
 * Item type. The page and these functions share a handleSelection flag, which lets selection
 * events caused by code be ignored.
 */
#include "panels/ProjectListSupport.h"

#include "dialogs/xpm/addresources0.xpm"
#include "dialogs/xpm/addresources1.xpm"
#include "dialogs/xpm/addresources2.xpm"
#include "dialogs/xpm/delete0.xpm"
#include "dialogs/xpm/delete1.xpm"
#include "dialogs/xpm/delete2.xpm"
#include "editor/QuillmereView.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/CWidget.h"
#include "model/CreateBestFitBitmap.h"
#include "model/PictureFile.h"
#include "model/PictureLoader.h"
#include "model/QuillmereDoc.h"
#include "panels/IsChineseChar.h"
#include "panels/xpm/replace0.xpm"
#include "panels/xpm/replace1.xpm"
#include "prefs/FileUtilities.h"
#include "prefs/wxFileNameFromPathWithOutExt.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxProgressDialogExt.h"
#include "wxWidgetsEx/wxStaticPicture.h"
#include "wxWidgetsEx/wxTextFieldValidator.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <wx/app.h>
#include <wx/utils.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/treebase.h>

namespace
{
// Removes dot segments and makes the path absolute, so that two spellings of one file, such as
// a/../b.png and b.png, compare equal as strings.
wxString AbsoluteOf(const QuillmereDoc& doc, const wxString& path)
{
    wxFileName name(doc.ResolvePath(path));
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

// Looks through scenes and maps alike, since both kinds can refer to the same file. The owner's
// own use does not count, so an item can keep its file; with a null owner each use counts.
bool UsedByOther(const QuillmereDoc& doc, const wxString& path, const qmModel* owner)
{
    const wxString target = AbsoluteOf(doc, path);
    for (const CScene* scene : doc.m_pSceneSetModel->GetScenes())
        if (scene != owner && !scene->m_strImage.empty() &&
            AbsoluteOf(doc, scene->m_strImage) == target)
            return true;
    for (const CMap* map : doc.m_pMapSetModel->GetMaps())
        if (map != owner && !map->m_strImage.empty() && AbsoluteOf(doc, map->m_strImage) == target)
            return true;
    return false;
}

// True when the name cannot be expressed in the C library's current encoding, which shows as a
// null or an unexpectedly empty result, or when its bytes contain a double-byte pair. An empty
// name needs no change.
bool NeedsPlainName(const wxString& fileName)
{
    const wxCharBuffer bytes = fileName.mb_str(wxConvLibc);
    if (!bytes.data() || (bytes.length() == 0 && !fileName.empty()))
        return true;
    return IsChineseChar(reinterpret_cast<const unsigned char*>(bytes.data())) != 0;
}

// Enough tries to step over every name an earlier run can have left behind.
const int kNameTries = 10000;
// Counts renames that fail, apart from names that are merely taken: a source that cannot be moved
// is given up after ten failures instead of ten thousand.
const int kMoveFailures = 10;
} // namespace

namespace ProjectListSupport
{
// Checks for an empty, then an invalid, then a taken name, and shows a message for the first check
// that fails. `except` is the item being renamed, whose present name is no clash; an import passes
// null.
bool AcceptName(wxWindow* parent, const QuillmereDoc& doc, const wxString& name, qmModel* except)
{
    if (name.empty())
    {
        wxMessageBox(_("Please input scene name. "), _("Lumidrax Quillmere"), wxOK | wxICON_ERROR,
                     parent);
        return false;
    }
    if (!CWidget::IsValidName(name))
    {
        ShowInvalidName(parent);
        return false;
    }
    if (doc.GlobalHaveSpecifyName(name, except))
    {
        ShowNameTaken(parent, name);
        return false;
    }
    return true;
}

void ShowInvalidName(wxWindow* parent)
{
    wxMessageBox(_("Invalid file name or path."), _("Lumidrax Quillmere"),
                 wxOK | wxICON_INFORMATION, parent);
}

void ShowNameTaken(wxWindow* parent, const wxString& name)
{
    wxMessageBox(
        wxString::Format(_("Name \"%s\" already exists. Please specify a different name."),
                         name),
        _("Lumidrax Quillmere"), wxOK | wxICON_INFORMATION, parent);
}

// Gives the path under which a picture is to be stored. The wanted name is used unless another
// item refers to it, even if a file is already there, which CopyIn then replaces. Otherwise a
// number is added: with a.png in use, a_1.png is tried, then a_2.png. `dir` is joined as it
// stands, so it must end in a separator. The result is empty when the numbers up to 9999 are used
// up.
wxString PictureTarget(const QuillmereDoc& doc, const wxString& dir, const wxString& fileName,
                       const qmModel* owner)
{
    const wxString wanted = dir + fileName;
    if (!UsedByOther(doc, wanted, owner))
        return wanted;
    const wxFileName parts(fileName);
    for (int n = 1; n < kNameTries; ++n)
    {
        wxString candidate = dir + parts.GetName() + wxString::Format("_%d", n);
        if (parts.HasExt())
            candidate += "." + parts.GetExt();
        // A numbered name must also be free on disk, so that no unrelated file gets overwritten.
        if (!wxFileExists(doc.ResolvePath(candidate)) && !UsedByOther(doc, candidate, owner))
            return candidate;
    }
    return wxString();
}

// Renames a picture file whose name NeedsPlainName rejects, and updates `image` only once the
// rename has worked. The counter moves on by one per call, even when nothing is renamed. With the
// counter at 4, image4.jpg is tried first, then image5.jpg if that is taken, and the next call
// starts at 5.
void GivePlainName(const QuillmereDoc& doc, wxString& image, int& counter)
{
    int n = counter++;
    const wxString fileName = image.AfterLast('/');
    if (!NeedsPlainName(fileName))
        return;
    // The extra 1 drops the slash: for pics/x.png, 10 - 5 - 1 leaves the 4 letters of pics. A path
    // without a slash has no folder.
    const wxString folder = image.length() > fileName.length()
                                ? image.Left(image.length() - fileName.length() - 1)
                                : wxString();
    const wxString source = doc.ResolvePath(image);
    int failures = 0;
    for (int tries = 0; tries < kNameTries && failures < kMoveFailures && wxFileExists(source);
         ++tries, ++n)
    {
        const wxString candidate =
            (folder.empty() ? wxString() : folder + "/") + wxString::Format("image%d.jpg", n);
        const wxString target = doc.ResolvePath(candidate);
        if (wxFileExists(target))
            continue;
        // Silences the log for a failed rename, which is simply tried again under the next number.
        // It lasts only to the end of this pass, so the message after the loop still gets through.
        wxLogNull quiet;
        if (wxRenameFile(source, target, false))
        {
            image = candidate;
            return;
        }
        ++failures;
    }
    wxLogMessage("Kept the picture name %s: no plain name could be given.", image);
}

// Gathers the problems of a whole import into one message box and shows none if the lists are
// empty. Mind the order of the parameters: damaged comes before tooLarge, though the message shows
// it last.
void ReportPictures(wxWindow* parent, const wxArrayString& unreadable,
                    const wxArrayString& damaged, const wxArrayString& tooLarge)
{
    wxString message;
    // The '\0' turns off wxJoin's escaping, so the names appear unaltered.
    if (!unreadable.empty())
        message << _("These files are not pictures that can be read, and were not taken:")
                << "\n" << wxJoin(unreadable, '\n', '\0') << "\n";
    if (!tooLarge.empty())
        message << (message.empty() ? "" : "\n")
                << wxString::Format(_("These pictures are larger than %d pixels a side or %lld "
                                      "megapixels, and were not taken:"),
                                    PictureLoader::MAX_SIDE, PictureLoader::MAX_PIXELS / 1000000)
                << "\n" << wxJoin(tooLarge, '\n', '\0') << "\n";
    if (!damaged.empty())
        message << (message.empty() ? "" : "\n")
                << _("These pictures are damaged; what is missing shows as grey:") << "\n"
                << wxJoin(damaged, '\n', '\0') << "\n";
    if (!message.empty())
        wxMessageBox(message.Trim(), _("Lumidrax Quillmere"), wxOK | wxICON_EXCLAMATION, parent);
}

bool CopyIn(const QuillmereDoc& doc, const wxString& path, const wxString& target)
{
    const wxString to = doc.ResolvePath(target);
    // A picture chosen from its place in the project is already where it belongs, and must not be
    // copied onto itself.
    if (wxFileName(path).SameAs(wxFileName(to)))
        return true;
    if (FileUtilities::CopyFile(path, to, FileUtilities::COPY_REPLACE))
        return true;
    wxLogError(_("Failed to Copy the file %s"), path);
    return false;
}

// Returns the path of a picture that could be read, or an empty string after a cancel, an
// unreadable file or one that is too large; the last two are reported here. A damaged picture
// still counts as chosen, and the caller learns of the damage from `read`. After a cancel `read`
// and `image` are left as they were.
wxString ChooseReplacement(wxWindow* page, const wxString& folder, wxImage& image,
                           PictureRead& read)
{
    wxFileDialog dialog(wxTheApp->GetTopWindow(), _("Open Images"), folder, wxEmptyString,
                        "Image Files(*.jpeg,*.jpg,*.gif,*.png)|*.jpeg;*.jpg;*.gif;*.png",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_PREVIEW, wxDefaultPosition,
                        wxDefaultSize, "filedlg");
    dialog.Centre();
    if (dialog.ShowModal() != wxID_OK)
        return wxEmptyString;
    const wxString path = dialog.GetPath();
    read = ReadPicture(path, image);
    if (read == PictureRead::TOO_LARGE)
        ReportPictures(page, wxArrayString(), wxArrayString(), wxArrayString(1, &path));
    else if (read == PictureRead::UNREADABLE)
        ReportPictures(page, wxArrayString(1, &path), wxArrayString());
    else
        return path;
    return wxEmptyString;
}

// Copies the file first and changes the item only after that has worked, so a failure leaves the
// item with its former picture, size and thumbnail.
template <class Item>
bool PlacePicture(const QuillmereDoc& doc, const wxString& dir, Item& item, const wxString& path,
                  const wxImage& image, unsigned long thumbHeight)
{
    const wxString target = PictureTarget(doc, dir, wxFileNameFromPath(path), &item);
    if (target.empty() || !CopyIn(doc, path, target))
        return false;
    item.m_strImage = target;
    item.m_nWidth = image.GetWidth();
    item.m_nHeight = image.GetHeight();
    // CreateBestFitBitmap scales its argument in place, so it is given a copy and the caller's
    // image keeps its full size.
    wxImage thumbnail = image;
    item.m_bmpThumb = CreateBestFitBitmap(thumbnail, thumbHeight);
    return true;
}

// The size is noted before the image is shrunk: a 2000x1000 picture is recorded as such, though
// its thumbnail is 200x100. If the picture cannot be read, the item is left unchanged.
template <class Item> bool LoadThumbnail(QuillmereDoc& doc, Item& item)
{
    wxImage image;
    doc.GetImage(item.m_strImage, image, true);
    if (!image.IsOk())
        return false;
    item.m_nWidth = image.GetWidth();
    item.m_nHeight = image.GetHeight();
    item.m_bmpThumb = CreateBestFitBitmap(image, 100);
    return true;
}

// Rebuilds the list and preview from the items. The first item's thumbnail goes into the preview
// if it loads, or regardless of that when showUnread is set.
template <class Item>
void ReadInRows(QuillmereDoc& doc, qm::wxTreeListCtrl* list, wxStaticPicture* preview,
                const PtrArray<Item>& items, bool& handleSelection,
                const std::function<void(Item*)>& addRow, bool showUnread)
{
    ClearPage(list, preview);
    {
        wxBusyCursor busy;
        bool first = true;
        for (Item* item : items)
        {
            // Set again for each row, because IsNewSelection turns the flag back on after ignoring
            // one event.
            handleSelection = false;
            addRow(item);
            // LoadThumbnail must stay first in this condition: with `first` tested before it, the
            // thumbnails of the later items would never be loaded.
            if ((LoadThumbnail(doc, *item) || showUnread) && first)
                preview->SetBitmap(item->m_bmpThumb);
            first = false;
        }
    }
    // Back on before the top row is selected, so that this selection is handled like one made by
    // the user.
    handleSelection = true;
    SelectTopRow(list);
}

// Tells whether an imported file belongs to the item found for it. If item lake shows lake.jpg,
// importing lake.jpg again updates it, but lake.png is another picture under the same name, so the
// answer is false and a new name is needed. An item whose own name differs from the file's is
// taken up.
template <class Item> bool TakesUp(const Item* found, const wxString& path)
{
    return found && !(found->GetName() == wxFileNameFromPathWithOutExt(path) &&
                      wxFileNameFromPath(found->m_strImage) != wxFileNameFromPath(path));
}

// Null for a single file or none, so callers must test the pointer. The range is 100 because
// ImportPictures reports percentages.
std::unique_ptr<wxProgressDialogExt> ImportProgress(size_t count, int width)
{
    if (count <= 1)
        return nullptr;
    auto progress = std::make_unique<wxProgressDialogExt>(_("Quillmere"), wxEmptyString, 100,
                                                          nullptr, wxPD_APP_MODAL | wxPD_AUTO_HIDE);
    progress->SetSize(width, 150);
    return progress;
}

// Takes the files one at a time; a file that fails is skipped and the rest go on. A new item joins
// the model only after its picture has been read and copied, and is taken out again if its row
// cannot be added. An existing item is never removed here.
template <class Item>
ImportOutcome ImportPictures(wxWindow* page, const QuillmereDoc& doc,
                             const ImportSteps<Item>& steps, const wxArrayString& paths,
                             wxProgressDialogExt* progress)
{
    ImportOutcome outcome;
    const int count = static_cast<int>(paths.size());
    for (int k = 0; k < count; ++k)
    {
        const wxString& path = paths[k];
        // Half a file's share is shown while it is being read: for the second of four files that
        // is 150 / 4 = 37, and 50 once it is done.
        if (progress)
            steps.progress(*progress, (100 * k + 50) / count, path);
        const wxString fileName = wxFileNameFromPath(path);
        Item* found = steps.find(path);
        Item* item = nullptr;
        std::unique_ptr<Item> fresh;
        if (TakesUp(found, path))
            item = found;
        else
        {
            wxString name = wxFileNameFromPathWithOutExt(path);
            // A name taken by an item with another picture, or one that no rename would
            // accept, is asked for.
            if ((found || !AcceptName(page, doc, name, nullptr)) && !steps.askName(name))
            {
                outcome.anyKept = true;
                continue;
            }
            // Owned by `fresh` until it is handed to the model, so the early exits below destroy
            // an unused item.
            fresh = steps.create(name);
            item = fresh.get();
        }
        wxImage image;
        const PictureRead read = ReadPicture(path, image);
        if (progress)
            steps.progress(*progress, 100 * (k + 1) / count, wxEmptyString);
        if (read == PictureRead::UNREADABLE || read == PictureRead::TOO_LARGE)
        {
            (read == PictureRead::TOO_LARGE ? outcome.tooLarge : outcome.unreadable)
                .push_back(fileName);
            continue;
        }
        if (!found && steps.inspect)
            steps.inspect(fileName, image);
        if (!PlacePicture(doc, steps.dir, *item, path, image, steps.thumbHeight))
            continue;
        if (steps.setUp)
            steps.setUp(*item, image);
        // Ownership passes to the add step here; `item` still points to the object for the steps
        // that follow.
        if (fresh)
            steps.add(fresh.release());
        steps.verify(item);
        // The second argument tells the page whether the item is new or one that already existed.
        if (!steps.addRow(item, item != found))
        {
            if (item != found)
                steps.remove(item);
            continue;
        }
        if (read == PictureRead::DAMAGED)
            outcome.damaged.push_back(fileName);
        outcome.anyKept = true;
    }
    return outcome;
}

// Ends an import: shows the problems, marks the document changed if the outcome says so, and makes
// sure that some row is selected. With an empty list there is nothing to select, so the preview is
// cleared by hand.
void FinishImport(wxWindow* page, QuillmereDoc& doc, const ImportOutcome& outcome,
                  qm::wxTreeListCtrl* list, wxStaticPicture* preview)
{
    ReportPictures(page, outcome.unreadable, outcome.damaged, outcome.tooLarge);
    if (outcome.anyKept)
        doc.Modify(true);
    SelectFirstRow(list);
    if (list->GetChildrenCount(list->GetRootItem(), false) == 0)
        preview->SetBitmap(wxNullBitmap);
}

// The template bodies live in this source file, so other files can link only to the versions named
// here. A further item type needs its own set of these lines.
template ImportOutcome ImportPictures(wxWindow*, const QuillmereDoc&,
                                      const ImportSteps<CMap>&, const wxArrayString&,
                                      wxProgressDialogExt*);
template ImportOutcome ImportPictures(wxWindow*, const QuillmereDoc&,
                                      const ImportSteps<CScene>&, const wxArrayString&,
                                      wxProgressDialogExt*);
template bool PlacePicture(const QuillmereDoc&, const wxString&, CMap&, const wxString&,
                           const wxImage&, unsigned long);
template bool PlacePicture(const QuillmereDoc&, const wxString&, CScene&, const wxString&,
                           const wxImage&, unsigned long);
template bool LoadThumbnail(QuillmereDoc&, CMap&);
template bool LoadThumbnail(QuillmereDoc&, CScene&);
template void ReadInRows(QuillmereDoc&, qm::wxTreeListCtrl*, wxStaticPicture*,
                         const PtrArray<CMap>&, bool&, const std::function<void(CMap*)>&, bool);
template void ReadInRows(QuillmereDoc&, qm::wxTreeListCtrl*, wxStaticPicture*,
                         const PtrArray<CScene>&, bool&, const std::function<void(CScene*)>&,
                         bool);
template bool TakesUp(const CMap*, const wxString&);
template bool TakesUp(const CScene*, const wxString&);

// Stacks the preview, the list and a row for buttons, with spare height going to the list. The row
// is returned empty for the page to fill, usually through AddButtons, and the two controls come
// back through the reference parameters.
wxBoxSizer* LayOutPage(wxWindow* page, wxWindowID previewId, wxWindowID listId,
                       std::vector<wxBitmap> icons, wxStaticPicture*& preview,
                       qm::wxTreeListCtrl*& list)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    page->SetSizer(top);
    preview = MakePreview(page, previewId);
    top->Add(preview, 0, wxEXPAND | wxALL, 5);
    list = MakeList(page, listId, std::move(icons));
    top->Add(list, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    return buttons;
}

void AddButtons(wxSizer* row, std::initializer_list<wxCustomButton*> buttons)
{
    for (wxCustomButton* button : buttons)
        row->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, 5);
}

// Only the children go; the root has to stay, as the rows are added and looked up beneath it.
void ClearPage(qm::wxTreeListCtrl* list, wxStaticPicture* preview)
{
    list->DeleteChildren(list->GetRootItem());
    preview->SetBitmap(wxNullBitmap);
}

// True when the event was one of those dealt with here, so the page need not look at it further.
// Opening a project counts as handled even without a current document. Online map editing disables
// the whole page until a main or popup window becomes active.
bool FollowProject(wxWindow* page, qm::wxTreeListCtrl* list, wxStaticPicture* preview,
                   Event_Type event, const std::function<void(QuillmereDoc&)>& rebuild)
{
    switch (event)
    {
    case EVENT_NEW_PROJECT:
        ClearPage(list, preview);
        return true;
    case EVENT_OPEN_PROJECT:
        if (QuillmereDoc* doc = QuillmereDoc::GetCurrent())
            rebuild(*doc);
        return true;
    case EVENT_MAIN_WINDOW_ACTIVE:
    case EVENT_POPUP_WINDOW_ACTIVE:
        page->Enable(true);
        return true;
    case EVENT_ONLINE_MAP_EDITING:
        page->Enable(false);
        return true;
    default:
        return false;
    }
}

wxCustomButton* MakeButton(wxWindow* parent, wxWindowID id, const wxString& tip,
                           const char* const* label, const char* const* disabled,
                           const char* const* focus)
{
    auto* button = new wxCustomButton(parent, id, wxEmptyString, wxBitmap(label),
                                      wxDefaultPosition, wxDefaultSize, wxCUSBUT_BUTTON, tip,
                                      wxDefaultValidator, "wxCustomButton");
    button->SetBitmapDisabled(wxBitmap(disabled));
    button->SetBitmapFocus(wxBitmap(focus));
    return button;
}

wxCustomButton* MakeAddButton(wxWindow* parent, wxWindowID id)
{
    return MakeButton(parent, id, _("Add"), addresources0_xpm, addresources1_xpm,
                      addresources2_xpm);
}

wxCustomButton* MakeDeleteButton(wxWindow* parent, wxWindowID id)
{
    return MakeButton(parent, id, _("Delete"), delete0_xpm, delete1_xpm, delete2_xpm);
}

wxCustomButton* MakeReplaceButton(wxWindow* parent, wxWindowID id)
{
    // The pictures run the other way round from the add and delete buttons: replace1 is the normal
    // look and replace0 the disabled one.
    return MakeButton(parent, id, _("Replace"), replace1_xpm, replace0_xpm, replace1_xpm);
}

void AddColumns(qm::wxTreeListCtrl* list,
                std::initializer_list<std::pair<wxString, int>> columns)
{
    bool first = true;
    for (const auto& [title, width] : columns)
    {
        // The last argument makes a column editable, so just the first one, which holds the name,
        // can be edited in place.
        list->AddColumn(title, width, wxALIGN_LEFT, -1, true, first);
        first = false;
    }
    list->AddRoot("Root");
}

// The controls need an existing window as parent, so createControls runs only after Create has
// succeeded.
bool CreatePage(wxPanel* page, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                const wxSize& size, long style, const std::function<void()>& createControls)
{
    if (!page->Create(parent, id, pos, size, style, "panel"))
        return false;
    createControls();
    page->Centre();
    return true;
}

wxStaticPicture* MakePreview(wxWindow* page, wxWindowID id)
{
    return new wxStaticPicture(page, id, wxNullBitmap, wxDefaultPosition, wxSize(-1, 87),
                               wxSUNKEN_BORDER, "StaticPicture");
}

qm::wxTreeListCtrl* MakeList(wxWindow* page, wxWindowID id, std::vector<wxBitmap> icons)
{
    auto* list = new qm::wxTreeListCtrl(page, id, wxDefaultPosition, wxDefaultSize,
                                        wxTR_NO_LINES | wxTR_MULTIPLE | wxTR_EDIT_LABELS |
                                            wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT |
                                            wxWANTS_CHARS);
    // An image list has one size for its pictures, so the first icon sets it and the others should
    // match. Without icons it falls back to 16x16.
    const wxSize size = icons.empty() ? wxSize(16, 16) : icons.front().GetSize();
    auto* images = new wxImageList(size.x, size.y, true, static_cast<int>(icons.size()));
    for (const wxBitmap& icon : icons)
        images->Add(icon);
    // Assigning, unlike setting, hands the image list over to the control, which deletes it.
    list->AssignImageList(images);
    // The side bar gives a list its least height: room for the header and a few rows.
    list->SetMinSize(wxSize(-1, 120));
    return list;
}

// Meant for the start of an in-place edit, when the text control exists; without one it does
// nothing. SetValidator stores a clone, so the local validator may go out of scope.
void FilterLabelEdit(const qm::wxTreeListCtrl* list, const wxString& refused)
{
    wxTextCtrl* edit = list->GetEditControl();
    if (!edit)
        return;
    wxTextFieldValidator validator(wxFILTER_EXCLUDE_CHAR_LIST);
    validator.SetCharExcludes(refused);
    edit->SetValidator(validator);
    edit->SetInsertionPointEnd();
}

// Sorts out a selection event: one without a row is ignored, a press on the row already current
// runs onPress, and a change made while handleSelection is off is swallowed. That last case turns
// the flag on again, so it suppresses just one event. True is left for a change that the page
// should act on.
bool IsNewSelection(const wxTreeEvent& event, bool& handleSelection,
                    const std::function<void()>& onPress)
{
    if (!event.GetItem().IsOk())
        return false;
    if (event.GetItem() == event.GetOldItem())
    {
        onPress();
        return false;
    }
    if (!handleSelection)
    {
        handleSelection = true;
        return false;
    }
    return true;
}

// Refusing a change to no row keeps the current row when the user clicks on empty space.
void VetoEmptySelection(wxTreeEvent& event)
{
    if (!event.GetItem().IsOk())
        event.Veto();
}

bool IsDeleteKey(const wxKeyEvent& event)
{
    return event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_BACK;
}

bool ConfirmDelete(wxWindow* page)
{
    return wxMessageBox(_("Are you sure to delete selected item?"), _("Lumidrax Quillmere"),
                        wxYES_NO, page) == wxYES;
}

// For each row the name is released while the item still exists to supply it, then the item is
// removed, and the row goes last because itemOf looks the item up through it. A row without an
// item is deleted as well.
void DeleteRows(QuillmereDoc& doc, qm::wxTreeListCtrl* list, const wxArrayTreeItemIds& rows,
                const std::function<qmModel*(const wxTreeItemId&)>& itemOf,
                const std::function<void(qmModel*)>& remove)
{
    for (const wxTreeItemId row : rows)
    {
        if (qmModel* item = itemOf(row))
        {
            doc.GlobalReName(item->GetName(), wxEmptyString, nullptr);
            remove(item);
        }
        list->Delete(row);
    }
    doc.Modify(true);
}

// True tells the page to carry out the rename. A cancelled or unchanged edit returns false
// quietly; a refused name is also vetoed, so that the row keeps its old label.
bool AcceptRename(wxWindow* page, wxTreeEvent& event, const QuillmereDoc* doc,
                  qmModel* item)
{
    if (event.IsEditCancelled() || !doc || !item || event.GetLabel() == item->GetName())
        return false;
    if (AcceptName(page, *doc, event.GetLabel(), item))
        return true;
    event.Veto();
    return false;
}

void EditCurrentName(qm::wxTreeListCtrl* list)
{
    const wxTreeItemId current = list->GetSelection();
    if (current.IsOk())
        list->EditLabel(current, 0);
}

// Finds where to open the menu, in the page's client coordinates. With no row selected, or a click
// from outside the list, the event is passed on and the result is false.
bool ContextMenuPoint(wxWindow* page, const qm::wxTreeListCtrl* list, wxContextMenuEvent& event,
                      wxPoint& point)
{
    wxArrayTreeItemIds selected;
    const auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    // The event may come from a window inside the list, so a direct child of it counts too.
    const bool fromList = source && (source == list || source->GetParent() == list);
    if (!fromList || list->GetSelections(selected) == 0)
    {
        event.Skip();
        return false;
    }
    point = event.GetPosition();
    // A menu opened from the keyboard carries no position, so it appears in the middle of the
    // page.
    if (point == wxDefaultPosition)
        point = wxPoint(page->GetClientSize().x / 2, page->GetClientSize().y / 2);
    else
        point = page->ScreenToClient(point);
    return true;
}

void ShowListMenu(wxWindow* page, const qm::wxTreeListCtrl* list, const wxPoint& point,
                  wxWindowID del, wxWindowID rename, wxWindowID replace)
{
    wxMenu menu;
    menu.Append(del, _("Del"));
    menu.AppendSeparator();
    menu.Append(rename, _("Rename"));
    wxArrayTreeItemIds selected;
    // Only one name can be edited at a time, so Rename needs exactly one selected row, while Del
    // and Replace stay enabled here.
    menu.Enable(rename, list->GetSelections(selected) == 1);
    menu.AppendSeparator();
    menu.Append(replace, _("Replace"));
    page->PopupMenu(&menu, point);
}

wxTreeItemData* RowData(const qm::wxTreeListCtrl* list, const wxTreeItemId& item)
{
    return item.IsOk() ? list->GetItemData(item) : nullptr;
}

// Collects the rows directly under the hidden root, from top to bottom, as a snapshot.
std::vector<wxTreeItemId> ListRows(const qm::wxTreeListCtrl* list)
{
    std::vector<wxTreeItemId> rows;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = list->GetFirstChild(list->GetRootItem(), cookie); item.IsOk();
         item = list->GetNextChild(list->GetRootItem(), cookie))
        rows.push_back(item);
    return rows;
}

// Returns the first row that matches, or an invalid id if none does, so callers test IsOk.
wxTreeItemId FindRow(const qm::wxTreeListCtrl* list,
                     const std::function<bool(const wxTreeItemId&)>& matches)
{
    for (const wxTreeItemId& row : ListRows(list))
        if (matches(row))
            return row;
    return wxTreeItemId();
}

// Keeps a selection that already exists, whereas SelectTopRow goes to the first row regardless.
void SelectFirstRow(qm::wxTreeListCtrl* list)
{
    const std::vector<wxTreeItemId> rows = ListRows(list);
    if (!list->GetSelection().IsOk() && !rows.empty())
        list->SelectItem(rows.front());
}

void SelectTopRow(qm::wxTreeListCtrl* list)
{
    const std::vector<wxTreeItemId> rows = ListRows(list);
    if (!rows.empty())
        list->SelectItem(rows.front());
}

// Null when there is no document manager, no current view, or a current view of another class;
// ActiveCanvas passes that null on.
QuillmereView* ActiveView()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    return manager ? wxDynamicCast(manager->GetCurrentView(), QuillmereView) : nullptr;
}

CBaseView* ActiveCanvas()
{
    QuillmereView* view = ActiveView();
    return view ? view->GetCanvas() : nullptr;
}
} // namespace ProjectListSupport
