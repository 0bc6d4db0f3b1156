#include "panels/CMapListPage.h"

#include "dialogs/xpm/addresources0.xpm"
#include "dialogs/xpm/addresources1.xpm"
#include "dialogs/xpm/addresources2.xpm"
#include "dialogs/xpm/delete0.xpm"
#include "dialogs/xpm/delete1.xpm"
#include "dialogs/xpm/delete2.xpm"
#include "editor/CBaseView.h"
#include "editor/QuillmereView.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/PictureFile.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "panels/CMapItemData.h"
#include "panels/ProjectListSupport.h"
#include "panels/xpm/map.xpm"
#include "panels/xpm/replace0.xpm"
#include "panels/xpm/replace1.xpm"
#include "prefs/Config.h"
#include "prefs/wxFileNameFromPathWithOutExt.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxProgressDialogExt.h"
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
#include <wx/textdlg.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <memory>

wxIMPLEMENT_DYNAMIC_CLASS(CMapListPage, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(CMapListPage, wxPanel)
    EVT_COMMAND(CMapListPage::ID_ADD, wxEVT_CUSBUT, CMapListPage::OnAddMap)
    EVT_COMMAND(CMapListPage::ID_DELETE, wxEVT_CUSBUT, CMapListPage::OnDelMap)
    EVT_COMMAND(CMapListPage::ID_REPLACE, wxEVT_CUSBUT, CMapListPage::OnRePlace)
    EVT_TREE_SEL_CHANGING(CMapListPage::ID_LIST, CMapListPage::OnSelChanging)
    EVT_TREE_SEL_CHANGED(CMapListPage::ID_LIST, CMapListPage::OnSelChanged)
    EVT_TREE_ITEM_ACTIVATED(CMapListPage::ID_LIST, CMapListPage::OnActivated)
    EVT_UPDATE_UI_RANGE(CMapListPage::ID_DELETE, CMapListPage::ID_REPLACE,
                        CMapListPage::OnUpdateUI)
    EVT_TREE_BEGIN_LABEL_EDIT(CMapListPage::ID_LIST, CMapListPage::OnBeginLabelEdit)
    EVT_TREE_END_LABEL_EDIT(CMapListPage::ID_LIST, CMapListPage::OnEndLabelEdit)
    EVT_CONTEXT_MENU(CMapListPage::OnContextMenu)
    EVT_MENU(CMapListPage::ID_RENAME, CMapListPage::OnRename)
    EVT_MENU(CMapListPage::ID_DELETE, CMapListPage::OnDelMap)
    EVT_MENU(CMapListPage::ID_REPLACE, CMapListPage::OnRePlace)
wxEND_EVENT_TABLE()
// clang-format on

namespace
{
const char* const kWildcard = "Image Files(*.jpeg,*.jpg,*.gif,*.png)|*.jpeg;*.jpg;*.gif;*.png";

void Notify(Observer* sender, Event_Type event)
{
    Singleton<QMSubject>::Get()->Notify(sender, event);
}


} // namespace

CMapListPage::CMapListPage()
{
    Init();
}

CMapListPage::CMapListPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style)
{
    Init();
    Create(parent, id, pos, size, style);
}

CMapListPage::~CMapListPage()
{
    DetachFromProjectAndLanguage(this);
}

void CMapListPage::Init()
{
    m_bHandleSelection = true;
    m_nImageCount = 0;
    AttachToProjectAndLanguage(this);
}

bool CMapListPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                          const wxSize& size, long style)
{
    if (!wxPanel::Create(parent, id, pos, size, style, "panel"))
        return false;
    CreateControls();
    Centre();
    return true;
}

void CMapListPage::CreateControls()
{
    wxBoxSizer* buttons = ProjectListSupport::LayOutPage(
        this, ID_PREVIEW, ID_LIST, {wxBitmap(map_xpm)}, m_pPreview, m_pList);
    m_pList->Bind(wxEVT_CHAR, &CMapListPage::OnDel, this);
    m_pList->AddColumn(_("Map Name"), 100, wxALIGN_LEFT, -1, true, false);
    m_pList->AddColumn(_("Image Name"), 100, wxALIGN_LEFT, -1, true, false);
    m_pList->AddColumn(_("File Path"), 300, wxALIGN_LEFT, -1, true, false);
    m_pList->SetColumnEditable(0, true);
    m_pList->AddRoot("Root");

    m_pAdd = ProjectListSupport::MakeButton(this, ID_ADD, _("Add"), addresources0_xpm, addresources1_xpm,
                        addresources2_xpm);
    m_pDelete = ProjectListSupport::MakeButton(this, ID_DELETE, _("Delete"), delete0_xpm, delete1_xpm, delete2_xpm);
    m_pReplace = ProjectListSupport::MakeButton(this, ID_REPLACE, _("Replace"), replace1_xpm, replace0_xpm,
                            replace1_xpm);
    ProjectListSupport::AddButtons(buttons, {m_pAdd, m_pDelete, m_pReplace});
}

