/*
 * Shows the skin library on disk as a tree and keeps the two in step: a skin is a ".sk" file plus
 * an optional ".skin" folder of pictures beside it, a folder is a plain directory. RefreshList
 * clears the tree and LoadSkin fills it recursively. Full paths are not stored but rebuilt from
 * the rows by GetItemParentPath and EntryPath, so rows and disk must agree. The handlers for
 * adding, renaming, deleting and dragging therefore change the disk first and the rows afterwards.
 * Activating a skin makes it the document's template and notifies the rest of the program.
 */
#include "panels/CSkinListPanel.h"

#include "dialogs/xpm/addresources0.xpm"
#include "dialogs/xpm/addresources1.xpm"
#include "dialogs/xpm/addresources2.xpm"
#include "dialogs/xpm/delete0.xpm"
#include "dialogs/xpm/delete1.xpm"
#include "dialogs/xpm/delete2.xpm"
#include "editor/CBaseView.h"
#include "editor/QuillmereView.h"
#include "model/CWidget.h"
#include "model/PictureLoader.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "panels/ProjectListSupport.h"
#include "panels/xpm/Folder_Close.xpm"
#include "panels/xpm/Folder_Open.xpm"
#include "panels/xpm/Folder_empty.xpm"
#include "panels/xpm/addfolder0.xpm"
#include "panels/xpm/addfolder1.xpm"
#include "panels/xpm/getskin0.xpm"
#include "panels/xpm/getskin1.xpm"
#include "panels/xpm/skin.xpm"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxStaticPicture.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(CSkinListPanel, wxPanel);

// Buttons and context menu share ids and handlers: a button sends wxEVT_CUSBUT, a menu entry a
// menu event. A command offered in both places needs both lines.
wxBEGIN_EVENT_TABLE(CSkinListPanel, wxPanel)
    EVT_MENU(CSkinListPanel::ID_RENAME, CSkinListPanel::OnRename)
    EVT_MENU(CSkinListPanel::ID_ADD_SKIN, CSkinListPanel::OnAddClick)
    EVT_COMMAND(CSkinListPanel::ID_ADD_SKIN, wxEVT_CUSBUT, CSkinListPanel::OnAddClick)
    EVT_MENU(CSkinListPanel::ID_DELETE, CSkinListPanel::OnDelClick)
    EVT_COMMAND(CSkinListPanel::ID_DELETE, wxEVT_CUSBUT, CSkinListPanel::OnDelClick)
    EVT_MENU(CSkinListPanel::ID_ADD_FOLDER, CSkinListPanel::OnAddFolderClick)
    EVT_COMMAND(CSkinListPanel::ID_ADD_FOLDER, wxEVT_CUSBUT, CSkinListPanel::OnAddFolderClick)
    EVT_COMMAND(CSkinListPanel::ID_MORE_SKINS, wxEVT_CUSBUT, CSkinListPanel::OnGetSkinClick)
    EVT_CONTEXT_MENU(CSkinListPanel::OnContextMenu)
    EVT_TREE_BEGIN_LABEL_EDIT(CSkinListPanel::ID_TREE, CSkinListPanel::OnBeginLabelEdit)
    EVT_TREE_END_LABEL_EDIT(CSkinListPanel::ID_TREE, CSkinListPanel::OnEndLabelEdit)
    EVT_TREE_BEGIN_DRAG(CSkinListPanel::ID_TREE, CSkinListPanel::OnBeginDrag)
    EVT_TREE_END_DRAG(CSkinListPanel::ID_TREE, CSkinListPanel::OnEndDrag)
    EVT_TREE_SEL_CHANGED(CSkinListPanel::ID_TREE, CSkinListPanel::OnSelChanged)
    EVT_TREE_ITEM_ACTIVATED(CSkinListPanel::ID_TREE, CSkinListPanel::OnActivated)
    EVT_UPDATE_UI(CSkinListPanel::ID_DELETE, CSkinListPanel::OnUpdateUI)
wxEND_EVENT_TABLE()

