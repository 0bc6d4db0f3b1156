/*
 * Holds one scene of the tour: its picture, sound, view angles and widgets. A scene starts from
 * the program's configuration, Read replaces what the project file names, and Write stores it
 * again under the same element names. Export builds the player's scene element and puts the
 * picture, sound and widget files into the output folder; it takes its settings from the current
 * document. The picture goes out whole, cut into tiles or through the HTML5 builder, and that
 * choice also decides several of the keys written.
 */
#include "model/CScene.h"

#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CWidget.h"
#include "model/MyCryptoop.h"
#include "model/PictureLoader.h"
#include "model/Singleton.h"
#include "model/ModelReading.h"
#include "model/QuillmereDoc.h"
#include "model/SceneTransitions.h"
#include "model/XmlNode.h"
#include "prefs/Config.h"
#include "prefs/wxFileNameFromPathWithOutExt.h"
#include "prefs/wxHashMapString.h"
#include "publish/CPublishSettingModel.h"
#include "publish/CSceneTiler.h"
#include "publish/PictureBuffer.h"
#include "publish/PublishHelpers.h"
#include "wxWidgetsEx/CustomException.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Indexed by scene type, so the order must follow the enum. The texts are also what project files
// hold: a changed one would no longer be recognized on reading.
const char* const SCENE_TYPE_TEXTS[] = {"Spherical", "Cylindrical", "Cubic", "Still Image"};

// The JPEG header bytes that the player expects scrambled.
constexpr size_t SCRAMBLED_HEAD = 100;
} // namespace

// These values stay in force for elements that a project file does not contain.
CScene::CScene()
{
    const Config* config = Singleton<Config>::Get();
    m_nRotateSpeed = config->Speed;
    m_strTransition = config->TransEffect;
    m_dPanInit = config->Pan;
    m_dTiltInit = config->Tilt;
    m_dFovInit = config->Fov;
    m_dFovMin = config->MinFov;
    m_dFovMax = config->MaxFov;
    m_strViewOption = "BestFit"; // stored as data: never translated
    m_nTransitionTimer = config->TransDura;
}

// An invalid name leaves the old one in place. Read sets the name directly, without this check.
bool CScene::SetSceneName(const wxString& name)
{
    if (!CWidget::IsValidName(name))
        return false;
    m_strName = name;
    return true;
}

// A type outside the enum counts as spherical, which keeps the table from being read past its
// ends.
wxString CScene::GetSceneTypeAsString() const
{
    if (m_nSceneType < SCENE_SPHERICAL || m_nSceneType > SCENE_STILL_IMAGE)
        return SCENE_TYPE_TEXTS[SCENE_SPHERICAL];
    return SCENE_TYPE_TEXTS[m_nSceneType];
}

// Matches the project file's words exactly and falls back to spherical. "Cubic" gives the cubic
// type, while "Cube", the word used for the player, would give spherical.
void CScene::SetSceneType(const wxString& text)
{
    m_nSceneType = SCENE_SPHERICAL;
    for (int type = SCENE_SPHERICAL; type <= SCENE_STILL_IMAGE; ++type)
    {
        if (text == SCENE_TYPE_TEXTS[type])
            m_nSceneType = static_cast<SceneType>(type);
    }
}

int CScene::CalNewWidth(int width)
{
    return RoundSceneSide(width);
}

