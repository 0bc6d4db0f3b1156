// Times reading and writing a large project file against a plain XML load and save of
// the same file. Run under a display (xvfb-run): widgets belong to the GUI library.
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/QuillmereDoc.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/CRadarCtrl.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace
{
const int kScenes = 1000;
const int kMaps = 200;
const int kMainWidgets = 1000;
const int kWidgetsPerScene = 3;
const int kWidgetsPerMap = 5;
const int kRuns = 5;

template <class T>
void AddWidget(CGraphDrawModel& layer, int x, int y)
{
    layer.m_arrWidgets.push_back(T().Create(wxPoint(x, y)).release());
}

void BuildProject(QuillmereDoc& doc)
{
    for (int i = 0; i < kMainWidgets; ++i)
        AddWidget<CButtonCtrl>(*doc.m_pMainWindowModel->m_pGraphDrawModel, i % 800, i % 600);
    for (int i = 0; i < kScenes; ++i)
    {
        auto* scene = new CScene;
        scene->SetSceneName(wxString::Format("Scene%d", i));
        scene->m_strImage = wxString::Format("Scene/pano%d.jpg", i);
        scene->m_dPanInit = i * 0.25;
        for (int w = 0; w < kWidgetsPerScene; ++w)
            AddWidget<CHotspotCtrl>(*scene->m_pGraphDrawModel, w * 40, i % 500);
        doc.m_pSceneSetModel->AddScene(scene);
    }
    for (int i = 0; i < kMaps; ++i)
    {
        auto* map = new CMap;
        map->SetMapName(wxString::Format("Map%d", i));
        map->m_strImage = wxString::Format("Map/plan%d.png", i);
        for (int w = 0; w < kWidgetsPerMap; ++w)
            AddWidget<CRadarCtrl>(*map->m_pGraphDrawModel, w * 30, i);
        doc.m_pMapSetModel->AddMap(map);
    }
}

// The median of the runs, in milliseconds; `prepare` runs untimed before each run.
double Time(const std::function<bool()>& step, const std::function<void()>& prepare = {})
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run)
    {
        if (prepare)
            prepare();
        const auto start = std::chrono::steady_clock::now();
        if (!step())
        {
            std::fprintf(stderr, "a timed step failed\n");
            std::exit(1);
        }
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
} // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "cannot start the toolkit (is there a display?)\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(wxLOG_Warning);

    const wxString dir = wxFileName::CreateTempFileName("qmbench");
    wxRemoveFile(dir);
    wxMkdir(dir);
    const wxString project = dir + "/Bench.qm";
    const wxString copy = dir + "/Plain.qm";
    {
        QuillmereDoc doc;
        doc.SetFilename(project);
        BuildProject(doc);
        if (!doc.WriteQMFile(project))
            return 1;
    }

    // Each read goes into a fresh document, made and freed outside the timing.
    std::unique_ptr<QuillmereDoc> fresh;
    const double readProject = Time([&] { return fresh->ReadQMFile(project); },
                                    [&] { fresh = std::make_unique<QuillmereDoc>(); });
    fresh.reset();
    const double readPlain = Time([&] {
        wxXmlDocument xml;
        return xml.Load(project, "UTF-8");
    });
    QuillmereDoc doc;
    doc.SetFilename(project);
    doc.ReadQMFile(project);
    const double writeProject = Time([&] { return doc.WriteQMFile(project); });
    wxXmlDocument xml;
    xml.Load(project, "UTF-8");
    const double writePlain = Time([&] { return xml.Save(copy, 2); });

    std::printf("project: %d scenes, %d maps, %d widgets, %lld bytes\n", kScenes, kMaps,
                kMainWidgets + kScenes * kWidgetsPerScene + kMaps * kWidgetsPerMap,
                static_cast<long long>(wxFileName::GetSize(project).GetValue()));
    std::printf("read:  ReadQMFile %8.1f ms   plain XML load %8.1f ms   ratio %.2f\n",
                readProject, readPlain, readProject / readPlain);
    std::printf("write: WriteQMFile %7.1f ms   plain XML save %8.1f ms   ratio %.2f\n",
                writeProject, writePlain, writeProject / writePlain);

    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
    wxEntryCleanup();
    return 0;
}