namespace
{
// Positions in the image list that CreateControls fills, so the order of its Add calls must match.
// A folder with content takes kNoImage and is drawn by its open or closed button instead.
const int kEmptyFolderImage = 0;
const int kSkinImage = 1;
const int kNoImage = -1;

// The name of a skin's file less ".sk"; it marks the row as a skin on disk.
class SkinFileData : public wxTreeItemData
{
public:
    explicit SkinFileData(const wxString& name) : m_strName(name) {}
    // The name on disk, which GetItemFileName prefers to the label. After a rename the row needs a
    // new SkinFileData, or its path would still point to the old file.
    wxString m_strName;
};

wxString Caption()
{
    return _("Lumidrax Quillmere");
}

int Ask(wxWindow* parent, const wxString& message)
{
    return wxMessageBox(message, Caption(), wxYES_NO | wxICON_QUESTION, parent);
}

void Tell(wxWindow* parent, const wxString& message, long icon = wxICON_INFORMATION)
{
    wxMessageBox(message, Caption(), wxOK | icon, parent);
}

void ShowExists(wxWindow* parent, const wxString& path)
{
    Tell(parent, wxString::Format(_("Name \"%s\" already exists.Please specify a different name."),
                                  path));
}

bool Exists(const wxString& path)
{
    return wxFileExists(path) || wxDirExists(path);
}

wxTreeItemId AppendSkinRow(qm::wxTreeListCtrl* tree, const wxTreeItemId& parent,
                           const wxString& fileName)
{
    // The tree takes over the data object and frees it with the row.
    const wxTreeItemId row = tree->AppendItem(parent, fileName, kSkinImage, -1,
                                              new SkinFileData(fileName));
    tree->SetItemText(row, 1, _("Skin"));
    return row;
}

// Whether a library folder is shown with content: it holds a skin or any folder.
bool HasContent(const wxString& folder)
{
    // A folder that cannot be opened counts as empty, so LoadSkin shows it with the empty icon and
    // does not descend.
    wxDir dir(folder);
    return dir.IsOpened() && (dir.HasFiles("*.sk") || dir.HasSubDirs());
}
} // namespace

CSkinListPanel::CSkinListPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool CSkinListPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                            const wxSize& size, long style)
{
    wxPanel::Create(parent, id, pos, size, style, "panel");
    // The order matters: Fit needs the sizer and RefreshList needs the tree with its root, and
    // CreateControls makes both.
    CreateControls();
    // In a fold of the side bar the panel keeps the height it is given here.
    if (size == wxDefaultSize)
        GetSizer()->Fit(this);
    Centre(wxBOTH);
    RefreshList(m_tree, false);
    return true;
}

