/*
 * Publishes a fixture project in its Flash and Html5 forms and checks the folders, archives,
 * configuration and pages that come out. Publish and Run do a whole run; the stored configuration
 * is then decoded, parsed and compared through the small XML helpers at the top. Both forms must
 * hold the same tree, so ExpectTreeOfTour serves both. Other tests call single steps of the
 * writer, such as BuildSystem or CreateTourHtml, with values picked around a limit. The browser
 * tests load the published pages and are skipped where chromium is not installed.
 */
#include "PublishFixture.h"
#include "HeadlessBrowser.h"

#include "model/CLoadingWindowModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/FontStruct.h"
#include "prefs/FileUtilities.h"
#include "publish/PublishHelpers.h"
#include "support/ModalAnswerer.h"
#include "widgets/CProgressBarCtrl.h"

#include <wx/button.h>
#include <wx/dir.h>
#include <wx/utils.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <cmath>

namespace
{
// Gives the first child element of that name, or null. A null node counts as one without children,
// so lookups can be nested with no check between them.
const wxXmlNode* Child(const wxXmlNode* node, const wxString& name)
{
    for (const wxXmlNode* child = node ? node->GetChildren() : nullptr; child;
         child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    }
    return nullptr;
}

// Follows a path such as "System/versionType" step by step. Once a step is not found the node
// stays null through the rest, and the result is "<missing>", which keeps an absent element apart
// from an empty one. Where a name repeats, the first match is followed.
wxString TextAt(const wxXmlNode* node, const wxString& path)
{
    // The '\0' switches off wxSplit's escape character, so a backslash in a path would be plain
    // text.
    for (const wxString& step : wxSplit(path, '/', '\0'))
        node = Child(node, step);
    return node ? node->GetNodeContent() : wxString("<missing>");
}

// The node must not be null. Names come in document order, so comparing the joined list checks the
// order and catches extra elements as well as missing ones.
wxArrayString ChildNames(const wxXmlNode* node)
{
    wxArrayString names;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        names.push_back(child->GetName());
    return names;
}

std::vector<const wxXmlNode*> Children(const wxXmlNode* node, const wxString& name)
{
    std::vector<const wxXmlNode*> found;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetName() == name)
            found.push_back(child);
    }
    return found;
}

// Turns the whole project into UTF-8 XML text, so that its state before and after a run can be
// compared in one go. The local document takes ownership of the built root and frees it on return.
wxString ProjectText(QuillmereDoc& doc)
{
    wxXmlDocument xml;
    xml.SetRoot(doc.BuildProjectRoot());
    wxMemoryOutputStream out;
    xml.Save(out);
    std::string text(out.GetLength(), '\0');
    out.CopyTo(text.data(), text.size());
    return wxString::FromUTF8(text.data(), text.size());
}