CMap* CMapListPage::GetRowMap(const wxTreeItemId& item) const
{
    auto* data = dynamic_cast<CMapItemData*>(ProjectListSupport::RowData(m_pList, item));
    return data ? data->GetMap() : nullptr;
}

void CMapListPage::OnUpdate(Event_Type event)
{
    if (ProjectListSupport::FollowProject(this, m_pList, m_pPreview, event,
                                          [this](QuillmereDoc& doc) { Rebuild(doc); }))
        return;
    if (event == EVENT_MAP_CHANGED)
        RefreshMaps();
}

void CMapListPage::Rebuild(QuillmereDoc& doc)
{
    // Unlike the scene list, the first map's thumbnail shows even when its picture is unread.
    ProjectListSupport::ReadInRows<CMap>(
        doc, m_pList, m_pPreview, doc.m_pMapSetModel->GetMaps(), m_bHandleSelection,
        [this](CMap* map) { DoAddMap(map, true, false); }, true);
}

void CMapListPage::DoUpdateMap(const wxTreeItemId& item, CMap* map)
{
    m_pList->SetItemText(item, 0, map->GetName());
    m_pList->SetItemText(item, 1, wxFileNameFromPath(map->m_strImage));
    m_pList->SetItemText(item, 2, map->m_strImage);
}

void CMapListPage::RefreshMaps()
{
    for (const wxTreeItemId& item : ProjectListSupport::ListRows(m_pList))
        if (CMap* map = GetRowMap(item))
            DoUpdateMap(item, map);
}

bool CMapListPage::DoAddMap(CMap* map, bool add, bool keepSelection)
{
    wxWindowUpdateLocker freeze(m_pList);
    wxTreeItemId row;
    if (add)
        row = m_pList->AppendItem(m_pList->GetRootItem(), map->GetName(), 0, -1,
                                  new CMapItemData(map));
    else
        for (const wxTreeItemId& item : ProjectListSupport::ListRows(m_pList))
            if (!row.IsOk() && GetRowMap(item) == map)
                row = item;
    if (!row.IsOk())
        return false;
    if (!keepSelection)
        m_pList->SelectItem(row);
    DoUpdateMap(row, map);
    return true;
}

void CMapListPage::DoSelectMap()
{
    ProjectListSupport::SelectFirstRow(m_pList);
}

// Selection and activation

void CMapListPage::OnSelChanging(wxTreeEvent& event)
{
    ProjectListSupport::VetoEmptySelection(event);
}

void CMapListPage::OnSelChanged(wxTreeEvent& event)
{
    const auto pressed = [this] { Notify(this, EVENT_MAP_CHANGED); };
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
        CMap* map = GetRowMap(row);
        if (!map)
            continue;
        m_pPreview->SetBitmap(map->m_bmpThumb);
        doc->m_pMapSetModel->SetSelectMap(map, handled++ != 0);
    }
    Notify(nullptr, EVENT_MAP_SELECTED);
}

void CMapListPage::OnActivated(wxTreeEvent&)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    CGraphDrawModel* main = doc->m_pMainWindowModel->m_pGraphDrawModel.get();
    if (main->HaveMapViewerCtrl())
    {
        main->SelectMapViewerCtrl();
        Notify(this, EVENT_MAP_ACTIVATED);
        return;
    }
    CPopupWindowSetModel& popups = *doc->m_pPopupWindowSetModel;
    for (CPopupWindowModel* window : popups.m_arrPopupWindows)
    {
        if (!window->m_pGraphDrawModel->SelectMapViewerCtrl())
            continue;
        popups.SetSelectPopupWindow(window, false);
        Notify(this, EVENT_POPUP_SELECTED);
        Notify(this, EVENT_MAP_ACTIVATED);
        return;
    }
    wxMessageBox(_("Please add Mapviewer. "), _("Lumidrax Quillmere"), wxOK | wxICON_INFORMATION,
                 this);
}

// Delete and replace

void CMapListPage::OnDelMap(wxCommandEvent&)
{
    DoDelMap();
}

void CMapListPage::OnDel(wxKeyEvent& event)
{
    if (ProjectListSupport::IsDeleteKey(event))
        DoDelMap();
    else
        event.Skip();
}