void CSkinListPanel::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);

    m_previewCtrl = ProjectListSupport::MakePreview(this, wxID_STATIC);
    top->Add(m_previewCtrl, 0, wxEXPAND | wxALL, 5);

    m_tree = new qm::wxTreeListCtrl(this, ID_TREE, wxDefaultPosition, wxSize(-1, 160),
                                    wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_EDIT_LABELS |
                                        wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT);
    // Four states in wxWidgets' order: normal, selected, expanded, selected and expanded. Hence
    // the closed folder twice, then the open one twice. Both image lists are assigned, not set, so
    // the tree deletes them.
    auto* buttons = new wxImageList(16, 16, true);
    buttons->Add(wxBitmap(Folder_Close_xpm));
    buttons->Add(wxBitmap(Folder_Close_xpm));
    buttons->Add(wxBitmap(Folder_Open_xpm));
    buttons->Add(wxBitmap(Folder_Open_xpm));
    m_tree->AssignButtonsImageList(buttons);
    auto* images = new wxImageList(16, 16, true);
    images->Add(wxBitmap(Folder_empty_xpm));
    images->Add(wxBitmap(skin_xpm));
    m_tree->AssignImageList(images);
    m_tree->AddColumn(_("Name"), 150, wxALIGN_LEFT, -1, true, true);
    m_tree->AddColumn(_("Type"), 50);
    // The root is hidden but must exist: it is the parent of every top-level row and stands for
    // the library folder itself.
    m_tree->AddRoot("Root");
    top->Add(m_tree, 1, wxEXPAND | wxLEFT | wxRIGHT, 5);

    auto* grid = new wxFlexGridSizer(2);
    grid->AddGrowableCol(0);
    top->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(row, 0, wxALIGN_CENTER_VERTICAL);
    m_addSkinButton = ProjectListSupport::MakeButton(this, ID_ADD_SKIN, _("Add Skin"),
                                                     addresources0_xpm, addresources1_xpm,
                                                     addresources2_xpm);
    row->Add(m_addSkinButton, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);
    m_addFolderButton = new wxCustomButton(this, ID_ADD_FOLDER, wxEmptyString,
                                           wxBitmap(addfolder0_xpm), wxDefaultPosition,
                                           wxDefaultSize, wxCUSBUT_BUTTON, _("Add Folder"));
    m_addFolderButton->SetBitmapFocus(wxBitmap(addfolder1_xpm));
    row->Add(m_addFolderButton, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxLEFT, 5);
    m_deleteButton = ProjectListSupport::MakeButton(this, ID_DELETE, _("Delete"), delete0_xpm,
                                                    delete1_xpm, delete2_xpm);
    row->Add(m_deleteButton, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxLEFT, 5);
    m_moreSkinsButton = new wxCustomButton(this, ID_MORE_SKINS, wxEmptyString,
                                           wxBitmap(getskin0_xpm), wxDefaultPosition,
                                           wxDefaultSize, wxCUSBUT_BUTTON, _("Get More Skins"));
    m_moreSkinsButton->SetBitmapFocus(wxBitmap(getskin1_xpm));
    grid->Add(m_moreSkinsButton, 0, wxALIGN_RIGHT | wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

// Alike in form with the export dialog's folder list, which differs in meaning: this one
// shows the skins themselves, with their folders and the blank skin.
void CSkinListPanel::RefreshList(qm::wxTreeListCtrl* tree, bool withBlank)
{
    const wxString library = Config::GetSkinLibraryDir();
    // Without a library folder the list is left as it was.
    if (library.empty())
        return;
    const wxTreeItemId root = tree->GetRootItem();
    tree->DeleteChildren(root);
    if (withBlank)
    {
        // This row carries no SkinFileData, which is one of the signs IsBlankRow goes by.
        const wxTreeItemId blank = tree->AppendItem(root, "Blank", kSkinImage);
        tree->SetItemText(blank, 1, _("Skin"));
    }
    LoadSkin(library, tree, root);
    tree->ExpandAll(root);
    wxTreeItemIdValue cookie;
    const wxTreeItemId first = tree->GetFirstChild(root, cookie);
    if (first.IsOk())
        tree->SelectItem(first);
}

// Adds the rows of one folder and calls itself for each subfolder that has content. Rows come in
// the order in which wxDir reports the entries.
void CSkinListPanel::LoadSkin(const wxString& folder, qm::wxTreeListCtrl* tree,
                              const wxTreeItemId& parent)
{
    wxDir dir(folder);
    if (!dir.IsOpened())
        return;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_DIRS); more;
         more = dir.GetNext(&name))
    {
        const wxString path = folder + "/" + name;
        // Tested before the name, so a directory called "x.sk" is listed as a folder, not as a
        // skin.
        if (!wxDirExists(path))
        {
            if (name.EndsWith(".sk"))
                AppendSkinRow(tree, parent, name.Left(name.length() - 3));
            continue;
        }
        // A skin's pictures live in its ".skin" folder.
        if (name.EndsWith(".skin"))
            continue;
        const bool content = HasContent(path);
        const wxTreeItemId row =
            tree->AppendItem(parent, name, content ? kNoImage : kEmptyFolderImage);
        tree->SetItemText(row, 1, _("Folder"));
        if (content)
            LoadSkin(path, tree, row);
    }
}

// Skins answer with the stored name; folders and the blank skin have no data, so their label is
// the name.
wxString CSkinListPanel::GetItemFileName(qm::wxTreeListCtrl* tree, const wxTreeItemId& item)
{
    if (const auto* data = dynamic_cast<SkinFileData*>(tree->GetItemData(item)))
        return data->m_strName;
    return tree->GetItemText(item);
}

// All three tests are needed: a file Blank.sk has data, and a folder called Blank shows another
// type.
bool CSkinListPanel::IsBlankRow(qm::wxTreeListCtrl* tree, const wxTreeItemId& item)
{
    return !dynamic_cast<SkinFileData*>(tree->GetItemData(item)) &&
           tree->GetItemText(item) == "Blank" && tree->GetItemText(item, 1) == _("Skin");
}