// A failed ASSERT in here ends this helper only; the calling test goes on with its own checks.
void ExpectTreeOfTour(const wxXmlNode* root)
{
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetName(), "Root");
    EXPECT_EQ(wxJoin(ChildNames(root), ','),
              "System,QMMainWindow,FullScreenbar,SceneSet,MapSet,GoogleMap,MovieSet");
    EXPECT_EQ(wxJoin(ChildNames(Child(root, "System")), ','),
              "builderSN,isEnabledFullScr,resFilePath,resZipPath,thumbZipPath,isInitFullScreen,"
              "isShowToolbar,isAutoRunMovie,mapName,isH5ShowToolBar,isMainWindowFullScreen,"
              "bgSound,soundLoop,versionType,PlayNextTour,isPreview,releasePath,isShowMapButton,"
              "isInitShowMap,vtEncrypt,isShowSceneToMenu,isShowMapToMenu,mapType,preloadLevel,"
              "isEnabledMouseWheel,isEnabledDoubleClickMapFullScr,sceneType,ContextMenu,"
              "customMouseFlash,MultiLanguageZip");
    EXPECT_EQ(TextAt(root, "System/versionType"), "");
    EXPECT_EQ(TextAt(root, "System/bgSound"), "sounds/waves.mp3");
    EXPECT_EQ(TextAt(root, "System/ContextMenu/MenuItem/action"), "linkURL(http://example.com/)");
    EXPECT_EQ(TextAt(root, "System/MultiLanguageZip/japanese/resZipPath"),
              "multilanguage/japanese.zip");

    const wxXmlNode* container = Child(Child(root, "QMMainWindow"), "QMUIContainer");
    ASSERT_TRUE(container);
    const auto popups = Children(container, "QMUIContainer");
    ASSERT_EQ(popups.size(), 2u);
    // The container's children less the two popups and two others. Each popup must carry this
    // number as its zOrder.
    const int widgets = static_cast<int>(ChildNames(container).size()) - 2 - 2;
    // In a window of 800 by 600, location 8 counts from the right and bottom edges and location 4
    // from the middle. Both bounds then stand for a popup at 0,0: 0 - 800 and 0 - 600 in the
    // first, 0 - 400 and 0 - 300 in the second.
    const struct
    {
        const wchar_t* name;
        const char* location;
        const char* bounds;
    } expected[] = {{L"InfoWindow", "8", "-800,-600,400,300"},
                    {L"Caf\u00e9", "4", "-400,-300,400,300"}};
    for (size_t i = 0; i < popups.size(); ++i)
    {
        EXPECT_EQ(TextAt(popups[i], "name"), wxString(expected[i].name));
        EXPECT_EQ(TextAt(popups[i], "location"), expected[i].location);
        EXPECT_EQ(TextAt(popups[i], "bounds"), expected[i].bounds);
        EXPECT_EQ(TextAt(popups[i], "zOrder"), wxString::Format("%d", widgets));
        // The element occurs twice in each popup, so it is counted here; TextAt would see just the
        // first.
        EXPECT_EQ(Children(popups[i], "alpha").size(), 2u);
    }
    EXPECT_EQ(TextAt(popups[0], "bgImgPath"), "resources/InfoWindow_sky.png");

    const auto maps = Children(Child(root, "MapSet"), "Map");
    ASSERT_EQ(maps.size(), 2u);
    // Quotes, angle brackets, a backslash and an accented letter must come through writing,
    // encoding and parsing unchanged.
    EXPECT_EQ(TextAt(maps[1], "name"), wxString(L"\u00c9tage 'B' \"<2>\\"));
    EXPECT_NE(TextAt(maps[0], "mapImg"), TextAt(maps[1], "mapImg"));
    EXPECT_EQ(TextAt(root, "GoogleMap/Map/name"), "GoogleMap");
    // The element must be there even when it has nothing in it.
    EXPECT_FALSE(Child(root, "MovieSet")->GetChildren());
}

// Every archive below `folder` reads back whole with the toolkit and passes "unzip -t".
void ExpectArchivesWhole(const wxString& folder)
{
    wxArrayString archives;
    wxDir::GetAllFiles(folder, &archives, "*.zip");
    // Without this check a release with no archives at all would pass, as the loop would have
    // nothing to look at.
    ASSERT_FALSE(archives.empty());
    for (const wxString& archive : archives)
    {
        wxFileInputStream file(archive);
        wxZipInputStream zip(file);
        int entries = 0;
        std::unique_ptr<wxZipEntry> entry;
        // GetNextEntry hands over a new entry, or null after the last one. The comma makes the
        // loop test the entry that was just stored.
        while (entry.reset(zip.GetNextEntry()), entry)
        {
            char buffer[4096];
            // Reading an entry to its end lets wxWidgets compare the stored checksum; after a
            // mismatch the stream is in error instead of at Eof.
            while (zip.Read(buffer, sizeof(buffer)).LastRead() > 0)
            {
            }
            EXPECT_TRUE(zip.Eof()) << archive << " " << entry->GetName();
            ++entries;
        }
        EXPECT_GT(entries, 0) << archive;
        // End of file is the state expected after the last entry; any other means that the listing
        // broke off early.
        EXPECT_EQ(zip.GetLastError(), wxSTREAM_EOF) << archive;
        wxArrayString output;
        wxArrayString errors;
        // Asks a second, independent reader. The unzip tool must be on the path, since a command
        // that cannot be started does not give 0 and so fails the test.
        const long status = wxExecute("unzip -tq \"" + archive + "\"", output, errors, wxEXEC_SYNC);
        EXPECT_EQ(status, 0) << archive << "\n" << wxJoin(output, '\n') << wxJoin(errors, '\n');
    }
}
} // namespace