void CMapListPage::DoDelMap()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    wxArrayTreeItemIds selected;
    if (!doc || m_pList->GetSelections(selected) == 0)
        return;
    if (!ProjectListSupport::ConfirmDelete(this))
        return;
    QuillmereView* view = ProjectListSupport::ActiveView();
    CBaseView* canvas = view ? view->GetCanvas() : nullptr;
    if (!canvas)
        return;
    if (doc->m_nEditStatus == EDIT_SCENE)
        canvas->QuitSceneEditStatus();
    // The canvas must not keep drawing a map that is about to go.
    bool editedGone = false;
    if (doc->m_nEditStatus == EDIT_MAP)
        for (const wxTreeItemId row : selected)
            if (CMap* map = GetRowMap(row))
                editedGone = editedGone || view->GetModel() == map->m_pGraphDrawModel.get();
    if (editedGone)
        canvas->QuitMapEditStatus();
    ProjectListSupport::DeleteRows(
        *doc, m_pList, selected, [this](const wxTreeItemId& row) { return GetRowMap(row); },
        [doc](qmModel* map) { doc->m_pMapSetModel->DelMap(static_cast<CMap*>(map)); });
    DoSelectMap();
    if (!m_pList->GetSelection().IsOk())
    {
        m_pPreview->SetBitmap(wxNullBitmap);
        if (doc->m_nEditStatus == EDIT_MAP)
            canvas->QuitMapEditStatus();
        else if (doc->m_nEditStatus == EDIT_SCENE)
            canvas->QuitSceneEditStatus();
    }
    else if (editedGone)
        canvas->EnterMapEditStatus();
}

void CMapListPage::OnRePlace(wxCommandEvent&)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    wxImage image;
    PictureRead read = PictureRead::WHOLE;
    const wxString path =
        ProjectListSupport::ChooseReplacement(this, wxEmptyString, image, read);
    CMap* map = GetRowMap(m_pList->GetSelection());
    if (path.empty() || !map ||
        !ProjectListSupport::PlacePicture(*doc, doc->m_strMapDir, *map, path, image, 100))
        return;
    m_pPreview->SetBitmap(map->m_bmpThumb);
    RefreshMaps();
    doc->Modify(true);
    Notify(this, EVENT_MAP_SELECTED);
    if (read == PictureRead::DAMAGED)
        ProjectListSupport::ReportPictures(this, wxArrayString(), wxArrayString(1, &path));
}

// Import

