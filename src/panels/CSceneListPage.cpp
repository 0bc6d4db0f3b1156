#include "panels/CSceneListPage.h"

#include "dialogs/xpm/addresources0.xpm"
#include "dialogs/xpm/addresources1.xpm"
#include "dialogs/xpm/addresources2.xpm"
#include "dialogs/xpm/delete0.xpm"
#include "dialogs/xpm/delete1.xpm"
#include "dialogs/xpm/delete2.xpm"
#include "editor/CBaseView.h"
#include "editor/QuillmereView.h"
#include "model/CGraphDrawModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/PictureFile.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "panels/CSceneItemData.h"
#include "panels/ProjectListSupport.h"
#include "panels/xpm/Cubic.xpm"
#include "panels/xpm/Cylindrical.xpm"
#include "panels/xpm/Spherical.xpm"
#include "panels/xpm/Stillimage.xpm"
#include "panels/xpm/movedown0.xpm"
#include "panels/xpm/movedown1.xpm"
#include "panels/xpm/movedown2.xpm"
#include "panels/xpm/moveup0.xpm"
#include "panels/xpm/moveup1.xpm"
#include "panels/xpm/moveup2.xpm"
#include "panels/xpm/replace0.xpm"
#include "panels/xpm/replace1.xpm"
#include "prefs/Config.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxStaticPicture.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(CSceneListPage, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(CSceneListPage, wxPanel)
    EVT_COMMAND(CSceneListPage::ID_ADD, wxEVT_CUSBUT, CSceneListPage::OnAddClick)
    EVT_MENU_RANGE(CSceneListPage::ID_ADD_SPHERICAL, CSceneListPage::ID_ADD_STILL_IMAGE,
                   CSceneListPage::OnAddScene)
    EVT_COMMAND(CSceneListPage::ID_DELETE, wxEVT_CUSBUT, CSceneListPage::OnDelScene)
    EVT_COMMAND(CSceneListPage::ID_UP, wxEVT_CUSBUT, CSceneListPage::OnMoveUp)
    EVT_COMMAND(CSceneListPage::ID_DOWN, wxEVT_CUSBUT, CSceneListPage::OnMoveDown)
    EVT_COMMAND(CSceneListPage::ID_REPLACE, wxEVT_CUSBUT, CSceneListPage::OnRePlace)
    EVT_TREE_SEL_CHANGING(CSceneListPage::ID_LIST, CSceneListPage::OnSelChanging)
    EVT_TREE_SEL_CHANGED(CSceneListPage::ID_LIST, CSceneListPage::OnSelChanged)
    EVT_TREE_ITEM_ACTIVATED(CSceneListPage::ID_LIST, CSceneListPage::OnActivated)
    EVT_TREE_BEGIN_LABEL_EDIT(CSceneListPage::ID_LIST, CSceneListPage::OnBeginLabelEdit)
    EVT_TREE_END_LABEL_EDIT(CSceneListPage::ID_LIST, CSceneListPage::OnEndLabelEdit)
    EVT_TREE_BEGIN_DRAG(CSceneListPage::ID_LIST, CSceneListPage::OnBeginDrag)
    EVT_TREE_END_DRAG(CSceneListPage::ID_LIST, CSceneListPage::OnEndDrag)
    EVT_UPDATE_UI_RANGE(CSceneListPage::ID_DELETE, CSceneListPage::ID_REPLACE,
                        CSceneListPage::OnUpdateUI)
    EVT_CONTEXT_MENU(CSceneListPage::OnContextMenu)
    EVT_MENU(CSceneListPage::ID_RENAME, CSceneListPage::OnRename)
    EVT_MENU(CSceneListPage::ID_DELETE, CSceneListPage::OnDelScene)
    EVT_MENU(CSceneListPage::ID_REPLACE, CSceneListPage::OnRePlace)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
// What a scene name may not hold; the in-place editor refuses them as typed.
const wxString kForbidden = wxT("\\/\"<>~`!@#$%^&*+|[]{}?;:");

void Notify(Observer* sender, Event_Type event)
{
    Singleton<QMSubject>::Get()->Notify(sender, event);
}

} // namespace

CSceneListPage::CSceneListPage()
{
    Init();
}

CSceneListPage::CSceneListPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Init();
    Create(parent, id, pos, size, style);
}

CSceneListPage::~CSceneListPage()
{
    DetachFromProjectAndLanguage(this);
}

void CSceneListPage::Init()
{
    m_nImageCount = 0;
    m_bHandleSelection = true;
    AttachToProjectAndLanguage(this);
}

