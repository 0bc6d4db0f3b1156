/*
 * Publishes tours filled with many kinds of widget and examines the result from three sides: as
 * loaded by Chromium, as written again under German settings, and against the project as it was
 * before the run. AddEveryWidgetKind extends the document in memory and has to run before
 * publishing; the names, texts and numbers it sets are what the tests later look for in the
 * configuration and the page. The first run of a test goes through PublishHtml5, a second into the
 * same folder through RunWriter with an answer queued.
 */
#include "Html5WriterFixture.h"

#include "../publish/HeadlessBrowser.h"
#include "actions/CLeftBehavior.h"
#include "actions/COpenPopupWindowBehavior.h"
#include "actions/CSwitchToSceneBehavior.h"
#include "prefs/Config.h"
#include "model/CThumbData.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CHotspotPolyCtrl.h"
#include "widgets/CMapViewerCtrl.h"
#include "widgets/CRadarCtrl.h"
#include "widgets/CStaticImageCtrl.h"
#include "widgets/CTextAreaCtrl.h"
#include "widgets/CTextCtrl.h"
#include "widgets/CThumbnailCtrl.h"

#include "support/TestCatalogue.h"

#include <gtest/gtest.h>
#include <wx/intl.h>
#include <wx/sstream.h>

#include <clocale>
#include <string>

namespace
{
// Each widget kind of the main window, a radar on the first map and a button in the
// first popup window.
void AddEveryWidgetKind(QuillmereDoc& doc, const wxString& caption)
{
    CWidgetArray& main = doc.m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets;
    // Appends the raw pointer to the layer's array and hands it back for further settings. Nothing
    // here deletes the widget.
    auto add = [](CWidgetArray& widgets, CWidget* widget, const wxString& name, const wxRect& rect)
    {
        widget->SetWidgetName(name);
        widget->SetNormalWidgetRect(rect);
        widgets.push_back(widget);
        return widget;
    };
    static_cast<CButtonCtrl*>(add(main, new CButtonCtrl, "Play", {10, 500, 80, 30}))->m_strText =
        "Play";
    auto* title = static_cast<CTextCtrl*>(add(main, new CTextCtrl, "Title", {10, 10, 200, 20}));
    title->m_strText = caption;
    // Must reach the configuration as underline=\"1\", whatever the interface language calls this
    // style.
    title->m_strUnderlineStyle = CTextCtrl::UNDERLINE_HOVER;
    auto* area = static_cast<CTextAreaCtrl*>(add(main, new CTextAreaCtrl, "Notes", {500, 10, 200, 100}));
    CTAData item;
    item.m_strImgName = "Pier";
    item.m_strImgPath = "Window/MainWindow/bg.png";
    area->m_arrData = {item};
    static_cast<CStaticImageCtrl*>(add(main, new CStaticImageCtrl, "Logo", {700, 500, 16, 8}))
        ->SetImage("Window/MainWindow/button1.png", false, false);
    auto* bar = static_cast<CThumbnailCtrl*>(add(main, new CThumbnailCtrl, "Strip", {100, 480, 400, 100}));
    CThumbDataList thumbs;
    auto thumb = std::make_shared<CThumbData>();
    thumb->m_strName = "Pier";
    // The first scene's own picture serves as the thumbnail; the tour gets it as
    // Thumbnail/Strip_0.png, named after the widget and the item's index.
    thumb->m_strFullPath = "Scene/pano1.jpg";
    thumb->m_bChecked = true;
    thumbs.push_back(thumb);
    bar->SetDataSet(thumbs);
    auto* viewer = static_cast<CMapViewerCtrl*>(add(main, new CMapViewerCtrl, "Plan", {600, 300, 150, 100}));
    viewer->m_nOpacity = 100;
    // The radar goes onto the first map's layer, so its picture is published with the map's name
    // in front, as images/floor1_radar1.png.
    CWidgetArray& floor = doc.m_pMapSetModel->GetMaps()[0]->m_pGraphDrawModel->m_arrWidgets;
    auto* radar = static_cast<CRadarCtrl*>(add(floor, new CRadarCtrl, "Here", {4, 2, 8, 8}));
    radar->SetMouseNormalImage("Map/Radar/radar1.png", false, false);
    radar->m_strDownImage = "Map/Radar/radar3.png";
    add(doc.m_pPopupWindowSetModel->m_arrPopupWindows[0]->m_pGraphDrawModel->m_arrWidgets,
        new CButtonCtrl, "Close", {5, 5, 40, 20});
    CWidgetArray& online = doc.m_pGoogleMapModel->m_pGraphDrawModel->m_arrWidgets;
    auto* marker = static_cast<CRadarCtrl*>(add(online, new CRadarCtrl, "There", {0, 0, 8, 8}));
    marker->m_bOnlineMap = true;
    // Has more decimals than are written: 12.3456781 becomes 12.345678 in the configuration.
    marker->m_dLng = 12.3456781;
    marker->m_dLat = -33.8675009;
    marker->m_dRadarAngle = 45.6;
}
} // namespace

