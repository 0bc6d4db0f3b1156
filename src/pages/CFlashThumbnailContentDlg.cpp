/*
 * Lets the user choose scenes in a checked list and keeps the choice as names in m_arrSceneNames.
 * InitDialog checks the rows from those names, so they have to be set before the dialog is shown.
 * From then on the handlers keep the names, the rows and the Select All box in step.
 */
#include "pages/CFlashThumbnailContentDlg.h"

#include "model/CScene.h"
#include "model/QuillmereDoc.h"
#include "pages/SceneCheckList.h"
#include "prefs/SettingDlgSupport.h"
#include "wxWidgetsEx/wxCheckedListCtrl.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

wxIMPLEMENT_DYNAMIC_CLASS(CFlashThumbnailContentDlg, wxDialog);

CFlashThumbnailContentDlg::CFlashThumbnailContentDlg(wxWindow* parent, wxWindowID id,
                                                     const wxString& title, const wxPoint& pos,
                                                     const wxSize& size, long style)
{
    Create(parent, id, title, pos, size, style);
}

bool CFlashThumbnailContentDlg::Create(wxWindow* parent, wxWindowID id, const wxString& title,
                                       const wxPoint& pos, const wxSize& size, long style)
{
    // The constructor drops this result; a caller that needs it has to use the default constructor
    // and then call Create.
    return SettingDlgSupport::BuildDialog(this, parent, id, title, pos, size, style,
                                          [this] { CreateControls(); });
}

void CFlashThumbnailContentDlg::CreateControls()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    SetSizer(column);
    m_pList = SceneCheckList::Create(this, 170, wxSize(300, 200));
    m_pList->Bind(wxEVT_LIST_ITEM_CHECKED, &CFlashThumbnailContentDlg::OnChecked, this);
    m_pList->Bind(wxEVT_LIST_ITEM_UNCHECKED, &CFlashThumbnailContentDlg::OnUnChecked, this);
    column->Add(m_pList, 1, wxEXPAND | wxALL, 5);
    m_pSelectAll = new wxCheckBox(this, wxID_ANY, _("Select All"));
    m_pSelectAll->Bind(wxEVT_CHECKBOX, &CFlashThumbnailContentDlg::OnSelectAll, this);
    column->Add(m_pSelectAll, 0, wxALL, 5);
    column->Add(SettingDlgSupport::OkCancelRow(this), 0, wxALIGN_RIGHT | wxALL, 5);
    SettingDlgSupport::EndOnButtons(this);
}

// The Select All box is derived from the rows, so it is set after the list has been filled.
void CFlashThumbnailContentDlg::InitDialog()
{
    SceneCheckList::Fill(m_pList, SceneCheckList::Scenes(), [this](const CScene& scene) {
        return SceneCheckList::HasName(m_arrSceneNames, scene.GetName());
    });
    m_pSelectAll->SetValue(SceneCheckList::AllChecked(m_pList));
    wxDialog::InitDialog();
}

// A row without a scene changes no name. With three scenes and two of them checked, checking the
// third ticks Select All; wxCheckBox::SetValue sends no event, so this does not run OnSelectAll.
void CFlashThumbnailContentDlg::OnChecked(wxListEvent& event)
{
    if (const CScene* scene = SceneCheckList::SceneOfRow(event.GetIndex()))
        SceneCheckList::AddName(m_arrSceneNames, scene->GetName());
    m_pSelectAll->SetValue(SceneCheckList::AllChecked(m_pList));
}

// One unchecked row is enough to know that not all are checked, so the list need not be asked.
void CFlashThumbnailContentDlg::OnUnChecked(wxListEvent& event)
{
    if (const CScene* scene = SceneCheckList::SceneOfRow(event.GetIndex()))
        SceneCheckList::RemoveName(m_arrSceneNames, scene->GetName());
    m_pSelectAll->SetValue(false);
}

// The box already has its new state here, so its value says whether to check or uncheck. The names
// are passed along with the list so that both change together.
void CFlashThumbnailContentDlg::OnSelectAll(wxCommandEvent&)
{
    if (!QuillmereDoc::GetCurrent())
        return;
    SceneCheckList::SelectAll(m_pList, m_arrSceneNames, SceneCheckList::Scenes(),
                              m_pSelectAll->GetValue());
}