bool CSceneListPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                            const wxSize& size, long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    CreateControls();
    Centre();
    return true;
}

void CSceneListPage::CreateControls()
{
    wxBoxSizer* buttons = ProjectListSupport::LayOutPage(
        this, ID_PREVIEW, ID_LIST,
        {wxBitmap(Spherical_xpm), wxBitmap(Cylindrical_xpm), wxBitmap(Cubic_xpm),
         wxBitmap(Stillimage_xpm)},
        m_pPreview, m_pList);
    m_pList->AddColumn(_("Scene Name"), 100, wxALIGN_LEFT, -1, true, false);
    m_pList->AddColumn(_("Image Type"), 100, wxALIGN_LEFT, -1, true, false);
    m_pList->AddColumn(_("Image Name"), 100, wxALIGN_LEFT, -1, true, false);
    m_pList->SetColumnEditable(0, true);
    m_pList->AddRoot("Root");

    m_pAdd = ProjectListSupport::MakeButton(this, ID_ADD, _("Add"), addresources0_xpm, addresources1_xpm,
                        addresources2_xpm);
    m_pDelete = ProjectListSupport::MakeButton(this, ID_DELETE, _("Delete"), delete0_xpm, delete1_xpm, delete2_xpm);
    m_pUp = ProjectListSupport::MakeButton(this, ID_UP, _("Up"), moveup0_xpm, moveup1_xpm, moveup2_xpm);
    m_pDown = ProjectListSupport::MakeButton(this, ID_DOWN, _("Down"), movedown0_xpm, movedown1_xpm, movedown2_xpm);
    m_pReplace = ProjectListSupport::MakeButton(this, ID_REPLACE, _("Replace"), replace1_xpm, replace0_xpm,
                            replace1_xpm);
    ProjectListSupport::AddButtons(buttons, {m_pAdd, m_pDelete, m_pUp, m_pDown, m_pReplace});
}

CScene* CSceneListPage::GetRowScene(const wxTreeItemId& item) const
{
    auto* data = dynamic_cast<CSceneItemData*>(ProjectListSupport::RowData(m_pList, item));
    return data ? data->GetScene() : nullptr;
}

void CSceneListPage::ShowPreview(const wxBitmap& bitmap)
{
    m_pPreview->SetBitmap(bitmap);
}

void CSceneListPage::OnUpdate(Event_Type event)
{
    if (ProjectListSupport::FollowProject(this, m_pList, m_pPreview, event,
                                          [this](QuillmereDoc& doc) { Rebuild(doc); }))
        return;
    if (event == EVENT_SCENE_CHANGED)
        RefreshScenes();
}

void CSceneListPage::Rebuild(QuillmereDoc& doc)
{
    ProjectListSupport::ReadInRows<CScene>(
        doc, m_pList, m_pPreview, doc.m_pSceneSetModel->GetScenes(), m_bHandleSelection,
        [this](CScene* scene) { DoAddScene(scene, true, false); }, false);
}

void CSceneListPage::DoUpdateScene(const wxTreeItemId& item, CScene* scene)
{
    m_pList->SetItemImage(item, 0, scene->m_nSceneType);
    m_pList->SetItemText(item, 0, scene->GetName());
    m_pList->SetItemText(item, 1, scene->GetSceneTypeAsString());
    m_pList->SetItemText(item, 2, scene->m_strImage);
}

void CSceneListPage::RefreshScenes()
{
    for (const wxTreeItemId& item : ProjectListSupport::ListRows(m_pList))
        if (CScene* scene = GetRowScene(item))
            DoUpdateScene(item, scene);
}

bool CSceneListPage::DoAddScene(CScene* scene, bool add, bool keepSelection)
{
    wxWindowUpdateLocker freeze(m_pList);
    wxTreeItemId row;
    if (add)
        row = m_pList->AppendItem(m_pList->GetRootItem(), scene->GetName(), scene->m_nSceneType,
                                  -1, new CSceneItemData(scene));
    else
        for (const wxTreeItemId& item : ProjectListSupport::ListRows(m_pList))
            if (!row.IsOk() && GetRowScene(item) == scene)
                row = item;
    if (!row.IsOk())
        return false;
    if (!keepSelection)
        m_pList->SelectItem(row);
    DoUpdateScene(row, scene);
    return true;
}

void CSceneListPage::DoSelectScene()
{
    ProjectListSupport::SelectFirstRow(m_pList);
}

void CSceneListPage::ClearSelWidget()
{
    QuillmereView* view = ProjectListSupport::ActiveView();
    if (view && view->GetModel())
        view->GetModel()->m_arrSelected.clear();
}

// Selection