TEST_F(Html5WriterFixture, PublishedTourLoadsInABrowser)
{
    // Without the browser there is nothing to load the page with, so the test is skipped rather
    // than failed.
    if (FileUtilities::FindInPath("chromium").empty())
        GTEST_SKIP() << "chromium is not installed";
    // Holds what can break out of a script: a quote may end a string, a backslash starts an
    // escape, and the closing tag ends the script block even inside a string.
    const wxString caption = "Quote ' slash \\ end </script>";
    for (const auto& [name, type, size] :
         {std::make_tuple("Cube", SCENE_CUBIC, wxSize(96, 16)),
          std::make_tuple("Still", SCENE_STILL_IMAGE, wxSize(40, 30))})
    {
        const wxString image = wxString("Scene/") + name + ".png";
        wxImage picture(size);
        picture.SetRGB(wxRect(size), 200, 90, 30);
        ASSERT_TRUE(picture.SaveFile(PathOf("Tour/" + image)));
        auto* scene = new CScene;
        scene->SetSceneName(name);
        scene->m_strImage = image;
        scene->m_nSceneType = type;
        m_pDoc->m_pSceneSetModel->AddScene(scene);
    }
    SavePicture(PathOf("Tour/Scene/Hotspot/arrow.png"));
    // Fetched after the new scenes were added, but index 0 is still the project's first scene,
    // whose picture is pano1.
    CGraphDrawModel& pier = *m_pDoc->m_pSceneSetModel->GetScenes()[0]->m_pGraphDrawModel;

    auto poly = std::make_unique<CHotspotPolyCtrl>();
    poly->SetWidgetName("Area");
    poly->SetNormalWidgetRect(wxRect(2, 2, 6, 4));
    poly->m_vecPoints = {wxPoint(0, 0), wxPoint(5, 0), wxPoint(5, 3)};
    poly->m_strText = caption;
    auto link = std::make_unique<CSwitchToSceneBehavior>();
    // The same caption goes into the polygon's text, this target scene and the window name below,
    // which are the three places counted at the end.
    link->DestSceneName = caption;
    poly->AddBehavior(std::move(link));
    // The array stores raw pointers, so the unique_ptr has to let go, or the widget would be
    // destroyed at the end of the test while still listed.
    pier.m_arrWidgets.push_back(poly.release());

    auto spot = std::make_unique<CHotspotCtrl>();
    spot->SetWidgetName("Arrow");
    spot->SetNormalWidgetRect(wxRect(4, 2, 8, 4));
    spot->m_bColorMode = false;
    spot->SetMouseNormalImage("Scene/Hotspot/arrow.png", true, false);
    spot->SetMouseDownImage("Scene/Hotspot/arrow.png", true, false);
    spot->AddBehavior(std::make_unique<CLeftBehavior>());
    auto open = std::make_unique<COpenPopupWindowBehavior>();
    open->SetWindowName(caption);
    spot->AddBehavior(std::move(open));
    pier.m_arrWidgets.push_back(spot.release());

    AddEveryWidgetKind(*m_pDoc, caption);
    ASSERT_EQ(PublishHtml5(), 0);
    // The screenshot is kept outside the tour folder, so it can't be taken for one of the
    // published files.
    const wxString artifacts = Config::GetAppDir() + "artifacts/";
    wxFileName::Mkdir(artifacts, 0777, wxPATH_MKDIR_FULL);
    // Filled by DumpDom with the browser's messages. The page is opened from disk, where Chromium
    // refuses XMLHttpRequest to other local files by default, hence the access mode passed in the
    // call.
    wxString console;
    // The loader reads the configuration and lists the files it names by XMLHttpRequest.
    const wxString dom =
        DumpDom(Tour() + "Demo.html", console, FileAccess::FilesBesidePage,
                wxString(), artifacts + "html5-tour.png");
    // Chromium puts this word before script errors that nothing caught.
    EXPECT_EQ(console.Find("Uncaught"), wxNOT_FOUND) << console;
    EXPECT_NE(dom.Find("read: config_Demo.bin, "), wxNOT_FOUND) << dom;
    // A label directly followed by the closing tag is an empty list. Failed and missed have to be
    // empty, while loaded must not be, or a page that fetched nothing would pass.
    EXPECT_NE(dom.Find("failed: </p>"), wxNOT_FOUND) << dom;
    EXPECT_NE(dom.Find("missed: </p>"), wxNOT_FOUND) << dom;
    EXPECT_EQ(dom.Find("loaded: </p>"), wxNOT_FOUND) << dom;
    // The caption came through the polygon's area and the two actions' literals whole.
    const wxString shown = "Quote ' slash \\\\ end &lt;/script&gt;";
    // The text searched for has two backslashes where the caption has one, because the literal's
    // escape is visible in the page, and entities for the angle brackets, which the dump of the
    // DOM writes that way.
    int count = 0;
    // Goes on behind each match, so no occurrence is counted twice.
    for (wxString rest = dom; rest.Find(shown) != wxNOT_FOUND;
         rest = rest.Mid(rest.Find(shown) + shown.length()))
        ++count;
    EXPECT_EQ(count, 3) << dom;
    // Covers the naming schemes side by side: pano1_5 is the last of six faces, pano2 is a single
    // picture, Play_common and Close_over are button states, and floor1_2 is a second map picture.
    for (const char* picture :
         {"images/pano1_arrow.png", "scene/pano1/Ipad/pano1_5.jpg", "scene/Cube/Iphone/Cube_0.jpg",
          "scene/Still.jpg", "scene/pano2/Ipad/pano2.jpg", "reenbg.png", "images/Play_common.png",
          "images/Close_over.png", "Images/bg.png", "Images/button1.png", "Thumbnail/Strip_0.png",
          "Thumbnail/thumbnailleft1.gif", "map/floor1.jpg", "map/floor1_2.jpg",
          "images/floor1_radar1.png", "images/sky.png"})
        EXPECT_NE(dom.Find(picture), wxNOT_FOUND) << picture << "\n" << dom;
    EXPECT_TRUE(wxFileExists(artifacts + "html5-tour.png"));
}