TEST_F(PublishFixture, FlashTourHoldsItsFoldersConfigurationAndWholeArchives)
{
    const wxString before = ProjectText(*m_pDoc);
    const bool encrypt = m_pDoc->m_pPublishSettingModel->IsEncypImage;
    ASSERT_EQ(Publish(false), 0);
    const wxString after = ProjectText(*m_pDoc);
    // Finds the first character that differs, so that a failure prints 300 characters starting 100
    // before it instead of two whole projects. Both lengths are tested because one text may be the
    // beginning of the other.
    size_t at = 0;
    while (at < before.length() && at < after.length() && before[at] == after[at])
        ++at;
    // The position is unsigned, so it is compared with 100 first; 40 - 100 would wrap to a huge
    // start.
    EXPECT_EQ(after, before) << "publishing changed the project at "
                             << before.Mid(at > 100 ? at - 100 : 0, 300) << "\n---\n"
                             << after.Mid(at > 100 ? at - 100 : 0, 300);
    // A run must leave this setting as it found it, even if it works with another value meanwhile,
    // and must forget its scratch folder.
    EXPECT_EQ(m_pDoc->m_pPublishSettingModel->IsEncypImage, encrypt);
    EXPECT_TRUE(m_pDoc->m_pPublishSettingModel->ScratchDir.empty());

    const wxString release = Release(false);
    for (const char* entry :
         {"map", "sounds", "scene", "resources", "config_Demo.bin", "swfobject.js",
          "qmviewer.swf", "map/map.swf", "Demo.html", "Quillmere_Demo.html",
          "sounds/waves.mp3", "map/floor1.png", "resources_Demo.zip", "images_Demo.zip"})
        EXPECT_TRUE(wxFileExists(release + entry) || wxDirExists(release + entry)) << entry;
    EXPECT_FALSE(wxFileExists(release + "resources/Basic_LoadModel.swf"));

    const std::string text = DecodeBin(ReadFile(release + "config_Demo.bin"));
    ASSERT_FALSE(text.empty());
    // The declaration is 38 characters long and has to be the very start of the text, with no byte
    // order mark before it.
    EXPECT_EQ(text.compare(0, 38, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), 0);
    const auto xml = ParsePublished(text);
    ASSERT_TRUE(xml);
    ExpectTreeOfTour(xml->GetRoot());
    EXPECT_EQ(TextAt(xml->GetRoot(), "System/releasePath"), release);

    const auto maps = Children(Child(xml->GetRoot(), "MapSet"), "Map");
    for (const wxXmlNode* map : maps)
    {
        const wxString zipPath = TextAt(map, "zipPath");
        // A map may go without an archive, but its picture must exist: an empty mapImg would name
        // the release folder, which is no file.
        EXPECT_TRUE(zipPath.empty() || wxFileExists(release + zipPath)) << zipPath;
        EXPECT_TRUE(wxFileExists(release + TextAt(map, "mapImg"))) << TextAt(map, "mapImg");
    }
    ExpectArchivesWhole(release);
}

TEST_F(PublishFixture, Html5TourStoresAnAsciiScriptThatDecodesToTheTree)
{
    const wxString before = ProjectText(*m_pDoc);
    ASSERT_EQ(Publish(true), 0);
    EXPECT_EQ(ProjectText(*m_pDoc), before);
    const wxString release = Release(true);
    const std::string script = ReadFile(release + "config.js");
    // The limits shut out line breaks and other control characters as well as bytes from 0x80 up,
    // so an accented letter has to be stored as escapes. The casts keep such bytes from counting
    // as negative where char is signed.
    for (const char byte : script)
        ASSERT_TRUE(static_cast<unsigned char>(byte) >= 0x20 && static_cast<unsigned char>(byte) < 0x80)
            << "byte " << static_cast<int>(static_cast<unsigned char>(byte));
    // With fewer than two bytes the position given to substr below would wrap and make it throw.
    ASSERT_GE(script.size(), 2u);
    EXPECT_EQ(script.substr(script.size() - 2), "';");
    const std::string text = DecodeScript(script);
    const auto xml = ParsePublished(text);
    ASSERT_TRUE(xml) << text.substr(0, 200);
    ExpectTreeOfTour(xml->GetRoot());
    // The binary configuration and the image archive belong to the Flash form and must not turn up
    // in this one.
    EXPECT_FALSE(wxFileExists(release + "config_Demo.bin"));
    EXPECT_FALSE(wxFileExists(release + "images_Demo.zip"));
    for (const char* entry : {"Demo.html", "javascript/load.js", "javascript/qm-config.js",
                              "javascript/qm-pano.js", "javascript/qm-skin.js",
                              "javascript/qm-actions.js", "javascript/qm-ini.js", "star.png",
                              "style/qm.css",
                              "style/loading.gif", "resources/compass/compass.png",
                              "images/fullscreenbar.swf", "resources/InfoWindow_sky.png"})
        EXPECT_TRUE(wxFileExists(release + entry)) << entry;
}