void CSceneListPage::OnSelChanging(wxTreeEvent& event)
{
    ProjectListSupport::VetoEmptySelection(event);
}

void CSceneListPage::OnSelChanged(wxTreeEvent& event)
{
    const auto pressed = [this] {
        Notify(this, EVENT_SCENE_CHANGED);
        Notify(this, EVENT_SCENE_SELECTED);
    };
    if (!ProjectListSupport::IsNewSelection(event, m_bHandleSelection, pressed))
        return;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    wxArrayTreeItemIds selected;
    m_pList->GetSelections(selected);
    int handled = 0;
    for (const wxTreeItemId row : selected)
    {
        CScene* scene = GetRowScene(row);
        if (!scene)
            continue;
        ShowPreview(scene->m_bmpThumb);
        doc->m_pSceneSetModel->SetSelectScene(scene, handled++ != 0);
        Notify(this, EVENT_SCENE_SELECTED);
    }
}

void CSceneListPage::OnActivated(wxTreeEvent&)
{
    if (QuillmereDoc::GetCurrent())
        Notify(this, EVENT_SCENE_ACTIVATED);
}

// Up, down and dragging

void CSceneListPage::OnMoveUp(wxCommandEvent&)
{
    MoveRows(true);
}

void CSceneListPage::OnMoveDown(wxCommandEvent&)
{
    MoveRows(false);
}

void CSceneListPage::MoveRows(bool up)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    wxArrayTreeItemIds selected;
    m_pList->GetSelections(selected);
    // Each selected row trades scenes with its neighbour, the one nearest the move first.
    if (!up)
        std::reverse(selected.begin(), selected.end());
    wxArrayTreeItemIds moved;
    for (const wxTreeItemId row : selected)
    {
        const wxTreeItemId partner =
            up ? m_pList->GetPrevSibling(row) : m_pList->GetNextSibling(row);
        if (!partner.IsOk())
            continue;
        wxTreeItemData* mine = m_pList->ReleaseItemData(row);
        m_pList->SetItemData(row, m_pList->ReleaseItemData(partner));
        m_pList->SetItemData(partner, mine);
        if (up)
            doc->m_pSceneSetModel->MoveUp(GetRowScene(partner));
        else
            doc->m_pSceneSetModel->MoveDown(GetRowScene(partner));
        DoUpdateScene(row, GetRowScene(row));
        DoUpdateScene(partner, GetRowScene(partner));
        moved.push_back(partner);
    }
    m_pList->UnselectAll();
    for (const wxTreeItemId row : moved)
        m_pList->SelectItem(row, wxTreeItemId(), false);
    if (!moved.empty())
        doc->Modify(true);
    Notify(this, EVENT_SCENE_LIST_CHANGED);
}

void CSceneListPage::OnBeginDrag(wxTreeEvent& event)
{
    event.Allow();
}

void CSceneListPage::OnEndDrag(wxTreeEvent& event)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    const wxTreeItemId target = event.GetItem();
    if (!doc || !target.IsOk() || m_pList->IsSelected(target))
        return;
    wxArrayTreeItemIds selected;
    m_pList->GetSelections(selected);
    if (selected.empty())
        return;
    const int where = m_pList->JudgePos(selected, target);
    CScene* targetScene = GetRowScene(target);
    wxTreeItemId first;
    wxTreeItemId last;
    {
        wxWindowUpdateLocker freeze(m_pList);
        CSceneArray scenes;
        for (const wxTreeItemId row : selected)
        {
            if (CScene* scene = GetRowScene(row))
                scenes.push_back(scene);
            m_pList->Delete(row);
        }
        wxTreeItemId anchor = where >= 0 ? target : m_pList->GetPrevSibling(target);
        for (CScene* scene : scenes)
        {
            anchor = m_pList->InsertItem(m_pList->GetRootItem(), anchor, scene->GetName(),
                                         scene->m_nSceneType, -1, new CSceneItemData(scene));
            DoUpdateScene(anchor, scene);
            if (!first.IsOk())
                first = anchor;
            last = anchor;
        }
        doc->m_pSceneSetModel->MoveTo(scenes, targetScene, where);
        if (first.IsOk())
            m_pList->SelectItem(first, last, true);
    }
    // A new order is a change to save, and the lists of scenes in the skin follow it.
    doc->Modify(true);
    Notify(this, EVENT_SCENE_LIST_CHANGED);
}

// Delete and replace

void CSceneListPage::OnDelScene(wxCommandEvent&)
{
    DoDelScene();
    Notify(this, EVENT_SCENE_LIST_CHANGED);
}

