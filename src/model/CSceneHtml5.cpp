// The scene's pictures for the HTML5 player.
#include "model/CScene.h"

#include "model/PictureLoader.h"
#include "model/ProjectContext.h"
#include "prefs/FileUtilities.h"
#include "publish/CSphere2Cube.h"
#include "publish/PictureBuffer.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <array>
#include <future>

namespace
{
// 768 is six times 128, so a strip of six square faces keeps its proportions when shrunk, each
// face becoming 128 by 128.
constexpr int STRIP_LONG = 768;
constexpr int STRIP_SHORT = 128;
// Besides capping the face size, this value marks the "Pc" entry when the smaller faces are made:
// a device with this side is skipped there, because its faces are the source. Another device given
// the same side would get no faces.
constexpr int PC_SIDE = 1272;
constexpr int FACE_QUALITY = 75;

struct Device
{
    const char* m_pszFolder;
    int m_nSide; // 0: the picture as it is
};
// In the order the folders are made.
constexpr std::array<Device, 3> DEVICES{{{"Ipad", 1000}, {"Iphone", 500}, {"Pc", PC_SIDE}}};

// Saving the faces and reading them back both build the name here, so the two agree: face 0 of
// "hall" is "hall_0.jpg".
wxString FaceName(const wxString& name, int face)
{
    return name + wxString::Format("_%d.jpg", face);
}

// Always gives false, so a caller can log, fill `error` and leave in one return statement.
bool Fail(wxString& error, const wxString& message)
{
    // The message goes in as an argument, not as the format, because a picture name in it may hold
    // a percent sign.
    wxLogError("%s", message);
    error = message;
    return false;
}

bool SaveJpeg(wxImage& image, const wxString& path, int quality)
{
    // With quality 0 the option is left untouched, so the image's own setting or the library's
    // default applies.
    if (quality > 0)
        image.SetOption(wxIMAGE_OPTION_QUALITY, quality);
    return image.SaveFile(path, wxBITMAP_TYPE_JPEG);
}

// Six squares of the strip's shorter side fit along its longer side.
bool HoldsSixFaces(const wxSize& size)
{
    // The whole-number division rounds down: 6000 x 1000 passes because 1000 >= 1000, while 5999 x
    // 1000 gives 999 and fails. A square picture fails as well.
    return size.x > size.y ? size.x / 6 >= size.y : size.y / 6 >= size.x;
}

// The device folder's copy of a "Pc" face: rescaled (nearest) when the face as saved is
// larger than the device's side, else the same file.
bool SaveDeviceFace(const wxImage& pc, const wxString& pcPath, int side, const wxString& path)
{
    // Copying a face that is already small enough avoids enlarging it and encoding it a second
    // time. A 400-pixel face is thus the same file in every device folder.
    if (pc.GetWidth() <= side && pc.GetHeight() <= side)
        return FileUtilities::CopyFile(pcPath, path, FileUtilities::COPY_REPLACE);
    wxImage small = pc.Scale(side, side, wxIMAGE_QUALITY_NORMAL);
    return small.IsOk() && SaveJpeg(small, path, 0);
}
} // namespace

// Cuts and saves one face after the other, so faces written before a failure stay in the folder.
bool CScene::BlockImage(const wxImage& strip, const wxString& folder, const wxString& name)
{
    if (!strip.IsOk())
        return false;
    const bool sideBySide = strip.GetWidth() > strip.GetHeight();
    // The shorter side gives the size of a face: a strip of 6000 x 1000 has its squares at x = 0,
    // 1000 and so on up to 5000.
    const int side = sideBySide ? strip.GetHeight() : strip.GetWidth();
    const wxRect whole(strip.GetSize());
    for (int face = 0; face < 6; ++face)
    {
        const wxRect square(sideBySide ? face * side : 0, sideBySide ? 0 : face * side, side,
                            side);
        // Must come before the cut, since GetSubImage does not accept a rectangle reaching outside
        // the image.
        if (!whole.Contains(square))
            return false;
        wxImage cut = strip.GetSubImage(square);
        if (side > PC_SIDE)
            cut.Rescale(PC_SIDE, PC_SIDE, wxIMAGE_QUALITY_NORMAL);
        if (!cut.IsOk() || !SaveJpeg(cut, folder + FaceName(name, face), FACE_QUALITY))
            return false;
    }
    return true;
}

