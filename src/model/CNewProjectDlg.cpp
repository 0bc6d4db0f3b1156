/*
 * Asks for the name, place and template of a new project and prepares its folder. The project path
 * is the shared state: typing a name rewrites its last part, picking a file replaces it whole, and
 * each side updates the other's field. Selecting a template row shows its preview and description
 * and notes its file. Confirming with the button or by activating a row first settles the
 * extension, then asks about an existing file, then makes sure of the folder, and only then closes
 * the dialog.
 */
#include "model/CNewProjectDlg.h"

#include "model/PictureLoader.h"
#include "model/XmlDocumentReader.h"
#include "panels/CSkinListPanel.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxStaticPicture.h"
#include "wxWidgetsEx/wxTextFieldValidator.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include "model/xpm/newproj_folder.xpm"
#include "model/xpm/newproj_folder_open.xpm"
#include "model/xpm/newproj_skin.xpm"

#include <wx/filename.h>
#include <wx/imaglist.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>

wxIMPLEMENT_DYNAMIC_CLASS(CNewProjectDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CNewProjectDlg, wxDialog)
    EVT_TREE_SEL_CHANGED(CNewProjectDlg::ID_TEMPLATE_TREE, CNewProjectDlg::OnSelChanged)
    EVT_TREE_ITEM_ACTIVATED(CNewProjectDlg::ID_TEMPLATE_TREE, CNewProjectDlg::OnActivated)
wxEND_EVENT_TABLE()

namespace
{
// A path without a slash comes back whole.
wxString AfterLastSlash(const wxString& path)
{
    return path.AfterLast('/');
}

int Ask(const wxString& message)
{
    return wxMessageBox(message, _("Lumidrax Quillmere"), wxYES_NO);
}

// With wxPATH_MKDIR_FULL missing parent folders are made too. On failure the user has already been
// told, so callers just stay in the dialog.
bool MakeFolder(const wxString& folder)
{
    if (wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return true;
    wxMessageBox(_("Failed to create directory!"), _("Lumidrax Quillmere"),
                 wxOK | wxICON_INFORMATION);
    return false;
}
} // namespace

// The path is set before the body runs because Create already fills the fields from it.
CNewProjectDlg::CNewProjectDlg(const wxString& path) : m_strProjectPath(path)
{
    Init();
    Create(nullptr, wxID_ANY, _("New Project"), wxDefaultPosition, wxSize(460, 380),
           wxCAPTION | wxCLOSE_BOX | wxTAB_TRAVERSAL);
}

bool CNewProjectDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                            const wxPoint& pos, const wxSize& size, long style)
{
    // Keeps command events of the controls from travelling past the dialog to a parent window.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, title, pos, size, style))
        return false;
    CreateControls();
    Layout();
    Centre(wxBOTH);

    // Needs the tree and its root, so it has to come after CreateControls.
    CSkinListPanel::RefreshList(m_pTemplateTree, true);
    m_pLocationPicker->SetPath(m_strProjectPath);
    const size_t slash = m_strProjectPath.rfind('/');
    // "/tours/demo" puts "demo" in the name field; a path with no slash, or with its only slash in
    // front, leaves the field empty. ChangeValue sends no text event, so FollowName does not run
    // while the dialog is being set up.
    if (slash != wxString::npos && slash > 0)
        m_pNameText->ChangeValue(AfterLastSlash(m_strProjectPath));
    return true;
}

void CNewProjectDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    const wxColour background = GetBackgroundColour();

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, ID_NAME_LABEL, _("Project Name:")),
             wxSizerFlags().Border(wxALL, 5).CenterVertical());
    // The text control keeps its own clone of the validator, so a local object is enough.
    wxTextFieldValidator refuse(wxFILTER_EXCLUDE_CHAR_LIST);
    refuse.SetCharExcludes("~`!@#$%^&*+|[]{}?;:*");
    m_pNameText = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                 wxSize(100, -1), wxBORDER_SUNKEN, refuse);
    m_pNameText->SetBackgroundColour(background);
    m_pNameText->Bind(wxEVT_KILL_FOCUS, &CNewProjectDlg::OnKillFocus, this);
    m_pNameText->Bind(wxEVT_TEXT, &CNewProjectDlg::OnTextChangeEvent, this);
    row->Add(m_pNameText, wxSizerFlags(1).Border(wxALL, 5));
    top->Add(row, wxSizerFlags().Expand());

    row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, _("Location:")),
             wxSizerFlags().Border(wxALL, 5).CenterVertical());
    // The save style lets the user name a file that does not exist yet. No overwrite prompt is
    // requested here; ConfirmReplace asks that question when the dialog is confirmed.
    m_pLocationPicker = new wxFilePicker(this, wxID_ANY, wxEmptyString, _("Open"),
                                         "QM File (*.qm)|*.qm", wxDefaultPosition,
                                         wxDefaultSize, wxFLP_USE_TEXTCTRL | wxFLP_SAVE);
    m_pLocationPicker->Bind(wxEVT_FILEPICKER_CHANGED, &CNewProjectDlg::OnFileChanged, this);
    row->Add(m_pLocationPicker, wxSizerFlags(1).Border(wxALL, 5));
    top->Add(row, wxSizerFlags().Expand());

    auto* grid = new wxFlexGridSizer(2);
    grid->AddGrowableCol(0);
    grid->AddGrowableCol(1);
    // Row 0 holds the two captions and keeps its height; spare height goes to the row with the
    // tree and the preview.
    grid->AddGrowableRow(1);
    grid->Add(new wxStaticText(this, wxID_ANY, _("Template:")), wxSizerFlags().Border(wxALL, 5));
    grid->Add(new wxStaticText(this, wxID_ANY, _("Preview:")), wxSizerFlags().Border(wxALL, 5));

    // The event table finds the tree by this id, so the two must stay the same.
    m_pTemplateTree = new qm::wxTreeListCtrl(
        this, ID_TEMPLATE_TREE, wxDefaultPosition, wxDefaultSize,
        wxTR_HAS_BUTTONS | wxTR_NO_LINES | wxTR_FULL_ROW_HIGHLIGHT | wxTR_HIDE_ROOT);
    m_pTemplateTree->AddColumn(_("Name"), 150, wxALIGN_LEFT, -1, true, true);
    m_pTemplateTree->AddColumn(_("Type"), 50);
    const wxBitmap folder(newproj_folder_xpm);
    const wxBitmap folderOpen(newproj_folder_open_xpm);
    // Four pictures in the order normal, selected, expanded, selected and expanded; selection does
    // not change the look, so each bitmap goes in twice. The Assign calls hand both lists to the
    // tree, which deletes them.
    auto* buttons = new wxImageList(16, 16);
    buttons->Add(folder);
    buttons->Add(folder);
    buttons->Add(folderOpen);
    buttons->Add(folderOpen);
    m_pTemplateTree->AssignButtonsImageList(buttons);
    auto* images = new wxImageList(16, 16);
    // The order fixes the image numbers: 0 is the folder, 1 the skin.
    images->Add(folder);
    images->Add(wxBitmap(newproj_skin_xpm));
    m_pTemplateTree->AssignImageList(images);
    // Never seen because of wxTR_HIDE_ROOT, but the rows need a root to hang from.
    m_pTemplateTree->AddRoot("Root");
    grid->Add(m_pTemplateTree, wxSizerFlags(1).Expand().Border(wxALL, 5));

    auto* right = new wxBoxSizer(wxVERTICAL);
    m_pPreview = new wxStaticPicture(this, ID_PREVIEW, wxNullBitmap);
    right->Add(m_pPreview, wxSizerFlags(1).Expand().Border(wxALL, 5));
    right->Add(new wxStaticText(this, wxID_ANY, _("Description:")),
               wxSizerFlags().Border(wxALL, 5));
    m_pDescription = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                    wxSize(200, -1), wxTE_READONLY | wxTE_MULTILINE |
                                                         wxBORDER_SUNKEN);
    m_pDescription->SetBackgroundColour(background);
    right->Add(m_pDescription, wxSizerFlags(1).Expand().Border(wxALL, 5));
    grid->Add(right, wxSizerFlags(1).Expand().Border(wxALL, 5));
    top->Add(grid, wxSizerFlags(1).Expand());

    auto* bottom = new wxGridSizer(2);
    bottom->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), wxSizerFlags().Center());
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    // OnOK does not skip the event, so the dialog's standard handling of wxID_OK does not run and
    // the window stays open until Accept is called. Cancel keeps the standard handling.
    ok->Bind(wxEVT_BUTTON, &CNewProjectDlg::OnOK, this);
    bottom->Add(ok, wxSizerFlags().Center());
    top->Add(bottom, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 5));
}

// Swaps the part after the last slash for the typed name: "/tours/demo.qm" with "lake" typed
// becomes "/tours/lake". An extension is lost on the way and comes back in EndWithProjectExt.
// Without a slash the name alone is the path.
void CNewProjectDlg::FollowName()
{
    TransferDataFromWindow();
    const int slash = m_strProjectPath.Find('/', true);
    const wxString folder = slash == wxNOT_FOUND ? wxString() : m_strProjectPath.Left(slash + 1);
    m_strProjectPath = folder + m_pNameText->GetValue();
    m_pLocationPicker->SetPath(m_strProjectPath);
    Validate();
}

void CNewProjectDlg::OnTextChangeEvent(wxCommandEvent& event)
{
    FollowName();
    event.Skip();
}

