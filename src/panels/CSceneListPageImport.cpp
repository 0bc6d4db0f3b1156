// Importing pictures as scenes through the scene list's add menu.
#include "panels/CSceneListPage.h"

#include "model/CMainWindowModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/PictureFile.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "panels/ProjectListSupport.h"
#include "prefs/Config.h"
#include "prefs/wxFileNameFromPathWithOutExt.h"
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
#include <wx/textdlg.h>

#include <cmath>
#include <memory>

namespace
{
const double kPi = 3.141592653589793;

// Whether the picture's proportions suit the type: 2:1 for a sphere, 6:1 for a cube
// strip, either way round; the other types take any picture.
bool FitsType(SceneType type, const wxImage& image)
{
    // Whole-number division drops the remainder: 4096x2048 gives across 2 and down 0, 1024x6144
    // gives down 6, and 2500x1000 still counts as 2. Both sides are divisors, so the image must be
    // at least one pixel each way.
    const int across = image.GetWidth() / image.GetHeight();
    const int down = image.GetHeight() / image.GetWidth();
    switch (type)
    {
    case SCENE_SPHERICAL:
        return across == 2 || down == 2;
    case SCENE_CUBIC:
        return across == 6 || down == 6;
    default:
        return true;
    }
}
} // namespace

void CSceneListPage::OnAddClick(wxCommandEvent&)
{
    const wxPoint mouse = ScreenToClient(wxGetMousePosition());
    ShowPopupMenu(wxPoint(mouse.x - 150, mouse.y - 66));
}

void CSceneListPage::ShowPopupMenu(const wxPoint& point)
{
    wxMenu menu;
    // The four ids run without a gap from ID_ADD_SPHERICAL, because OnAddScene subtracts that id
    // to get the type: 6409 - 6406 gives 3 for a still image. Menu entries and SceneType values
    // must therefore stay in the same order.
    menu.Append(ID_ADD_SPHERICAL, _("Add Spherical(&S)..."));
    menu.Append(ID_ADD_SPHERICAL + 1, _("Add Cylindrical(&C)..."));
    menu.Append(ID_ADD_SPHERICAL + 2, _("Add Cubic(&B)..."));
    menu.Append(ID_ADD_STILL_IMAGE, _("Add Still Image(&I)..."));
    PopupMenu(&menu, point);
}

