/*
 * Carries what the user enters between the fields and the dialog's public members, and checks it
 * before the dialog may end. Init sets the starting category, Create builds the controls, and
 * validators tie the text fields to the members. InitDialog moves the members into the fields when
 * the dialog is shown, and OnSave moves them back before testing them. The category itself is
 * picked in a second dialog, CExportSkinSetDlg, which yields a folder path. An opener fills the
 * members before showing the dialog and reads them after wxID_SAVE.
 */
#include "panels/CExportSkinDlg.h"

#include "model/CWidget.h"
#include "panels/CExportSkinSetDlg.h"
#include "panels/xpm/skincategory.xpm"
#include "prefs/Config.h"
#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxStaticPicture.h"
#include "wxWidgetsEx/wxTextFieldValidator.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(CExportSkinDlg, wxDialog);

wxBEGIN_EVENT_TABLE(CExportSkinDlg, wxDialog)
    EVT_BUTTON(wxID_SAVE, CExportSkinDlg::OnSave)
wxEND_EVENT_TABLE()

namespace
{
// Typing any of these into the skin name is refused.
const wxString kRefusedInName = wxT(",./\\:*?&~`!@#$%^&()-+=;\"<>|");

void Tell(wxWindow* parent, const wxString& message)
{
    wxMessageBox(message, _("Lumidrax Quillmere"), wxOK | wxICON_INFORMATION, parent);
}
} // namespace

// Serves two-step creation: the members are ready, but neither window nor controls exist until
// Create is called.
CExportSkinDlg::CExportSkinDlg()
{
    Init();
}

CExportSkinDlg::CExportSkinDlg(wxWindow* parent, wxWindowID id, const wxString& caption,
                               const wxPoint& pos, const wxSize& size, long style)
{
    Init();
    Create(parent, id, caption, pos, size, style);
}

void CExportSkinDlg::Init()
{
    // The starting category is the library's own folder. Only the last part of the path is
    // displayed, so "/lib/skins" shows as "skins"; m_categoryPath keeps the whole path for OnSave.
    m_categoryPath = Config::GetSkinLibraryDir();
    m_categoryName = m_categoryPath.AfterLast('/');
}

bool CExportSkinDlg::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                            const wxPoint& pos, const wxSize& size, long style)
{
    // Command and update events stay here: the frame would disable "Save" with the project's.
    return SettingDlgSupport::BuildDialog(this, parent, id, caption, pos, size, style, [this] {
        // Lets validation and data transfer descend into nested windows as well as the dialog's
        // direct children.
        SetExtraStyle(GetExtraStyle() | wxWS_EX_VALIDATE_RECURSIVELY);
        CreateControls();
    });
}