void CNewProjectDlg::OnKillFocus(wxFocusEvent& event)
{
    FollowName();
    // The native control has to see the loss of focus as well.
    event.Skip();
}

void CNewProjectDlg::OnFileChanged(wxFileDirPickerEvent& event)
{
    m_strProjectPath = m_pLocationPicker->GetPath();
    // ChangeValue again, since a text event would lead into FollowName and set the picker from
    // within its own handler.
    m_pNameText->ChangeValue(AfterLastSlash(m_strProjectPath));
    event.Skip();
}

void CNewProjectDlg::OnSelChanged(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    if (!item.IsOk())
        return;
    // This row stands for no template, so the picture, the text and the template path are all
    // emptied.
    if (CSkinListPanel::IsBlankRow(m_pTemplateTree, item))
    {
        m_pPreview->SetBitmap(wxNullBitmap);
        m_pDescription->ChangeValue(wxString());
        m_strTemplatePath.clear();
        return;
    }

    // For a row "Blue" under the parent path "skins/a" the preview is
    // "skins/a/Blue.skin/_PREVIEW.SKP", read as JPEG whatever its extension, and the skin file is
    // "skins/a/Blue.sk".
    const wxString folder = CSkinListPanel::GetItemParentPath(m_pTemplateTree, item) + "/" +
                            CSkinListPanel::GetItemFileName(m_pTemplateTree, item);
    const wxString preview = folder + ".skin/_PREVIEW.SKP";
    wxImage picture;
    if (wxFileExists(preview) &&
        PictureLoader::Load(preview, picture, wxBITMAP_TYPE_JPEG) == PictureLoader::Result::LOADED)
        m_pPreview->SetBitmap(wxBitmap(picture));

    const wxString file = folder + ".sk";
    wxXmlDocument doc;
    if (!wxFileExists(file) || !XmlDocumentReader::Load(file, doc))
        return;
    const wxXmlNode* root = doc.GetRoot();
    if (!root || root->GetName() != "PanoramaMovie")
        return;
    // Only the first child is looked at, so Metadata has to lead the skin file.
    const wxXmlNode* metadata = root->GetChildren();
    if (!metadata || metadata->GetName() != "Metadata")
        return;
    for (const wxXmlNode* child = metadata->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetName() != "Description")
            continue;
        m_pDescription->ChangeValue(child->GetNodeContent());
        m_strTemplatePath = file;
    }
}

// Call it after EndWithProjectExt. "/tours/v1.2.qm" gives "/tours/v1.2", but without the added
// extension "/tours/v1.2" would be cut to "/tours/v1".
wxString CNewProjectDlg::ProjectFolder() const
{
    const wxFileName file(m_strProjectPath);
    return file.GetPath() + "/" + file.GetName();
}

// True means go on: there is no such file, or the user agreed to replace it. Nothing is deleted
// here.
bool CNewProjectDlg::ConfirmReplace() const
{
    if (!wxFileExists(m_strProjectPath))
        return true;
    return Ask(wxString::Format(_("File \"%s\" already exists,would you like to replace it?"),
                                m_strProjectPath)) == wxYES;
}

// EndDialog ends a modal loop with the code but merely hides a modeless dialog, so the return code
// is set separately.
void CNewProjectDlg::Accept()
{
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}

// "lake" and "lake.QM" both become "lake.qm", while "lake.sk" becomes "lake.sk.qm". A second call
// changes nothing, which matters when the user declines a question and confirms again.
void CNewProjectDlg::EndWithProjectExt()
{
    // Only ".qm" in this case opens as a project.
    if (m_strProjectPath.Right(3).IsSameAs(".qm", false))
        m_strProjectPath.RemoveLast(3);
    m_strProjectPath += ".qm";
}

// Makes a missing folder without asking, unlike OnActivated. A refused replacement or a failed
// folder leaves the dialog open for another try.
void CNewProjectDlg::OnOK(wxCommandEvent&)
{
    wxLogInfo("%s", m_strProjectPath);
    EndWithProjectExt();
    if (!ConfirmReplace())
        return;
    const wxString folder = ProjectFolder();
    if (wxDirExists(folder) || MakeFolder(folder))
        Accept();
}

void CNewProjectDlg::OnActivated(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    // Folder rows only group templates. The test compares translated text, so the list has to fill
    // its type column from the same catalogue entry.
    if (!item.IsOk() || m_pTemplateTree->GetItemText(item, 1) == _("Folder"))
        return;
    EndWithProjectExt();
    if (!ConfirmReplace())
        return;
    const wxString folder = ProjectFolder();
    if (wxDirExists(folder))
    {
        Accept();
        return;
    }
    // The folder is made only after a yes, and the dialog closes only if that worked.
    if (Ask(wxString::Format(_("Path %s does not exist! Do you want to create it?"), folder)) ==
            wxYES &&
        MakeFolder(folder))
        Accept();
}
