/*
 * Builds a small project on disk, opens it and runs the publish writer over it, so that tests can
 * inspect the folder that comes out. SetUp lays down the files first, opens the project, then
 * edits the open document in memory. A test may change the document further; it then calls Publish
 * when no message is expected, or Run when it handles the messages itself, and finds the result
 * through Release. The tile address in the shared Config is replaced for the length of a test and
 * put back in TearDown.
 */
#pragma once

#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/QuillmereDoc.h"
#include "model/XmlNode.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/CPublishSettingModel.h"
#include "publish/CQMFile2ConfigFile.h"
#include "prefs/FileUtilities.h"
#include "support/ModalAnswerer.h"
#include "support/TempDirTest.h"
#include "model/CGoogleMapModel.h"
#include "widgets/CGoogleMapViewerCtrl.h"
#include "widgets/CHotspotCtrl.h"
#include "../model/ProjectTestSupport.h"
#include "../PanoGLView/TileServer.h"
#include "model/Singleton.h"
#include "prefs/Config.h"
#include "HeadlessBrowser.h"
#include "PublishedConfig.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>

#include <memory>
#include <string>
#include <vector>

// Runs one writer of the publish command for `doc` into its output folder.
inline int RunPublish(QuillmereDoc* doc, bool html5, const wxString& appDir = wxString())
{
    // Declared before the writer, so it is destroyed after it: the writer holds a plain pointer to
    // this dialog.
    CPublishProgressDialog top("Publish", "Starting");
    CQMFile2ConfigFile writer;
    writer.m_pDoc = doc;
    writer.m_pProgress = &top;
    writer.m_bHtml5 = html5;
    // These suffixes have to agree with the folders that Release returns.
    writer.m_strFolderSuffix = html5 ? "_html5" : "_flash";
    writer.m_strAppDir = appDir;
    return writer.StartPublish();
}