// The folder that holds the row, without the row's own name. Climbing from a skin in B, itself in
// A, puts "/B" and then "/A" in front, giving the library folder plus "/A/B". A top-level row, the
// root or an invalid item gives the library folder alone.
wxString CSkinListPanel::GetItemParentPath(qm::wxTreeListCtrl* tree, const wxTreeItemId& item)
{
    wxString path;
    const wxTreeItemId root = tree->GetRootItem();
    if (item.IsOk() && item != root)
    {
        for (wxTreeItemId parent = tree->GetItemParent(item); parent.IsOk() && parent != root;
             parent = tree->GetItemParent(parent))
            path = "/" + GetItemFileName(tree, parent) + path;
    }
    return Config::GetSkinLibraryDir() + path;
}

// The translated text of column 1 is the only mark of a folder, so code that makes a folder row
// must set it with the same _("Folder").
bool CSkinListPanel::IsFolder(const wxTreeItemId& item) const
{
    return m_tree->GetItemText(item, 1) == _("Folder");
}

wxString CSkinListPanel::EntryPath(const wxTreeItemId& item) const
{
    const wxString path = GetItemParentPath(m_tree, item) + "/" + GetItemFileName(m_tree, item);
    return IsFolder(item) ? path : path + ".sk";
}

// Takes the row from the tree's selection. With no preview file, or one that fails to load, the
// picture shown before stays.
void CSkinListPanel::SetPreviewImg(int)
{
    const wxTreeItemId row = m_tree->GetSelection();
    if (!row.IsOk())
        return;
    if (IsBlankRow(m_tree, row))
    {
        m_previewCtrl->SetBitmap(wxNullBitmap);
        return;
    }
    const wxString path = GetItemParentPath(m_tree, row) + "/" + GetItemFileName(m_tree, row) +
                          ".skin" + "/" + "_PREVIEW.SKP";
    wxLogInfo("%s", path);
    // The preview is read as JPEG although its extension says otherwise, so the format is named
    // when loading.
    wxImage picture;
    if (wxFileExists(path) &&
        PictureLoader::Load(path, picture, wxBITMAP_TYPE_JPEG) == PictureLoader::Result::LOADED)
        m_previewCtrl->SetBitmap(wxBitmap(picture));
}

void CSkinListPanel::OnUpdate(Event_Type event)
{
    if (event == EVENT_SKIN_LIBRARY_CHANGED)
        RefreshList(m_tree, false);
    else if (event == EVENT_ONLINE_MAP_EDITING)
        Disable();
    else if (event == EVENT_MAIN_WINDOW_ACTIVE || event == EVENT_POPUP_WINDOW_ACTIVE)
        Enable();
    // Runs after whatever event came, so the preview also follows a rebuilt list.
    SetPreviewImg(0);
}

void CSkinListPanel::OnActivated(wxTreeEvent&)
{
    const wxTreeItemId row = m_tree->GetSelection();
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!row.IsOk() || !doc || IsFolder(row))
        return;
    if (Ask(this, _("Irreversible:Some features may lose if applying the selected skin.Continue "
                    "or not?")) != wxYES)
        return;
    QuillmereView* view = ProjectListSupport::ActiveView();
    CBaseView* canvas = view ? view->GetCanvas() : nullptr;
    if (!canvas)
        return;
    // Leaving one editing state restores the one before it, so each test reads anew.
    if (doc->GetEditStatus() == EDIT_SCENE)
        canvas->QuitSceneEditStatus();
    if (doc->GetEditStatus() == EDIT_MAP)
        canvas->QuitMapEditStatus();
    if (doc->GetEditStatus() == EDIT_ONLINE_MAP)
        canvas->QuitGoogleMapEditStatus();
    if (doc->GetEditStatus() == EDIT_POPUP_WINDOW)
        Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_POPUP_SET_CHANGED);
    // The template path must be in place before InitSkinData runs. Listeners are told last, after
    // the document has been set up and marked as changed.
    Singleton<Config>::Get()->m_strSkinTemplate = EntryPath(row);
    doc->InitSkinData();
    doc->Modify(true);
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SKIN_APPLIED);
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_MAIN_WINDOW_ACTIVE);
}

