// The scenes of the HTML5 configuration and their pictures.
#include "html5/CQMFile2Html5ConfigFile.h"

#include "model/CGraphDrawModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/NumberText.h"
#include "model/PictureLoader.h"
#include "model/QuillmereDoc.h"
#include "prefs/FileUtilities.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/CSphere2Cube.h"
#include "publish/PublishHelpers.h"
#include "wxWidgetsEx/CustomException.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/xml/xml.h>

#include <cstdlib>

namespace
{
constexpr int TABLET_SIDE = 1000;
// Faces above this side are reduced for the phone folder; smaller ones are copied unchanged.
constexpr int PHONE_SIDE = 500;
constexpr int QUALITY = 75;
// The index is the face's place in the strip and also the number in its file name, so face 2 is
// "left" and lies in <prefix>_2.jpg. Reordering the names would attach them to different cuts.
const char* const FACE_NAMES[6] = {"right", "front", "left", "backend", "top", "bottom"};

wxString FaceFile(const wxString& folder, const wxString& prefix, int face)
{
    // The folder must already end with "/", as nothing is put between it and the prefix.
    return folder + prefix + wxString::Format("_%d.jpg", face);
}

bool SaveJpeg(wxImage& image, const wxString& path, int quality)
{
    // A quality of 0 leaves the image's options alone, so the JPEG writer's default applies unless
    // an earlier call set a quality on the same image.
    if (quality > 0)
        image.SetOption(wxIMAGE_OPTION_QUALITY, quality);
    return image.SaveFile(path, wxBITMAP_TYPE_JPEG);
}

wxXmlNode* Element(wxXmlNode* parent, const char* name)
{
    // With a parent the new node belongs to the parent, which deletes it with its other children;
    // with a null parent the caller has to attach or delete it.
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    if (parent)
        parent->AddChild(node);
    return node;
}

void AddAngles(wxXmlNode* parent, const char* name, double pan, double tilt, double fov)
{
    wxXmlNode* node = Element(parent, name);
    node->AddAttribute("pan", FormatCDouble(pan, 0));
    node->AddAttribute("tilt", FormatCDouble(tilt, 0));
    node->AddAttribute("fov", FormatCDouble(fov, 0));
}

wxXmlNode* ViewParam(const CScene& scene)
{
    auto* node = Element(nullptr, "viewparam");
    node->AddAttribute("type", "custom");
    // A still picture has no view angles, yet the three child elements are written with zeros so
    // that the structure is the same for the scene types.
    if (scene.m_nSceneType == SCENE_STILL_IMAGE)
    {
        for (const char* name : {"init", "min", "max"})
            AddAngles(node, name, 0, 0, 0);
        return node;
    }
    AddAngles(node, "init", scene.m_dPanInit, scene.m_dTiltInit, scene.m_dFovInit);
    AddAngles(node, "min", scene.m_dPanMin, scene.m_dTiltMin, scene.m_dFovMin);
    AddAngles(node, "max", scene.m_dPanMax, scene.m_dTiltMax, scene.m_dFovMax);
    return node;
}

void AddImage(wxXmlNode* parent, const wxString& type, const wxString& uri)
{
    wxXmlNode* node = Element(parent, "image");
    node->AddAttribute("type", type);
    node->AddAttribute("uri", uri);
}
} // namespace

bool CQMFile2Html5ConfigFile::BlockImage(wxImage* picture, wxString folder, wxString prefix)
{
    if (!picture || !picture->IsOk())
        return false;
    // Accepts both layouts: faces below one another or side by side. The shorter dimension is
    // taken as the side of a face and the longer one as the strip's length.
    const bool stacked = picture->GetHeight() >= picture->GetWidth();
    const int side = stacked ? picture->GetWidth() : picture->GetHeight();
    const int length = stacked ? picture->GetHeight() : picture->GetWidth();
    // The integer division tests whether six full squares fit: 600 x 100 passes with 600 / 6 =
    // 100, while 599 x 100 gives 99 and is refused. Surplus pixels at the far end of a longer
    // strip are ignored.
    if (side <= 0 || length / 6 < side)
    {
        wxLogError("The cube strip %d x %d does not hold six square faces.", picture->GetWidth(),
                   picture->GetHeight());
        return false;
    }
    for (int face = 0; face < 6; ++face)
    {
        // The cut is a separate image, so reducing it leaves the strip untouched for the next
        // face. Faces are made smaller when they exceed the tablet side but not enlarged.
        wxImage cut = picture->GetSubImage(
            wxRect(stacked ? 0 : face * side, stacked ? face * side : 0, side, side));
        if (cut.GetWidth() > TABLET_SIDE)
            cut.Rescale(TABLET_SIDE, TABLET_SIDE, wxIMAGE_QUALITY_NORMAL);
        const wxString path = FaceFile(folder, prefix, face);
        if (!cut.IsOk() || !SaveJpeg(cut, path, QUALITY))
        {
            wxLogError("Cannot write the cube face %s", path);
            // Faces written before the failure stay on disk; the caller treats the scene's
            // pictures as failed.
            return false;
        }
    }
    return true;
}