// A copy of the sample tour opened as the current project, with every file it names, a
// second map whose picture shares the first one's name, two anchored popup windows, an
// online map viewer and names that need escaping; publishes into the test's folder.
class PublishFixture : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        // The tours it opens in a browser take their map tiles from nowhere past the machine.
        m_strTileAddress = Singleton<Config>::Get()->MapTileAddress;
        // The old address is stored before the first ASSERT: a failed one leaves SetUp at once,
        // yet TearDown still runs and writes the stored value back.
        Singleton<Config>::Get()->MapTileAddress = TileServer::DeadAddress();
        const wxString project = PathOf("Tour.qm");
        ASSERT_TRUE(wxCopyFile(wxString(QM_TEST_DATA_DIR) + "/projects/Tour.qm", project));
        // The pictures must exist before the project is opened, because a map takes its size from
        // its picture as it is read.
        for (const char* picture :
             {"Window/MainWindow/bg.png", "Window/MainWindow/button1.png",
              "Window/LoadingWindow/wait.png", "Map/floor1.png", "Map/upper/floor1.png",
              "Map/Radar/radar1.png", "Map/Radar/radar2.png", "Map/Radar/radar3.png",
              "Window/PopupWindow/sky.png", "Scene/pano1.jpg", "Scene/pano2.jpg"})
            SavePicture(PathOf(wxString("Tour/") + picture));
        for (const char* folder : {"Tour/Scene/Hotspot", "Tour/Map/Hotspot"})
            wxFileName::Mkdir(PathOf(folder), 0777, wxPATH_MKDIR_FULL);
        WriteFile("Tour/Sound/waves.mp3", "ID3 waves");
        WriteFile("Tour/Sound/horn.mp3", "ID3 horn");

        m_pFramework = std::make_unique<ProjectFramework>();
        m_pDoc = m_pFramework->Open(project);
        ASSERT_NE(m_pDoc, nullptr);
        CPublishSettingModel& settings = *m_pDoc->m_pPublishSettingModel;
        settings.OutputDir = PathOf("out");
        // The output is looked for under "out/Demo", so publishing has to trim these blanks.
        settings.FileName = " Demo ";
        settings.IsPublishFlashVR = true;
        settings.IsGenerateAutoRunFile = false;
        // Holds markup, both kinds of quote, an ampersand and a letter outside ASCII. The
        // backslash at the end would escape a closing quote if it were written unchanged.
        m_pDoc->m_pMainWindowModel->m_strTitle = L"Tour <i>'x'</i> & \"Caf\u00e9\" \\";
        m_pDoc->m_pMainWindowModel->m_nWidth = 800;
        m_pDoc->m_pMainWindowModel->m_nHeight = 600;

        CMapSetModel& maps = *m_pDoc->m_pMapSetModel;
        ASSERT_EQ(maps.GetMaps().size(), 1u);
        // The first map is written to XML, its name and picture are replaced there, and the result
        // is read into a new map, which so keeps the other stored values. Map/floor1.png and
        // Map/upper/floor1.png then compete for one file name.
        wxXmlNode holder(wxXML_ELEMENT_NODE, "MapSet");
        maps.GetMaps()[0]->Write(&holder);
        SetChildText(holder.GetChildren(), "Name", L"\u00c9tage 'B' \"<2>\\");
        SetChildText(holder.GetChildren(), "Image", "Map/upper/floor1.png");
        auto* second = new CMap;
        second->Read(holder.GetChildren());
        maps.AddMap(second);

        CPopupWindowSetModel& popups = *m_pDoc->m_pPopupWindowSetModel;
        ASSERT_EQ(popups.m_arrPopupWindows.size(), 1u);
        CPopupWindowModel* info = popups.m_arrPopupWindows[0];
        Place(*info, 4);
        info->m_strBgImage = "Window/PopupWindow/sky.png";
        auto* centre = new CPopupWindowModel;
        centre->m_strName = L"Caf\u00e9";
        Place(*centre, 8);
        popups.AddPopupWindow(centre, false);

        std::unique_ptr<CWidget> viewer = CGoogleMapViewerCtrl().Create(wxPoint(20, 20));
        static_cast<CGoogleMapViewerCtrl*>(viewer.get())->m_strKey = wxString('k', 49);
        // The array holds plain pointers, so the widget is released into it; otherwise it would be
        // deleted when SetUp returns and leave a dangling entry.
        m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets.push_back(viewer.release());
    }

    void TearDown() override
    {
        Singleton<Config>::Get()->MapTileAddress = m_strTileAddress;
        // Closes the project before the base class is torn down; m_pDoc must not be used after
        // this.
        m_pFramework.reset();
        TempDirTest::TearDown();
    }

    // With both offsets at zero, the anchor alone sets where the window goes.
    static void Place(CPopupWindowModel& window, int anchor)
    {
        window.m_nAnchor = anchor;
        window.m_nX = 0;
        window.m_nY = 0;
        window.m_nWinWidth = 400;
        window.m_nWinHeight = 300;
    }

    // Writes a picture of one colour, 16 by 8, a size that the map size test relies on. A name
    // ending in ".jpg" gives a JPEG and every other name a PNG.
    static void SavePicture(const wxString& path)
    {
        wxFileName::Mkdir(wxFileName(path).GetPath(), 0777, wxPATH_MKDIR_FULL);
        wxImage image(16, 8);
        image.SetRGB(wxRect(0, 0, 16, 8), 40, 120, 200);
        image.SaveFile(path, path.EndsWith(".jpg") ? wxBITMAP_TYPE_JPEG : wxBITMAP_TYPE_PNG);
    }

    // Runs one writer of the publish command into the test's "out" folder. The sample lacks
    // no file it names, so the run ends without a list of files it could not copy.
    int Publish(bool html5, const wxString& appDir = wxString())
    {
        ModalAnswerer answers;
        const int result = Run(html5, appDir);
        // No answer is prepared, and each message shown counts as a failure.
        for (const auto& shown : answers.GetShown())
            ADD_FAILURE() << shown.m_strMessage;
        return result;
    }

    // Leaves messages to the caller, which needs its own ModalAnswerer alive during the call.
    int Run(bool html5, const wxString& appDir = wxString())
    {
        return RunPublish(m_pDoc, html5, appDir);
    }

    // Ends in a slash, so a file name can be appended directly.
    wxString Release(bool html5) const
    {
        return PathOf(html5 ? "out/Demo/_html5/" : "out/Demo/_flash/");
    }

    std::unique_ptr<ProjectFramework> m_pFramework;
    wxString m_strTileAddress;
    // Borrowed from m_pFramework; null until the project is open.
    QuillmereDoc* m_pDoc = nullptr;
};
