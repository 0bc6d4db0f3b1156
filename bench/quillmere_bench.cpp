// Times reading and writing a large project file against a plain XML load and save of
// the same file, in CPU time. Run under a display (xvfb-run): widgets belong to the GUI
// library. "--tiles" times the tiling of a large panorama instead (TileBench.h).
#include "Html5ScenesBench.h"
#include "Median.h"
#include "TileBench.h"

#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/QuillmereDoc.h"
#include "model/XmlDocumentReader.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CHotspotCtrl.h"
#include "widgets/CRadarCtrl.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
const int kScenes = 1000;
const int kMaps = 200;
const int kMainWidgets = 1000;
const int kWidgetsPerScene = 3;
const int kWidgetsPerMap = 5;
const int kRounds = 7;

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

// Every file the project names, as a small picture in its project folder: opening a
// project checks each one.
bool WritePictures(QuillmereDoc& doc, const wxString& project)
{
    wxInitAllImageHandlers();
    doc.m_strProjectDir = project.BeforeLast('.');
    doc.InitRelativePath();
    wxImage picture(8, 8);
    picture.SetRGB(wxRect(0, 0, 8, 8), 40, 90, 160);
    wxArrayString named;
    doc.CollectNamedFiles(named);
    for (const wxString& name : named)
    {
        const wxString file = doc.ResolvePath(name);
        if (name.empty() || !file.StartsWith(doc.m_strProjectDir + "/") || wxFileExists(file))
            continue;
        if (!wxFileName::Mkdir(wxPathOnly(file), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) ||
            !picture.SaveFile(file))
            return false;
    }
    return doc.MissingFiles().empty();
}

bool WriteProject(const wxString& project, bool withPictures = false)
{
    QuillmereDoc doc;
    doc.SetFilename(project);
    BuildProject(doc);
    return doc.WriteQMFile(project) && (!withPictures || WritePictures(doc, project));
}

// CPU time of the process (user and system), so that other work on a shared machine
// does not count.
double CpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

// One timed step; `prepare` runs untimed before each run.
struct Step
{
    explicit Step(std::function<bool()> step, std::function<void()> before = {})
        : run(std::move(step)), prepare(std::move(before))
    {
    }

    std::function<bool()> run;
    std::function<void()> prepare;
    std::vector<double> times;
};

// Runs the steps in turn, round after round, so that a load on the machine falls on
// all of them alike.
void TimeInTurn(std::vector<Step*> steps)
{
    for (int round = 0; round < kRounds; ++round)
    {
        for (Step* step : steps)
        {
            if (step->prepare)
                step->prepare();
            const double start = CpuMilliseconds();
            if (!step->run())
            {
                std::fprintf(stderr, "a timed step failed\n");
                std::exit(1);
            }
            step->times.push_back(CpuMilliseconds() - start);
        }
    }
}

// What a careful program does for a large file: one buffer in front of the file.
bool SavePlain(const wxXmlDocument& xml, const wxString& path)
{
    wxFileOutputStream file(path);
    wxBufferedOutputStream out(file, 64 * 1024);
    return file.IsOk() && xml.Save(out, 2) && out.Close() && file.Close();
}
} // namespace

int main(int argc, char** argv)
{
    // Tiling needs no display: the child only uses the image handlers.
    if (argc == 4 && std::string(argv[1]) == "--tile-once")
        return TileOnce(argv[2], argv[3]);
    if (argc == 2 && std::string(argv[1]) == "--tiles")
        return RunTileBench(argv[0]);
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "cannot start the toolkit (is there a display?)\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxLog::SetLogLevel(wxLOG_Warning);

    // For the start-up benchmark (bench/open_bench.py): write the project to a given
    // file, or read a given file once, and end.
    const wxString mode = argc == 3 ? wxString(argv[1]) : wxString();
    if (mode == "--write-project" || mode == "--read-once")
    {
        bool done;
        {
            QuillmereDoc doc;
            done = mode == "--write-project" ? WriteProject(argv[2], true)
                                             : doc.ReadQMFile(argv[2]);
        }
        wxEntryCleanup();
        return done ? 0 : 1;
    }

    const wxString dir = wxFileName::CreateTempFileName("qmbench");
    wxRemoveFile(dir);
    wxMkdir(dir);
    // The HTML5 scene pictures of one large sphere against a panorama remapper.
    if (argc == 2 && wxString(argv[1]) == "--html5-scenes")
    {
        const int result = RunHtml5ScenesBench(dir);
        wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
        wxEntryCleanup();
        return result;
    }
    const wxString project = dir + "/Bench.qm";
    const wxString copy = dir + "/Plain.qm";
    if (!WriteProject(project))
        return 1;

    // Each read goes into a fresh document, made and freed outside the timing.
    std::unique_ptr<QuillmereDoc> fresh;
    QuillmereDoc doc;
    doc.SetFilename(project);
    doc.ReadQMFile(project);
    wxXmlDocument xml;
    xml.Load(project, "UTF-8");

    Step read{[&] { return fresh->ReadQMFile(project); },
              [&] { fresh = std::make_unique<QuillmereDoc>(); }};
    Step load{[&] {
        wxXmlDocument plain;
        return plain.Load(project, "UTF-8");
    }};
    Step loader{[&] {
        wxXmlDocument ours;
        return XmlDocumentReader::Load(project, ours);
    }};
    Step write{[&] { return doc.WriteQMFile(project); }};
    Step save{[&] { return SavePlain(xml, copy); }};
    TimeInTurn({&read, &load, &loader, &write, &save});
    fresh.reset();
    const double readProject = Median(read.times);
    const double readPlain = Median(load.times);
    const double readOurs = Median(loader.times);
    const double writeProject = Median(write.times);
    const double writePlain = Median(save.times);

    std::printf("project: %d scenes, %d maps, %d widgets, %lld bytes\n", kScenes, kMaps,
                kMainWidgets + kScenes * kWidgetsPerScene + kMaps * kWidgetsPerMap,
                static_cast<long long>(wxFileName::GetSize(project).GetValue()));
    std::printf("read:  ReadQMFile %8.1f ms   plain XML load %8.1f ms   ratio %.2f\n",
                readProject, readPlain, readProject / readPlain);
    std::printf("load:  XmlDocumentReader %5.1f ms   plain XML load %8.1f ms   ratio %.2f\n",
                readOurs, readPlain, readOurs / readPlain);
    std::printf("write: WriteQMFile %7.1f ms   plain XML save %8.1f ms   ratio %.2f\n",
                writeProject, writePlain, writeProject / writePlain);

    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
    wxEntryCleanup();
    return 0;
}