// Encodes the picture as a JPEG in memory, sends the first 100 bytes through the replacement table
// and writes the result. The bytes after them stay ordinary JPEG data, and the length does not
// change.
bool CScene::EncryptImg(const wxImage& image, const wxString& path)
{
    wxMemoryOutputStream encoded;
    if (!image.IsOk() || !image.SaveFile(encoded, wxBITMAP_TYPE_JPEG))
    {
        wxLogError(_("Cannot encode the scene picture for %s."), path);
        return false;
    }
    std::vector<unsigned char> data(encoded.GetSize());
    encoded.CopyTo(data.data(), data.size());
    // Data shorter than 100 bytes is scrambled as a whole instead of being read past its end.
    const size_t head = std::min(SCRAMBLED_HEAD, data.size());
    std::vector<unsigned char> scrambled(head);
    MyCryptoop().TableReplaceCryptoop(data.data(), scrambled.data(), static_cast<int>(head));
    std::copy(scrambled.begin(), scrambled.end(), data.begin());

    wxFFile file(path, "wb");
    // Close belongs to the check because buffered data may reach the disk only then, so a full
    // disk can show up this late.
    if (!file.IsOpened() || file.Write(data.data(), data.size()) != data.size() || !file.Close())
    {
        wxLogError(_("Cannot write the scene picture %s."), path);
        return false;
    }
    return true;
}

// The node must not be null. Elements are matched by name in any order, and the spelling
// "PartialAngel" is part of the file format, shared with Write.
bool CScene::Read(const wxXmlNode* node)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        const wxString& name = child->GetName();
        if (name == L"Index")
            ReadInt(child, m_nIndex);
        else if (name == L"Name")
            wxParseNode(child, m_strName, wxEmptyString);
        else if (name == L"Image")
            wxParseNode(child, m_strImage, wxEmptyString);
        else if (name == L"RotateSpeed")
            ReadInt(child, m_nRotateSpeed);
        else if (name == L"SceneKind")
            SetSceneType(child->GetNodeContent());
        else if (name == L"Sound")
            wxParseNode(child, m_strSound, wxEmptyString);
        else if (name == L"IsLoop")
            wxParseNode(child, m_bLoop, true);
        else if (name == L"SceneTransition")
        {
            // Export compares the transition with its English text, so a name stored in
            // translation is turned back before it is kept.
            wxParseNode(child, m_strTransition, wxEmptyString);
            m_strTransition = SceneTransitions::Untranslated(m_strTransition);
        }
        else if (name == L"PanInit")
            wxParseNode(child, m_dPanInit, 0.0);
        else if (name == L"PanMin")
            wxParseNode(child, m_dPanMin, 0.0);
        else if (name == L"PanMax")
            wxParseNode(child, m_dPanMax, 0.0);
        else if (name == L"TiltInit")
            wxParseNode(child, m_dTiltInit, 0.0);
        else if (name == L"TiltMin")
            wxParseNode(child, m_dTiltMin, 0.0);
        else if (name == L"TiltMax")
            wxParseNode(child, m_dTiltMax, 0.0);
        else if (name == L"FovInit")
            wxParseNode(child, m_dFovInit, 0.0);
        else if (name == L"FovMin")
            wxParseNode(child, m_dFovMin, 0.0);
        else if (name == L"FovMax")
            wxParseNode(child, m_dFovMax, 0.0);
        else if (name == L"HorzlineAboveVertFov")
            wxParseNode(child, m_dHorzlineAboveVertFov, 0.0);
        else if (name == L"ViewOption")
        {
            wxParseNode(child, m_strViewOption, wxEmptyString);
            // Files of older versions hold the size mode in their interface language.
            for (const char* mode : {"BestFit", "ActualSize"})
            {
                // Compares in the language the program runs in now; a text that matches neither
                // mode is kept as read.
                if (m_strViewOption == wxGetTranslation(mode))
                    m_strViewOption = mode;
            }
        }
        else if (name == L"MapIndex")
            wxParseNode(child, m_strMapIndex, wxEmptyString);
        else if (name == L"PanFovType")
            wxParseNode(child, m_bPanFovType, true);
        else if (name == L"PartialAngel")
            ReadInt(child, m_nPartialAngle);
        else if (name == L"TransitionTimer")
            ReadInt(child, m_nTransitionTimer);
        else if (name == L"IsPlayBack")
            wxParseNode(child, m_bPlayBack, true);
        else if (name == L"HasRadarLinked")
            wxParseNode(child, m_bRadarLinked, true);
        else if (name == L"Component")
            m_pGraphDrawModel->Read(child);
    }
    return true;
}

