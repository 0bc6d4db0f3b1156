#include "PublishFixture.h"

#include "model/CWidgetArray.h"
#include "widgets/CButtonCtrl.h"

#include <wx/dir.h>
#include <wx/sstream.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

// The every-widget project grown by a floor plan holding a hotspot and a radar without
// hints, and a button whose hint is a picture, published by the real run in HTML5 form:
// every file that its page and its configuration name for the player lies in the tour.
namespace
{
// The address of every src, href and manifest attribute of a page, quoted or not.
std::vector<std::string> PageAddresses(const std::string& page)
{
    static const std::regex attribute(
        R"re(\s(?:src|href|manifest)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re",
        std::regex::icase);
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), attribute);
         it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].matched ? (*it)[1] : (*it)[2].matched ? (*it)[2] : (*it)[3]);
    return found;
}

// A value the player takes for a file of the tour: a relative path with an extension (or
// a bare dot). Archives and movies of the other player are no requests of this one.
bool NamesAFile(const std::string& value)
{
    static const std::regex path(R"(^[^\s:(),]+/[^\s:(),/]*\.[A-Za-z0-9]*$)");
    static const std::regex other(R"(\.(zip|swf|bin)$)", std::regex::icase);
    return std::regex_match(value, path) && !std::regex_search(value, other);
}

// Every leaf text of the tree with its element's name.
void LeafTexts(const wxXmlNode* node, std::vector<std::pair<std::string, std::string>>& out)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxXmlNode* first = child->GetChildren();
        if (first && first->GetType() != wxXML_ELEMENT_NODE && !first->GetNext())
            out.emplace_back(child->GetName().utf8_string(),
                             child->GetNodeContent().utf8_string());
        LeafTexts(child, out);
    }
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Whether the player finds the file: at that path in the tour, or in its owner's widget
// folder, which a scene's widgets name "owner/file" for "..._hs/file".
bool InTour(const std::set<std::string>& files, const std::string& value)
{
    const size_t slash = value.find('/');
    const std::string inOwner = value.substr(0, slash) + "_hs" + value.substr(slash);
    for (const std::string& file : files)
    {
        if (file == value || EndsWith(file, "/" + value) || EndsWith(file, "/" + inOwner))
            return true;
    }
    return false;
}
} // namespace

class PublishedReferences : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        ASSERT_TRUE(FileUtilities::CopyDirectory(wxString(QM_TEST_DATA_DIR) + "/player",
                                                 PathOf("project")));
        ASSERT_TRUE(wxCopyFile(wxString(QM_TEST_DATA_DIR) + "/golden/EveryWidget.qm",
                               PathOf("project/EveryWidget.qm")));
        m_pDoc = m_framework.Open(PathOf("project/EveryWidget.qm"));
        ASSERT_NE(m_pDoc, nullptr);
        const wxString hint = m_pDoc->ResolvePath("Window/MainWindow/info_hint.png");
        wxFileName::Mkdir(wxFileName(hint).GetPath(), 0777, wxPATH_MKDIR_FULL);
        wxImage(30, 14).SaveFile(hint, wxBITMAP_TYPE_PNG);
        const wxString picture = m_pDoc->ResolvePath("Map/plan.png");
        wxFileName::Mkdir(wxFileName(picture).GetPath(), 0777, wxPATH_MKDIR_FULL);
        wxImage(320, 200).SaveFile(picture, wxBITMAP_TYPE_PNG);
        bool hinted = false;
        for (CWidget* widget : m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets)
        {
            auto* button = dynamic_cast<CButtonCtrl*>(widget);
            if (!button || hinted)
                continue;
            button->m_nButtonType = CButtonCtrl::BUTTON_TAB;
            button->m_tooltip.m_strImage = "Window/MainWindow/info_hint.png";
            hinted = true;
        }
        ASSERT_TRUE(hinted);
        wxStringInputStream text(
            "<Map><Index>0</Index><Name>Plan</Name><Image>Map/plan.png</Image>"
            "<Component><CommonWidget>"
            "<Hotspot><Index>0</Index><Name>Door</Name><X>100</X><Y>80</Y><Width>24</Width>"
            "<Height>24</Height></Hotspot>"
            "<Radar><Index>1</Index><Name>Eye</Name><X>200</X><Y>100</Y><Width>20</Width>"
            "<Height>20</Height></Radar>"
            "</CommonWidget></Component></Map>");
        wxXmlDocument map(text);
        ASSERT_TRUE(map.IsOk());
        auto* plan = new CMap;
        plan->Read(map.GetRoot());
        m_pDoc->m_pMapSetModel->AddMap(plan);

        CPublishSettingModel& settings = *m_pDoc->m_pPublishSettingModel;
        settings.OutputDir = PathOf("out");
        settings.IsPublishFlashVR = true;
        settings.SupMultiLng = true;
        settings.IsGenerateAutoRunFile = false;
    }

    ProjectFramework m_framework;
    QuillmereDoc* m_pDoc = nullptr;
};

