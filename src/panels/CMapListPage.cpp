/*
 * Keeps a tree list in step with the project's maps and turns the user's actions on rows into
 * changes of the project. Each row carries a CMapItemData that points to its map, and GetRowMap is
 * the way back from row to map. Project events arrive in OnUpdate, which rebuilds the rows or
 * refreshes their texts; changes made here are sent out through NotifyProject. Import, deletion
 * and replacement hand the shared steps to ProjectListSupport and supply what is particular to
 * maps. Scene or map editing on the canvas is ended before the maps it depends on change.
 */
#include "panels/CMapListPage.h"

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
#include "panels/ProjectListEvents.h"
#include "panels/ProjectListSupport.h"
#include "panels/xpm/map.xpm"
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

namespace
{
const char* const kWildcard = "Image Files(*.jpeg,*.jpg,*.gif,*.png)|*.jpeg;*.jpg;*.gif;*.png";
} // namespace

CMapListPage::CMapListPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool CMapListPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                          const wxSize& size, long style)
{
    return ProjectListSupport::CreatePage(this, parent, id, pos, size, style,
                                          [this] { CreateControls(); });
}

void CMapListPage::CreateControls()
{
    // Sets m_pPreview and m_pList, so it has to come before all that uses the list.
    wxBoxSizer* buttons = ProjectListSupport::LayOutPage(
        this, ID_PREVIEW, ID_LIST, {wxBitmap(map_xpm)}, m_pPreview, m_pList);
    m_pList->Bind(wxEVT_CHAR, &CMapListPage::OnDel, this);
    // The order fixes the column numbers 0, 1 and 2 that DoUpdateMap writes to.
    ProjectListSupport::AddColumns(m_pList, {{_("Map Name"), 100},
                                             {_("Image Name"), 100},
                                             {_("File Path"), 300}});
    m_pAdd = ProjectListSupport::MakeAddButton(this, ID_ADD);
    m_pDelete = ProjectListSupport::MakeDeleteButton(this, ID_DELETE);
    m_pReplace = ProjectListSupport::MakeReplaceButton(this, ID_REPLACE);
    ProjectListSupport::AddButtons(buttons, {m_pAdd, m_pDelete, m_pReplace});

    ProjectListSupport::BindListEvents(this, &CMapListPage::OnDelMap);
    Bind(wxEVT_CUSBUT, &CMapListPage::OnAddMap, this, ID_ADD);
}

// Returns null for a row without data or with data of another type, so callers test the result.
// The map is not owned by the row.
CMap* CMapListPage::GetRowMap(const wxTreeItemId& item) const
{
    auto* data = dynamic_cast<CMapItemData*>(ProjectListSupport::RowData(m_pList, item));
    return data ? data->GetMap() : nullptr;
}

void CMapListPage::OnUpdate(Event_Type event)
{
    // A true result means that the event has been dealt with; just the remaining ones are examined
    // below.
    if (ProjectListSupport::FollowProject(this, m_pList, m_pPreview, event,
                                          [this](QuillmereDoc& doc) { Rebuild(doc); }))
        return;
    if (event == EVENT_MAP_CHANGED)
        RefreshMaps();
}

// Adds a row for each map through DoAddMap in its appending mode, which also selects the row.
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
    // For "maps/Forest.png" column 1 shows "Forest.png" and column 2 the whole path.
    m_pList->SetItemText(item, 1, wxFileNameFromPath(map->m_strImage));
    m_pList->SetItemText(item, 2, map->m_strImage);
}

// Rewrites the texts of existing rows alone; it neither adds nor removes any, so it does not pick
// up new maps.
void CMapListPage::RefreshMaps()
{
    for (const wxTreeItemId& item : ProjectListSupport::ListRows(m_pList))
        if (CMap* map = GetRowMap(item))
            DoUpdateMap(item, map);
}