TEST_F(PublishFixture, ConfigurationStoreAndScriptEscapesRoundTrip)
{
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Root");
    wxXmlDocument owner;
    // The document owns root from here on and frees it at the end; the plain pointer stays valid
    // for both stores below.
    owner.SetRoot(root);
    // One value holds a quote, a backslash, a double quote, a two-byte letter and a control
    // character, so the escapes of the XML and of the script are both put to work.
    root->AddChild(wxCreateNode("name", wxString::FromUTF8("'\\\"<\xc3\xa9>\x01 end")));
    ASSERT_TRUE(CQMFile2ConfigFile::StoreConfiguration(root, PathOf("config.js"), true));
    const std::string script = ReadFile(PathOf("config.js"));
    const std::string decoded = DecodeScript(script);
    std::string expected = CQMFile2ConfigFile::XmlText(root);
    // The script form leaves out the line breaks of the XML text, so they are taken from the
    // expected text too. The binary form below keeps them.
    expected.erase(std::remove(expected.begin(), expected.end(), '\n'), expected.end());
    EXPECT_EQ(decoded, expected);
    // Escaping works byte by byte: the quote, backslash and line feed become \x27, \x5c and \x0a,
    // and 0xc3 is escaped although it is only half of a UTF-8 letter.
    EXPECT_EQ(CQMFile2ConfigFile::ScriptStringBody("a'b\\c\n\xc3"), "a\\x27b\\x5cc\\x0a\\xc3");

    ASSERT_TRUE(CQMFile2ConfigFile::StoreConfiguration(root, PathOf("config.bin"), false));
    EXPECT_EQ(DecodeBin(ReadFile(PathOf("config.bin"))), CQMFile2ConfigFile::XmlText(root));
}

TEST_F(PublishFixture, MissingPlayerFailsTheRunWithAMessage)
{
    // The run gets a copy of the application's files, so that one of them can be removed without
    // touching the real folder.
    const wxString app = PathOf("app");
    ASSERT_TRUE(FileUtilities::CopyDirectory(CQMFile2ConfigFile().ApplicationFolder() + "resource",
                                             app + "/resource"));
    ASSERT_TRUE(wxCopyFile(CQMFile2ConfigFile().ApplicationFolder() + "swfobject.js",
                           app + "/swfobject.js"));
    // The file in the resource folder is qmviewer_b.swf, but the message gives the name it has in
    // a release, qmviewer.swf.
    ASSERT_TRUE(wxRemoveFile(app + "/resource/qmviewer_b.swf"));
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    EXPECT_EQ(Run(false, app), -1);
    ASSERT_EQ(answers.GetShown().size(), 1u);
    EXPECT_EQ(answers.GetShown()[0].m_strMessage, "qmviewer.swf miss");
}

TEST_F(PublishFixture, CancelLeavesNoConfiguration)
{
    CPublishProgressDialog top("Publish", "Starting");
    auto* cancel = wxDynamicCast(top.FindWindow(wxID_CANCEL), wxButton);
    ASSERT_TRUE(cancel);
    // No click is sent. Disabling the button is all this test does before it expects the run to
    // stop as a cancelled one, with -1 and without a message to answer.
    cancel->Disable();
    CQMFile2ConfigFile writer;
    writer.m_pDoc = m_pDoc;
    writer.m_pProgress = &top;
    writer.m_strFolderSuffix = "_flash";
    EXPECT_EQ(writer.StartPublish(), -1);
    EXPECT_FALSE(wxFileExists(Release(false) + "config_Demo.bin"));
    EXPECT_TRUE(m_pDoc->m_pPublishSettingModel->ScratchDir.empty());
}

TEST_F(PublishFixture, UnsafeTourNamesTouchNothing)
{
    // Empty and blank names, the two dot names, names with either slash and one with a control
    // character. Each must be refused before the "out" folder is made.
    for (const wxString& name : {wxString(""), wxString("  "), wxString(".."), wxString("."),
                                 wxString("a/b"), wxString("a\\b"), wxString("a\tb")})
    {
        m_pDoc->m_pPublishSettingModel->FileName = name;
        // A new answerer in each turn starts with an empty record, so the count of 1 below belongs
        // to this name alone.
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        EXPECT_EQ(Run(false), -1) << name;
        EXPECT_EQ(answers.GetShown().size(), 1u) << name;
        EXPECT_FALSE(wxDirExists(PathOf("out"))) << name;
    }
}