void CSkinListPanel::OnAddClick(wxCommandEvent&)
{
    const wxString chosen =
        wxFileSelector("Open", Singleton<Config>::Get()->m_strUserPath[USER_PATH_WORKSPACE],
                       wxEmptyString, wxEmptyString, "Skin File(.sk)|*.sk", 0, nullptr);
    if (chosen.empty() || !chosen.EndsWith(".sk"))
        return;
    const wxString library = Config::GetSkinLibraryDir();
    if (library.empty())
        return;
    // Appending "in" turns "blue.sk" into "blue.skin", the folder beside the file.
    const wxString pictures = chosen + "in";
    const wxString target = library + "/" + wxFileName(chosen).GetFullName();
    const wxString targetPictures = library + "/" + wxFileName(pictures).GetFullName();
    // Adding the library's own file would copy it onto itself.
    if (wxFileName(chosen).SameAs(wxFileName(target)))
        return;
    // Remembered before the copy, since afterwards the target exists either way; the clean-up and
    // the new row both depend on it.
    const bool replacing = wxFileExists(target);
    if (replacing &&
        Ask(this, wxString::Format(_("Name \"%s\" already exists.are you replace?"), target)) !=
            wxYES)
        return;
    if (!FileUtilities::CopyFile(chosen, target, FileUtilities::COPY_REPLACE))
        return;
    if (!FileUtilities::CopyDirectory(pictures, targetPictures))
    {
        wxLogError("The pictures of the skin %s cannot be copied to %s.", chosen, targetPictures);
        // Only a file that this call created is taken away again; a replaced one stays.
        if (!replacing)
            wxRemoveFile(target);
        Tell(this, wxString::Format(_("The pictures of the skin cannot be copied from \"%s\"."),
                                    pictures),
             wxICON_ERROR);
        return;
    }
    // New skins land in the library's top folder whatever is selected. A replaced skin gets no
    // second row.
    if (!replacing)
        AppendSkinRow(m_tree, m_tree->GetRootItem(), wxFileName(chosen).GetName());
}

void CSkinListPanel::OnAddFolderClick(wxCommandEvent&)
{
    // The new folder goes into the selected folder, beside a selected skin, or into the library's
    // top when nothing is selected. Here target is the row and folder the path of the same place.
    wxTreeItemId target = m_tree->GetRootItem();
    wxString folder = Config::GetSkinLibraryDir();
    if (folder.empty())
        return;
    const wxTreeItemId selected = m_tree->GetSelection();
    if (selected.IsOk())
    {
        folder = GetItemParentPath(m_tree, selected);
        if (IsFolder(selected))
        {
            target = selected;
            folder += "/" + GetItemFileName(m_tree, selected);
        }
        else
        {
            target = m_tree->GetItemParent(selected);
        }
    }
    // Tries "New Folder", then "New Folder1", "New Folder2" and so on until neither a file nor a
    // folder has the name.
    wxString name = _("New Folder");
    for (int n = 1; Exists(folder + "/" + name); ++n)
        name = wxString::Format(_("New Folder%d"), n);
    if (!wxFileName::Mkdir(folder + "/" + name + "/", 0777))
        return;
    const wxTreeItemId row = m_tree->AppendItem(target, name, kEmptyFolderImage);
    m_tree->SetItemText(row, 1, _("Folder"));
    // The target now has content, so its empty icon gives way to the folder button.
    m_tree->SetItemImage(target, kNoImage);
    m_tree->Expand(target);
    m_tree->SelectItem(row);
}

// Removes only the row; the disk has to be dealt with before. A folder that lost its last row gets
// the empty icon back, except the root, which is not shown.
void CSkinListPanel::DeleteRow(const wxTreeItemId& item)
{
    const wxTreeItemId parent = m_tree->GetItemParent(item);
    m_tree->Delete(item);
    if (parent.IsOk() && parent != m_tree->GetRootItem() && IsFolder(parent) &&
        !m_tree->HasChildren(parent))
        m_tree->SetItemImage(parent, kEmptyFolderImage);
}