void CSceneListPage::DoDelScene()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    ShowPreview(wxNullBitmap);
    if (CBaseView* canvas = ProjectListSupport::ActiveCanvas())
    {
        if (doc->m_nEditStatus == EDIT_MAP)
            canvas->QuitMapEditStatus();
        else if (doc->m_nEditStatus == EDIT_SCENE)
            canvas->QuitSceneEditStatus();
    }
    wxArrayTreeItemIds selected;
    if (m_pList->GetSelections(selected) == 0)
        return;
    if (!ProjectListSupport::ConfirmDelete(this))
        return;
    ProjectListSupport::DeleteRows(
        *doc, m_pList, selected, [this](const wxTreeItemId& row) { return GetRowScene(row); },
        [doc](qmModel* scene) { doc->m_pSceneSetModel->DelScene(static_cast<CScene*>(scene)); });
    ClearSelWidget();
    if (!m_pList->GetSelection().IsOk())
    {
        ShowPreview(wxNullBitmap);
        if (ProjectListSupport::ActiveCanvas() && doc->m_nEditStatus == EDIT_SCENE)
            DoSelectScene();
    }
}

void CSceneListPage::OnRePlace(wxCommandEvent&)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    wxString& remembered = Singleton<Config>::Get()->m_strUserPath[USER_PATH_IMPORT_SCENE];
    wxImage image;
    PictureRead read = PictureRead::WHOLE;
    const wxString path = ProjectListSupport::ChooseReplacement(this, remembered, image, read);
    if (path.empty())
        return;
    remembered = wxPathOnly(path);
    CScene* scene = GetRowScene(m_pList->GetSelection());
    if (!scene ||
        !ProjectListSupport::PlacePicture(*doc, doc->m_strSceneDir, *scene, path, image, 100))
        return;
    ShowPreview(scene->m_bmpThumb);
    RefreshScenes();
    doc->Modify(true);
    if (read == PictureRead::DAMAGED)
        ProjectListSupport::ReportPictures(this, wxArrayString(), wxArrayString(1, &path));
    Notify(this, EVENT_SCENE_SELECTED);
}

// Renaming

void CSceneListPage::OnRename(wxCommandEvent&)
{
    if (!m_pList->GetSelection().IsOk())
        return;
    ProjectListSupport::EditCurrentName(m_pList);
    Notify(this, EVENT_SCENE_LIST_CHANGED);
}

void CSceneListPage::OnBeginLabelEdit(wxTreeEvent&)
{
    ProjectListSupport::FilterLabelEdit(m_pList, kForbidden);
}

void CSceneListPage::OnEndLabelEdit(wxTreeEvent& event)
{
    if (event.IsEditCancelled())
        return;
    const wxString label = event.GetLabel();
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CScene* scene = GetRowScene(event.GetItem());
    if (label.empty() || label.find_first_of(kForbidden) != wxString::npos)
    {
        if (label.empty())
            wxMessageBox(_("Please input scene name. "), _("Lumidrax Quillmere"),
                         wxOK | wxICON_ERROR, this);
        else
            wxMessageBox(_("Invalid file name or path."), _("Lumidrax Quillmere"),
                         wxOK | wxICON_INFORMATION, this);
        event.Veto();
        return;
    }
    if (!ProjectListSupport::AcceptRename(this, event, doc, scene))
        return;
    doc->GlobalReName(scene->GetName(), label, nullptr);
    scene->SetSceneName(label);
    doc->Modify(true);
    Notify(this, EVENT_SCENE_CHANGED);
    Notify(this, EVENT_SCENE_LIST_CHANGED);
}

// Buttons and menus

void CSceneListPage::OnUpdateUI(wxUpdateUIEvent& event)
{
    switch (event.GetId())
    {
    case ID_DELETE:
        event.Enable(m_pList->CanDelete());
        break;
    case ID_UP:
        event.Enable(m_pList->CanMoveUp());
        break;
    case ID_DOWN:
        event.Enable(m_pList->CanMoveDown());
        break;
    case ID_REPLACE:
    {
        wxArrayTreeItemIds selected;
        event.Enable(m_pList->GetSelections(selected) == 1);
        break;
    }
    default:
        break;
    }
}

void CSceneListPage::OnContextMenu(wxContextMenuEvent& event)
{
    wxPoint point;
    if (ProjectListSupport::ContextMenuPoint(this, m_pList, event, point))
        ShowContextMenu(point);
}

void CSceneListPage::ShowContextMenu(const wxPoint& point)
{
    ProjectListSupport::ShowListMenu(this, m_pList, point, ID_DELETE, ID_RENAME, ID_REPLACE);
}