// Loads and checks the picture first, then writes the strip picture, makes the device folders and
// fills them. Nothing is written before the checks pass, but a later failure leaves the files made
// so far.
bool CScene::BuildSceneSethtml5(const wxString& sceneFolder, const wxString& baseName,
                                PictureBuffer& pixels, wxString& error)
{
    const bool sphere = m_nSceneType == SCENE_SPHERICAL;
    const bool cube = sphere || m_nSceneType == SCENE_CUBIC;
    // A sphere is only sampled, so it goes into the reused memory; the other kinds are
    // cut and scaled as toolkit images.
    wxImage picture;
    wxSize size;
    // Stays like this when no project is open, so that case ends in the "cannot be loaded"
    // message.
    PictureLoader::Result read = PictureLoader::Result::UNREADABLE;
    if (ProjectContext* project = ProjectContext::Current())
    {
        const wxString path = project->ResolvePath(m_strImage);
        if (sphere)
            read = pixels.Load(path);
        else
        {
            // A failed load shows only as an invalid image, so the file is checked again
            // afterwards to tell a picture that is too large from an unreadable one.
            project->GetImage(m_strImage, picture, false);
            read = picture.IsOk() ? PictureLoader::Result::LOADED
                                  : PictureLoader::Check(path) == PictureLoader::Result::TOO_LARGE
                                        ? PictureLoader::Result::TOO_LARGE
                                        : PictureLoader::Result::UNREADABLE;
        }
        if (read == PictureLoader::Result::LOADED)
            size = sphere ? pixels.GetSize() : picture.GetSize();
    }
    if (read == PictureLoader::Result::TOO_LARGE)
        return Fail(error, PictureLoader::TooLargeMessage(m_strImage));
    if (read != PictureLoader::Result::LOADED || size.x <= 0 || size.y <= 0)
        return Fail(error, wxString::Format(_("The scene picture \"%s\" cannot be loaded."),
                                            m_strImage));
    // Done before any scaling or cutting, so all six squares are known to lie inside the strip
    // when BlockImage runs, and its failure can be reported as a write error.
    if (m_nSceneType == SCENE_CUBIC && !HoldsSixFaces(size))
        return Fail(error,
                    wxString::Format(_("The cube strip \"%s\" (%d x %d pixels) does not hold six "
                                       "square faces side by side or stacked."),
                                     m_strImage, size.x, size.y));
    const wxString noMemory =
        wxString::Format(_("There is not enough memory to convert the scene picture \"%s\"."),
                         m_strImage);
    const wxString folder = sceneFolder + baseName + "/";
    auto cannotWrite = [&](const wxString& path) {
        return Fail(error, wxString::Format(_("Cannot write \"%s\" for the scene picture \"%s\"."),
                                            path, m_strImage));
    };
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL))
        return cannotWrite(folder);

    // A sphere's faces come straight from the picture, at the size they are saved.
    std::array<wxImage, 6> faces;
    wxImage strip;
    if (sphere)
    {
        // A cube height of 2000 is cut to 1272. One of 800 stays 800, so the "Ipad" folder gets
        // plain copies and only the "Iphone" faces are scaled.
        const int side = std::min(CSphere2Cube::CalCubeHeight(size.y), PC_SIDE);
        strip.Create(STRIP_LONG, STRIP_SHORT, false);
        unsigned char* targets[6];
        for (int face = 0; face < 6; ++face)
        {
            faces[face].Create(side, side, false);
            // The converter writes straight into the images through these pointers, so the images
            // must not be recreated before it is done. A null pointer marks a failed allocation
            // and stops the conversion below.
            targets[face] = faces[face].IsOk() ? faces[face].GetData() : nullptr;
        }
        if (!strip.IsOk() || std::count(targets, targets + 6, nullptr) > 0)
            return Fail(error, noMemory);
        CSphere2Cube converter;
        if (!converter.SampleStripScaled(pixels.GetData(), size.x, size.y, STRIP_LONG,
                                         STRIP_SHORT, strip.GetData()) ||
            !converter.SampleFaces(pixels.GetData(), size.x, size.y, side, targets))
            return Fail(error, noMemory);
    }
    else
    {
        // Scales to the fixed strip size without keeping proportions. A picture that is not wider
        // than high, such as a stacked cube strip, becomes 128 x 768.
        const bool wide = size.x > size.y;
        strip = picture.Scale(wide ? STRIP_LONG : STRIP_SHORT, wide ? STRIP_SHORT : STRIP_LONG,
                              wxIMAGE_QUALITY_BILINEAR);
        if (!strip.IsOk())
            return Fail(error, noMemory);
    }
    const wxString stripPath = folder + baseName + ".jpg";
    if (!SaveJpeg(strip, stripPath, FACE_QUALITY))
        return cannotWrite(stripPath);

    // All folders are made before the first face is saved, because the threads below write into
    // them without checking.
    for (const Device& device : DEVICES)
    {
        const wxString path = folder + device.m_pszFolder;
        if (!wxDirExists(path) && !wxFileName::Mkdir(path, 0777, wxPATH_MKDIR_FULL))
        {
            wxLogError("scene %s dir create fail.", wxString(device.m_pszFolder).Lower());
            return cannotWrite(path);
        }
    }
    const wxString pcFolder = folder + "Pc/";

    // Encodes the uncut picture once and copies that file, so the three device folders hold
    // identical pictures.
    if (!cube)
    {
        const wxString ipad = folder + "Ipad/" + baseName + ".jpg";
        if (!SaveJpeg(picture, ipad, 0))
            return cannotWrite(ipad);
        for (const char* copy : {"Iphone", "Pc"})
        {
            const wxString path = folder + copy + "/" + baseName + ".jpg";
            if (!FileUtilities::CopyFile(ipad, path, FileUtilities::COPY_REPLACE))
                return cannotWrite(path);
        }
        return true;
    }
    // Has to finish before the threads start, as they load the files it writes.
    if (!sphere && !BlockImage(picture, pcFolder, baseName))
        return cannotWrite(pcFolder);

    // Each face is encoded on its own thread; the smaller faces are made from the "Pc"
    // face as saved. Each thread gives the path it could not write, or nothing.
    std::array<std::future<wxString>, 6> written;
    for (int face = 0; face < 6; ++face)
    {
        // `face` is captured by value because the loop goes on changing it; the rest is shared by
        // reference. Each thread touches just its own element of `faces`. Futures from std::async
        // wait for their thread when destroyed, and `written` is declared after the shared data,
        // so an early exit cannot pull that data away from a running thread.
        written[face] = std::async(std::launch::async, [&, face]() -> wxString {
            const wxString name = FaceName(baseName, face);
            if (sphere && !SaveJpeg(faces[face], pcFolder + name, FACE_QUALITY))
                return pcFolder + name;
            // Frees the full face before the saved one is decoded, which limits the memory six
            // threads hold together. For a cube strip the image is empty already.
            faces[face].Destroy();
            wxImage pc;
            if (!pc.LoadFile(pcFolder + name, wxBITMAP_TYPE_JPEG))
                return pcFolder + name;
            for (const Device& device : DEVICES)
            {
                const wxString path = folder + device.m_pszFolder + "/" + name;
                if (device.m_nSide != PC_SIDE &&
                    !SaveDeviceFace(pc, pcFolder + name, device.m_nSide, path))
                    return path;
            }
            return wxString();
        });
    }
    wxString failed;
    for (std::future<wxString>& face : written)
    {
        // Every future is asked, even after a failure, so all threads have ended before the result
        // is reported. Only the first failed path in face order is kept.
        const wxString path = face.get();
        if (failed.empty())
            failed = path;
    }
    // cannotWrite gives false, so the result is true only when no thread returned a path.
    return failed.empty() || cannotWrite(failed);
}