TEST_F(Html5WriterFixture, GermanInterfaceAndNumbersPublishTheSameConfiguration)
{
    AddEveryWidgetKind(*m_pDoc, "Caption");
    ASSERT_EQ(PublishHtml5(), 0);
    // Serves as the reference for the second run, which writes into the same folder and replaces
    // this file.
    const wxString english = ReadText(Tour() + "config_Demo.bin");
    EXPECT_NE(english.Find("lng=\"12.345678\""), wxNOT_FOUND) << english;
    EXPECT_NE(english.Find("underline=\"1\""), wxNOT_FOUND) << english;
    {
        // The block ends the German locale and interface language before the new file is read and
        // compared.
        wxLocale locale(wxLANGUAGE_GERMAN, wxLOCALE_DONT_LOAD_DEFAULT);
        TestInterfaceLanguage german("de", {{"Hover Underline", "Unterstreichen beim Zeigen"},
                                            {"Always Underline", "Immer unterstreichen"},
                                            {"Never Underline", "Nie unterstreichen"}});
        // Copied into a string because the buffer setlocale returns may be overwritten by the next
        // call.
        const std::string numbers = std::setlocale(LC_NUMERIC, nullptr);
        // Null means that the system doesn't have this locale, and the test can't go on.
        ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
        // Makes sure the decimal comma is really in force; otherwise the comparison at the end
        // would prove nothing.
        ASSERT_EQ(wxString::Format("%.2f", 0.25), "0,25");
        ModalAnswerer answers;
        // Agrees to replace the tour folder, which exists since the first run.
        answers.Answer(wxID_YES);
        // The result is kept and checked only after the number format is restored, so a failed run
        // doesn't leave German numbers to the tests that follow.
        const int result = RunWriter(answers);
        std::setlocale(LC_NUMERIC, numbers.c_str());
        ASSERT_EQ(result, 0);
    }
    EXPECT_EQ(ReadText(Tour() + "config_Demo.bin"), english);
}

