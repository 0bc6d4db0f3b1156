#include "Html5WriterFixture.h"

#include "../publish/HeadlessBrowser.h"
#include "actions/CLeftBehavior.h"
#include "actions/COpenPopupWindowBehavior.h"
#include "actions/CSwitchToSceneBehavior.h"
#include "prefs/Config.h"
#include "widgets/CHotspotPolyCtrl.h"

#include <gtest/gtest.h>

TEST_F(Html5WriterFixture, PublishedTourLoadsInABrowser)
{
    if (FileUtilities::FindInPath("chromium").empty())
        GTEST_SKIP() << "chromium is not installed";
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
    CGraphDrawModel& pier = *m_pDoc->m_pSceneSetModel->GetScenes()[0]->m_pGraphDrawModel;

    auto poly = std::make_unique<CHotspotPolyCtrl>();
    poly->SetWidgetName("Area");
    poly->SetNormalWidgetRect(wxRect(2, 2, 6, 4));
    poly->m_vecPoints = {wxPoint(0, 0), wxPoint(5, 0), wxPoint(5, 3)};
    poly->m_strText = caption;
    auto link = std::make_unique<CSwitchToSceneBehavior>();
    link->DestSceneName = caption;
    poly->AddBehavior(std::move(link));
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

    ASSERT_EQ(PublishHtml5(), 0);
    const wxString artifacts = Config::GetAppDir() + "artifacts/";
    wxFileName::Mkdir(artifacts, 0777, wxPATH_MKDIR_FULL);
    wxString console;
    const wxString dom =
        DumpDom(Tour() + "Demo.html", PathOf("profile"), console, artifacts + "html5-tour.png");
    EXPECT_EQ(console.Find("Uncaught"), wxNOT_FOUND) << console;
    EXPECT_NE(dom.Find("read: config_Demo.bin, "), wxNOT_FOUND) << dom;
    EXPECT_NE(dom.Find("failed: </p>"), wxNOT_FOUND) << dom;
    EXPECT_NE(dom.Find("missed: </p>"), wxNOT_FOUND) << dom;
    EXPECT_EQ(dom.Find("loaded: </p>"), wxNOT_FOUND) << dom;
    // The caption came through the polygon's area and the two actions' literals whole.
    const wxString shown = "Quote ' slash \\\\ end &lt;/script&gt;";
    int count = 0;
    for (wxString rest = dom; rest.Find(shown) != wxNOT_FOUND;
         rest = rest.Mid(rest.Find(shown) + shown.length()))
        ++count;
    EXPECT_EQ(count, 3) << dom;
    for (const char* picture :
         {"images/pano1_arrow.png", "scene/pano1/Ipad/pano1_5.jpg", "scene/Cube/Iphone/Cube_0.jpg",
          "scene/Still.jpg", "scene/pano2/Ipad/pano2.jpg", "reenbg.png"})
        EXPECT_NE(dom.Find(picture), wxNOT_FOUND) << picture << "\n" << dom;
    EXPECT_TRUE(wxFileExists(artifacts + "html5-tour.png"));
}