TEST_F(PublishFixture, UnsafePopupPrefixIsRefusedByItsOwnName)
{
    for (const wxString& prefix : {wxString(""), wxString(".."), wxString("a/b")})
    {
        m_pDoc->m_pPublishSettingModel->PopupFilenamePrefix = prefix;
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        EXPECT_EQ(Run(false), -1) << prefix;
        ASSERT_EQ(answers.GetShown().size(), 1u) << prefix;
        // The text quotes the prefix, which tells the user that the popup prefix is at fault and
        // not the tour's name.
        EXPECT_EQ(answers.GetShown()[0].m_strMessage,
                  "The popup filename prefix \"" + prefix + "\" cannot name a file.");
        EXPECT_FALSE(wxDirExists(PathOf("out"))) << prefix;
    }
}

TEST_F(PublishFixture, LargeScenesSwitchPictureScramblingOffForTheRunOnly)
{
    CPublishSettingModel& settings = *m_pDoc->m_pPublishSettingModel;
    CScene* scene = m_pDoc->m_pSceneSetModel->GetScenes()[0];
    // The limit lies between these two widths: at 8000 the pictures are still scrambled, at 8001
    // they are not.
    for (const int width : {8000, 8001})
    {
        // Set again in each turn, so that the result depends on the width and not on what the turn
        // before left behind.
        settings.IsEncypImage = true;
        scene->m_nWidth = width;
        CQMFile2ConfigFile writer;
        writer.m_pDoc = m_pDoc;
        // The caller owns the node that BuildSystem returns; no progress dialog or full run is
        // needed for it.
        std::unique_ptr<wxXmlNode> system(
            writer.BuildSystem(&settings, nullptr, Release(false), "Demo", false));
        EXPECT_EQ(TextAt(system.get(), "vtEncrypt"), width > 8000 ? "false" : "true") << width;
    }
}

TEST(PublishMenuTest, EntriesKeepTheirOwnSchemeAndAreEscapedAsOneArgument)
{
    const struct
    {
        const char* url;
        const char* action;
    } cases[] = {
        {"example.com/", "linkURL(http://example.com/)"},
        {"http://example.com/", "linkURL(http://example.com/)"},
        {"https://example.org/a", "linkURL(https://example.org/a)"},
        {"HTTPS://EXAMPLE.ORG", "linkURL(HTTPS://EXAMPLE.ORG)"},
        {"mailto:office@example.com", "linkURL(mailto:office@example.com)"},
        {"example.com:8080/", "linkURL(http://example.com:8080/)"},
        {"example.com/?a=1,b=(2)", "linkURL(http://example.com/?a=1\\,b=\\(2\\))"},
        {"", ""},
    };
    CPublishSettingModel settings;
    // Entries that the model might start with would shift the items against the cases they are
    // compared with.
    settings.MenuItems.clear();
    for (const auto& c : cases)
        settings.MenuItems.push_back({"Entry", c.url});
    CQMFile2ConfigFile writer;
    std::unique_ptr<wxXmlNode> menu(writer.BuildMenuItems(&settings));
    size_t i = 0;
    for (const wxXmlNode* item = menu->GetChildren(); item; item = item->GetNext(), ++i)
    {
        // Stops the test before cases is read past its end; the count after the loop catches the
        // opposite, too few items.
        ASSERT_LT(i, std::size(cases));
        EXPECT_EQ(TextAt(item, "action"), cases[i].action) << cases[i].url;
    }
    EXPECT_EQ(i, std::size(cases));
}

TEST(PublishPagesTest, ColoursAndMapPlayers)
{
    EXPECT_EQ(CQMFile2ConfigFile::FormatColor(*wxWHITE), "255,255,255,255");
    // The first number is 255 whatever the colour's own alpha is; the 7 given here does not come
    // through.
    EXPECT_EQ(CQMFile2ConfigFile::FormatColor(wxColour(0, 128, 0, 7)), "255,0,128,0");
    EXPECT_EQ(CQMFile2ConfigFile::FormatColor(*wxBLACK), "255,0,0,0");
    // 171 is 10 * 16 + 11 and so AB, and 8 is padded to 08.
    EXPECT_EQ(wxRGBToHexRRGGBB(wxColour(255, 8, 171)), "#FF08AB");
    EXPECT_EQ(wxRGBToHexRRGGBB(*wxBLACK), "#000000");
    // The strings differ in length alone: 50 and 70 characters give the one player, 49 and 71 the
    // other.
    for (const auto& c : {std::make_pair(49, "map_google.swf"), std::make_pair(50, "map_bing.swf"),
                          std::make_pair(70, "map_bing.swf"), std::make_pair(71, "map_google.swf")})
        EXPECT_EQ(CQMFile2ConfigFile::MapPlayerFor(wxString('k', c.first)), c.second) << c.first;
}