// With add set, appends a row for the map; otherwise looks for the row that already shows it and
// returns false if there is none. Both ways refresh the row's texts, and unless keepSelection is
// set they select the row.
bool CMapListPage::DoAddMap(CMap* map, bool add, bool keepSelection)
{
    // Holds back repainting of the list until the method returns, by whichever path.
    wxWindowUpdateLocker freeze(m_pList);
    wxTreeItemId row;
    if (add)
        row = m_pList->AppendItem(m_pList->GetRootItem(), map->GetName(), 0, -1,
                                  new CMapItemData(map));
    else
        row = ProjectListSupport::FindRow(m_pList, [this, map](const wxTreeItemId& item) {
            return GetRowMap(item) == map;
        });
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

void CMapListPage::OnSelChanged(wxTreeEvent& event)
{
    const auto pressed = [this] { NotifyProject(this, EVENT_MAP_CHANGED); };
    if (!ProjectListSupport::IsNewSelection(event, m_bHandleSelection, pressed))
        return;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    wxArrayTreeItemIds selected;
    m_pList->GetSelections(selected);
    // Counts the maps passed on, not the rows: the first map gets false and each later one true,
    // so three maps give false, true, true. A row without a map does not use up the first place.
    int handled = 0;
    for (const wxTreeItemId row : selected)
    {
        CMap* map = GetRowMap(row);
        if (!map)
            continue;
        // With several rows selected, the last map's thumbnail is the one that remains.
        m_pPreview->SetBitmap(map->m_bmpThumb);
        doc->m_pMapSetModel->SetSelectMap(map, handled++ != 0);
    }
    // Sent once, after the loop, so that listeners find the whole selection in the map set.
    NotifyProject(nullptr, EVENT_MAP_SELECTED);
}

// Looks for a map viewer to go with the activated map. The main window comes first, then the popup
// windows in their order, and the first one that has a viewer ends the search. If none has one,
// the user is asked to add it.
void CMapListPage::OnActivated(wxTreeEvent&)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    CGraphDrawModel* main = doc->m_pMainWindowModel->m_pGraphDrawModel.get();
    if (main->HaveMapViewerCtrl())
    {
        main->SelectMapViewerCtrl();
        NotifyProject(this, EVENT_MAP_ACTIVATED);
        return;
    }
    CPopupWindowSetModel& popups = *doc->m_pPopupWindowSetModel;
    for (CPopupWindowModel* window : popups.m_arrPopupWindows)
    {
        // Tests and selects in one call: false means that this window has no viewer to select.
        if (!window->m_pGraphDrawModel->SelectMapViewerCtrl())
            continue;
        // The popup becomes the selected one before the two events go out, so listeners already
        // find it.
        popups.SetSelectPopupWindow(window, false);
        NotifyProject(this, EVENT_POPUP_SELECTED);
        NotifyProject(this, EVENT_MAP_ACTIVATED);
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
    // Other keys are skipped on to the list, which needs them for moving about.
    if (ProjectListSupport::IsDeleteKey(event))
        DoDelMap();
    else
        event.Skip();
}

// Shared by the button and the Delete key. The order matters: confirm, leave the editing state,
// delete, select a remaining row, and then resume or end editing.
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
    // Compares the view's model with the draw model of each selected map. This must happen before
    // DeleteRows, while the row's map pointers are still valid.
    if (doc->m_nEditStatus == EDIT_MAP)
        for (const wxTreeItemId row : selected)
            if (CMap* map = GetRowMap(row))
                editedGone = editedGone || view->GetModel() == map->m_pGraphDrawModel.get();
    if (editedGone)
        canvas->QuitMapEditStatus();
    // The shared code deals in qmModel pointers. The cast back is valid because the row function
    // above it hands out nothing but CMap objects.
    ProjectListSupport::DeleteRows(
        *doc, m_pList, selected, [this](const wxTreeItemId& row) { return GetRowMap(row); },
        [doc](qmModel* map) { doc->m_pMapSetModel->DelMap(static_cast<CMap*>(map)); });
    DoSelectMap();
    // No selection after DoSelectMap means that the list is empty, so the preview is cleared and
    // any map or scene editing ends. If rows remain and the edited map was deleted, map editing
    // starts again, now with the first row selected.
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
    // Fills image and read through references; an empty path means that there is nothing to place.
    const wxString path =
        ProjectListSupport::ChooseReplacement(this, wxEmptyString, image, read);
    CMap* map = GetRowMap(m_pList->GetSelection());
    // PlacePicture stands last because the earlier tests must first rule out a null map, which the
    // call dereferences.
    if (path.empty() || !map ||
        !ProjectListSupport::PlacePicture(*doc, doc->m_strMapDir, *map, path, image, 100))
        return;
    // The map's thumbnail and path may have changed, so both the preview and the row texts are
    // renewed.
    m_pPreview->SetBitmap(map->m_bmpThumb);
    RefreshMaps();
    doc->Modify(true);
    NotifyProject(this, EVENT_MAP_SELECTED);
    // A damaged picture is still used; the user is told about it once the project is up to date.
    if (read == PictureRead::DAMAGED)
        ProjectListSupport::ReportPictures(this, wxArrayString(), wxArrayString(1, &path));
}