// The scene type is stored as text from the table above, which SetSceneType turns back into the
// enum.
bool CScene::Write(wxXmlNode* parent)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "Scene");
    node->AddChild(wxCreateNode("Index", m_nIndex));
    node->AddChild(wxCreateNode("Name", m_strName));
    node->AddChild(wxCreateNode("Image", m_strImage));
    node->AddChild(wxCreateNode("RotateSpeed", m_nRotateSpeed));
    node->AddChild(wxCreateNode("SceneKind", GetSceneTypeAsString()));
    node->AddChild(wxCreateNode("Sound", m_strSound));
    node->AddChild(wxCreateNode("IsLoop", m_bLoop));
    node->AddChild(wxCreateNode("SceneTransition", m_strTransition));
    node->AddChild(wxCreateNode("PanInit", m_dPanInit));
    node->AddChild(wxCreateNode("PanMin", m_dPanMin));
    node->AddChild(wxCreateNode("PanMax", m_dPanMax));
    node->AddChild(wxCreateNode("TiltInit", m_dTiltInit));
    node->AddChild(wxCreateNode("TiltMin", m_dTiltMin));
    node->AddChild(wxCreateNode("TiltMax", m_dTiltMax));
    node->AddChild(wxCreateNode("FovInit", m_dFovInit));
    node->AddChild(wxCreateNode("FovMin", m_dFovMin));
    node->AddChild(wxCreateNode("FovMax", m_dFovMax));
    node->AddChild(wxCreateNode("HorzlineAboveVertFov", m_dHorzlineAboveVertFov));
    node->AddChild(wxCreateNode("ViewOption", m_strViewOption));
    node->AddChild(wxCreateNode("MapIndex", m_strMapIndex));
    node->AddChild(wxCreateNode("PanFovType", m_bPanFovType));
    node->AddChild(wxCreateNode("PartialAngel", m_nPartialAngle));
    node->AddChild(wxCreateNode("TransitionTimer", m_nTransitionTimer));
    m_pGraphDrawModel->Write(node);
    node->AddChild(wxCreateNode("IsPlayBack", m_bPlayBack));
    node->AddChild(wxCreateNode("HasRadarLinked", m_bRadarLinked));
    parent->AddChild(node);
    return true;
}

// These are the player's words and differ from those in project files: a cubic scene is "Cube"
// here and "Cubic" there. An unknown type goes out as "Sphere".
wxString CScene::GetSceneTypeAsStringForExpo() const
{
    switch (m_nSceneType)
    {
    case SCENE_CYLINDRICAL:
        return "Cylindrical";
    case SCENE_CUBIC:
        return "Cube";
    case SCENE_STILL_IMAGE:
        return "StillImage";
    default:
        return "Sphere";
    }
}

// Scales to exactly the given size without keeping the proportions, so the caller has to choose a
// size of the right shape.
bool CScene::GetPreviewImg(const wxImage& source, bool, const wxSize& size, wxImage& out)
{
    if (!source.IsOk() || size.x <= 0 || size.y <= 0)
        return false;
    out = source.Scale(size.x, size.y, wxIMAGE_QUALITY_BILINEAR);
    return out.IsOk();
}

