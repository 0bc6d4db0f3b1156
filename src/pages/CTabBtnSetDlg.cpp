/*
 * Edits an ordered list of group names in a modal dialog and picks one of them as the current
 * group. ShowModal copies the array into the list box, and from then on adding and deleting change
 * both at the same position, so a row number in the list is also an index into the array. The
 * array changes as soon as a button is pressed, while the current group is written on OK. A caller
 * therefore goes by the return code before taking the results.
 */
#include "pages/CTabBtnSetDlg.h"


#include "pages/CAddTabBtnType.h"
#include "panels/ProjectListSupport.h"
#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "dialogs/xpm/addresources0.xpm"
#include "dialogs/xpm/addresources1.xpm"
#include "dialogs/xpm/addresources2.xpm"
#include "dialogs/xpm/delete0.xpm"
#include "dialogs/xpm/delete1.xpm"
#include "dialogs/xpm/delete2.xpm"

wxIMPLEMENT_DYNAMIC_CLASS(CTabBtnSetDlg, wxDialog);

namespace
{
const long kDialogStyle =
    wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;
}

CTabBtnSetDlg::CTabBtnSetDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                             const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool CTabBtnSetDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style)
{
    return SettingDlgSupport::BuildDialog(this, parent, id, title, pos, size, style,
                                          [this] { CreateControls(); });
}

void CTabBtnSetDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 1, wxEXPAND | wxALL, 5);
    row->Add(new wxStaticText(this, wxID_STATIC, _("Group")), 0, wxALL, 5);
    m_pGroupList = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(200, 300), 0,
                                 nullptr, wxLB_SINGLE);
    row->Add(m_pGroupList, 1, wxEXPAND | wxALL, 5);
    auto* tools = new wxBoxSizer(wxVERTICAL);
    wxCustomButton* add = ProjectListSupport::MakeButton(
        this, wxID_ADD, wxString(), addresources0_xpm, addresources1_xpm, addresources2_xpm);
    wxCustomButton* del = ProjectListSupport::MakeButton(this, wxID_DELETE, wxString(),
                                                         delete0_xpm, delete1_xpm, delete2_xpm);
    add->Bind(wxEVT_CUSBUT, &CTabBtnSetDlg::OnAdd, this);
    del->Bind(wxEVT_CUSBUT, &CTabBtnSetDlg::OnDel, this);
    tools->Add(add, 0, wxALL, 3);
    tools->Add(del, 0, wxALL, 3);
    row->Add(tools, 0, wxALL, 2);

    column->Add(SettingDlgSupport::OkCancelRow(this), 0, wxEXPAND | wxALL, 5);
    // FindWindow looks among existing children, so the button row must have been added first. The
    // handlers do not skip the event, so wxDialog's own OK and Cancel handling does not run after
    // them.
    FindWindow(wxID_OK)->Bind(wxEVT_BUTTON, &CTabBtnSetDlg::OnOK, this);
    FindWindow(wxID_CANCEL)->Bind(wxEVT_BUTTON, &CTabBtnSetDlg::OnCancel, this);
    SettingDlgSupport::EndOnCloseBox(this);
}

int CTabBtnSetDlg::ShowModal()
{
    m_pGroupList->Set(m_arrGroups);
    // The match is case-sensitive. A current group that is not in the array leaves no row
    // selected.
    const int current = m_arrGroups.Index(m_strCurGroup, true);
    if (current != wxNOT_FOUND)
        m_pGroupList->SetSelection(current);
    return wxDialog::ShowModal();
}

void CTabBtnSetDlg::OnAdd(wxCommandEvent&)
{
    CAddTabBtnType dialog(this, 10021, _("Add Group Name"), wxDefaultPosition, wxSize(400, 300),
                          kDialogStyle);
    dialog.CentreOnScreen();
    const int selected = m_pGroupList->GetSelection();
    // The selected name is offered as a starting text; with no selection the name dialog keeps its
    // own default.
    if (selected != wxNOT_FOUND)
        dialog.m_strName = m_arrGroups[selected];
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Both sides append at the end, and the list box is created without sorting, so the new row
    // and the new array entry get the same index.
    m_arrGroups.Add(dialog.m_strName);
    m_pGroupList->Append(dialog.m_strName);
}

void CTabBtnSetDlg::OnDel(wxCommandEvent&)
{
    const int selected = m_pGroupList->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    // One index serves both removals: deleting row 1 of A, B, C leaves A, C on both sides.
    m_pGroupList->Delete(selected);
    m_arrGroups.RemoveAt(selected);
}

void CTabBtnSetDlg::OnOK(wxCommandEvent&)
{
    const int selected = m_pGroupList->GetSelection();
    // With no row selected, the current group keeps the name the opener set.
    if (selected != wxNOT_FOUND)
        m_strCurGroup = m_arrGroups[selected];
    SetReturnCode(wxID_OK);
    EndDialog(wxID_OK);
}

void CTabBtnSetDlg::OnCancel(wxCommandEvent&)
{
    SetReturnCode(wxID_CANCEL);
    EndDialog(wxID_CANCEL);
}
