/*
 * Turns the open project and its publish settings into the element tree of the player
 * configuration, and puts files that tree refers to into the release folder on the way. The
 * document in m_pDoc supplies the models and m_bHtml5 the kind of tour, so both must be set before
 * the builders run. BuildSystem names the archive "images_" + tour name + ".zip", and the main
 * window and full screen bar builders add to it, so one run has to pass the same tour name and
 * folder throughout. Paths are made by plain joining, so the release folder must end with a
 * separator. The builders write to disk, and BuildSystem may change the settings, so calling one
 * is more than a query.
 */
#include "publish/CQMFile2ConfigFile.h"

#include "actions/CLinkURLBehavior.h"
#include "model/CGoogleMapModel.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/QuillmereDoc.h"
#include "model/XmlNode.h"
#include "prefs/ArchiveUtilities.h"
#include "prefs/FileUtilities.h"
#include "prefs/wxHashMapString.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/CPublishSettingModel.h"
#include "publish/PublishHelpers.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <memory>

namespace
{
// Copies a file the settings name (absolute or project-relative) into `folder`; false
// with a log line when it does not exist.
bool CopySettingFile(QuillmereDoc* doc, const wxString& path, const wxString& folder)
{
    const wxString source = doc ? doc->ResolvePath(path) : path;
    // An unset path takes the same way out as a missing file, so leaving an optional setting empty
    // also writes a log line.
    if (path.empty() || !wxFileExists(source))
    {
        wxLogMessage("%s  not exit.", path);
        return false;
    }
    if (!wxDirExists(folder))
        wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
    // The file lands under its bare name, so "music/a.mp3" becomes folder + "a.mp3". The folder
    // has to end with a separator, and two sources with the same file name would replace each
    // other.
    FileUtilities::CopyFile(source, folder + wxFileName(path).GetFullName(),
                            FileUtilities::COPY_REPLACE);
    return true;
}

// An address with a scheme of its own ("https://", "mailto:") is linked as it stands;
// a bare one is taken as a web address.
bool HasScheme(const wxString& url)
{
    // Needs its own test because a mail address has no "://" for the search below to find.
    // Lowering the text first lets "MailTo:" match too.
    if (url.Lower().StartsWith("mailto:"))
        return true;
    const size_t end = url.find("://");
    if (end == wxString::npos || end == 0 || !wxIsalpha(url[0]))
        return false;
    // What stands before "://" must look like a scheme: a letter, then letters, digits, '+', '-'
    // or '.'. A bare address that carries another address in its query has a '/' or '?' before the
    // "://", fails here and is still treated as bare.
    for (size_t i = 1; i < end; ++i)
        if (!wxIsalnum(url[i]) && url[i] != '+' && url[i] != '-' && url[i] != '.')
            return false;
    return true;
}

// A set element filled by the model's export, which learns the tour's kind first.
template <class Model>
wxXmlNode* BuildSet(const wxString& element, Model* model, bool html5,
                    CPublishProgressDialog* progress, const wxString& releaseFolder,
                    const wxString& tourName, const wxString& itemName, SceneType type)
{
    // A cancel or a failed step throws out of the export.
    auto set = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, element);
    // Without a model the element is still returned, empty, so the tree keeps its place for the
    // set and the caller need not test for null.
    if (model)
    {
        // Must precede Export, which runs with this flag. The value stays on the model afterwards,
        // so it is set anew for each build.
        model->m_bExport = html5;
        model->Export(set.get(), progress, releaseFolder, tourName, itemName, wxSize(0, 0),
                      type);
    }
    // Until this point the smart pointer owns the element, so an exception out of Export frees it.
    // From here the caller does.
    return set.release();
}
} // namespace