// Cuts the picture into tiles row by row and returns the paths of those written. A tile that
// cannot be saved is logged and left out, which Export notices by counting. `folder` must end with
// a slash, as the file names are appended directly.
wxArrayString CScene::DivideImage(const wxImage& image, int quality, int& level,
                                  const wxString& folder, const wxString& name, bool)
{
    wxArrayString paths;
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    const int tile = CSceneTiler::TILE;
    // The division is done in floating point so that a partly filled last column counts. If tiles
    // were 500 wide, a width of 1200 would give 2.4 and so 3 columns; whole-number division would
    // lose the third.
    const int cols = static_cast<int>(std::ceil(width / static_cast<float>(tile)));
    const int rows = static_cast<int>(std::ceil(height / static_cast<float>(tile)));
    for (int row = 0; row < rows; ++row)
    {
        for (int col = 0; col < cols; ++col)
        {
            // The last column and row take what is left: with tiles of 500, a picture of 1200 x
            // 600 ends in a column 200 wide and a row 100 high.
            const wxRect rect(col * tile, row * tile,
                              col == cols - 1 ? width - (cols - 1) * tile : tile,
                              row == rows - 1 ? height - row * tile : tile);
            wxImage part = image.GetSubImage(rect);
            part.SetOption(wxIMAGE_OPTION_QUALITY, quality);
            // The row comes before the column: level 2, row 0, column 1 is "0_2_0_1.jpg".
            const wxString path = folder + wxString::Format("0_%d_%d_%d", level, row, col) + ".jpg";
            if (part.SaveFile(path, wxBITMAP_TYPE_JPEG))
                paths.Add(path);
            else
                wxLogMessage("Cannot write tile %s of %s", path, name);
        }
    }
    return paths;
}

// Takes the shorter side as the side of a face and steps along the longer one. A 3000 x 500 strip
// has faces of 500 starting at x = 0, 500 and so on up to 2500; a 500 x 3000 strip is walked
// downwards.
wxArrayString CScene::DivideCubeImage(const wxImage& image, int quality, const wxString& folder,
                                      const wxString& name, bool)
{
    wxArrayString paths;
    const bool sideBySide = image.GetHeight() < image.GetWidth();
    const int side = sideBySide ? image.GetHeight() : image.GetWidth();
    const wxRect whole(image.GetSize());
    for (int face = 0; face < 6; ++face)
    {
        const wxRect square(sideBySide ? face * side : 0, sideBySide ? 0 : face * side, side, side);
        // A face that does not lie wholly in the picture cannot be cut out, so it is logged and
        // the others still get their tiles.
        if (side <= 0 || !whole.Contains(square))
        {
            wxLogMessage("Face %d of %s lies outside its picture", face, name);
            continue;
        }
        // The face number serves as the level in the file names; otherwise the six faces would
        // overwrite each other's tiles. It needs a variable because DivideImage takes the level by
        // reference.
        int level = face;
        for (const wxString& path :
             DivideImage(image.GetSubImage(square), quality, level, folder, name, true))
            paths.Add(path);
    }
    return paths;
}

namespace
{
// Does not return, so code after a call may rely on the checked condition.
[[noreturn]] void FailPublish(const wxString& message)
{
    throw CustomException(CustomException::ERROR_PUBLISH_FAILED,
                          std::string(message.utf8_str().data()));
}

// Whether the six squares of a cube strip, side by side or stacked, lie in its picture.
bool CubeFacesFit(const wxSize& size)
{
    const int side = std::min(size.x, size.y);
    // 3000 x 500 passes, as 6 * 500 = 3000; 2900 x 500 does not. The wider type keeps the product
    // from overflowing for huge sides.
    return side > 0 && 6 * static_cast<long long>(side) <= std::max(size.x, size.y);
}

// "pano" with "img/view.jpg" gives "pano.jpg"; a path without an extension leaves the base as it
// is.
wxString WithExtensionOf(const wxString& base, const wxString& path)
{
    const wxFileName name(path);
    return name.HasExt() ? base + "." + name.GetExt() : base;
}
} // namespace