void CSkinListPanel::OnDelClick(wxCommandEvent&)
{
    const wxTreeItemId row = m_tree->GetSelection();
    if (!row.IsOk())
        return;
    if (Ask(this, _("Are you sure to delete selected item?")) != wxYES)
        return;
    const wxString folder = GetItemParentPath(m_tree, row);
    const wxString name = GetItemFileName(m_tree, row);
    // The pictures go first, so a skin whose removal stops half way is still listed.
    bool removed = true;
    // Holds the path being worked on, so the message tells which step failed.
    wxString failed;
    if (IsFolder(row))
    {
        failed = folder + "/" + name;
        removed = FileUtilities::RemoveDirectory(failed);
    }
    else
    {
        const wxString pictures = folder + "/" + name + ".skin";
        failed = pictures;
        // A skin without a pictures folder passes this step as already done.
        removed = !wxDirExists(pictures) || FileUtilities::RemoveDirectory(pictures);
        if (removed)
        {
            failed = folder + "/" + name + ".sk";
            removed = wxRemoveFile(failed);
        }
    }
    if (!removed)
    {
        wxLogError("%s cannot be deleted.", failed);
        Tell(this, wxString::Format(_("\"%s\" cannot be deleted."), failed), wxICON_ERROR);
        return;
    }
    // Chosen before DeleteRow, while the row still has neighbours to ask: the next sibling, else
    // the previous one, else the parent. The hidden root is never selected.
    wxTreeItemId next = m_tree->GetNextSibling(row);
    if (!next.IsOk())
        next = m_tree->GetPrevSibling(row);
    if (!next.IsOk())
        next = m_tree->GetItemParent(row);
    DeleteRow(row);
    if (next.IsOk() && next != m_tree->GetRootItem())
        m_tree->SelectItem(next);
}

void CSkinListPanel::OnRename(wxCommandEvent&)
{
    wxArrayTreeItemIds selected;
    if (m_tree->GetSelections(selected) == 0)
        return;
    const wxTreeItemId row = m_tree->GetSelection();
    wxLogDebug("%s", GetItemParentPath(m_tree, row));
    m_tree->EditLabel(row, 0);
}

void CSkinListPanel::OnBeginLabelEdit(wxTreeEvent& event)
{
    ProjectListSupport::FilterLabelEdit(m_tree);
    // Keeps the name on disk before editing starts; OnEndLabelEdit uses it as the source of the
    // rename.
    m_oldLabel = GetItemFileName(m_tree, event.GetItem());
    if (wxTextCtrl* edit = m_tree->GetEditControl())
    {
        edit->SetInsertionPointEnd();
        edit->SelectAll();
    }
}

// Renames the file and, if there is one, the pictures folder, both within the same directory. The
// result is true only when both steps worked; on false the caller vetoes the edit.
bool CSkinListPanel::RenameSkin(const wxString& folder, const wxString& from, const wxString& to)
{
    const wxString file = folder + "/" + to + ".sk";
    const wxString pictures = folder + "/" + to + ".skin";
    // Both names are tested up front, since a clash on the second would otherwise surface only
    // after the file was renamed.
    if (Exists(file) || Exists(pictures))
    {
        ShowExists(this, Exists(file) ? file : pictures);
        return false;
    }
    if (!wxRenameFile(folder + "/" + from + ".sk", file, false))
        return false;
    const wxString oldPictures = folder + "/" + from + ".skin";
    if (wxDirExists(oldPictures) &&
        !FileUtilities::MoveDirectory(oldPictures + "/", pictures + "/"))
    {
        // The file goes back, so the skin stays whole under its old name.
        wxRenameFile(file, folder + "/" + from + ".sk", false);
        return false;
    }
    return true;
}

// A veto leaves the old label in place, so each refused name and each failed disk step ends with
// one.
void CSkinListPanel::OnEndLabelEdit(wxTreeEvent& event)
{
    if (event.IsEditCancelled())
        return;
    const wxString name = event.GetLabel();
    const wxTreeItemId row = event.GetItem();
    if (name.empty())
    {
        Tell(this, _("Please input name. "), wxICON_ERROR);
        event.Veto();
        return;
    }
    // A pasted name may hold what typing refuses; it would lead out of the folder.
    if (!CWidget::IsValidName(name))
    {
        Tell(this, _("Invalid file name or path!"));
        event.Veto();
        return;
    }
    // Without this test an unchanged name would be reported as already existing, since the entry
    // itself would be found.
    if (name == m_oldLabel)
    {
        event.Veto();
        return;
    }
    const wxString folder = GetItemParentPath(m_tree, row);
    // A folder keeps no stored name, and the paths of the rows below it are rebuilt from the
    // labels, so moving the directory is enough.
    if (IsFolder(row))
    {
        const wxString target = folder + "/" + name;
        if (Exists(target))
        {
            ShowExists(this, target);
            event.Veto();
        }
        else if (!FileUtilities::MoveDirectory(folder + "/" + m_oldLabel, target))
        {
            event.Veto();
        }
        return;
    }
    if (!RenameSkin(folder, m_oldLabel, name))
    {
        event.Veto();
        return;
    }
    m_tree->SetItemData(row, new SkinFileData(name));
}