// Both `settings` and its NextTour are used without a test, so they must exist. The order of steps
// matters: the picture setting is adjusted at the top and written to the tree further down.
wxXmlNode* CQMFile2ConfigFile::BuildSystem(CPublishSettingModel* settings,
                                           CPublishProgressDialog*,
                                           const wxString& releaseFolder,
                                           const wxString& tourName, bool preview)
{
    // Read once, so that year, month and day in the builder number belong to the same moment even
    // around midnight.
    const wxDateTime now = wxDateTime::Now();
    if (!preview && !m_bHtml5 && settings->IsGenerateAutoRunFile)
        CreateAutoRuninf(releaseFolder, tourName);
    // The players cannot unscramble pictures this large; the run gives the setting back.
    if (m_pDoc && m_pDoc->m_pSceneSetModel && m_pDoc->m_pSceneSetModel->SceneExistsBlock())
        settings->IsEncypImage = false;

    auto* system = new wxXmlNode(wxXML_ELEMENT_NODE, "System");
    // The library counts months from 0, hence the + 1: March is 2 there and is printed as "03".
    // Padding keeps the date part at eight digits.
    system->AddChild(wxCreateNode("builderSN", wxString::Format("4.00.%04d%02d%02d", now.GetYear(),
                                                                now.GetMonth() + 1, now.GetDay())));
    system->AddChild(wxCreateNode("isEnabledFullScr", settings->IsEnableFullSCR));
    // Must match the name under which BuildQMMainWindow and BuildFullScreenbar add their pictures,
    // or the configuration would point to another archive.
    system->AddChild(wxCreateNode("resFilePath", "images_" + tourName + ".zip"));
    system->AddChild(wxCreateNode("resZipPath", "resources_" + tourName + ".zip"));
    system->AddChild(wxCreateNode("thumbZipPath", wxString(" ")));
    system->AddChild(wxCreateNode("isInitFullScreen", settings->IsInitFullScreenState));
    system->AddChild(wxCreateNode("isShowToolbar", settings->IsShowToolbar));
    system->AddChild(wxCreateNode("isAutoRunMovie", settings->IsAutoPlayMovie));
    system->AddChild(wxCreateNode("mapName", wxString("google")));
    system->AddChild(wxCreateNode("isH5ShowToolBar", settings->IsShowHtml5ToolBar));
    system->AddChild(wxCreateNode("isMainWindowFullScreen",
                                  m_pDoc && m_pDoc->m_pMainWindowModel &&
                                      m_pDoc->m_pMainWindowModel->m_bPegOrRate));

    CopySettingFile(m_pDoc, settings->BgSound, releaseFolder + "sounds/");
    // With no sound set, neither bgSound nor soundLoop appears in the tree. Otherwise the path is
    // rewritten to where the copy above was placed: "music/a.mp3" is listed as "sounds/a.mp3".
    if (!settings->BgSound.empty())
    {
        system->AddChild(
            wxCreateNode("bgSound", "sounds/" + wxFileName(settings->BgSound).GetFullName()));
        system->AddChild(wxCreateNode("soundLoop", settings->IsLoopSound));
    }
    system->AddChild(wxCreateNode("versionType", wxString()));
    system->AddChild(BuildPlayNextTour(settings));
    system->AddChild(wxCreateNode("isPreview", preview));
    system->AddChild(wxCreateNode("releasePath", releaseFolder));
    system->AddChild(wxCreateNode("isShowMapButton", settings->IsShowMapButton));
    system->AddChild(wxCreateNode("isInitShowMap", settings->IsInitShowMap));
    // Written after the check for large scenes above, so it carries the adjusted value and not the
    // user's choice. Moving it before that check would announce scrambled pictures where the
    // setting has been turned off.
    system->AddChild(wxCreateNode("vtEncrypt", settings->IsEncypImage));
    system->AddChild(wxCreateNode("isShowSceneToMenu", settings->IsShowSceneName));
    system->AddChild(wxCreateNode("isShowMapToMenu", settings->IsShowMapName));
    system->AddChild(wxCreateNode("mapType", wxString("0")));
    system->AddChild(wxCreateNode("preloadLevel", settings->IsDownloadFisrtScene ? 1 : 0));
    // The settings store what is disabled while the configuration asks what is enabled, so this
    // value and the next are inverted.
    system->AddChild(wxCreateNode("isEnabledMouseWheel", !settings->DisableMouseZoom));
    system->AddChild(wxCreateNode("isEnabledDoubleClickMapFullScr",
                                  !settings->DisableDoubleClickMapFullScr));
    system->AddChild(wxCreateNode("sceneType", wxString(settings->IsSceneBlocks ? "1" : "0")));
    system->AddChild(BuildMenuItems(settings));

    CopySettingFile(m_pDoc, settings->customMouseFlash, releaseFolder + "Mouse/");
    // Unlike the sound, this element is written even when nothing is set; its text is then just
    // "Mouse/".
    system->AddChild(wxCreateNode(
        "customMouseFlash", "Mouse/" + wxFileName(settings->customMouseFlash).GetFullName()));
    system->AddChild(BuildZipName());
    return system;
}