TEST_F(Html5WriterFixture, WholeTourLeavesTheProjectAsItWasButForThePriorities)
{
    AddEveryWidgetKind(*m_pDoc, "Caption");
    std::vector<CGraphDrawModel*> windows = {m_pDoc->m_pMainWindowModel->m_pGraphDrawModel.get()};
    for (CPopupWindowModel* popup : m_pDoc->m_pPopupWindowSetModel->m_arrPopupWindows)
        windows.push_back(popup->m_pGraphDrawModel.get());
    for (CGraphDrawModel* layer : windows)
    {
        for (CWidget* widget : layer->m_arrWidgets)
            widget->SetPriority(50);
    }
    auto project = [this]
    {
        wxXmlNode holder(wxXML_ELEMENT_NODE, "Project");
        m_pDoc->m_pMainWindowModel->Write(&holder);
        m_pDoc->m_pPopupWindowSetModel->Write(&holder);
        m_pDoc->m_pMapSetModel->Write(&holder);
        m_pDoc->m_pGoogleMapModel->Write(&holder);
        m_pDoc->m_pSceneSetModel->Write(&holder);
        wxXmlDocument doc;
        // The document deletes its root, and holder lives on the stack, so it gets a copy on the
        // heap, children included.
        doc.SetRoot(new wxXmlNode(holder));
        wxStringOutputStream out;
        doc.Save(out);
        return out.GetString();
    };
    // Taken with the priorities at 50. The run changes them, so the texts can only be equal if
    // Write leaves priorities out.
    const wxString before = project();
    const wxArrayString files = Listing(PathOf("Tour/"));
    std::vector<wxULongLong> sizes;
    // Kept in the order of files, so the same index serves both lists below.
    for (const wxString& file : files)
        sizes.push_back(wxFileName::GetSize(PathOf("Tour/" + file)));

    ASSERT_EQ(PublishHtml5(), 0);
    // Compared as a plain condition, which keeps two whole project texts out of the failure
    // message.
    EXPECT_TRUE(project() == before);
    EXPECT_EQ(Listing(PathOf("Tour/")), files);
    for (size_t i = 0; i < files.size(); ++i)
        EXPECT_EQ(wxFileName::GetSize(PathOf("Tour/" + files[i])), sizes[i]) << files[i];
    for (CGraphDrawModel* layer : windows)
    {
        // Counting starts at 0 again in each window, the main window and the popups alike.
        for (size_t i = 0; i < layer->m_arrWidgets.size(); ++i)
            EXPECT_EQ(layer->m_arrWidgets[i]->GetPriority(), static_cast<int>(i));
    }
}