wxXmlNode* CQMFile2Html5ConfigFile::BuildSceneSet(CPublishProgressDialog* progress,
                                                  const wxString& tourFolder, const wxString&)
{
    auto* scenes = new wxXmlNode(wxXML_ELEMENT_NODE, "scenes");
    const CSceneArray& all = m_pDoc->m_pSceneSetModel->GetScenes();
    const int count = static_cast<int>(all.size());
    const wxString sceneFolder = tourFolder + "scene/";
    wxArrayString failed;
    for (int i = 0; i < count; ++i)
    {
        CScene& scene = *all[i];
        // Dividing by count + 1 leaves a last share for the final report after the loop. With four
        // scenes the first gets 0 to 20, the fourth 60 to 80, and the rest is reported at the end.
        ProgressSlice range(progress, 100 * i / (count + 1), 100 * (i + 1) / (count + 1));
        // Held by a unique_ptr so that skipping the scene or a thrown cancel frees the unfinished
        // element; release() hands it to "scenes" at the end of the pass.
        auto element = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "scene");
        element->AddAttribute("id", scene.GetName());
        element->AddAttribute("mode", "standard");
        element->AddAttribute("speed", FormatCInt(std::abs(scene.m_nRotateSpeed)));

        const wxString source = ResolvePath(scene.m_strImage);
        wxImage picture;
        {
            if (source.empty() ||
                PictureLoader::Load(source, picture) != PictureLoader::Result::LOADED)
            {
                wxLogWarning("The scene picture %s cannot be loaded; the scene is left out.",
                             source);
                continue;
            }
        }
        // Taken before the conversion below replaces the picture with a cube strip. The hotspots
        // were placed on the source picture, so their angles have to be computed with these sizes.
        const int width = picture.GetWidth();
        const int height = picture.GetHeight();
        // Pictures of one name from different folders must not overwrite each other.
        const wxString base = ClaimName(sceneFolder, wxFileName(source).GetName(), source);
        const wxString preview = sceneFolder + "pre_" + base + ".jpg";
        auto relative = [&tourFolder](const wxString& path)
        {
            return wxConverPath(path, tourFolder);
        };

        if (scene.m_nSceneType == SCENE_STILL_IMAGE)
        {
            // The preview of a still picture is the whole picture at full size, not a reduced one,
            // and both player variants use the same file.
            const wxString whole = sceneFolder + base + ".jpg";
            if (SaveJpeg(picture, preview, 0) && SaveJpeg(picture, whole, 0))
            {
                Element(element.get(), "preview")->AddAttribute("uri", relative(preview));
                element->AddChild(ViewParam(scene));
                wxXmlNode* images = Element(element.get(), "images");
                images->AddAttribute("type", "common");
                images->AddAttribute("mode", "BestFit");
                AddImage(Element(images, "moblie"), "common", relative(whole));
                AddImage(Element(images, "pc"), "common", relative(whole));
            }
        }
        else
        {
            bool usable = true;
            if (scene.m_nSceneType == SCENE_SPHERICAL)
            {
                // The conversion fills the first 80 per cent of the scene's own range; with a
                // scene range of 0 to 20 that is 0 to 16 of the whole.
                ProgressSlice conversion(range.Get(), 0, 80);
                CSphere2Cube converter;
                unsigned char* strip = nullptr;
                if (converter.Convert2Cube(picture.GetData(), width, height, strip,
                                           conversion.Get(), 0, 100, 0) == 1)
                {
                    const int side = converter.GetCubeHeight();
                    // SetData makes the image the owner of the strip and drops the old pixels, so
                    // the strip must not be freed here. The faces lie side by side, which
                    // BlockImage recognises from the width being greater.
                    picture.SetData(strip, side * 6, side);
                }
                else if (converter.IsCancelled())
                    throw CustomException(CustomException::ERROR_USER_CANCELLED,
                                          "user cancelled the cube conversion");
                else
                {
                    failed.Add(scene.GetName());
                    usable = false;
                }
                conversion.Update(100, wxString());
            }
            wxImage small;
            if (usable)
            {
                // The preview keeps the strip's direction: six faces of 128 pixels make 768 x 128
                // or, stacked, 128 x 768. A cylindrical picture is scaled to the same fixed size.
                const bool wide = picture.GetWidth() > picture.GetHeight();
                small = picture.Scale(wide ? 768 : 128, wide ? 128 : 768, wxIMAGE_QUALITY_HIGH);
            }
            if (usable && small.IsOk() && SaveJpeg(small, preview, QUALITY))
            {
                Element(element.get(), "preview")->AddAttribute("uri", relative(preview));
                element->AddChild(ViewParam(scene));
                const wxString tablet = sceneFolder + base + "/Ipad/";
                const wxString phone = sceneFolder + base + "/Iphone/";
                bool folders = true;
                for (const auto& [folder, message] :
                     {std::make_pair(tablet, "scene ipad dir create fail."),
                      std::make_pair(phone, "scene iphone dir create fail.")})
                {
                    // Missing parent folders are made as well, so <base>/ needs no step of its
                    // own. After one failure the second folder is not tried and the scene gets no
                    // "images" element.
                    if (folders && !wxDirExists(folder) &&
                        !wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL))
                    {
                        wxLogError("%s", message);
                        folders = false;
                    }
                }
                if (folders && scene.m_nSceneType == SCENE_CYLINDRICAL)
                {
                    wxXmlNode* images = Element(element.get(), "images");
                    images->AddAttribute("type", "cylinder");
                    // A picture narrower than 72 pixels would scale to nothing.
                    const int newWidth = width >= 72 ? width - width % 72 : width;
                    const int newHeight =
                        static_cast<int>(static_cast<double>(height) * newWidth / width);
                    // Width is cut to a multiple of 72 and the height follows in proportion: 1000
                    // x 500 becomes 936 x 468.
                    wxImage scaled = picture.Scale(newWidth, newHeight, wxIMAGE_QUALITY_NORMAL);
                    const wxString file = base + ".jpg";
                    // The order matters: the phone file is a copy of the tablet file, so the copy
                    // is tried once the tablet file has been saved.
                    if (!scaled.IsOk() || !SaveJpeg(scaled, tablet + file, 0) ||
                        !FileUtilities::CopyFile(tablet + file, phone + file,
                                                 FileUtilities::COPY_REPLACE))
                        wxLogError("Cannot write the scene picture %s", tablet + file);
                    AddImage(Element(images, "moblie"), "cylinder", relative(phone + file));
                    AddImage(Element(images, "pc"), "cylinder", relative(tablet + file));
                }
                else if (folders && !BlockImage(&picture, tablet, base))
                    failed.Add(scene.GetName());
                else if (folders)
                {
                    wxXmlNode* images = Element(element.get(), "images");
                    images->AddAttribute("type", "Cube");
                    wxXmlNode* mobile = Element(images, "moblie");
                    wxXmlNode* pc = Element(images, "pc");
                    for (int face = 0; face < 6; ++face)
                    {
                        const wxString tabletFace = FaceFile(tablet, base, face);
                        const wxString phoneFace = FaceFile(phone, base, face);
                        wxImage loaded;
                        bool made = false;
                        // The phone faces are made from the saved tablet files. A face of 800 x
                        // 800 is reduced to 500 x 500, which keeps its shape because faces are
                        // square; one of 400 x 400 is copied, which avoids compressing it a second
                        // time.
                        if (loaded.LoadFile(tabletFace, wxBITMAP_TYPE_JPEG))
                        {
                            if (loaded.GetWidth() > PHONE_SIDE || loaded.GetHeight() > PHONE_SIDE)
                            {
                                loaded.Rescale(PHONE_SIDE, PHONE_SIDE, wxIMAGE_QUALITY_NORMAL);
                                made = SaveJpeg(loaded, phoneFace, 0);
                            }
                            else
                                made = FileUtilities::CopyFile(tabletFace, phoneFace,
                                                               FileUtilities::COPY_REPLACE);
                        }
                        if (!made)
                            wxLogError("Cannot write the cube face %s", phoneFace);
                        AddImage(mobile, FACE_NAMES[face], relative(phoneFace));
                        AddImage(pc, FACE_NAMES[face], relative(tabletFace));
                    }
                }
            }
        }
        CWidgetArray& widgets = scene.m_pGraphDrawModel->m_arrWidgets;
        // Both builders return an element named "hotspots", so the scene gets two of them, the
        // rectangular ones first. The base name serves as prefix, which keeps the hotspot pictures
        // of different scene pictures apart.
        element->AddChild(
            BuildHotspots(progress, tourFolder, base, widgets, "scene", &scene, width, height));
        element->AddChild(
            BuildCusHotspots(progress, tourFolder, base, widgets, "scene", &scene, width, height));
        range.Update(100, wxString());
        scenes->AddChild(element.release());
    }
    if (progress)
        progress->Update(100, true, wxString());
    // Failures are collected and shown once, so that one bad scene does not halt the run with a
    // dialog. Scenes whose source picture could not be loaded are not listed; they were logged
    // above. The '\0' switches off wxJoin's escaping.
    if (!failed.empty())
        wxMessageBox(_("The pictures of these scenes could not be made:") + "\n" +
                         wxJoin(failed, '\n', '\0'),
                     _("Lumidrax Quillmere"), wxOK | wxICON_WARNING);
    return scenes;
}