wxXmlNode* CQMFile2ConfigFile::BuildPlayNextTour(CPublishSettingModel* settings)
{
    auto* next = new wxXmlNode(wxXML_ELEMENT_NODE, "PlayNextTour");
    const CLinkURLBehavior& link = *settings->NextTour;
    next->AddChild(wxCreateNode("URL", "linkURL(" + link.URL + ")"));
    // For a frame link, window holds a fixed marker text and the real target moves to frameName.
    // Otherwise window holds the target itself and frameName is empty.
    next->AddChild(
        wxCreateNode("window", link.IsFrame ? wxString("_frame/iframe name") : link.Target));
    next->AddChild(wxCreateNode("frameName", link.IsFrame ? link.Target : wxString()));
    return next;
}

wxXmlNode* CQMFile2ConfigFile::BuildMenuItems(CPublishSettingModel* settings)
{
    auto* menu = new wxXmlNode(wxXML_ELEMENT_NODE, "ContextMenu");
    for (const MenuItem& entry : settings->MenuItems)
    {
        auto* item = new wxXmlNode(wxXML_ELEMENT_NODE, "MenuItem");
        item->AddChild(wxCreateNode("name", entry.name));
        // Stays empty for an entry without an action, so the menu item is still listed with its
        // name but carries no link call.
        wxString action;
        if (!entry.action.empty())
            action = "linkURL(" +
                     CBehavior::CallArg(HasScheme(entry.action) ? entry.action
                                                                : "http://" + entry.action) +
                     ")";
        item->AddChild(wxCreateNode("action", action));
        menu->AddChild(item);
    }
    return menu;
}

wxXmlNode* CQMFile2ConfigFile::BuildZipName()
{
    auto* zips = new wxXmlNode(wxXML_ELEMENT_NODE, "MultiLanguageZip");
    // Falls back to the current document when this object has none. If there is none either, the
    // element is returned without children.
    QuillmereDoc* doc = m_pDoc ? m_pDoc : QuillmereDoc::GetCurrent();
    if (!doc)
        return zips;
    const std::vector<wxString> names = doc->m_arrZipName;
    // At most six slots are written, and fewer when the list is shorter: two names give two
    // children, eight names give the first six. The slot number picks the element name, so the
    // order of the list decides which name goes where.
    for (int slot = 0; slot < 6 && slot < static_cast<int>(names.size()); ++slot)
    {
        auto* language = new wxXmlNode(wxXML_ELEMENT_NODE, MultiCount2String(slot));
        language->AddChild(wxCreateNode("resZipPath", names[slot]));
        zips->AddChild(language);
    }
    return zips;
}

wxXmlNode* CQMFile2ConfigFile::BuildQMMainWindow(CPublishProgressDialog* progress,
                                                 const wxString& releaseFolder,
                                                 const wxString& tourName)
{
    // Returns null here, where the set builders return an empty element, so the caller has to be
    // ready for it.
    if (!m_pDoc || !m_pDoc->m_pMainWindowModel)
        return nullptr;
    CMainWindowModel& main = *m_pDoc->m_pMainWindowModel;
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, "QMMainWindow");
    element->AddChild(wxCreateNode("className", wxString("QMMainWindow")));
    element->AddChild(wxCreateNode("name", wxString("QMMainWindow")));
    element->AddChild(wxCreateNode("alpha", 100));
    element->AddChild(wxCreateNode("bgColor", main.m_clrBg, true));
    if (main.m_strBgImage.empty())
        element->AddChild(wxCreateNode("bgImage", wxString()));
    else
    {
        // The background passes through a temporary copy. For "bg.png" the picture is taken from
        // the project to "resources/bg.png", packed as "images/MainWindow_BgImg_bg.png", and the
        // tree names that packed entry.
        const wxString file = wxFileName(main.m_strBgImage).GetFullName();
        const wxString copy = releaseFolder + "resources/" + file;
        const wxString entry = "images/MainWindow_BgImg_" + file;
        // In both maps the value is the file on disk. The key is the project's path when
        // extracting and the name inside the archive when packing.
        wxHashMapString copies(10);
        copies[main.m_strBgImage] = copy;
        m_pDoc->ExtractZipFiles(copies);
        wxHashMapString entries(10);
        entries[entry] = copy;
        ArchiveUtilities::AddFilesToZip(entries, releaseFolder + "images_" + tourName + ".zip", 0);
        element->AddChild(wxCreateNode("bgImage", entry));
        // The loose copy has served its purpose once packed. The test avoids an error message from
        // the removal when no copy was made.
        if (wxFileExists(copy))
            wxRemoveFile(copy);
    }
    element->AddChild(wxCreateNode("stageWidth", main.m_nWidth));
    element->AddChild(wxCreateNode("stageHeight", main.m_nHeight));
    auto* container = new wxXmlNode(wxXML_ELEMENT_NODE, "QMUIContainer");
    container->AddChild(wxCreateNode("className", wxString("QMUIContainer")));
    container->AddChild(wxCreateNode("name", wxString("MainWindow")));
    element->AddChild(container);
    const wxSize size(main.m_nWidth, main.m_nHeight);
    {
        // The drawing takes 0 to 90 of the caller's progress and the popups 91 to 100. The inner
        // block ends the first range before the second one is created on the same parent.
        CPublishProgressDialog range(progress, 0, 90);
        main.m_pGraphDrawModel->Export(container, &range, releaseFolder, tourName, "MainWindow",
                                       size, SCENE_SPHERICAL);
    }
    CPublishProgressDialog range(progress, 91, 100);
    // Popups are added to the same container as the main window's own drawing, after it, and not
    // to the outer element.
    BuildPopupWnd(container, &range, releaseFolder, tourName, "PopupWindow", size);
    return element;
}

