/*
 * Shows the document's scenes as rows with name, image type and image, and lets the user select,
 * reorder, rename, replace and delete them. The data of a row points to a scene of the scene set,
 * so an action reads the scene from its row, changes the scene or the set and notifies the
 * project. On EVENT_SCENE_CHANGED, OnUpdate rewrites the rows. Row order and set order must agree,
 * so moves and drops change both. m_bHandleSelection and m_bMovingRows keep selection changes made
 * by the code from being taken for clicks.
 */
#include "panels/CSceneListPage.h"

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
#include "panels/ProjectListEvents.h"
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

namespace
{
// What a scene name may not hold; the in-place editor refuses them as typed.
const wxString kForbidden = wxT("\\/\"<>~`!@#$%^&*+|[]{}?;:");
} // namespace

CSceneListPage::CSceneListPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool CSceneListPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                            const wxSize& size, long style)
{
    return ProjectListSupport::CreatePage(this, parent, id, pos, size, style,
                                          [this] { CreateControls(); });
}

void CSceneListPage::CreateControls()
{
    // The order of the pictures matters: a row uses its scene's m_nSceneType directly as the image
    // index, so type 0 gets the spherical icon and type 3 the still image.
    wxBoxSizer* buttons = ProjectListSupport::LayOutPage(
        this, ID_PREVIEW, ID_LIST,
        {wxBitmap(Spherical_xpm), wxBitmap(Cylindrical_xpm), wxBitmap(Cubic_xpm),
         wxBitmap(Stillimage_xpm)},
        m_pPreview, m_pList);
    ProjectListSupport::AddColumns(m_pList, {{_("Scene Name"), 100},
                                             {_("Image Type"), 100},
                                             {_("Image Name"), 100}});
    m_pAdd = ProjectListSupport::MakeAddButton(this, ID_ADD);
    m_pDelete = ProjectListSupport::MakeDeleteButton(this, ID_DELETE);
    m_pUp = ProjectListSupport::MakeButton(this, ID_UP, _("Up"), moveup0_xpm, moveup1_xpm,
                                           moveup2_xpm);
    m_pDown = ProjectListSupport::MakeButton(this, ID_DOWN, _("Down"), movedown0_xpm,
                                             movedown1_xpm, movedown2_xpm);
    m_pReplace = ProjectListSupport::MakeReplaceButton(this, ID_REPLACE);
    ProjectListSupport::AddButtons(buttons, {m_pAdd, m_pDelete, m_pUp, m_pDown, m_pReplace});

    ProjectListSupport::BindListEvents(this, &CSceneListPage::OnDelScene, kForbidden);
    Bind(wxEVT_CUSBUT, &CSceneListPage::OnAddClick, this, ID_ADD);
    // One handler serves the whole id range from ID_ADD_SPHERICAL to ID_ADD_STILL_IMAGE, so an id
    // placed between them would reach it too.
    Bind(wxEVT_MENU, &CSceneListPage::OnAddScene, this, ID_ADD_SPHERICAL, ID_ADD_STILL_IMAGE);
    Bind(wxEVT_CUSBUT, &CSceneListPage::OnMoveUp, this, ID_UP);
    Bind(wxEVT_CUSBUT, &CSceneListPage::OnMoveDown, this, ID_DOWN);
    Bind(wxEVT_TREE_BEGIN_DRAG, &CSceneListPage::OnBeginDrag, this, ID_LIST);
    Bind(wxEVT_TREE_END_DRAG, &CSceneListPage::OnEndDrag, this, ID_LIST);
}

// Yields null for a row whose data is missing or is not a CSceneItemData.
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
    // When the shared code has dealt with the event, a rebuild included, the rows need no second
    // refresh.
    if (ProjectListSupport::FollowProject(this, m_pList, m_pPreview, event,
                                          [this](QuillmereDoc& doc) { Rebuild(doc); }))
        return;
    if (event == EVENT_SCENE_CHANGED)
        RefreshScenes();
}

void CSceneListPage::Rebuild(QuillmereDoc& doc)
{
    // DoAddScene is told to append and to select, so a scene read in also passes through
    // OnSelChanged, where m_bHandleSelection decides whether it counts as a new selection.
    ProjectListSupport::ReadInRows<CScene>(
        doc, m_pList, m_pPreview, doc.m_pSceneSetModel->GetScenes(), m_bHandleSelection,
        [this](CScene* scene) { DoAddScene(scene, true, false); }, false);
}

// Writes the icon and the three texts from the scene, so it suits a new row as well as one that
// has just been given another scene.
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

