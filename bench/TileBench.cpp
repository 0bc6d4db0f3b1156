/*
 * Compares the program's own tiler with vips on one generated panorama. Each measurement is a
 * separate child process, so start-up counts in the time and peak memory belongs to that run
 * alone. For its own side the benchmark starts its own executable again, which ends up in
 * TileOnce; the exit status is all that comes back from there. Any failing child ends the
 * benchmark without figures.
 */
#include "TileBench.h"

#include "BenchSphere.h"
#include "Median.h"

#include "publish/CSceneTiler.h"

#include <wx/filename.h>
#include <wx/image.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace
{
const int kTileRuns = 5;

// What one child cost: wall time from before the fork until it was reaped, and its largest
// resident memory.
struct ChildRun
{
    double milliseconds = 0;
    double peakMegabytes = 0;
};

// Runs a program to its end; false when it cannot start or fails.
bool RunChild(const std::vector<std::string>& args, ChildRun& run)
{
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t pid = fork();
    if (pid < 0)
        return false;
    if (pid == 0)
    {
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        // Reached only when execvp fails. _exit skips the stdio buffers and exit handlers
        // inherited from the parent, which would otherwise run twice; the non-zero code makes the
        // parent return false.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this very child, where RUSAGE_CHILDREN would give the largest
    // peak of all children so far.
    if (wait4(pid, &status, 0, &usage) != pid)
        return false;
    timespec end{};
    clock_gettime(CLOCK_MONOTONIC, &end);
    run.milliseconds = (end.tv_sec - start.tv_sec) * 1000.0 + (end.tv_nsec - start.tv_nsec) / 1e6;
    // Linux gives ru_maxrss in kilobytes.
    run.peakMegabytes = usage.ru_maxrss / 1024.0;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace

int TileOnce(const char* sourceArg, const char* folderArg)
{
    const wxString source = wxString::FromUTF8(sourceArg);
    const wxString folder = wxString::FromUTF8(folderArg);
    wxImage::AddHandler(new wxJPEGHandler);
    wxSize size;
    if (!CSceneTiler::ReadJpegSize(source, size))
        return 1;
    wxArrayString tiles;
    wxString error;
    const wxSize target = CSceneTiler::TargetSize(SCENE_SPHERICAL, size);
    if (!CSceneTiler::TileJpeg(source, SCENE_SPHERICAL, target, 80, true, folder + "/", tiles,
                               error))
    {
        std::fprintf(stderr, "%s\n", static_cast<const char*>(error.utf8_str()));
        return 1;
    }
    // 8192 x 4096 in squares of 512 is 16 x 8 = 128 tiles; any other count fails the run, so an
    // incomplete result is never timed as a success.
    return tiles.size() == 128 ? 0 : 1;
}

int RunTileBench(const char* self)
{
    const wxString dir = wxFileName::CreateTempFileName("qmtiles");
    // The call above creates a file to reserve the name; it has to go before a folder can take its
    // place.
    wxRemoveFile(dir);
    wxMkdir(dir);
    const wxString source = dir + "/pano.jpg";
    wxImage::AddHandler(new wxJPEGHandler);
    if (!MakeBenchSphere(source, 8000, 4000, 90))
        return 1;
    const std::string in(source.utf8_str());
    std::vector<ChildRun> ours, theirs;
    // The two programs alternate, so a passing load on the machine touches both.
    for (int round = 0; round < kTileRuns; ++round)
    {
        const wxString folder = wxString::Format("%s/ours%d", dir, round);
        wxMkdir(folder);
        ChildRun run;
        if (!RunChild({self, "--tile-once", in, std::string(folder.utf8_str())}, run))
        {
            std::fprintf(stderr, "the tiler failed\n");
            return 1;
        }
        ours.push_back(run);
        const std::string out(wxString::Format("%s/vips%d", dir, round).utf8_str());
        // "--depth one" keeps vips to the full-size layer, without the smaller levels of a
        // pyramid.
        if (!RunChild({"vips", "dzsave", in, out, "--tile-size", "512", "--overlap", "0",
                       "--depth", "one", "--suffix", ".jpg[Q=80]"},
                      run))
        {
            std::fprintf(stderr, "vips dzsave failed (Debian package libvips-tools)\n");
            return 1;
        }
        theirs.push_back(run);
    }
    // Takes the median of one field at a time, so the printed time and memory may stem from
    // different rounds.
    auto median = [](const std::vector<ChildRun>& runs, double ChildRun::*field) {
        std::vector<double> values;
        for (const ChildRun& run : runs)
            values.push_back(run.*field);
        return Median(values);
    };
    const double ourTime = median(ours, &ChildRun::milliseconds);
    const double vipsTime = median(theirs, &ChildRun::milliseconds);
    std::printf("tiles: 8000 x 4000 JPEG to 8192 x 4096, 128 tiles at quality 80 and preview\n");
    std::printf("tiler  %8.1f ms  peak %6.1f MB\n", ourTime,
                median(ours, &ChildRun::peakMegabytes));
    // A ratio below 1 means the tiler was faster: 500 ms against 1000 ms prints 0.50.
    std::printf("vips   %8.1f ms  peak %6.1f MB   time ratio %.2f\n", vipsTime,
                median(theirs, &ChildRun::peakMegabytes), ourTime / vipsTime);
    wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE);
    return 0;
}