void CSceneListPage::OnAddScene(wxCommandEvent& event)
{
    const auto type = static_cast<SceneType>(event.GetId() - ID_ADD_SPHERICAL);
    // A reference into the configuration, so the assignment after the dialog changes the stored
    // folder itself.
    wxString& remembered = Singleton<Config>::Get()->m_strUserPath[USER_PATH_IMPORT_SCENE];
    wxFileDialog dialog(wxTheApp->GetTopWindow(), _("Open Images"), remembered, wxEmptyString,
                        "Image Files(*.jpeg,*.jpg,*.png)|*.jpeg;*.jpg;*.png",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_PREVIEW | wxFD_MULTIPLE,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    dialog.Centre();
    // The document is looked up only once the dialog has closed, since that is when the import
    // needs it.
    if (dialog.ShowModal() != wxID_OK || !QuillmereDoc::GetCurrent())
        return;
    wxArrayString paths;
    dialog.GetPaths(paths);
    if (paths.empty())
        return;
    remembered = wxPathOnly(paths.front());
    ImportScenes(type, paths);
}

void CSceneListPage::UpdateProgress(wxProgressDialogExt& progress, int value,
                                    const wxString& message)
{
    progress.Update(value, message);
}

// The name goes in and out: a refused answer becomes the default text of the next round. After a
// cancel it may hold the last refused answer, so callers go by the result.
bool CSceneListPage::AskSceneName(const QuillmereDoc& doc, wxString& name)
{
    for (;;)
    {
        wxTextEntryDialog ask(nullptr, "Please input scene name. ", "Scene existed!", name,
                              wxOK | wxCANCEL);
        if (ask.ShowModal() != wxID_OK)
            return false;
        name = ask.GetValue();
        if (ProjectListSupport::AcceptName(this, doc, name, nullptr))
            return true;
    }
}

// Branches on the scene's type, so m_nSceneType must be set first. Spherical and cubic scenes keep
// the limits they already have.
void CSceneListPage::SetLimits(const QuillmereDoc& doc, CScene& scene, const wxImage& image) const
{
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    if (scene.m_nSceneType == SCENE_STILL_IMAGE)
    {
        wxRect viewer;
        doc.m_pMainWindowModel->GetSceneViewerCtrlRect(viewer);
        const int rw = viewer.width;
        const int rh = viewer.height;
        // Pan and tilt are picture pixels here, kept half a viewer away from each edge. An 800x600
        // viewer and a 2000x1000 picture give pan 400 to 1600 starting at 1000, and tilt 300 to
        // 700 starting at 500.
        scene.m_dPanMin = std::trunc(rw * 0.5);
        scene.m_dPanMax = std::trunc(w - scene.m_dPanMin);
        scene.m_dPanInit = w / 2;
        scene.m_dTiltMin = std::trunc(rh * 0.5);
        scene.m_dTiltMax = std::trunc(h - scene.m_dTiltMin);
        scene.m_dTiltInit = h / 2;
        scene.m_dFovInit = 100;
        scene.m_dFovMax = 400;
        // The smaller of the two viewer-to-picture ratios in percent, at which the whole picture
        // fits: 800/2000 is 40 and 600/1000 is 60, so the minimum is 40.
        scene.m_dFovMin = static_cast<double>(rw) / rh > static_cast<double>(w) / h
                              ? std::trunc(100.0 * rh / h)
                              : std::trunc(100.0 * rw / w);
        scene.m_strViewOption =
            Singleton<Config>::Get()->SizeMode == 1 ? "ActualSize" : "BestFit";
    }
    else if (scene.m_nSceneType == SCENE_CYLINDRICAL)
    {
        // The picture's width is the full circumference, so the radius is w / (2 * pi) and half
        // the height is seen under atan(pi * h / w). For 6000x1000 that is 27.6 degrees, cut to a
        // tilt of -27 to 27; the view then starts at trunc(37.8) = 37 and may open to 54.
        const double angle = std::atan(3.1415926 * h / w);
        scene.m_dTiltMax = std::trunc(angle * 180 / kPi);
        scene.m_dTiltMin = std::trunc(-angle * 180 / kPi);
        scene.m_dFovInit = std::trunc(1.4 * scene.m_dTiltMax);
        scene.m_dFovMin = 10;
        scene.m_dFovMax = std::trunc(2 * scene.m_dTiltMax);
    }
}

void CSceneListPage::ImportScenes(SceneType type, const wxArrayString& paths)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc || paths.empty())
        return;
    CSceneSetModel& set = *doc->m_pSceneSetModel;
    wxArrayString misfits;
    // ImportPictures works through these callbacks. They hold references to local variables, so
    // the steps must not outlive this call.
    ProjectListSupport::ImportSteps<CScene> steps;
    steps.dir = doc->m_strSceneDir;
    steps.thumbHeight = 300;
    steps.progress = [this](wxProgressDialogExt& progress, int value, const wxString& message) {
        UpdateProgress(progress, value, message);
    };
    steps.find = [&set](const wxString& path) { return set.SceneExists(path); };
    steps.askName = [this, doc](wxString& name) { return AskSceneName(*doc, name); };
    steps.create = [&set](const wxString& name) {
        auto scene = std::make_unique<CScene>();
        // The count before the scene is added, so the first scene of an empty set gets index 0.
        scene->m_nIndex = static_cast<int>(set.GetScenes().size());
        scene->SetSceneName(name);
        return scene;
    };
    // A misfit is only noted here; the names are shown together once ImportPictures has returned.
    steps.inspect = [type, &misfits](const wxString& fileName, const wxImage& image) {
        if (!FitsType(type, image))
            misfits.push_back(fileName);
    };
    steps.setUp = [this, doc, type](CScene& scene, const wxImage& image) {
        scene.m_nSceneType = type;
        SetLimits(*doc, scene, image);
    };
    steps.add = [&set](CScene* scene) { set.AddScene(scene); };
    steps.remove = [&set](CScene* scene) { set.DelScene(scene); };
    steps.verify = [this](CScene* scene) { VerifySceneName(scene); };
    // With several pictures DoAddScene keeps the selection, so each new row joins it; a single
    // picture's row is selected alone.
    const bool several = paths.size() > 1;
    steps.addRow = [this, several](CScene* scene, bool add) {
        return DoAddScene(scene, add, several);
    };
    std::unique_ptr<wxProgressDialogExt> progress =
        ProjectListSupport::ImportProgress(paths.size(), 450);
    if (progress)
    {
        progress->CentreOnScreen();
        UpdateProgress(*progress, 1, wxEmptyString);
    }
    const ProjectListSupport::ImportOutcome outcome =
        ProjectListSupport::ImportPictures(this, *doc, steps, paths, progress.get());
    if (!misfits.empty() && (type == SCENE_SPHERICAL || type == SCENE_CUBIC))
    {
        wxString message = type == SCENE_SPHERICAL
                               ? _("The following parnoamas are not spherical panoramas. \n"
                                   "Please select the correct type for them.\n")
                               : _("The following parnoamas are not cubic panoramas. \n"
                                   "Please select the correct type for them.\n");
        for (const wxString& name : misfits)
            message += name + ", ";
        wxMessageBox(message, _("Lumidrax Quillmere"), wxOK | wxICON_EXCLAMATION, this);
    }
    progress.reset();
    ProjectListSupport::FinishImport(this, *doc, outcome, m_pList, m_pPreview);
    // Sent once for the whole batch, after the import has been finished.
    NotifyProject(this, EVENT_SCENE_LIST_CHANGED);
}

// What is handed on is the scene's m_strImage, not its scene name. Without a current document
// nothing happens.
void CSceneListPage::VerifySceneName(CScene* scene)
{
    if (QuillmereDoc* doc = QuillmereDoc::GetCurrent())
        ProjectListSupport::GivePlainName(*doc, scene->m_strImage, m_nImageCount);
}