// Appends a row when add is true, otherwise looks up the row that already shows the scene; false
// means there is no such row. Unless keepSelection is set the row is then selected, which has the
// same effect as a click while m_bHandleSelection is true.
bool CSceneListPage::DoAddScene(CScene* scene, bool add, bool keepSelection)
{
    wxWindowUpdateLocker freeze(m_pList);
    wxTreeItemId row;
    if (add)
        row = m_pList->AppendItem(m_pList->GetRootItem(), scene->GetName(), scene->m_nSceneType,
                                  -1, new CSceneItemData(scene));
    else
        row = ProjectListSupport::FindRow(m_pList, [this, scene](const wxTreeItemId& item) {
            return GetRowScene(item) == scene;
        });
    if (!row.IsOk())
        return false;
    if (!keepSelection)
        m_pList->SelectItem(row);
    // AppendItem fills the first column alone; the type and image columns are written here.
    DoUpdateScene(row, scene);
    return true;
}

void CSceneListPage::DoSelectScene()
{
    ProjectListSupport::SelectFirstRow(m_pList);
}

// Empties the active view's list of selected widgets. There may be no view, or one without a
// model, so both are checked.
void CSceneListPage::ClearSelWidget()
{
    QuillmereView* view = ProjectListSupport::ActiveView();
    if (view && view->GetModel())
        view->GetModel()->m_arrSelected.clear();
}

// Selection

void CSceneListPage::OnSelChanged(wxTreeEvent& event)
{
    // The same scenes stay selected: what shows them, immersive or flat, stays as it is.
    if (m_bMovingRows)
        return;
    // Handed over for a press on the row that is already current, which still has to be announced
    // although the selection stays the same.
    const auto pressed = [this] {
        NotifyProject(this, EVENT_SCENE_CHANGED);
        NotifyProject(this, EVENT_SCENE_SELECTED);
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
        // With several scenes selected the preview ends on the last one's thumbnail.
        ShowPreview(scene->m_bmpThumb);
        // Rows without a scene do not count. For three scenes the second argument is false, true,
        // true, so the first starts the selection and the others join it.
        doc->m_pSceneSetModel->SetSelectScene(scene, handled++ != 0);
        NotifyProject(this, EVENT_SCENE_SELECTED);
    }
}

// No scene is opened here; the project just hears that one was activated.
void CSceneListPage::OnActivated(wxTreeEvent&)
{
    if (QuillmereDoc::GetCurrent())
        NotifyProject(this, EVENT_SCENE_ACTIVATED);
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

// Moves the selected scenes one place by exchanging item data between neighbours, while the tree
// items themselves stay. The same step is made in the scene set, so both orders agree.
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
    // Example for up: rows A B C D with C and D selected. C trades with B, giving A C B D, then D
    // trades with B, giving A C D B. Taking D first would give A D B C.
    for (const wxTreeItemId row : selected)
    {
        // The first row moving up, or the last moving down, has no partner and stays where it is.
        const wxTreeItemId partner =
            up ? m_pList->GetPrevSibling(row) : m_pList->GetNextSibling(row);
        if (!partner.IsOk())
            continue;
        // Both rows give up their data before either gets new data. No object may belong to two
        // rows at once, because the tree deletes a row's data along with the row.
        wxTreeItemData* mine = m_pList->ReleaseItemData(row);
        m_pList->SetItemData(row, m_pList->ReleaseItemData(partner));
        m_pList->SetItemData(partner, mine);
        // After the exchange the moved scene sits in partner, so that row is asked for it.
        if (up)
            doc->m_pSceneSetModel->MoveUp(GetRowScene(partner));
        else
            doc->m_pSceneSetModel->MoveDown(GetRowScene(partner));
        DoUpdateScene(row, GetRowScene(row));
        DoUpdateScene(partner, GetRowScene(partner));
        moved.push_back(partner);
    }
    m_pList->UnselectAll();
    // The selection follows the scenes to their new rows; the false below keeps the rows already
    // selected in this loop. The flag must be cleared afterwards, or OnSelChanged would ignore
    // real clicks.
    m_bMovingRows = true;
    for (const wxTreeItemId row : moved)
        m_pList->SelectItem(row, wxTreeItemId(), false);
    m_bMovingRows = false;
    if (!moved.empty())
        doc->Modify(true);
    NotifyProject(this, EVENT_SCENE_LIST_CHANGED);
}

void CSceneListPage::OnBeginDrag(wxTreeEvent& event)
{
    // wxWidgets refuses a tree drag unless the handler allows it.
    event.Allow();
}