void CQMFile2ConfigFile::BuildPopupWnd(wxXmlNode* parent, CPublishProgressDialog* progress,
                                       const wxString& releaseFolder, const wxString& tourName,
                                       const wxString& itemName, const wxSize& windowSize)
{
    // Adds to `parent` in place; without a popup model the parent is left as it was.
    if (m_pDoc && m_pDoc->m_pPopupWindowSetModel)
        m_pDoc->m_pPopupWindowSetModel->Export(parent, progress, releaseFolder, tourName,
                                               itemName, windowSize, SCENE_SPHERICAL);
}

wxXmlNode* CQMFile2ConfigFile::BuildFullScreenbar(const wxString& releaseFolder,
                                                  const wxString& tourName,
                                                  const wxString& applicationFolder)
{
    auto* bar = new wxXmlNode(wxXML_ELEMENT_NODE, "FullScreenbar");
    bar->AddChild(wxCreateNode("className", wxString("FullScreenbar")));
    bar->AddChild(wxCreateNode("name", wxString("FullScreenbar")));
    bar->AddChild(wxCreateNode("alpha", 100));
    bar->AddChild(wxCreateNode("uiPath", wxString("images/fullscreenbar.swf")));
    wxHashMapString entries(10);
    // The key has to equal the uiPath text above, since that is how the configuration refers to
    // the packed file. The source comes from the program's runtime files, so `applicationFolder`
    // must end with a separator.
    entries["images/fullscreenbar.swf"] = applicationFolder + "resource/fullscreenbar.swf";
    ArchiveUtilities::AddFilesToZip(entries, releaseFolder + "images_" + tourName + ".zip", 0);
    return bar;
}

wxXmlNode* CQMFile2ConfigFile::BuildSceneSet(CPublishProgressDialog* progress,
                                             const wxString& releaseFolder,
                                             const wxString& tourName)
{
    return BuildSet("SceneSet", m_pDoc ? m_pDoc->m_pSceneSetModel.get() : nullptr, m_bHtml5,
                    progress, releaseFolder, tourName, "Scene", SCENE_SPHERICAL);
}

wxXmlNode* CQMFile2ConfigFile::BuildMapSet(CPublishProgressDialog* progress,
                                           const wxString& releaseFolder,
                                           const wxString& tourName)
{
    // Differs from the other two sets in passing SCENE_MAP as the type; the online map set shares
    // the item name "Map" but goes out as SCENE_SPHERICAL.
    return BuildSet("MapSet", m_pDoc ? m_pDoc->m_pMapSetModel.get() : nullptr, m_bHtml5,
                    progress, releaseFolder, tourName, "Map", SCENE_MAP);
}

wxXmlNode* CQMFile2ConfigFile::BuildGoogleMapSet(CPublishProgressDialog* progress,
                                                 const wxString& releaseFolder,
                                                 const wxString& tourName)
{
    return BuildSet("GoogleMap", m_pDoc ? m_pDoc->m_pGoogleMapModel.get() : nullptr, m_bHtml5,
                    progress, releaseFolder, tourName, "Map", SCENE_SPHERICAL);
}

wxXmlNode* CQMFile2ConfigFile::BuildMovieSet()
{
    // No model is exported here, so the element is empty whatever the project holds.
    return new wxXmlNode(wxXML_ELEMENT_NODE, "MovieSet");
}