// Returns false when the document or its settings are not there, and throws through FailPublish
// when files cannot be made. A missing picture stops neither: it is noted in the document and the
// scene is still exported, except where a later step throws.
bool CScene::Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                    const wxString& name, const wxString&, const wxSize&, SceneType)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc || !doc->m_pPublishSettingModel || !doc->m_pMainWindowModel)
        return false;
    const CPublishSettingModel& settings = *doc->m_pPublishSettingModel;

    ProgressSlice own(progress, 0, 100);
    own.Update(5, _("Creating scene configuration..."));
    auto scene = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "Scene");
    scene->AddChild(wxCreateNode("className", wxString("SceneNode")));
    scene->AddChild(wxCreateNode("name", m_strName));
    scene->AddChild(wxCreateNode("alpha", 0));
    scene->AddChild(wxCreateNode("zOrder", 0));
    scene->AddChild(wxCreateNode("SceneKind", GetSceneTypeAsStringForExpo()));
    // This transition has a different name in the player; the others go out as stored.
    const bool fade = m_strTransition == "Fade In & Fade Out";
    scene->AddChild(
        wxCreateNode("SceneEffectType", fade ? wxString("FadeInFadeOut") : m_strTransition));
    scene->AddChild(wxCreateNode("effectTime", m_nTransitionTimer));
    scene->AddChild(wxCreateNode("pan", m_dPanInit));
    scene->AddChild(wxCreateNode("tilt", m_dTiltInit));

    wxRect viewer;
    doc->m_pMainWindowModel->GetSceneViewerCtrlRect(viewer);
    // A still image's angles are zooms of the viewer's width.
    const bool zoom = m_nSceneType == SCENE_STILL_IMAGE && viewer.width != 0;
    const double width = viewer.width;
    // With a viewer 800 wide, a zoom of 50 gives 800 * 100 / 50 = 1600. When the viewer's width is
    // 0 the stored angles go out unchanged.
    scene->AddChild(wxCreateNode("fov", zoom ? width * 100 / m_dFovInit : m_dFovInit));
    scene->AddChild(wxCreateNode("maxPan", m_dPanMax));
    scene->AddChild(wxCreateNode("maxTilt", m_dTiltMax));
    // A larger zoom gives a smaller value, so minimum and maximum change places for a still image:
    // with a width of 800, zooms of 25 and 200 become a maxFov of 3200 and a minFov of 400.
    scene->AddChild(wxCreateNode("maxFov", zoom ? width * 100 / m_dFovMin : m_dFovMax));
    scene->AddChild(wxCreateNode("minPan", m_dPanMin));
    scene->AddChild(wxCreateNode("minTilt", m_dTiltMin));
    scene->AddChild(wxCreateNode("minFov", zoom ? width * 100 / m_dFovMax : m_dFovMin));
    scene->AddChild(wxCreateNode("speed", m_nRotateSpeed));
    scene->AddChild(wxCreateNode("isBestfit", m_strViewOption == "BestFit"));
    scene->AddChild(wxCreateNode("map", m_strMapIndex));

    const wxString folderName = settings.SceneFolderName;
    const wxString sceneFolder = outputDir + folderName + "/";
    // The base names the picture, the tile folder, the widget folder and its archive, so scenes
    // that share a folder need different ones.
    const wxString base =
        m_strExportName.empty() ? wxFileNameFromPathWithOutExt(m_strImage) : m_strExportName;
    const wxString file = WithExtensionOf(base, m_strImage);

    own.Update(10, _("Publishing ") + base);
    // A JPEG is measured from its header, so a tiled one never needs to sit in memory whole.
    const wxString source = doc->ResolvePath(m_strImage);
    wxSize loaded;
    const bool jpeg = !m_strImage.empty() && CSceneTiler::ReadJpegSize(source, loaded);
    // A picture of 8000 pixels or more is tiled whatever the settings say.
    auto isTiled = [&](const wxSize& size) {
        // The HTML5 export is never tiled here. Otherwise 8000 x 4000 is tiled even with blocks
        // switched off, and 7999 x 4000 then stays whole.
        return !m_bExport && (settings.IsSceneBlocks || std::max(size.x, size.y) >= 8000);
    };
    const bool stream = jpeg && isTiled(loaded) &&
                        CSceneTiler::CanStream(loaded, CSceneTiler::TargetSize(m_nSceneType, loaded));
    wxImage picture;
    // A streamed picture and a JPEG for the HTML5 export keep the size from the header and are not
    // decoded here. Otherwise the decoded size replaces it, and a picture that fails to load
    // counts as 0 x 0.
    if (!stream && !(jpeg && m_bExport))
    {
        doc->GetImage(m_strImage, picture, false);
        loaded = picture.IsOk() ? picture.GetSize() : wxSize(0, 0);
    }
    own.Update(20, wxEmptyString);
    const bool hasPicture = loaded.x > 0 && loaded.y > 0;
    // A picture refused for its size gets a warning of its own instead of being listed as missing.
    if (!hasPicture && PictureLoader::Check(source) == PictureLoader::Result::TOO_LARGE)
        doc->AddPublishWarning(PictureLoader::TooLargeMessage(m_strImage));
    else if (!hasPicture)
        doc->m_arrMissedFiles.push_back(m_strImage);
    // Worked out again because loading may have changed the size since the decision about
    // streaming.
    const bool tiled = isTiled(loaded);
    const wxSize target = CSceneTiler::TargetSize(m_nSceneType, loaded);
    // The HTML5 export needs six whole squares, and tiling needs a target width other than 0. A
    // cubic picture published whole is not checked.
    if (hasPicture && m_nSceneType == SCENE_CUBIC &&
        (m_bExport ? !CubeFacesFit(loaded) : tiled && target.x == 0))
        FailPublish(wxString::Format(
            _("The picture %s of the cubic scene \"%s\" is not a strip of six squares."),
            m_strImage, m_strName));

    int progressValue = 20;
    // The scene's own size is reported unless tiles are written, when the scaled size takes its
    // place.
    wxSize published(m_nWidth, m_nHeight);
    wxString error;
    if (m_bExport)
    {
        // Inside this branch `own` is a picture buffer and hides the progress slice of that name.
        // It is used when the scene has no buffer assigned.
        PictureBuffer own;
        if (hasPicture &&
            !BuildSceneSethtml5(sceneFolder, base, m_pPictureBuffer ? *m_pPictureBuffer : own,
                                error))
            FailPublish(error);
    }
    else if (tiled)
    {
        progressValue = 35;
        const wxString tileFolder = sceneFolder + base + "/";
        if (!wxDirExists(tileFolder) && !wxFileName::Mkdir(tileFolder, 0777, wxPATH_MKDIR_FULL))
            FailPublish(wxString::Format(_("Cannot create the folder %s."), tileFolder));
        if (hasPicture)
        {
            wxArrayString tiles;
            if (stream)
            {
                if (!CSceneTiler::TileJpeg(source, m_nSceneType, target, settings.SceneQuality,
                                           settings.IsBlur, tileFolder, tiles, error))
                    FailPublish(error);
                own.Update(25, wxEmptyString);
            }
            else
            {
                wxImage preview;
                // The preview has to be made before Rescale, which changes the picture in place.
                if (GetPreviewImg(picture, true, CSceneTiler::PreviewSize(m_nSceneType, loaded),
                                  preview))
                    CSceneTiler::SavePreview(preview, settings.IsBlur, tileFolder);
                own.Update(25, wxEmptyString);
                picture.Rescale(target.x, target.y);
                int level = 0;
                tiles = m_nSceneType == SCENE_CUBIC
                            ? DivideCubeImage(picture, settings.SceneQuality, tileFolder, base, true)
                            : DivideImage(picture, settings.SceneQuality, level, tileFolder, base,
                                          true);
            }
            // The sums round up: with tiles of 500, a width of 1200 gives 1699 / 500 = 3. For a
            // cubic strip the count agrees with six separately cut faces when a face's side is a
            // whole number of tiles: faces of 1000 make 12 x 2 = 24 tiles, which is 6 x 4.
            const int tile = CSceneTiler::TILE;
            if (tiles.size() != static_cast<size_t>(((target.x + tile - 1) / tile) *
                                                    ((target.y + tile - 1) / tile)))
                FailPublish(wxString::Format(_("Cannot write the tiles of %s into %s."),
                                             m_strImage, tileFolder));
            published = target;
        }
        own.Update(35, wxEmptyString);
        // 0 marks a tiled scene and -1 one whole picture; the HTML5 export writes no such key.
        scene->AddChild(wxCreateNode("sceneBlock", 0));
    }
    else
    {
        progressValue = 55;
        own.Update(35, wxEmptyString);
        if (hasPicture)
        {
            const wxString path = sceneFolder + file;
            // Scrambling applies to a picture published whole; tiles are written as plain JPEG
            // files.
            const bool saved = settings.IsEncypImage ? EncryptImg(picture, path)
                                                     : picture.SaveFile(path);
            if (!saved)
                FailPublish(wxString::Format(_("Cannot write the scene picture %s."), path));
        }
        own.Update(55, wxEmptyString);
        scene->AddChild(wxCreateNode("sceneBlock", -1));
    }

    const wxString soundName = wxFileName(m_strSound).GetFullName();
    if (!m_strSound.empty())
    {
        // Continues from where the picture branch ended: 30 after the HTML5 export, 45 after
        // tiling, 65 after a whole picture.
        progressValue += 10;
        own.Update(progressValue, _("Publishing sound file"));
        // The HTML5 tour names the sound too, so it gets the file as well.
        wxHashMapString copies(10);
        copies[m_strSound] = outputDir + "sounds/" + soundName;
        doc->ExtractZipFiles(copies);
    }

    // With a folder named "scenes" the player gets "scenes/pano.jpg", even for a tiled scene whose
    // tiles lie in "scenes/pano/"; the HTML5 tour gets "scenes/pano".
    scene->AddChild(wxCreateNode("path", folderName + "/" + (m_bExport ? base : file)));
    scene->AddChild(wxCreateNode("hfov", m_nPartialAngle));
    scene->AddChild(wxCreateNode("aboveFov", m_dHorzlineAboveVertFov));
    if (!m_strSound.empty())
    {
        scene->AddChild(wxCreateNode("bgSound", "sounds/" + soundName));
        scene->AddChild(wxCreateNode("soundLoop", m_bLoop));
    }
    // Width, height and block size. An untiled picture counts as one block as long as its longer
    // side, so 4000 x 2000 ends in 4000.
    if (!m_bExport)
        scene->AddChild(wxCreateNode(
            "detailInfo", wxString::Format("%d,%d,%d", published.x, published.y,
                                           tiled ? CSceneTiler::TILE : std::max(loaded.x, loaded.y))));

    auto hotspots = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "HotspotSet");
    own.Update(progressValue + 2, _("Exporting scene widgets..."));
    const wxString widgetFolder = sceneFolder + base + "_hs/";
    {
        ProgressSlice widgets(own.Get(), 80, 98);
        // Comes before the widgets are exported, since they are given this folder for their files.
        MakeWidgetFolder(widgetFolder);
        // Widgets may add keys of their own to the scene element through the link.
        hotspots->SetParent(scene.get());
        m_pGraphDrawModel->Export(hotspots.get(), widgets.Get(), widgetFolder, name,
                                  base + "Scene", loaded, m_nSceneType);
        // SetParent sets the upward link alone, so until AddChild below the two elements are still
        // owned separately and an exception frees each of them once.
        hotspots->SetParent(nullptr);
    }
    wxString zipPath;
    // For the HTML5 tour the widget files are not packed, and zipPath is written empty.
    if (!m_bExport)
        zipPath = PackWidgetFolder(widgetFolder, outputDir + folderName,
                                   sceneFolder + base + "_hs.zip",
                                   folderName + "/" + base + "_hs.zip");
    scene->AddChild(wxCreateNode("zipPath", zipPath));
    const wxString emptyArchive = sceneFolder + base + ".zip";
    // An archive of this name that holds data is kept; one of zero length is removed from the
    // output.
    if (wxFileExists(emptyArchive) && wxFileName::GetSize(emptyArchive) == 0)
        wxRemoveFile(emptyArchive);

    own.Update(99, wxEmptyString);
    // The scene reaches the parent only now, complete with its hotspots, so a failure above adds
    // nothing to the parent.
    scene->AddChild(hotspots.release());
    parent->AddChild(scene.release());
    return true;
}