TEST_F(PublishedReferences, EveryFileThePageAndConfigurationNameIsInTheTour)
{
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    ASSERT_EQ(RunPublish(m_pDoc, true), 0);
    // The fixture lacks files of its own; the run lists them, and only them.
    wxString lacking;
    for (const auto& shown : answers.GetShown())
        lacking += shown.m_strMessage;
    EXPECT_EQ(lacking.Find("info_hint.png"), wxNOT_FOUND) << lacking;

    wxArrayString pages;
    wxDir::GetAllFiles(PathOf("out"), &pages, "*.html");
    ASSERT_EQ(pages.size(), 1u);
    const wxString tour = wxFileName(pages[0]).GetPath() + "/";
    wxArrayString all;
    wxDir::GetAllFiles(tour, &all);
    std::set<std::string> files;
    for (const wxString& file : all)
        files.insert(file.Mid(tour.length()).utf8_string());

    const std::string page = ReadFile(pages[0]);
    const std::vector<std::string> addresses = PageAddresses(page);
    EXPECT_GE(addresses.size(), 3u) << page;
    for (const std::string& address : addresses)
    {
        // A data address is its own content and asks for no file.
        if (address.compare(0, 5, "data:") == 0)
            continue;
        const bool here = address.compare(0, 2, "./") == 0;
        EXPECT_EQ(files.count(here ? address.substr(2) : address), 1u)
            << address << " named by the page\n" << page;
    }
    // The title is the main window's, not in quotes, and every attribute is quoted.
    EXPECT_NE(page.find("<title>" + m_pDoc->m_pMainWindowModel->m_strTitle.utf8_string() +
                        "</title>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("content=\"width=device-width, initial-scale=1.0, user-scalable=no\""),
              std::string::npos)
        << page;

    const auto xml = ParsePublished(DecodeScript(ReadFile(tour + "config.js")));
    ASSERT_TRUE(xml);
    std::vector<std::pair<std::string, std::string>> texts;
    LeafTexts(xml->GetRoot(), texts);
    int named = 0;
    for (const auto& text : texts)
    {
        if (!NamesAFile(text.second))
            continue;
        ++named;
        const std::string name = text.second.substr(text.second.rfind('/') + 1);
        if (lacking.Find(wxString::FromUTF8(name)) != wxNOT_FOUND)
            continue;
        EXPECT_TRUE(InTour(files, text.second)) << text.first << " names " << text.second;
    }
    EXPECT_GT(named, 50);
    // The picture hint comes from the project, under its own name.
    EXPECT_EQ(files.count("resources/info_hint.png"), 1u);
}

// The project file stores no map size: a map read from it takes its picture's, and the
// tour places the map's hotspots and radars on a map of that size.
TEST_F(PublishFixture, AMapReadFromTheProjectPublishesItsPictureSize)
{
    for (CMap* map : m_pDoc->m_pMapSetModel->GetMaps())
    {
        EXPECT_EQ(map->m_nWidth, 16) << map->GetName();
        EXPECT_EQ(map->m_nHeight, 8) << map->GetName();
    }
    // A picture changed after the project was read is published at its new size.
    wxImage(640, 480).SaveFile(PathOf("Tour/Map/floor1.png"), wxBITMAP_TYPE_PNG);
    ASSERT_EQ(Publish(true), 0);
    const auto xml = ParsePublished(DecodeScript(ReadFile(Release(true) + "config.js")));
    ASSERT_TRUE(xml);
    std::vector<std::pair<std::string, std::string>> texts;
    LeafTexts(xml->GetRoot(), texts);
    std::vector<std::string> sizes;
    for (const auto& text : texts)
    {
        if (text.first == "mapWidth" || text.first == "mapHeight")
            sizes.push_back(text.first + "=" + text.second);
    }
    EXPECT_EQ(sizes, (std::vector<std::string>{"mapWidth=640", "mapHeight=480", "mapWidth=16",
                                               "mapHeight=8"}));

    // A picture that cannot be read keeps the size the map had.
    CMap& first = *m_pDoc->m_pMapSetModel->GetMaps()[0];
    WriteFile("Tour/Map/floor1.png", "not a picture");
    first.TakePictureSize();
    EXPECT_EQ(first.m_nWidth, 640);
    EXPECT_EQ(first.m_nHeight, 480);
}
