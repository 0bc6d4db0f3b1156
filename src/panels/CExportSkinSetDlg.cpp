/*
 * Mirrors the folders of the skin library in a tree and turns the selected row back into a path.
 * RefreshList clears the tree and starts LoadSkin, which descends through the folders and adds a
 * row for each one shown. No path is stored in a row: GetCategory and GetItemParentPath rebuild it
 * from the row texts, so a row's text must remain the exact folder name. An empty result from
 * GetCategory means that nothing is chosen, and adding a folder and both OK handlers rely on that.
 */
#include "panels/CExportSkinSetDlg.h"

#include "model/Singleton.h"
#include "model/Subject.h"
#include "panels/xpm/Folder_Close.xpm"
#include "panels/xpm/Folder_Open.xpm"
#include "panels/xpm/Folder_empty.xpm"
#include "prefs/Config.h"
#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <wx/button.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textdlg.h>

wxIMPLEMENT_DYNAMIC_CLASS(CExportSkinSetDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CExportSkinSetDlg, wxDialog)
    EVT_BUTTON(wxID_ADD, CExportSkinSetDlg::OnAddFolder)
    EVT_BUTTON(wxID_OK, CExportSkinSetDlg::OnOK)
    EVT_UPDATE_UI(wxID_OK, CExportSkinSetDlg::OnUpdateOK)
wxEND_EVENT_TABLE()

namespace
{
// A new folder's name may hold none of these.
const wxString kRefusedInFolder = wxT(",./\\:*?&~`!@#$%^&()+=;\"<>|");

void Tell(const wxString& message)
{
    wxMessageBox(message, _("Lumidrax Quillmere"), wxOK | wxICON_INFORMATION);
}
} // namespace

CExportSkinSetDlg::CExportSkinSetDlg()
{
    Init();
}

CExportSkinSetDlg::CExportSkinSetDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                                     const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

bool CExportSkinSetDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
{
    return SettingDlgSupport::BuildDialog(this, parent, id, caption, pos, size, style, [this] {
        SetExtraStyle(GetExtraStyle() | wxWS_EX_VALIDATE_RECURSIVELY);
        CreateControls();
    });
}

void CExportSkinSetDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    SetSizer(top);
    // The root is hidden, so the "Skin" row below it looks like the top of the tree.
    m_tree = new qm::wxTreeListCtrl(this, wxID_ANY, wxDefaultPosition, wxSize(200, 240),
                                    wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_MULTIPLE |
                                        wxTR_HIDE_ROOT | wxTR_FULL_ROW_HIGHLIGHT |
                                        qm::wxTR_NO_HEADER);
    // The images stand in the order of wxTreeItemIcon: normal, selected, expanded, selected and
    // expanded. Hence the closed folder comes twice, then the open one twice.
    auto* buttons = new wxImageList(16, 16, true);
    buttons->Add(wxBitmap(Folder_Close_xpm));
    buttons->Add(wxBitmap(Folder_Close_xpm));
    buttons->Add(wxBitmap(Folder_Open_xpm));
    buttons->Add(wxBitmap(Folder_Open_xpm));
    m_tree->AssignButtonsImageList(buttons);
    // The single image, index 0, marks a folder without subfolders. Rows with subfolders use -1,
    // no image, and show the folder picture through their button instead.
    auto* images = new wxImageList(16, 16, true);
    images->Add(wxBitmap(Folder_empty_xpm));
    m_tree->AssignImageList(images);
    m_tree->AddColumn(_("Name"), 150);
    // The root must exist before RefreshList, which hangs its rows below GetRootItem.
    m_tree->AddRoot("Root");
    RefreshList(m_tree);
    top->Add(m_tree, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* column = new wxBoxSizer(wxVERTICAL);
    top->Add(column, 0, wxEXPAND | wxALL, 5);
    column->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    column->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0,
                wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    column->Add(new wxButton(this, wxID_ADD, _("New Folder")), 0,
                wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}

// Alike in form with the skin list's reading, which differs in meaning: this one shows the
// library's folders alone, under one "Skin" row, for the user to choose where a skin goes.
void CExportSkinSetDlg::RefreshList(qm::wxTreeListCtrl* tree)
{
    const wxString library = Config::GetSkinLibraryDir();
    // Without a library folder no rows are added, so in a new dialog nothing can be selected and
    // OK stays disabled.
    if (library.empty())
        return;
    const wxTreeItemId root = tree->GetRootItem();
    // Makes a repeated call rebuild the tree instead of adding a second "Skin" row.
    tree->DeleteChildren(root);
    const wxTreeItemId top = tree->AppendItem(root, "Skin", 0);
    LoadSkin(library, tree, top);
    tree->ExpandAll(root);
    // Preselects the library itself, so OK is usable at once.
    tree->SelectItem(top);
}

// Adds a row below parent for each subfolder and calls itself for those that have subfolders of
// their own. A folder that cannot be opened adds nothing. The wxDIR_DIRS flag alone leaves out
// files, hidden folders and the "." and ".." entries, without which the recursion would not end.
void CExportSkinSetDlg::LoadSkin(const wxString& folder, qm::wxTreeListCtrl* tree,
                                 const wxTreeItemId& parent)
{
    wxDir dir(folder);
    if (!dir.IsOpened())
        return;
    wxString name;
    for (bool more = dir.GetFirst(&name, wxEmptyString, wxDIR_DIRS); more;
         more = dir.GetNext(&name))
    {
        // A saved skin's folder is no category, so it is neither shown nor entered. The comparison
        // is case-sensitive.
        if (name.EndsWith(".skin"))
            continue;
        const wxString path = folder + "/" + name;
        // A skin's ".skin" folder counts: such a folder shows as one with content.
        const bool nested = wxDir(path).HasSubDirs();
        const wxTreeItemId row = tree->AppendItem(parent, name, nested ? -1 : 0);
        // The parent has a child now, so it loses the empty-folder image. This matters for the
        // "Skin" row, which is created with image 0 before its content is known.
        tree->SetItemImage(parent, -1);
        if (nested)
            LoadSkin(path, tree, row);
    }
}

// Walks upward and puts each name in front of the path until it meets the top row, whose parent is
// the root. For "Dark" under Skin, Games, Retro the path grows from "/Retro" to "/Games/Retro" and
// is appended to the library folder. A row directly below "Skin" yields the library folder alone.
wxString CExportSkinSetDlg::GetItemParentPath(qm::wxTreeListCtrl* tree, const wxTreeItemId& item)
{
    // The top row stands for the library itself.
    const wxString library = Config::GetSkinLibraryDir();
    wxString path;
    const wxTreeItemId root = tree->GetRootItem();
    for (wxTreeItemId parent = tree->GetItemParent(item);
         parent.IsOk() && parent != root && tree->GetItemParent(parent) != root;
         parent = tree->GetItemParent(parent))
        path = "/" + tree->GetItemText(parent) + path;
    return library + path;
}

wxString CExportSkinSetDlg::GetCategory()
{
    const wxTreeItemId row = m_tree->GetSelection();
    // The row has to be valid and also still selected; otherwise the empty string reports that
    // there is no choice.
    if (!row.IsOk() || !m_tree->IsSelected(row))
        return wxString();
    // The top row's text "Skin" is a label, not a folder name, and must not enter the path.
    if (m_tree->GetItemParent(row) == m_tree->GetRootItem())
        return Config::GetSkinLibraryDir();
    return GetItemParentPath(m_tree, row) + "/" + m_tree->GetItemText(row);
}

void CExportSkinSetDlg::OnAddFolder(wxCommandEvent&)
{
    const wxTreeItemId row = m_tree->GetSelection();
    const wxString folder = GetCategory();
    if (folder.empty())
        return;
    // Finds a free name to suggest. If "New Folder" and "New Folder1" exist, the loop tries both
    // and stops at "New Folder2". Files of that name count as well.
    wxString name = _("New Folder");
    for (int n = 1; wxFileName::Exists(folder + "/" + name); ++n)
        name = wxString::Format(_("New Folder%d"), n);
    const wxString answer = wxGetTextFromUser(_("Folder Name:"), _("Add Folder"), name, nullptr,
                                              wxDefaultCoord, wxDefaultCoord, true);
    // wxGetTextFromUser returns an empty string for Cancel as well as for an empty entry, so both
    // get this message.
    if (answer.empty())
    {
        Tell(_("Please specify the file name!"));
        return;
    }
    // Refusing the slashes keeps the new folder directly inside the selected one. Refusing the dot
    // rules out a name ending in ".skin", which LoadSkin would hide.
    if (answer.find_first_of(kRefusedInFolder) != wxString::npos)
    {
        Tell(_("Invalid file name or path!"));
        return;
    }
    const wxString made = folder + "/" + answer + "/";
    if (wxFileName::Exists(made))
    {
        Tell(wxString::Format(_("Folder: \"%s\" already exists.Please Specify different name."),
                              made));
        return;
    }
    // Creates just the last level of the path. The row is added after success alone, so the tree
    // does not show a folder that was not made.
    if (wxFileName::Mkdir(made, 0777))
    {
        m_tree->AppendItem(row, answer, 0);
        // The selected row is no longer without subfolders, so its empty-folder image goes, as in
        // LoadSkin.
        m_tree->SetItemImage(row, -1);
        m_tree->Expand(row);
    }
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SKIN_LIBRARY_CHANGED);
}

// Skip passes the event on to wxDialog, which closes with wxID_OK; without it the dialog stays
// open.
void CExportSkinSetDlg::OnOK(wxCommandEvent& event)
{
    // Without a chosen folder the skin would have no place in the library.
    if (!GetCategory().empty())
        event.Skip();
}

void CExportSkinSetDlg::OnUpdateOK(wxUpdateUIEvent& event)
{
    // The same test as in OnOK, repeated by wxWidgets as the selection changes, so the button's
    // state follows the tree.
    event.Enable(!GetCategory().empty());
}