void CSkinListPanel::OnBeginDrag(wxTreeEvent& event)
{
    m_dragItem = event.GetItem();
    // wxWidgets refuses a tree drag unless the handler allows it.
    event.Allow();
}

void CSkinListPanel::OnEndDrag(wxTreeEvent& event)
{
    const wxTreeItemId target = event.GetItem();
    const wxTreeItemId dragged = m_dragItem;
    // Cleared before any return, so an abandoned drop leaves no old item for the next one.
    m_dragItem = wxTreeItemId();
    if (!target.IsOk() || !dragged.IsOk() || target == dragged)
        return;
    const wxString source = EntryPath(dragged);
    const wxString destination = EntryPath(target);
    wxLogDebug("Parent path: src = %s dest = %s", source, destination);
    // The folder at each end: a folder stands for itself, a skin for the one that holds it. A skin
    // dropped on a neighbour gives the same folder twice, for instance library/A for both, and
    // nothing is moved.
    const wxString sourceDir = IsFolder(dragged) ? source : wxPathOnly(source);
    const wxString destinationDir = IsFolder(target) ? destination : wxPathOnly(destination);
    if (sourceDir == destinationDir)
        return;
    if (!IsFolder(dragged))
    {
        MoveSkin(dragged, target, destinationDir);
        return;
    }
    // A folder never moves into itself.
    if (destinationDir.StartsWith(source + "/"))
        return;
    // Here the target lies outside the dragged folder. The slash in the test above matters:
    // library/AB does not count as inside library/A.
    MoveFolder(dragged, target);
}

// Copies the skin, removes the original and only then changes the tree. The old file goes after
// the pictures are copied, so until that point the source is complete and a failure can be undone
// by deleting the copies.
void CSkinListPanel::MoveSkin(const wxTreeItemId& dragged, const wxTreeItemId& target,
                              const wxString& targetDir)
{
    const wxString name = GetItemFileName(m_tree, dragged);
    const wxString sourceDir = GetItemParentPath(m_tree, dragged);
    const wxString file = targetDir + "/" + name + ".sk";
    const wxString pictures = targetDir + "/" + name + ".skin";
    const wxString sourcePictures = sourceDir + "/" + name + ".skin";
    if (Exists(file) || Exists(pictures))
    {
        ShowExists(this, Exists(file) ? file : pictures);
        return;
    }
    const bool hasPictures = wxDirExists(sourcePictures);
    // Copies that cannot be completed are taken back, so disk and tree agree.
    if (!FileUtilities::CopyFile(sourceDir + "/" + name + ".sk", file, 0))
        return;
    if ((hasPictures && !FileUtilities::CopyDirectory(sourcePictures, pictures)) ||
        !wxRemoveFile(sourceDir + "/" + name + ".sk"))
    {
        wxRemoveFile(file);
        if (wxDirExists(pictures))
            FileUtilities::RemoveDirectory(pictures);
        return;
    }
    // The skin already stands complete at its new place, so leftovers are logged and the move goes
    // on.
    if (hasPictures && !FileUtilities::RemoveDirectory(sourcePictures))
        wxLogError("The old pictures of the skin %s are left in %s.", name, sourcePictures);

    // A drop on a skin means the folder holding it; the row is then put after that skin before
    // sorting.
    const wxTreeItemId parent = IsFolder(target) ? target : m_tree->GetItemParent(target);
    const wxTreeItemId row =
        IsFolder(target) ? m_tree->AppendItem(target, m_tree->GetItemText(dragged), kSkinImage)
                         : m_tree->InsertItem(parent, target, m_tree->GetItemText(dragged),
                                              kSkinImage);
    m_tree->SetItemText(row, 1, _("Skin"));
    m_tree->SetItemData(row, new SkinFileData(name));
    m_tree->SortChildren(parent);
    if (parent != m_tree->GetRootItem())
        m_tree->SetItemImage(parent, kNoImage);
    if (!m_tree->IsExpanded(parent))
        m_tree->Expand(parent);
    // Comes last, because the label was still read from this row. DeleteRow also restores the
    // empty icon of a folder that is left bare.
    DeleteRow(dragged);
}

