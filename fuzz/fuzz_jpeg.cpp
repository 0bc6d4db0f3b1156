// A scene picture: the tiler's streaming JPEG reader and the import's damage check.
#include "FuzzToolkit.h"

#include "model/PictureFile.h"
#include "publish/CSceneTiler.h"

#include <wx/arrstr.h>
#include <wx/filefn.h>
#include <wx/image.h>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    StartToolkit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // JPEG only: the toolkit's other picture readers are not ours.
    if (size < 2 || data[0] != 0xFF || data[1] != 0xD8)
        return 0;
    const wxString path = InputFile("fuzzed.jpg", data, size);
    wxImage image;
    ReadPicture(path, image);
    wxSize picture;
    // Large pictures only take longer; the fuzzer looks for faults.
    if (!CSceneTiler::ReadJpegSize(path, picture) || picture.x > 2048 || picture.y > 2048)
        return 0;
    const wxString folder = wxPathOnly(path) + "/tiles";
    wxMkdir(folder);
    for (SceneType type : {SCENE_SPHERICAL, SCENE_CUBIC})
    {
        const wxSize target = CSceneTiler::TargetSize(type, picture);
        if (target.x <= 0 || target.x > 2048 || target.y > 2048 ||
            !CSceneTiler::CanStream(picture, target))
            continue;
        wxArrayString tiles;
        wxString error;
        CSceneTiler::TileJpeg(path, type, target, 50, false, folder, tiles, error);
    }
    return 0;
}