void CMapListPage::OnAddMap(wxCommandEvent&)
{
    wxString& remembered = Singleton<Config>::Get()->m_strUserPath[USER_PATH_IMPORT_MAP];
    wxFileDialog dialog(wxTheApp->GetTopWindow(), _("Open Images"), remembered, wxEmptyString,
                        kWildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_PREVIEW | wxFD_MULTIPLE,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    dialog.Centre();
    if (dialog.ShowModal() != wxID_OK || !QuillmereDoc::GetCurrent() ||
        !ProjectListSupport::ActiveCanvas())
        return;
    wxArrayString paths;
    dialog.GetPaths(paths);
    if (paths.empty())
        return;
    remembered = wxPathOnly(paths.front());
    ImportMaps(paths);
}

void CMapListPage::UpdateProgress(wxProgressDialogExt& progress, int value,
                                  const wxString& message)
{
    progress.Update(value, message);
}

bool CMapListPage::AskMapName(const QuillmereDoc& doc, wxString& name)
{
    for (;;)
    {
        wxTextEntryDialog ask(nullptr,
                              "A map with the same name has existed. Please input a new name.",
                              "Map existed!", name, wxOK);
        if (ask.ShowModal() != wxID_OK)
            return false;
        name = ask.GetValue();
        if (name.empty())
            wxMessageBox(_("You must type a name."), _("Lumidrax Quillmere"),
                         wxOK | wxICON_INFORMATION, this);
        else if (ProjectListSupport::AcceptName(this, doc, name, nullptr))
            return true;
    }
}

// Alike in form with the scene list's import, which differs in its steps: the name prompt,
// the picture's type and proportions, the thumbnail and the selection.
void CMapListPage::ImportMaps(const wxArrayString& paths)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CBaseView* canvas = ProjectListSupport::ActiveCanvas();
    if (!doc || !canvas || paths.empty())
        return;
    if (doc->m_nEditStatus == EDIT_SCENE)
        canvas->QuitSceneEditStatus();
    CMapSetModel& set = *doc->m_pMapSetModel;
    const int count = static_cast<int>(paths.size());
    std::unique_ptr<wxProgressDialogExt> progress;
    if (count > 1)
    {
        progress = std::make_unique<wxProgressDialogExt>(_("Quillmere"), wxEmptyString, 100,
                                                         nullptr, wxPD_APP_MODAL | wxPD_AUTO_HIDE);
        progress->SetSize(300, 150);
    }
    bool anyKept = false; // a file imported or skipped at the name prompt
    wxArrayString unreadable;
    wxArrayString damaged;
    for (int k = 0; k < count; ++k)
    {
        const wxString& path = paths[k];
        if (progress)
            UpdateProgress(*progress, (100 * k + 50) / count, path);
        const wxString fileName = wxFileNameFromPath(path);
        CMap* found = set.MapExists(path);
        CMap* map = nullptr;
        std::unique_ptr<CMap> fresh;
        if (ProjectListSupport::TakesUp(found, path))
            map = found;
        else
        {
            wxString name = wxFileNameFromPathWithOutExt(path);
            if ((found || !ProjectListSupport::AcceptName(this, *doc, name, nullptr)) &&
                !AskMapName(*doc, name))
            {
                anyKept = true;
                continue;
            }
            fresh = std::make_unique<CMap>();
            fresh->m_nIndex = static_cast<int>(set.GetMaps().size());
            fresh->SetMapName(name);
            map = fresh.get();
        }
        wxImage image;
        const PictureRead read = ReadPicture(path, image);
        if (progress)
            UpdateProgress(*progress, 100 * (k + 1) / count, wxEmptyString);
        if (read == PictureRead::UNREADABLE)
        {
            unreadable.push_back(fileName);
            continue;
        }
        if (!ProjectListSupport::PlacePicture(*doc, doc->m_strMapDir, *map, path, image, 100))
            continue;
        if (fresh)
            set.AddMap(fresh.release());
        wxLogMessage("map ------------------- VerifySceneName start\n");
        VerifySceneName(map);
        wxLogMessage("map ------------------- VerifySceneName end\n");
        if (!DoAddMap(map, map != found, false))
        {
            if (map != found)
                set.DelMap(map);
            continue;
        }
        if (read == PictureRead::DAMAGED)
            damaged.push_back(fileName);
        anyKept = true;
    }
    progress.reset();
    ProjectListSupport::ReportPictures(this, unreadable, damaged);
    if (anyKept)
        doc->Modify(true);
    DoSelectMap();
    if (m_pList->GetChildrenCount(m_pList->GetRootItem(), false) == 0)
        m_pPreview->SetBitmap(wxNullBitmap);
}

void CMapListPage::VerifySceneName(CMap* map)
{
    if (QuillmereDoc* doc = QuillmereDoc::GetCurrent())
        ProjectListSupport::GivePlainName(*doc, map->m_strImage, m_nImageCount);
}

// Renaming

void CMapListPage::OnRename(wxCommandEvent&)
{
    ProjectListSupport::EditCurrentName(m_pList);
}

void CMapListPage::OnBeginLabelEdit(wxTreeEvent&)
{
    ProjectListSupport::FilterLabelEdit(m_pList);
}

void CMapListPage::OnEndLabelEdit(wxTreeEvent& event)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CMap* map = GetRowMap(event.GetItem());
    if (!ProjectListSupport::AcceptRename(this, event, doc, map))
        return;
    const wxString label = event.GetLabel();
    CBaseView* canvas = ProjectListSupport::ActiveCanvas();
    if (!canvas)
    {
        event.Veto();
        return;
    }
    if (doc->m_nEditStatus == EDIT_SCENE)
        canvas->QuitSceneEditStatus();
    doc->GlobalReName(map->GetName(), label, nullptr);
    map->SetMapName(label);
    doc->Modify(true);
    Notify(this, EVENT_MAP_CHANGED);
}

// Buttons and menus

void CMapListPage::OnUpdateUI(wxUpdateUIEvent& event)
{
    wxArrayTreeItemIds selected;
    const size_t count = m_pList->GetSelections(selected);
    if (event.GetId() == ID_DELETE)
        event.Enable(m_pList->CanDelete());
    else if (event.GetId() == ID_REPLACE)
        event.Enable(count == 1);
}

void CMapListPage::OnContextMenu(wxContextMenuEvent& event)
{
    wxPoint point;
    if (ProjectListSupport::ContextMenuPoint(this, m_pList, event, point))
        ShowContextMenu(point);
}

void CMapListPage::ShowContextMenu(const wxPoint& point)
{
    ProjectListSupport::ShowListMenu(this, m_pList, point, ID_DELETE, ID_RENAME, ID_REPLACE);
}