// Moves the selected scenes next to the row they are dropped on: their rows are deleted, new ones
// are inserted beside the target, and the set is put in the same order.
void CSceneListPage::OnEndDrag(wxTreeEvent& event)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    const wxTreeItemId target = event.GetItem();
    // A drop outside the rows has no target. A drop on a selected row is ignored, since that row
    // would be deleted below and could not serve as the target.
    if (!doc || !target.IsOk() || m_pList->IsSelected(target))
        return;
    wxArrayTreeItemIds selected;
    m_pList->GetSelections(selected);
    if (selected.empty())
        return;
    // Worked out while the selected rows still exist, because it needs their ids. A negative
    // result puts the scenes before the target, zero or more puts them after it.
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
            // This frees the row's item data but not the scene, which the set owns, so the
            // collected pointers stay valid.
            m_pList->Delete(row);
        }
        // Looked up after the deletion, as the target's earlier neighbour may have been one of the
        // moved rows.
        wxTreeItemId anchor = where >= 0 ? target : m_pList->GetPrevSibling(target);
        // Each new row becomes the anchor of the next, which keeps the scenes in order. With A B C
        // D, dropping A and B after D leaves C D, then gives C D A and at last C D A B.
        for (CScene* scene : scenes)
        {
            anchor = m_pList->InsertItem(m_pList->GetRootItem(), anchor, scene->GetName(),
                                         scene->m_nSceneType, -1, new CSceneItemData(scene));
            DoUpdateScene(anchor, scene);
            if (!first.IsOk())
                first = anchor;
            last = anchor;
        }
        // The set gets its new order before the rows are selected, so OnSelChanged meets a set
        // that agrees with the list.
        doc->m_pSceneSetModel->MoveTo(scenes, targetScene, where);
        if (first.IsOk())
            m_pList->SelectItem(first, last, true);
    }
    // A new order is a change to save, and the lists of scenes in the skin follow it.
    doc->Modify(true);
    NotifyProject(this, EVENT_SCENE_LIST_CHANGED);
}

// Delete and replace

void CSceneListPage::OnDelScene(wxCommandEvent&)
{
    DoDelScene();
    NotifyProject(this, EVENT_SCENE_LIST_CHANGED);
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
    // The cast is valid because the row function supplies nothing but scenes.
    ProjectListSupport::DeleteRows(
        *doc, m_pList, selected, [this](const wxTreeItemId& row) { return GetRowScene(row); },
        [doc](qmModel* scene) { doc->m_pSceneSetModel->DelScene(static_cast<CScene*>(scene)); });
    ClearSelWidget();
    // With no row current the preview is emptied. The first remaining row is selected just when a
    // canvas is active and the document is still in scene editing.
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
    // A reference into the configuration, so assigning the folder below changes the remembered
    // import path itself.
    wxString& remembered = Singleton<Config>::Get()->m_strUserPath[USER_PATH_IMPORT_SCENE];
    wxImage image;
    PictureRead read = PictureRead::WHOLE;
    const wxString path = ProjectListSupport::ChooseReplacement(this, remembered, image, read);
    if (path.empty())
        return;
    // Stored before the picture is placed, so the folder is remembered even if that fails.
    remembered = wxPathOnly(path);
    // OnUpdateUI enables the button for exactly one selected row, so the current row is the scene
    // meant.
    CScene* scene = GetRowScene(m_pList->GetSelection());
    if (!scene ||
        !ProjectListSupport::PlacePicture(*doc, doc->m_strSceneDir, *scene, path, image, 100))
        return;
    ShowPreview(scene->m_bmpThumb);
    RefreshScenes();
    doc->Modify(true);
    // A damaged picture is still used; the user is told after the scene has been updated.
    if (read == PictureRead::DAMAGED)
        ProjectListSupport::ReportPictures(this, wxArrayString(), wxArrayString(1, &path));
    NotifyProject(this, EVENT_SCENE_SELECTED);
}

// Renaming

void CSceneListPage::OnRename(wxCommandEvent&)
{
    if (!m_pList->GetSelection().IsOk())
        return;
    // Starts the in-place editor; OnEndLabelEdit checks and stores the name typed there.
    ProjectListSupport::EditCurrentName(m_pList);
    NotifyProject(this, EVENT_SCENE_LIST_CHANGED);
}

void CSceneListPage::OnEndLabelEdit(wxTreeEvent& event)
{
    if (event.IsEditCancelled())
        return;
    const wxString label = event.GetLabel();
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CScene* scene = GetRowScene(event.GetItem());
    // Tested before anything is stored: "Room?1" is vetoed for its question mark, while "Room 1"
    // goes on to AcceptRename.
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
    // A true result must mean that the document and the scene both exist, since neither is checked
    // again.
    if (!ProjectListSupport::AcceptRename(this, event, doc, scene))
        return;
    // The old name is taken from the scene, so the document-wide rename has to come before
    // SetSceneName.
    doc->GlobalReName(scene->GetName(), label, nullptr);
    scene->SetSceneName(label);
    doc->Modify(true);
    NotifyProject(this, EVENT_SCENE_CHANGED);
    NotifyProject(this, EVENT_SCENE_LIST_CHANGED);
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
        // OnRePlace works on the current row alone, so a selection of several rows disables the
        // button.
        event.Enable(m_pList->GetSelections(selected) == 1);
        break;
    }
    default:
        break;
    }
}