TEST_F(PublishFixture, LoadingBarBoundsAndWmode)
{
    CLoadingWindowModel& loading = *m_pDoc->m_pLoadingWindowModel;
    CMainWindowModel& main = *m_pDoc->m_pMainWindowModel;
    main.m_nWidth = 800;
    main.m_nHeight = 600;
    loading.m_nBarX = 208;
    loading.m_nBarY = 387;
    loading.m_nBarWidth = 384;
    loading.m_nBarHeight = 8;
    CQMFile2ConfigFile writer;
    writer.m_pDoc = m_pDoc;
    // The bar's corner 208,387 in the window of 800 by 600 stays as it is for location 0. For
    // location 8 it becomes 208 - 800 and 387 - 600, which is -592,-213, and for location 4 it
    // becomes 208 - 400 and 387 - 300, which is -192,87. The anchor cell is not the location
    // number: cell 4 gives location 8, and cell 8 gives location 4.
    const struct
    {
        int cell;
        const char* location;
        const char* bounds;
    } cases[] = {{0, "0", "208,387,384,8"}, {4, "8", "-592,-213,384,8"}, {8, "4", "-192,87,384,8"}};
    for (const auto& c : cases)
    {
        loading.m_nAnchor = c.cell;
        // Both start empty in each turn, so a variable that is not produced fails the comparison
        // instead of passing with an old value.
        wxString location;
        wxString bounds;
        for (const auto& variable : writer.LoadingVariables("Demo"))
        {
            if (variable.first == "lwlocation")
                location = variable.second;
            if (variable.first == "lwBarBounds")
                bounds = variable.second;
        }
        EXPECT_EQ(location, c.location) << c.cell;
        EXPECT_EQ(bounds, c.bounds) << c.cell;
    }

    ASSERT_TRUE(wxFileName::Mkdir(PathOf("pages/resources"), 0777, wxPATH_MKDIR_FULL));
    // Just one of the three goes without direct mode: the page that is not full screen and has a
    // background image. Either full screen or an empty image is enough to bring it in.
    const struct
    {
        bool fullScreen;
        const char* image;
        bool direct;
    } modes[] = {{false, "Window/MainWindow/bg.png", false},
                 {true, "Window/MainWindow/bg.png", true},
                 {false, "", true}};
    for (const auto& mode : modes)
    {
        main.m_bPegOrRate = mode.fullScreen;
        main.m_strBgImage = mode.image;
        ASSERT_TRUE(writer.CreateTourHtml(PathOf("pages/"), "Demo", "Quillmere"));
        const std::string page = ReadFile(PathOf("pages/Quillmere_Demo.html"));
        EXPECT_EQ(page.find("\"wmode\", \"direct\"") != std::string::npos, mode.direct)
            << mode.fullScreen << " " << mode.image;
        // The tour's title holds a tag, quotes and an ampersand, which must arrive as entities so
        // that the page shows them as text.
        EXPECT_NE(page.find("<title>Tour &lt;i&gt;&#39;x&#39;&lt;/i&gt; &amp; &quot;Caf"),
                  std::string::npos);
        EXPECT_NE(page.find("\"config_Demo.bin\""), std::string::npos);
    }
    ASSERT_TRUE(CQMFile2ConfigFile::CreateAutoRuninf(PathOf("pages/"), "Demo"));
    // The two lines are joined by a single line feed, and nothing follows the last one.
    EXPECT_EQ(ReadFile(PathOf("pages/autorun.inf")), "[autorun]\nshellexecute=Demo.html");
}