// Import

void CMapListPage::OnAddMap(wxCommandEvent&)
{
    // A reference into the settings, so the assignment further down changes the folder in which
    // the next import opens.
    wxString& remembered = Singleton<Config>::Get()->m_strUserPath[USER_PATH_IMPORT_MAP];
    wxFileDialog dialog(wxTheApp->GetTopWindow(), _("Open Images"), remembered, wxEmptyString,
                        kWildcard, wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_PREVIEW | wxFD_MULTIPLE,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    dialog.Centre();
    // Project and canvas are looked up after the dialog has closed, because the import needs both
    // at that point.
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

// Asks until a name is accepted. The name goes in and out: a refused entry is offered again for
// correction. The dialog has just an OK button, so closing it in another way gives up and returns
// false, and name may then hold a refused entry.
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

// Describes to the shared importer how maps are found, named, created, added, removed and listed,
// then runs it. The functions in steps refer to local variables and must not be kept beyond this
// call.
void CMapListPage::ImportMaps(const wxArrayString& paths)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CBaseView* canvas = ProjectListSupport::ActiveCanvas();
    if (!doc || !canvas || paths.empty())
        return;
    if (doc->m_nEditStatus == EDIT_SCENE)
        canvas->QuitSceneEditStatus();
    CMapSetModel& set = *doc->m_pMapSetModel;
    ProjectListSupport::ImportSteps<CMap> steps;
    steps.dir = doc->m_strMapDir;
    steps.thumbHeight = 100;
    steps.progress = [this](wxProgressDialogExt& progress, int value, const wxString& message) {
        UpdateProgress(progress, value, message);
    };
    steps.find = [&set](const wxString& path) { return set.MapExists(path); };
    steps.askName = [this, doc](wxString& name) { return AskMapName(*doc, name); };
    steps.create = [&set](const wxString& name) {
        auto map = std::make_unique<CMap>();
        // The index is the number of maps so far, that is the zero-based place at the end: with
        // two maps present the new one gets 2. It is therefore right only if the map is added
        // before the next one is created.
        map->m_nIndex = static_cast<int>(set.GetMaps().size());
        map->SetMapName(name);
        return map;
    };
    steps.add = [&set](CMap* map) { set.AddMap(map); };
    steps.remove = [&set](CMap* map) { set.DelMap(map); };
    steps.verify = [this](CMap* map) {
        wxLogMessage("map ------------------- VerifySceneName start\n");
        VerifySceneName(map);
        wxLogMessage("map ------------------- VerifySceneName end\n");
    };
    steps.addRow = [this](CMap* map, bool add) { return DoAddMap(map, add, false); };
    std::unique_ptr<wxProgressDialogExt> progress =
        ProjectListSupport::ImportProgress(paths.size(), 300);
    const ProjectListSupport::ImportOutcome outcome =
        ProjectListSupport::ImportPictures(this, *doc, steps, paths, progress.get());
    // Removes the progress window before FinishImport runs.
    progress.reset();
    ProjectListSupport::FinishImport(this, *doc, outcome, m_pList, m_pPreview);
}

// Despite the name it works on a map: it passes the map's picture path and the page's
// m_nImageCount to GivePlainName. Without a project it does nothing.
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

void CMapListPage::OnEndLabelEdit(wxTreeEvent& event)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CMap* map = GetRowMap(event.GetItem());
    // Both pointers can be null here and are dereferenced further down, so AcceptRename has to
    // return false for them.
    if (!ProjectListSupport::AcceptRename(this, event, doc, map))
        return;
    const wxString label = event.GetLabel();
    CBaseView* canvas = ProjectListSupport::ActiveCanvas();
    if (!canvas)
    {
        // Vetoing keeps the old label, so the row does not show a name that the map never
        // received.
        event.Veto();
        return;
    }
    if (doc->m_nEditStatus == EDIT_SCENE)
        canvas->QuitSceneEditStatus();
    // Must precede SetMapName, since the old name is still read from the map here.
    doc->GlobalReName(map->GetName(), label, nullptr);
    map->SetMapName(label);
    doc->Modify(true);
    NotifyProject(this, EVENT_MAP_CHANGED);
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
