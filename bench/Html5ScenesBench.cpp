// Times the HTML5 player's pictures of one large sphere (strip picture and the "Pc",
// "Ipad" and "Iphone" faces) against a plain threaded program and a general panorama
// remapper, each making six bilinear quality-75 cube faces at the same three sizes, and
// the pictures of ten such scenes in a row against ten times one.
#include "Html5ScenesBench.h"

#include "BenchSphere.h"
#include "FacesAnchor.h"
#include "Median.h"

#include "model/CScene.h"
#include "model/QuillmereDoc.h"
#include "publish/PictureBuffer.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace
{
const int kWidth = 8000;
const int kHeight = 4000;
const int kRuns = 3;
const int kSceneCount = 10;
const std::vector<int> kSides{1272, 1000, 500};

struct Times
{
    double cpu = 0;  // ms, all threads (or the child's user and system time)
    double wall = 0; // ms
};

double Now()
{
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double CpuNow()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

double Milliseconds(const timeval& t)
{
    return t.tv_sec * 1000.0 + t.tv_usec / 1000.0;
}

// Runs a program (no shell) and waits for it; false when it cannot run or fails.
bool RunChild(const std::vector<std::string>& args, Times& times)
{
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const double start = Now();
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0)
    {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    times.wall += Now() - start;
    times.cpu += Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Six rectilinear 90° views of the sphere, one per input entry, each turned to its face.
bool WriteFacesProject(const wxString& path, const wxString& picture, int side)
{
    FILE* file = std::fopen(path.utf8_str(), "w");
    if (!file)
        return false;
    std::fprintf(file, "p f0 w%d h%d v90 n\"JPEG_m q75\" R0 T\"UINT8\" E0 r:LDR\nm i5\n", side,
                 side);
    const int turns[6][2] = {{0, 0}, {-90, 0}, {-180, 0}, {-270, 0}, {0, -90}, {0, 90}};
    for (const auto& turn : turns)
        std::fprintf(file, "i w%d h%d f4 v360 y%d p%d r0 Eev0 n\"%s\"\n", kWidth, kHeight,
                     turn[0], turn[1], static_cast<const char*>(picture.utf8_str()));
    return std::fclose(file) == 0;
}

Times MedianTimes(const std::vector<Times>& runs)
{
    std::vector<double> cpu;
    std::vector<double> wall;
    for (const Times& run : runs)
    {
        cpu.push_back(run.cpu);
        wall.push_back(run.wall);
    }
    return {Median(cpu), Median(wall)};
}
} // namespace

int RunHtml5ScenesBench(const wxString& dir)
{
    wxInitAllImageHandlers();
    const wxString picture = dir + "/sphere.jpg";
    if (!MakeBenchSphere(picture, kWidth, kHeight, 90))
    {
        std::fprintf(stderr, "cannot write %s\n", static_cast<const char*>(picture.utf8_str()));
        return 1;
    }

    // The scene's picture is resolved against the open project's folder.
    QuillmereDoc doc;
    doc.m_strProjectDir = dir;
    CScene scene;
    scene.m_strImage = picture;
    scene.m_nSceneType = SCENE_SPHERICAL;
    int made = 0;
    // The scene's pictures, into a fresh folder, with `pixels` kept from the caller.
    auto pictures = [&](PictureBuffer& pixels) {
        const wxString out = dir + wxString::Format("/ours%d/", made++);
        wxFileName::Mkdir(out, 0777, wxPATH_MKDIR_FULL);
        wxString error;
        if (!scene.BuildSceneSethtml5(out, "sphere", pixels, error))
        {
            std::fprintf(stderr, "%s\n", static_cast<const char*>(error.utf8_str()));
            std::exit(1);
        }
    };
    auto timed = [](const auto& step) {
        const double cpuStart = CpuNow();
        const double wallStart = Now();
        step();
        return Times{CpuNow() - cpuStart, Now() - wallStart};
    };

    // One scene as a publish of one makes it, and the plain program, in turn.
    std::vector<Times> ours;
    std::vector<Times> anchor;
    for (int run = 0; run < kRuns; ++run)
    {
        ours.push_back(timed([&] {
            PictureBuffer pixels;
            pictures(pixels);
        }));
        const std::string out = std::string(dir.utf8_str()) + "/anchor";
        wxFileName::Mkdir(out, 0777, wxPATH_MKDIR_FULL);
        anchor.push_back(timed([&] {
            if (!MakeAnchorFaces(std::string(picture.utf8_str()), kSides, out))
                std::exit(1);
        }));
    }
    // Ten scenes as the scene set makes them: one picture memory for all.
    const Times ten = timed([&] {
        PictureBuffer pixels;
        for (int n = 0; n < kSceneCount; ++n)
            pictures(pixels);
    });

    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    const double peak = self.ru_maxrss / 1024.0;

    Times remapper;
    for (const int side : kSides)
    {
        const wxString project = dir + wxString::Format("/faces%d.pto", side);
        if (!WriteFacesProject(project, picture, side) ||
            !RunChild({"nona", "-m", "JPEG_m", "-z", "75", "-o",
                       std::string((dir + wxString::Format("/nona%d_", side)).utf8_str()),
                       std::string(project.utf8_str())},
                      remapper))
        {
            std::fprintf(stderr, "nona failed (is hugin-tools installed?)\n");
            return 1;
        }
    }

    const Times one = MedianTimes(ours);
    const Times plain = MedianTimes(anchor);
    std::printf("sphere: %d x %d JPEG q90, %lld bytes; faces 1272, 1000 and 500\n", kWidth,
                kHeight, static_cast<long long>(wxFileName::GetSize(picture).GetValue()));
    std::printf("HTML5 pictures of one scene (strip and faces; median of %d): "
                "CPU %8.1f ms   wall %8.1f ms\n",
                kRuns, one.cpu, one.wall);
    std::printf("plain threaded program, the same faces (median of %d):      "
                "CPU %8.1f ms   wall %8.1f ms\n",
                kRuns, plain.cpu, plain.wall);
    std::printf("nona, the same faces (one run per size):                     "
                "CPU %8.1f ms   wall %8.1f ms\n",
                remapper.cpu, remapper.wall);
    std::printf("HTML5 pictures of %d scenes in a row:                          "
                "CPU %8.1f ms   wall %8.1f ms\n",
                kSceneCount, ten.cpu, ten.wall);
    std::printf("peak memory of the process: %.1f MB\n", peak);
    std::printf("ratio to the plain program: CPU %.2f   wall %.2f\n", one.cpu / plain.cpu,
                one.wall / plain.wall);
    std::printf("ratio to nona:              CPU %.3f   wall %.3f\n", one.cpu / remapper.cpu,
                one.wall / remapper.wall);
    std::printf("%d scenes to %d times one:  CPU %.2f   wall %.2f\n", kSceneCount, kSceneCount,
                ten.cpu / (kSceneCount * one.cpu), ten.wall / (kSceneCount * one.wall));
    return 0;
}