void CExportSkinDlg::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* upper = new wxBoxSizer(wxHORIZONTAL);
    top->Add(upper, 1, wxEXPAND, 0);

    // Two columns, filled from left to right in the order of the Add calls, so a label must be
    // followed directly by its field. The growable row 2 is the description and the growable
    // column 1 holds the fields; moving a row means changing these indexes.
    auto* grid = new wxFlexGridSizer(2);
    grid->AddGrowableRow(2);
    grid->AddGrowableCol(1);
    upper->Add(grid, 1, wxEXPAND, 0);

    grid->Add(new wxStaticText(this, wxID_STATIC, _("Name:")), 0,
              wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The validator writes to m_name through the pointer. The text control keeps a clone, so the
    // exclusions must be set before the control is built, and the local may then go out of scope.
    wxTextFieldValidator nameValidator(wxFILTER_EXCLUDE_CHAR_LIST, &m_name);
    nameValidator.SetCharExcludes(kRefusedInName);
    grid->Add(new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             nameValidator),
              0, wxEXPAND | wxALL, 5);

    grid->Add(new wxStaticText(this, wxID_STATIC, _("Category:")), 0,
              wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* category = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(category, 0, wxEXPAND, 0);
    // Read-only, since the text is just the last folder's name; the full path changes through the
    // button beside it.
    auto* categoryText =
        new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                       wxTE_READONLY, wxTextFieldValidator(wxFILTER_NONE, &m_categoryName));
    categoryText->SetBackgroundColour(GetBackgroundColour());
    category->Add(categoryText, 1, wxALL, 5);
    const wxBitmap chooser(skincategory_xpm);
    m_categoryButton = new wxCustomButton(this, wxID_ANY, wxEmptyString, chooser,
                                          wxDefaultPosition, wxDefaultSize, wxCUSBUT_BUTTON);
    m_categoryButton->SetBitmapDisabled(chooser);
    m_categoryButton->SetBitmapFocus(chooser);
    m_categoryButton->Bind(wxEVT_CUSBUT, &CExportSkinDlg::OnCusBtnSetCategory, this);
    category->Add(m_categoryButton, 0, wxALL, 5);

    grid->Add(new wxStaticText(this, wxID_STATIC, _("Description:")), 0, wxALIGN_TOP | wxALL, 5);
    grid->Add(new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                             wxTE_MULTILINE, wxTextFieldValidator(wxFILTER_NONE, &m_description)),
              1, wxEXPAND | wxALL, 5);

    auto* right = new wxBoxSizer(wxVERTICAL);
    upper->Add(right, 0, wxEXPAND | wxALL, 5);
    right->Add(new wxStaticText(this, wxID_STATIC, _("Preview:")), 0, wxALL, 5);
    auto* group = new wxStaticBoxSizer(
        new wxStaticBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                        "groupBox"),
        wxVERTICAL);
    right->Add(group, 0, wxEXPAND, 0);
    // The picture is a child of the static box, not of the dialog, matching the sizer it is laid
    // out in. It stays blank until InitDialog sets the bitmap.
    m_previewCtrl = new wxStaticPicture(group->GetStaticBox(), wxID_STATIC, wxNullBitmap,
                                        wxDefaultPosition, wxSize(179, 170), wxSUNKEN_BORDER,
                                        "StaticPicture");
    group->Add(m_previewCtrl, 0, wxEXPAND | wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    top->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    buttons->Add(new wxButton(this, wxID_SAVE, _("&Save")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

// The opener has to set m_preview before the dialog is shown, because the bitmap is passed on just
// here. The base call then runs the validators' transfer, which fills the text fields from the
// members.
void CExportSkinDlg::InitDialog()
{
    m_previewCtrl->SetBitmap(m_preview);
    wxDialog::InitDialog();
}

void CExportSkinDlg::OnSave(wxCommandEvent&)
{
    // The members hold old values until this transfer, so it comes before every test below.
    TransferDataFromWindow();
    if (m_name.empty())
    {
        Tell(this, _("Please specify the file name!"));
        return;
    }
    // Typing cannot put these in, pasting can; the name becomes a file name.
    if (!CWidget::IsValidName(m_name))
    {
        Tell(this, _("Invalid file name or path!"));
        return;
    }
    // For category "/lib/Games" and name "Dark" the tested file is "/lib/Games/Dark.sk".
    const wxString path = m_categoryPath + "/" + m_name + ".sk";
    if (wxFileExists(path))
    {
        Tell(this,
             wxString::Format(_("Name \"%s\" already exists.Please Specify different name."), path));
        return;
    }
    // EndModal may be called just for a modal dialog; one shown modeless gets the return code
    // alone and stays open.
    SetReturnCode(wxID_SAVE);
    if (IsModal())
        EndModal(wxID_SAVE);
}

void CExportSkinDlg::OnCusBtnSetCategory(wxCommandEvent&)
{
    // Saves what has been typed so far: the TransferDataToWindow at the end rewrites all the
    // fields, and the name and description would otherwise fall back to their old values.
    TransferDataFromWindow();
    CExportSkinSetDlg chooser(this, wxID_ANY, _("Select a Folder"), wxDefaultPosition,
                              wxDefaultSize, wxCAPTION | wxTAB_TRAVERSAL | wxCLOSE_BOX);
    if (chooser.ShowModal() != wxID_OK)
        return;
    // The chooser's window still exists after ShowModal, so its tree can be asked for the
    // selection. Its OK is refused without a folder, so the path is not empty here.
    m_categoryPath = chooser.GetCategory();
    m_categoryName = m_categoryPath.AfterLast('/');
    TransferDataToWindow();
}