TEST(PublishHelpersTest, PanoramaPointsToAngles)
{
    // On a sphere x 1000 of 4000 is 90 degrees and y 500 of 2000 is 90 - 45 = 45; a still image
    // gives fractions, 400 / 800 = 0.5. In the first cylinder 9000 by 1000 becomes 9216 by 1024
    // and y 400 becomes 409, which is 103 above the middle at 512; the arctangent of 103 / (9216 /
    // 2 pi) is 4.0168 degrees.
    const struct
    {
        SceneType type;
        int width, height, x, y;
        double pan, tilt;
        int newWidth, newHeight;
    } cases[] = {
        {SCENE_SPHERICAL, 4000, 2000, 1000, 500, 90, 45, 4000, 2000},
        {SCENE_STILL_IMAGE, 800, 600, 400, 150, 0.5, 0.25, 800, 600},
        {SCENE_CYLINDRICAL, 9000, 1000, 0, 400, 0, 4.016844, 9216, 1024},
        {SCENE_CYLINDRICAL, 8448, 1000, 0, 0, 0, 21.439891, 8192, 1024},
        // Exactly 8000 is published tiled, so the hotspot follows the rounded size.
        {SCENE_CYLINDRICAL, 8000, 1000, 0, 400, 0, 4.516986, 8192, 1024},
        {SCENE_CUBIC, 6000, 1000, 500, 500, 360, 0, 6000, 1000},
        {SCENE_CUBIC, 6000, 1000, 1500, 500, 90, 0, 6000, 1000},
        {SCENE_CUBIC, 6000, 1000, 2500, 500, 180, 0, 6000, 1000},
        {SCENE_CUBIC, 6000, 1000, 3500, 500, 270, 0, 6000, 1000},
        {SCENE_CUBIC, 6000, 1000, 4500, 500, 180, 90, 6000, 1000},
        {SCENE_CUBIC, 1000, 6000, 500, 5500, 360, -90, 1000, 6000},
    };
    // The cubic cases take the middle of each face in a strip of six, laid across or down. The
    // first four give a pan of 360, 90, 180 and 270 with no tilt, so the first is 360 and not 0;
    // the fifth looks straight up and the sixth straight down.
    for (const auto& c : cases)
    {
        // Copies, because calcHSPosImagePT writes the published size back into its arguments and
        // the case must keep the original.
        int width = c.width;
        int height = c.height;
        // No case expects -1, so an angle that is left unset is noticed.
        double pan = -1;
        double tilt = -1;
        calcHSPosImagePT(wxPoint(c.x, c.y), c.type, width, height, pan, tilt);
        const wxString where = wxString::Format("type %d at %d,%d", c.type, c.x, c.y);
        EXPECT_NEAR(pan, c.pan, 0.0001) << where;
        EXPECT_NEAR(tilt, c.tilt, 0.0001) << where;
        EXPECT_EQ(width, c.newWidth) << where;
        EXPECT_EQ(height, c.newHeight) << where;
    }
}

TEST(PublishHelpersTest, FontRecordExportsItsChildren)
{
    wxXmlNode parent(wxXML_ELEMENT_NODE, "Button");
    FontStruct font("Arial", 12, true, false, *wxRED, *wxWHITE, *wxBLACK, true, 2);
    font.Export(&parent, false);
    // Each Export adds one more QMFontStruct to the same parent. With true it also writes BgColor
    // and BorderColor, placed between IsItalics and Layout.
    font.Export(&parent, true);
    const auto fonts = Children(&parent, "QMFontStruct");
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(wxJoin(ChildNames(fonts[0]), ','),
              "FontFaceName,Size,Color,IsBold,IsItalics,Layout,Wrap");
    EXPECT_EQ(wxJoin(ChildNames(fonts[1]), ','),
              "FontFaceName,Size,Color,IsBold,IsItalics,BgColor,BorderColor,Layout,Wrap");
    EXPECT_EQ(TextAt(fonts[1], "Color"), "255,255,0,0");
    EXPECT_EQ(TextAt(fonts[1], "IsBold"), "true");
    EXPECT_EQ(TextAt(fonts[1], "Layout"), "2");
}