// Besides moving into a folder or beside a skin there is a third case: dropped on its own parent,
// a folder moves one level up. Dragging library/A/B onto A gives the destination library, and the
// row is inserted after A as library/B.
void CSkinListPanel::MoveFolder(const wxTreeItemId& dragged, const wxTreeItemId& target)
{
    const wxString name = GetItemFileName(m_tree, dragged);
    const wxString source = GetItemParentPath(m_tree, dragged) + "/" + name;
    const bool ontoSkin = !IsFolder(target);
    wxString destinationDir =
        ontoSkin ? GetItemParentPath(m_tree, target) : EntryPath(target);
    bool oneUp = false;
    if (source == destinationDir + "/" + name)
    {
        // Dropped beside a skin of its own folder: it is there already.
        if (ontoSkin)
            return;
        destinationDir = wxPathOnly(destinationDir);
        oneUp = true;
    }
    const wxString library = Config::GetSkinLibraryDir();
    // Moves end at the library folder or below it; the added slash keeps out a neighbour whose
    // name merely begins alike.
    if (destinationDir != library && !destinationDir.StartsWith(library + "/"))
        return;
    const wxString moved = destinationDir + "/" + name;
    if (Exists(moved))
    {
        ShowExists(this, moved);
        return;
    }
    if (!FileUtilities::MoveDirectory(source, moved))
    {
        // Half a move: show what the disk holds now.
        RefreshList(m_tree, false);
        return;
    }
    // The old row goes before the new one is made. If the target was its parent and is now bare,
    // DeleteRow gives it the empty icon, and the HasChildren test below leaves that in place.
    DeleteRow(dragged);
    const wxTreeItemId row =
        ontoSkin || oneUp
            ? m_tree->InsertItem(m_tree->GetItemParent(target), target, name, kEmptyFolderImage)
            : m_tree->AppendItem(target, name, kEmptyFolderImage);
    m_tree->SetItemText(row, 1, _("Folder"));
    if (m_tree->HasChildren(target))
        m_tree->SetItemImage(target, kNoImage);
    if (HasContent(moved))
    {
        // The rows below the folder are not carried over but read again from its new place on
        // disk.
        m_tree->SetItemImage(row, kNoImage);
        LoadSkin(moved, m_tree, row);
        m_tree->Expand(row);
    }
}

void CSkinListPanel::OnContextMenu(wxContextMenuEvent& event)
{
    // The event may come from the tree itself or from a window directly inside it; anything else
    // is passed on.
    const auto* source = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (!source || (source != m_tree && source->GetParent() != m_tree))
    {
        event.Skip();
        return;
    }
    wxPoint point = event.GetPosition();
    // A menu opened by keyboard has no position, so it appears in the middle of the panel;
    // otherwise the point arrives in screen coordinates.
    if (point == wxDefaultPosition)
        point = wxPoint(GetClientSize().x / 2, GetClientSize().y / 2);
    else
        point = ScreenToClient(point);
    ShowContextMenu(point);
}

void CSkinListPanel::ShowContextMenu(const wxPoint& pos)
{
    wxMenu menu;
    menu.Append(ID_RENAME, _("Rename"));
    wxArrayTreeItemIds selected;
    // Exactly one row must be selected, since the label editor works on a single item.
    menu.Enable(ID_RENAME, m_tree->GetSelections(selected) == 1);
    menu.Append(ID_DELETE, _("Del"));
    menu.AppendSeparator();
    menu.Append(ID_ADD_FOLDER, _("Add Folder"));
    menu.Append(ID_ADD_SKIN, _("Add Skin"));
    PopupMenu(&menu, pos);
}

void CSkinListPanel::OnGetSkinClick(wxCommandEvent&)
{
    wxLaunchDefaultBrowser(Singleton<Config>::Get()->SkinsAddress);
}

void CSkinListPanel::OnSelChanged(wxTreeEvent&) {}

void CSkinListPanel::OnUpdateUI(wxUpdateUIEvent& event)
{
    // wxWidgets asks this repeatedly while idle, so the state follows the tree without any code in
    // the other handlers.
    event.Enable(m_tree->CanDelete());
}
