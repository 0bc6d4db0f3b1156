/*
 * Helpers used while a tour is published: angle and size arithmetic, progress slices, widget
 * folders, and the fixed table of player files. calcHSPosImagePT picks its formula by scene type
 * and calls RoundSceneSide for cylindrical pictures that are published resized, so the angles
 * match the published image. MakeWidgetFolder comes before a map's widgets write their files,
 * PackWidgetFolder after, since it removes the folder. The functions keep no state between calls
 * apart from constant tables.
 */
#include "publish/PublishHelpers.h"

#include "model/ProjectContext.h"
#include "prefs/ArchiveUtilities.h"
#include "prefs/FileUtilities.h"
#include "publish/CPublishProgressDialog.h"
#include "widgets/CHotspotCtrl.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cmath>

wxString MultiCount2String(int index)
{
    // Wide: every widget asks for these when it is made.
    static const wchar_t* const words[] = {L"english", L"france",  L"spanish",
                                           L"german",  L"italian", L"japanese"};
    if (index < 0 || index > 5)
        return wxString();
    return words[index];
}

int RoundSceneSide(int side)
{
    // 9000 leaves 296, which is above 256, so it becomes 9216; 8448 leaves exactly 256 and falls
    // to 8192.
    const int rest = side % 512;
    // A side under half a tile would round to nothing.
    return std::max(512, rest > 256 ? side - rest + 512 : side - rest);
}

void calcHSPosImagePT(wxPoint point, SceneType type, int& width, int& height, double& pan,
                      double& tilt)
{
    // A picture without pixels has no angles; the caller's values stay.
    if (width <= 0 || height <= 0)
        return;
    switch (type)
    {
    case SCENE_SPHERICAL:
        pan = point.x * 360.0 / width;
        // The top row gives +90 and the bottom edge -90: with height 1000, y = 0 gives 500 * 180 /
        // 1000.
        tilt = (height / 2 - point.y) * 180 / static_cast<double>(height);
        break;
    case SCENE_CYLINDRICAL:
    {
        // Pan must be taken before width is rounded below, because point.x is measured in the
        // unrounded picture.
        pan = point.x * 360.0 / width;
        const ProjectContext* project = ProjectContext::Current();
        int y = point.y;
        // Pictures of 8000 pixels or more are published tiled at whole tiles.
        if (width >= 8000 || height >= 8000 || (project && project->IsSceneBlocks()))
        {
            // The old height is kept because the next lines overwrite it, and y has to be scaled
            // by the same ratio as the picture.
            const int oldHeight = height;
            width = RoundSceneSide(width);
            height = RoundSceneSide(height);
            y = static_cast<int>(static_cast<double>(height) / oldHeight * y);
        }
        if (width > 0)
            tilt = std::atan((height / 2 - y) * 6.2831852 / width) * 57.295780490442965;
        break;
    }
    case SCENE_CUBIC:
        calCubicPointPT(point, width, height, pan, tilt);
        break;
    case SCENE_STILL_IMAGE:
        // A still image has no angles; both results are fractions of its size, so the centre of an
        // 800 by 600 picture gives 0.5 and 0.5.
        pan = static_cast<double>(point.x) / width;
        tilt = static_cast<double>(point.y) / height;
        break;
    default:
        break;
    }
}

// The slice is created here and owned by this object; without a parent it stays null, which Update
// and the destructor accept.
ProgressSlice::ProgressSlice(CPublishProgressDialog* progress, int from, int to)
    : m_pSlice(progress ? new CPublishProgressDialog(progress, from, to) : nullptr)
{
}

ProgressSlice::~ProgressSlice()
{
    delete m_pSlice;
}

void ProgressSlice::Update(int percent, const wxString& message)
{
    if (m_pSlice)
        m_pSlice->Update(percent, true, message);
}

void MakeWidgetFolder(const wxString& folder)
{
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL))
        wxLogError("mkdir %s error!", folder);
}

wxString PackWidgetFolder(const wxString& folder, const wxString& base, const wxString& archive,
                          const wxString& zipPath)
{
    wxString written;
    if (wxDirExists(folder) && !FileUtilities::IsDirEmpty(folder))
    {
        if (!ArchiveUtilities::PackFolder(folder, base, archive))
            wxLogError("Cannot pack %s into %s", folder, archive);
        written = zipPath;
    }
    // Runs for an empty folder too, so a map without widget files leaves no folder behind.
    if (wxDirExists(folder))
        FileUtilities::RemoveDirectory(folder);
    return written;
}

const std::vector<PlayerFile>& PlayerFiles()
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const std::vector<PlayerFile> files = {
        {"load.js", "javascript/load.js"},
        {"qm-config.js", "javascript/qm-config.js"},
        {"qm-pano.js", "javascript/qm-pano.js"},
        {"qm-skin.js", "javascript/qm-skin.js"},
        {"qm-actions.js", "javascript/qm-actions.js"},
        {"qm-ini.js", "javascript/qm-ini.js"},
        {"qm-onlinemap.js", "javascript/qm-onlinemap.js"},
        {"qm-maptiles.js", "javascript/qm-maptiles.js"},
        {"leaflet/leaflet.js", "javascript/leaflet/leaflet.js"},
        {"leaflet/leaflet.css", "javascript/leaflet/leaflet.css"},
        {"qm.css", "style/qm.css"},
        {"qms.css", "style/qms.css"},
        {"jump.png", "style/jump.png"},
        {"loading.gif", "style/loading.gif"},
        {"tbbg.png", "style/tbbg.png"},
        {"tbbgs.png", "style/tbbgs.png"},
        {"transparent.png", "style/transparent.png"},
        {"star.png", "star.png"},
    };
    return files;
}

wxString wxRGBToHexRRGGBB(wxColour colour)
{
    return wxString::Format("#%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue());
}