TEST_F(PublishFixture, PublishedPagesLoadEveryFileInABrowser)
{
    if (FileUtilities::FindInPath("chromium").empty())
        GTEST_SKIP() << "chromium is not installed";
    // Both forms are published up front, since the pages below come from both release folders.
    ASSERT_EQ(Publish(true), 0);
    ASSERT_EQ(Publish(false), 0);
    // A browser that prints its DOM writes quotes in text plainly and keeps angle brackets and
    // ampersands as entities. These titles therefore have 'x' where the page's source has
    // &#39;x&#39;.
    const struct
    {
        wxString page;
        const char* title;
    } pages[] = {
        {Release(true) + "Demo.html", "<title>Tour &lt;i&gt;'x'&lt;/i&gt; &amp; \"Caf"},
        {Release(false) + "Quillmere_Demo.html", "Tour &lt;i&gt;'x'&lt;/i&gt; &amp; \"Caf"},
        {Release(false) + "Demo.html", "Virtual Tour Created By Lumidrax"},
    };
    for (const auto& page : pages)
    {
        wxString console;
        // The Flash form's page reads its configuration and archives by XMLHttpRequest.
        const wxString dom = DumpDom(page.page, console,
                                     page.page.Contains("_html5") ? FileAccess::AsUsersBrowser
                                                                  : FileAccess::FilesBesidePage);
        EXPECT_EQ(console.Find("Uncaught"), wxNOT_FOUND) << page.page << "\n" << console;
        // A bare tag here would mean that the tour's title had been taken as markup.
        EXPECT_EQ(dom.Find("<i>"), wxNOT_FOUND) << dom;
        EXPECT_NE(dom.Find(page.title), wxNOT_FOUND) << page.page << "\n" << dom;
        // This page is only expected to lead on to Quillmere_Demo.html, which is loaded in its own
        // turn, so the check that the tour played is left out for it.
        if (page.page.EndsWith("/Demo.html") && page.page.Contains("_flash"))
        {
            EXPECT_NE(dom.Find("Quillmere_Demo.html"), wxNOT_FOUND) << dom;
            continue;
        }
        // Both forms play the tour through one player. The fixture's sound is a few bytes
        // that no browser plays; its image widget has no picture, and names none.
        ExpectTourPlayed(dom, {"sounds/waves.mp3"});
    }
}

TEST_F(PublishFixture, Html5TourLoadsEveryScenePictureFromItsSceneFolder)
{
    if (FileUtilities::FindInPath("chromium").empty())
        GTEST_SKIP() << "chromium is not installed";
    // A name other than the default "scene" shows that the paths and folders follow the setting.
    m_pDoc->m_pPublishSettingModel->SceneFolderName = "panos";
    // The cube's 96 by 16 pixels make a strip of six faces, 16 by 16 each; the still picture can
    // have any shape.
    const struct
    {
        const char* name;
        const char* image;
        SceneType type;
        wxSize size;
    } added[] = {{"Cube", "Scene/cube.jpg", SCENE_CUBIC, wxSize(96, 16)},
                 {"Still", "Scene/still.png", SCENE_STILL_IMAGE, wxSize(40, 30)}};
    for (const auto& scene : added)
    {
        wxImage picture(scene.size);
        picture.SetRGB(wxRect(scene.size), 200, 90, 30);
        // SaveFile picks the format from the extension, so one source is a JPEG and the other a
        // PNG.
        ASSERT_TRUE(picture.SaveFile(PathOf(wxString("Tour/") + scene.image)));
        auto* model = new CScene;
        model->SetSceneName(scene.name);
        model->m_strImage = scene.image;
        model->m_nSceneType = scene.type;
        m_pDoc->m_pSceneSetModel->AddScene(model);
    }
    ASSERT_EQ(Publish(true), 0);
    // Every picture where the scene's "path" and the player's device folders name it; the
    // player shows the first scene from them without a fault.
    const auto xml = ParsePublished(DecodeScript(ReadFile(Release(true) + "config.js")));
    ASSERT_TRUE(xml);
    wxArrayString paths;
    for (const wxXmlNode* scene : Children(Child(xml->GetRoot(), "SceneSet"), "Scene"))
        paths.push_back(TextAt(scene, "path"));
    // The two added scenes come after the fixture's own two, in the order in which they were
    // added.
    EXPECT_EQ(wxJoin(paths, ','), "panos/pano1,panos/pano2,panos/cube,panos/still");
    // pano1 and the cube are cut into numbered faces, held in one folder per device. The still
    // picture stays a single file there, a jpg although its source is a png, and pano2 lies
    // straight in its scene's folder.
    for (const char* picture : {"panos/pano1/Pc/pano1_0.jpg", "panos/pano1/Iphone/pano1_5.jpg",
                                "panos/cube/Iphone/cube_5.jpg", "panos/cube/Pc/cube_0.jpg",
                                "panos/still/Ipad/still.jpg", "panos/pano2/pano2.jpg"})
        EXPECT_TRUE(wxFileExists(Release(true) + picture)) << picture;
    wxString console;
    const wxString dom = DumpDom(Release(true) + "Demo.html", console,
                                 FileAccess::AsUsersBrowser);
    EXPECT_EQ(console.Find("Uncaught"), wxNOT_FOUND) << console;
    ExpectTourPlayed(dom, {"sounds/waves.mp3"});
}
