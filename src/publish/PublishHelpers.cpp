#include "publish/PublishHelpers.h"

#include "model/ProjectContext.h"
#include "widgets/CHotspotCtrl.h"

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
    const int rest = side % 512;
    return rest > 256 ? side - rest + 512 : side - rest;
}

void calcHSPosImagePT(wxPoint point, SceneType type, int& width, int& height, double& pan,
                      double& tilt)
{
    if (width <= 0 || height <= 0)
        return;
    switch (type)
    {
    case SCENE_SPHERICAL:
        pan = point.x * 360.0 / width;
        tilt = (height / 2 - point.y) * 180.0 / height;
        break;
    case SCENE_CYLINDRICAL:
    {
        pan = point.x * 360.0 / width;
        const ProjectContext* project = ProjectContext::Current();
        double y = point.y;
        if (width > 8000 || height > 8000 || (project && project->IsSceneBlocks()))
        {
            const int oldHeight = height;
            width = RoundSceneSide(width);
            height = RoundSceneSide(height);
            if (oldHeight > 0)
                y = y * height / oldHeight;
        }
        if (width > 0)
            tilt = std::atan((height / 2 - y) * 6.2831852 / width) * 57.295780490442965;
        break;
    }
    case SCENE_CUBIC:
        calCubicPointPT(point, width, height, pan, tilt);
        break;
    case SCENE_STILL_IMAGE:
        pan = static_cast<double>(point.x) / width;
        tilt = static_cast<double>(point.y) / height;
        break;
    }
}
