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
    menu.Append(ID_ADD_SPHERICAL, _("Add Spherical(&S)..."));
    menu.Append(ID_ADD_SPHERICAL + 1, _("Add Cylindrical(&C)..."));
    menu.Append(ID_ADD_SPHERICAL + 2, _("Add Cubic(&B)..."));
    menu.Append(ID_ADD_STILL_IMAGE, _("Add Still Image(&I)..."));
    PopupMenu(&menu, point);
}

void CSceneListPage::OnAddScene(wxCommandEvent& event)
{
    const auto type = static_cast<SceneType>(event.GetId() - ID_ADD_SPHERICAL);
    wxString& remembered = Singleton<Config>::Get()->m_strUserPath[USER_PATH_IMPORT_SCENE];
    wxFileDialog dialog(wxTheApp->GetTopWindow(), _("Open Images"), remembered, wxEmptyString,
                        "Image Files(*.jpeg,*.jpg,*.png)|*.jpeg;*.jpg;*.png",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST | wxFD_PREVIEW | wxFD_MULTIPLE,
                        wxDefaultPosition, wxDefaultSize, "filedlg");
    dialog.Centre();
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
        scene.m_dPanMin = std::trunc(rw * 0.5);
        scene.m_dPanMax = std::trunc(w - scene.m_dPanMin);
        scene.m_dPanInit = w / 2;
        scene.m_dTiltMin = std::trunc(rh * 0.5);
        scene.m_dTiltMax = std::trunc(h - scene.m_dTiltMin);
        scene.m_dTiltInit = h / 2;
        scene.m_dFovInit = 100;
        scene.m_dFovMax = 400;
        scene.m_dFovMin = static_cast<double>(rw) / rh > static_cast<double>(w) / h
                              ? std::trunc(100.0 * rh / h)
                              : std::trunc(100.0 * rw / w);
        scene.m_strViewOption =
            Singleton<Config>::Get()->SizeMode == 1 ? "ActualSize" : "BestFit";
    }
    else if (scene.m_nSceneType == SCENE_CYLINDRICAL)
    {
        const double angle = std::atan(3.1415926 * h / w);
        scene.m_dTiltMax = std::trunc(angle * 180 / kPi);
        scene.m_dTiltMin = std::trunc(-angle * 180 / kPi);
        scene.m_dFovInit = std::trunc(1.4 * scene.m_dTiltMax);
        scene.m_dFovMin = 10;
        scene.m_dFovMax = std::trunc(2 * scene.m_dTiltMax);
    }
}

// Alike in form with the map list's import, which differs in its steps: the name prompt,
// the picture's type and proportions, the thumbnail and the selection.
void CSceneListPage::ImportScenes(SceneType type, const wxArrayString& paths)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc || paths.empty())
        return;
    CSceneSetModel& set = *doc->m_pSceneSetModel;
    const int count = static_cast<int>(paths.size());
    std::unique_ptr<wxProgressDialogExt> progress;
    if (count > 1)
    {
        progress = std::make_unique<wxProgressDialogExt>(_("Quillmere"), wxEmptyString, 100,
                                                         nullptr, wxPD_APP_MODAL | wxPD_AUTO_HIDE);
        progress->SetSize(450, 150);
        progress->CentreOnScreen();
        UpdateProgress(*progress, 1, wxEmptyString);
    }
    wxArrayString misfits;
    bool anyKept = false; // a file imported or skipped at the name prompt
    wxArrayString unreadable;
    wxArrayString damaged;
    for (int k = 0; k < count; ++k)
    {
        const wxString& path = paths[k];
        if (progress)
            UpdateProgress(*progress, (100 * k + 50) / count, path);
        const wxString fileName = wxFileNameFromPath(path);
        CScene* found = set.SceneExists(path);
        CScene* scene = nullptr;
        std::unique_ptr<CScene> fresh;
        if (ProjectListSupport::TakesUp(found, path))
            scene = found;
        else
        {
            wxString name = wxFileNameFromPathWithOutExt(path);
            // A name taken by a scene with another picture, or one that no rename would
            // accept, is asked for.
            if ((found || !ProjectListSupport::AcceptName(this, *doc, name, nullptr)) &&
                !AskSceneName(*doc, name))
            {
                anyKept = true;
                continue;
            }
            fresh = std::make_unique<CScene>();
            fresh->m_nIndex = static_cast<int>(set.GetScenes().size());
            fresh->SetSceneName(name);
            scene = fresh.get();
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
        if (!found && !FitsType(type, image))
            misfits.push_back(fileName);
        if (!ProjectListSupport::PlacePicture(*doc, doc->m_strSceneDir, *scene, path, image, 300))
            continue;
        scene->m_nSceneType = type;
        SetLimits(*doc, *scene, image);
        if (fresh)
            set.AddScene(fresh.release());
        VerifySceneName(scene);
        if (!DoAddScene(scene, scene != found, count > 1))
        {
            if (scene != found)
                set.DelScene(scene);
            continue;
        }
        if (read == PictureRead::DAMAGED)
            damaged.push_back(fileName);
        anyKept = true;
    }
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
    ProjectListSupport::ReportPictures(this, unreadable, damaged);
    if (anyKept)
        doc->Modify(true);
    DoSelectScene();
    Singleton<QMSubject>::Get()->Notify(this, EVENT_SCENE_LIST_CHANGED);
    if (m_pList->GetChildrenCount(m_pList->GetRootItem(), false) == 0)
        GetPreview()->SetBitmap(wxNullBitmap);
}

void CSceneListPage::VerifySceneName(CScene* scene)
{
    if (QuillmereDoc* doc = QuillmereDoc::GetCurrent())
        ProjectListSupport::GivePlainName(*doc, scene->m_strImage, m_nImageCount);
}
