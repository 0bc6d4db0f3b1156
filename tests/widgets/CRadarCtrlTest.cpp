// The radar: its project element, copies, the marker picture, the areas kept on the
// marker, and its player node with the pictures and archive it publishes.
#include "widgets/SkinWidgetFixture.h"

#include "actions/CSwitchToSceneBehavior.h"
#include "editor/CPasteWidgetCmd.h"
#include "model/CGraphDrawModel.h"
#include "model/Singleton.h"
#include "prefs/Config.h"
#include "widgets/CRadarCtrl.h"

#include <gtest/gtest.h>
#include <wx/intl.h>
#include <wx/mstream.h>
#include <wx/utils.h>

#include <algorithm>
#include <clocale>
#include <cmath>

namespace
{
// An element as one line of text, so two elements compare child by child.
wxString Flat(const wxXmlNode* node)
{
    wxXmlDocument doc;
    // SetRoot takes ownership of the node it gets, so it is handed a deep copy and the caller's
    // tree stays whole.
    doc.SetRoot(new wxXmlNode(*node));
    wxStringOutputStream out;
    doc.Save(out, wxXML_NO_INDENTATION);
    const wxString text = out.GetString();
    // Save puts an XML declaration first; the text after its closing mark is kept, with white
    // space trimmed at both ends.
    return text.substr(text.find("?>") + 2).Trim(false).Trim();
}

bool IsRedRgb(const wxImage& image, int x, int y)
{
    return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 0;
}
} // namespace

// Gives each test a known starting point in the shared Config: blank tooltips and three small
// radar pictures. Config is a singleton that outlives a test, so SetUp saves what it replaces and
// TearDown puts it back before the base class cleans up.
class CRadarCtrlTest : public SkinWidgetTest
{
protected:
    void SetUp() override
    {
        SkinWidgetTest::SetUp();
        Config* config = Singleton<Config>::Get();
        m_savedTooltip = config->m_Tooltip;
        m_savedGlobal = config->m_GlobalTooltip;
        // Created radars take over the global tooltip, so a configured hint would otherwise leak
        // into the expected results.
        config->m_Tooltip = Tooltip();
        config->m_GlobalTooltip = Tooltip();
        for (int i = 0; i < 3; ++i)
        {
            // The three radar paths sit next to each other from USER_PATH_RADAR_NORMAL on: i = 1
            // gets radar2.png, which a new radar uses as its over picture.
            m_savedPaths[i] = config->m_strUserPath[USER_PATH_RADAR_NORMAL + i];
            config->m_strUserPath[USER_PATH_RADAR_NORMAL + i] =
                wxString::Format("Map/Radar/radar%d.png", i + 1);
        }
        // The pictures are wider than high and smaller than the markers, so centring shows on both
        // axes, and each state has its own colour.
        WritePicture("Map/Radar/radar1.png", 10, 6, *wxRED);
        WritePicture("Map/Radar/radar2.png", 10, 6, *wxGREEN);
        WritePicture("Map/Radar/radar3.png", 10, 6, *wxBLUE);
    }
    void TearDown() override
    {
        Config* config = Singleton<Config>::Get();
        config->m_Tooltip = m_savedTooltip;
        config->m_GlobalTooltip = m_savedGlobal;
        for (int i = 0; i < 3; ++i)
            config->m_strUserPath[USER_PATH_RADAR_NORMAL + i] = m_savedPaths[i];
        SkinWidgetTest::TearDown();
    }

    static std::unique_ptr<CRadarCtrl> Radar(const wxRect& rect, const wxString& name = "Radar1")
    {
        auto radar = std::make_unique<CRadarCtrl>();
        radar->SetWidgetName(name);
        radar->SetNormalWidgetRect(rect);
        // Builds the marker picture from the rectangle just set. A test that changes opacity or
        // colour afterwards has to call DrawRadar again to see the change in the bitmap.
        radar->DrawRadar();
        return radar;
    }

    // The player node of `radar` exported with a map's or the online map's arguments.
    wxXmlNode* ExportAs(CRadarCtrl& radar, const wxString& ownerFolder, const wxString& tag)
    {
        // The parent owns the node that is returned. The next export replaces the parent, so a
        // node pointer from an earlier call must not be used after it.
        m_exportParent = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "RadarSet");
        CPublishProgressDialog progress("Publish", "working");
        // A fatal ASSERT needs a function returning void, so a failure is only recorded here;
        // callers test the returned node for null themselves.
        EXPECT_TRUE(radar.Export(m_exportParent.get(), &progress, ownerFolder, "tour", tag,
                                 wxSize(800, 600), SCENE_MAP));
        return m_exportParent->GetChildren();
    }

    // The map name serves both as the output folder and as the tag from which the picture paths in
    // the node are built.
    wxXmlNode* ExportOnMap(CRadarCtrl& radar, const wxString& map = "floor")
    {
        return ExportAs(radar, m_strOut + "map/" + map + "/", map);
    }

    // The returned root belongs to `doc`: it is valid only while `doc` lives and until the next
    // Load into it.
    static wxXmlNode* Parse(wxXmlDocument& doc, const wxString& text)
    {
        wxStringInputStream in(text);
        EXPECT_TRUE(doc.Load(in));
        return doc.GetRoot();
    }

    Tooltip m_savedTooltip, m_savedGlobal;
    wxString m_savedPaths[3];
};

TEST_F(CRadarCtrlTest, OnSizeCentresBothAreasOnTheMarker)
{
    // Hot area 20 by 20, scan area 100 by 100, with halves cut to whole pixels. The marker at
    // 10,10 of size 7 by 30 has its middle at 13,25, so the hot area starts at 3,15 and the scan
    // area at -37,-25.
    const struct
    {
        wxRect marker;
        wxRect hot, scan;
    } cases[] = {
        {wxRect(100, 40, 20, 20), wxRect(100, 40, 20, 20), wxRect(60, 0, 100, 100)},
        {wxRect(0, 0, 21, 21), wxRect(0, 0, 20, 20), wxRect(-40, -40, 100, 100)},
        {wxRect(10, 10, 7, 30), wxRect(3, 15, 20, 20), wxRect(-37, -25, 100, 100)},
    };
    for (const auto& c : cases)
    {
        auto radar = Radar(c.marker);
        radar->OnSize();
        EXPECT_EQ(radar->m_rectHotArea, c.hot) << c.marker.x << "," << c.marker.width;
        EXPECT_EQ(radar->m_rectScanArea, c.scan) << c.marker.x << "," << c.marker.width;
    }
}

TEST_F(CRadarCtrlTest, NodeValuesDependOnTheMarkerAndTheAreasSizesOnly)
{
    // x and y are the marker's middle and keep fractions: 21 wide at 0 gives 10.5. The bounds are
    // measured from that middle, so only sizes count: a scan area of 101 by 60 starts at -50,-30
    // wherever it was stored.
    const struct
    {
        wxRect marker;
        wxRect scan;
        const char* x;
        const char* y;
        const char* scanBounds;
    } cases[] = {
        {wxRect(100, 40, 20, 20), wxRect(-50, -50, 100, 100), "110.000000", "50.000000",
         "-50,-50,100,100"},
        {wxRect(0, 0, 21, 21), wxRect(300, 7, 100, 100), "10.500000", "10.500000",
         "-50,-50,100,100"},
        {wxRect(0, 0, 20, 20), wxRect(3, 3, 101, 60), "10.000000", "10.000000",
         "-50,-30,101,60"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.scanBounds);
        auto radar = Radar(c.marker);
        radar->m_rectScanArea = c.scan;
        // Placed far from every marker on purpose; the node still has to say -10,-10,20,20.
        radar->m_rectHotArea = wxRect(500, 500, 20, 20);
        wxXmlNode* node = ExportOnMap(*radar);
        ASSERT_TRUE(node);
        EXPECT_EQ(ChildText(node, "x"), c.x);
        EXPECT_EQ(ChildText(node, "y"), c.y);
        EXPECT_EQ(ChildText(node, "scanBounds"), c.scanBounds);
        EXPECT_EQ(ChildText(node, "hotBounds"), "-10,-10,20,20");
    }
}

TEST_F(CRadarCtrlTest, RangeAngleFollowsTheTypeOfTheLinkedSceneFoundWithoutCase)
{
    m_project->m_scenes = {{"Pier", "", wxBitmap(), SCENE_SPHERICAL},
                           {"Hall", "", wxBitmap(), SCENE_STILL_IMAGE}};
    // A still image scene gives a fixed 90.000, written with three decimals. A spherical scene, or
    // a name that matches no scene, gives the linked view's own angle of 75.
    const struct
    {
        const char* link;
        const char* range;
    } cases[] = {{"HALL", "90.000"}, {"pier", "75.000000"}, {"Nowhere", "75.000000"}};
    for (const auto& c : cases)
    {
        auto radar = Radar(wxRect(0, 0, 20, 20));
        radar->m_strLinkScene = c.link;
        radar->m_dLinkFov = 75;
        wxXmlNode* node = ExportOnMap(*radar);
        ASSERT_TRUE(node);
        EXPECT_EQ(ChildText(node, "rangAngle"), c.range) << c.link;
        EXPECT_EQ(ChildText(node, "fov"), "75.000000");
    }
    // Nothing sets m_dLinkFov here; 100 is also the value a pasted radar is reset to.
    auto unlinked = Radar(wxRect(0, 0, 20, 20));
    EXPECT_EQ(ChildText(ExportOnMap(*unlinked), "rangAngle"), "100.000000");
}

TEST_F(CRadarCtrlTest, NodeHasNoPlacementOrActionsAndEmptyPicturesStayEmptyElements)
{
    auto radar = Radar(wxRect(0, 0, 20, 20), "Beacon");
    radar->m_strOverImage.clear();
    radar->m_strDownImage.clear();
    radar->m_nAlpha = 30;
    // The action and the priority are set so that their absence from the child list below means
    // something.
    auto link = std::make_unique<CSwitchToSceneBehavior>();
    link->DestSceneName = "Pier";
    radar->AddBehavior(std::move(link));
    radar->SetPriority(4);
    wxXmlNode* node = ExportOnMap(*radar);
    ASSERT_TRUE(node);
    EXPECT_EQ(node->GetName(), "Radar");
    // Names are compared in order and with repeats, so a moved, renamed or extra element fails,
    // including one of the three "listen" entries.
    EXPECT_EQ(ChildNames(node),
              (std::vector<wxString>{"className", "name", "alpha", "x", "y", "scanBounds",
                                     "hotBounds", "borderColor", "transparence", "pan", "tilt",
                                     "fov", "initAngle", "correspondPan", "scene", "raderShape",
                                     "rangAngle", "normalImg", "pressImg", "overImg", "hint",
                                     "listen", "listen", "listen"}));
    // This value is not worked out from the opacity: 100 minus 30 would give 70.
    EXPECT_EQ(ChildText(node, "transparence"), "60");
    EXPECT_EQ(ChildText(node, "alpha"), "30");
    // Looks at the element itself: it must exist and have no child at all, not even an empty text
    // node.
    for (const char* empty : {"pressImg", "overImg"})
    {
        const wxXmlNode* child = node->GetChildren();
        while (child->GetName() != empty)
            child = child->GetNext();
        EXPECT_EQ(child->GetChildren(), nullptr) << empty;
    }
    EXPECT_EQ(ChildText(node, "normalImg"), "floor/radar1.png");
    EXPECT_EQ(ChildText(node, "hint"), "") << "no hint, no hint picture";
}

TEST_F(CRadarCtrlTest, HintPrefixStopsBeforeMapAndAUserHintAtTheGeneratedNameIsKept)
{
    // A user's picture lying where a generated hint would be made.
    WritePicture("Map/Radar/Tower_hint.png", 12, 8, *wxGREEN);
    auto radar = Radar(wxRect(0, 0, 20, 20), "Tower");
    radar->m_tooltip.m_strImage = "Map/Radar/Tower_hint.png";
    const wxString folder = m_strOut + "map/SiteMap/";
    wxXmlNode* node = ExportAs(*radar, folder, "SiteMap");
    ASSERT_TRUE(node);
    // The tag "SiteMap" is cut before "Map" for the hint path only; on disk the picture still goes
    // into the SiteMap folder, as checked below.
    EXPECT_EQ(ChildText(node, "hint"), "Site/Tower_hint.png");
    EXPECT_TRUE(wxFileExists(ProjectFile("Map/Radar/Tower_hint.png")));
    EXPECT_EQ(wxImage(folder + "Tower_hint.png").GetSize(), wxSize(12, 8));
    // The archive names the hint by its path in the project, not by its place in the published
    // folder.
    EXPECT_EQ(ZipEntries(m_strOut + "map/SiteMap.zip"),
              std::set<wxString>{"Map/Radar/Tower_hint.png"});

    // Without an image of its own the hint text is drawn; the user's file stays as it is.
    radar->m_tooltip.m_strImage.clear();
    radar->m_tooltip.m_strHint = "Tower";
    ExportAs(*radar, folder, "SiteMap");
    EXPECT_TRUE(wxFileExists(ProjectFile("Map/Radar/Tower_hint.png")));
    EXPECT_EQ(wxImage(ProjectFile("Map/Radar/Tower_hint.png")).GetSize(), wxSize(12, 8));
    // Both pictures bear the same file name, so the size tells them apart: 12 by 8 would mean the
    // user's picture was published instead of the drawn text.
    EXPECT_NE(wxImage(folder + "Tower_hint.png").GetSize(), wxSize(12, 8));
}

TEST_F(CRadarCtrlTest, NamesReadFromAFileStayInsideTheirFoldersWhenPublished)
{
    wxXmlDocument doc;
    CRadarCtrl radar;
    ASSERT_TRUE(radar.Read(Parse(doc, "<Radar><Name>../up/x</Name><Width>20</Width>"
                                      "<Height>20</Height><IsImage>false</IsImage></Radar>")));
    // The widget keeps the name as read. Only file names made from it are changed, each dot and
    // slash becoming an underscore: "../up/x" turns into "___up_x".
    EXPECT_EQ(radar.GetWidgetName(), "../up/x");
    radar.m_tooltip.m_strHint = "Up";
    radar.MakeColorImage();
    EXPECT_EQ(radar.m_strColorNormal, "DImage/___up_x_radar1.png");
    EXPECT_TRUE(wxFileExists(ProjectFile("DImage/___up_x_radar1.png")));

    const wxString folder = m_strOut + "map/floor/";
    wxXmlNode* node = ExportOnMap(radar);
    ASSERT_TRUE(node);
    EXPECT_EQ(ChildText(node, "normalImg"), "floor/___up_x_Normal.png");
    EXPECT_EQ(ChildText(node, "hint"), "floor/___up_x_hint.png");
    for (const char* file : {"___up_x_Normal.png", "___up_x_Press.png", "___up_x_Over.png",
                             "___up_x_hint.png"})
        EXPECT_TRUE(wxFileExists(folder + file)) << file;
    EXPECT_TRUE(wxFileExists(ProjectFile("Window/MainWindow/___up_x_Normal.png")));
    // Joined unchanged to the floor folder, the name would have led one level up, into map/up.
    EXPECT_FALSE(wxDirExists(m_strOut + "map/up"));
    EXPECT_EQ(ZipEntries(m_strOut + "map/floor.zip"),
              std::set<wxString>{"Map/Radar/___up_x_hint.png"});
}

TEST_F(CRadarCtrlTest, ReadingFallsBackChildByChild)
{
    wxXmlDocument doc;
    CRadarCtrl online;
    // Has to be set before Read, because it decides whether X and Y are taken as longitude and
    // latitude or as pixels.
    online.m_bOnlineMap = true;
    ASSERT_TRUE(online.Read(Parse(
        doc, "<Radar><Mystery/><X>12.5</X><Y>-8.25</Y><Width>30</Width><Height>20</Height>"
             "<RadarScanArea/><RadarHotArea><Width>30</Width></RadarHotArea>"
             "<LinkSceneFov>wide</LinkSceneFov><RadarAngle>45.5</RadarAngle>"
             "<IsTransferHint>maybe</IsTransferHint><alpha>x</alpha><IsImage>no</IsImage>"
             "<Color>oops</Color><RadarBorderColor><Red>1</Red><Green>2</Green>"
             "<Blue>3</Blue><Alpha>4</Alpha></RadarBorderColor></Radar>")));
    EXPECT_DOUBLE_EQ(online.m_dLng, 12.5);
    EXPECT_DOUBLE_EQ(online.m_dLat, -8.25);
    // The coordinates went to m_dLng and m_dLat, so the rectangle keeps its corner at 0,0 and
    // takes only the size.
    EXPECT_EQ(online.GetNormalWidgetRect(), wxRect(0, 0, 30, 20));
    // Each missing child falls back by itself: the empty scan area becomes 300 by 400, while the
    // hot area keeps its width of 30 and takes only the height of 400.
    EXPECT_EQ(online.m_rectScanArea, wxRect(0, 0, 300, 400));
    EXPECT_EQ(online.m_rectHotArea, wxRect(0, 0, 30, 400));
    // Text that is no number reads as 0, here for the angle "wide" and below for the opacity "x".
    EXPECT_EQ(online.m_dLinkFov, 0.0);
    EXPECT_EQ(online.m_dRadarAngle, 45.5);
    // An unknown word leaves the hint transfer on, whereas "no" for IsImage counts as false and so
    // selects colour mode.
    EXPECT_TRUE(online.m_bTransferHint);
    EXPECT_EQ(online.m_nAlpha, 0);
    EXPECT_TRUE(online.m_bColorMode);
    EXPECT_EQ(online.m_clrRadar, *wxWHITE);
    EXPECT_EQ(online.m_clrBorder, wxColour(1, 2, 3, 4));
    EXPECT_EQ(online.GetRadarBitmap().GetSize(), wxSize(30, 20));

    // On a map's list the same "X" is taken as whole pixels.
    CRadarCtrl onMap;
    ASSERT_TRUE(onMap.Read(Parse(doc, "<Radar><X>12.5</X><Y>7</Y><Width>20</Width>"
                                      "<Height>20</Height></Radar>")));
    // "12.5" is no whole number, so X becomes 0 and is not cut to 12.
    EXPECT_EQ(onMap.GetNormalWidgetRect(), wxRect(0, 7, 20, 20));
    EXPECT_EQ(onMap.m_dLng, 0.0);
}

TEST_F(CRadarCtrlTest, ReadWrittenAndExportedRadarsEqualTheFixturesInAnyLocale)
{
    m_project->m_scenes = {{"Hall", "", wxBitmap(), SCENE_STILL_IMAGE}};
    wxXmlDocument fixtures;
    ASSERT_TRUE(fixtures.Load(QM_TEST_DATA_DIR "/widgets/radar.xml"));
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    for (const bool german : {false, true})
    {
        wxLocale locale;
        if (german)
        {
            locale.Init(wxLANGUAGE_GERMAN, wxLOCALE_DONT_LOAD_DEFAULT);
            ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
            // Proves that the decimal comma is in force; without it the German pass would only
            // repeat the first one.
            ASSERT_EQ(wxString::Format("%.2f", 0.25), "0,25");
        }
        int cases = 0;
        for (wxXmlNode* c = fixtures.GetRoot()->GetChildren(); c; c = c->GetNext())
        {
            // Comments between the cases are nodes too and are passed over.
            if (c->GetType() != wxXML_ELEMENT_NODE)
                continue;
            ++cases;
            const wxString owner = c->GetAttribute("owner");
            SCOPED_TRACE(c->GetAttribute("name") + (german ? " de" : ""));
            // A case has two wrapper elements: the first holds the radar as stored in a project,
            // the second the player node expected from exporting it.
            const wxXmlNode* stored = c->GetChildren()->GetChildren();
            const wxXmlNode* player = c->GetChildren()->GetNext()->GetChildren();
            CRadarCtrl radar;
            radar.m_bOnlineMap = owner == "googlemap";
            ASSERT_TRUE(radar.Read(stored));
            wxXmlNode written(wxXML_ELEMENT_NODE, "CommonWidget");
            ASSERT_TRUE(radar.Write(&written));
            // Reading and writing again must give the stored element back unchanged, before the
            // same radar is exported.
            EXPECT_EQ(Flat(written.GetChildren()), Flat(stored));
            wxXmlNode* node = ExportAs(radar, m_strOut + "map/" + owner + "/", owner);
            ASSERT_TRUE(node);
            EXPECT_EQ(Flat(node), Flat(player));
        }
        // Guards against a loop that compared too little: with no cases found, the checks above
        // would pass unseen.
        EXPECT_EQ(cases, 4);
        std::setlocale(LC_NUMERIC, previous.c_str());
    }
}

TEST_F(CRadarCtrlTest, PublishedPicturesAndArchiveReadBack)
{
    auto radar = Radar(wxRect(0, 0, 30, 30), "Mark");
    // Set after Radar() has drawn the image marker and with no new DrawRadar call, so the pictures
    // checked below come from the export.
    radar->m_bColorMode = true;
    radar->m_tooltip.m_strHint = "Lobby";
    const wxString folder = m_strOut + "map/floor/";
    ASSERT_TRUE(ExportOnMap(*radar));
    const wxImage normal(folder + "Mark_Normal.png"), over(folder + "Mark_Over.png"),
        press(folder + "Mark_Press.png");
    ASSERT_TRUE(normal.IsOk() && over.IsOk() && press.IsOk());
    EXPECT_EQ(normal.GetSize(), wxSize(30, 30));
    // Each state comes from its own template pair.
    EXPECT_NE(ReadFile(folder + "Mark_Normal.png"), ReadFile(folder + "Mark_Over.png"));
    EXPECT_NE(ReadFile(folder + "Mark_Over.png"), ReadFile(folder + "Mark_Press.png"));
    EXPECT_TRUE(wxFileExists(ProjectFile("Window/MainWindow/Mark_Normal.png")));

    const wxString archive = m_strOut + "map/floor.zip";
    wxFFileInputStream file(archive);
    wxZipInputStream zip(file);
    std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry());
    ASSERT_TRUE(entry);
    // Asking for the Unix form keeps forward slashes in the name on every platform.
    EXPECT_EQ(entry->GetName(wxPATH_UNIX), "Map/Radar/Mark_hint.png");
    wxMemoryOutputStream bytes;
    // Unpacks the current entry to its end; its length must equal that of the hint picture
    // published beside the other files.
    zip.Read(bytes);
    EXPECT_EQ(static_cast<size_t>(bytes.GetSize()), ReadFile(folder + "Mark_hint.png").size());
    EXPECT_FALSE(zip.GetNextEntry());
    wxArrayString output, errors;
    // Runs the system's unzip tool, which has to be installed, as a second opinion on the archive;
    // exit code 0 means it found no error.
    EXPECT_EQ(wxExecute("unzip -t \"" + archive + "\"", output, errors, wxEXEC_SYNC), 0);
}

TEST_F(CRadarCtrlTest, MarkerPictureIsTheImageCentredOnWhiteMadeTransparent)
{
    // The 10 by 6 picture keeps its size and is centred: in 20 by 20 it starts at (20 - 10) / 2 =
    // 5 and (20 - 6) / 2 = 7, and a height of 30 moves it down to 12.
    const struct
    {
        wxSize size;
        int alpha;
        wxRect red;
    } cases[] = {{wxSize(20, 20), 100, wxRect(5, 7, 10, 6)},
                 {wxSize(20, 30), 100, wxRect(5, 12, 10, 6)},
                 {wxSize(20, 20), 50, wxRect(5, 7, 10, 6)}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.size.y * 1000 + c.alpha);
        auto radar = Radar(wxRect(wxPoint(0, 0), c.size));
        radar->m_nAlpha = c.alpha;
        // Radar() has already drawn once with the starting opacity, so the picture must be made
        // again.
        radar->DrawRadar();
        const wxImage image = radar->GetRadarBitmap().ConvertToImage();
        ASSERT_EQ(image.GetSize(), c.size);
        ASSERT_TRUE(image.HasAlpha());
        for (int y = 0; y < c.size.y; ++y)
            for (int x = 0; x < c.size.x; ++x)
            {
                const bool inside = c.red.Contains(x, y);
                // Opacity in percent is scaled with whole-number division: 50 gives 50 * 255 / 100
                // = 127. Around the picture the marker is fully clear.
                EXPECT_EQ(image.GetAlpha(x, y), inside ? c.alpha * 255 / 100 : 0) << x << "," << y;
                if (inside)
                {
                    EXPECT_TRUE(IsRedRgb(image, x, y)) << x << "," << y;
                }
            }
    }
}

TEST_F(CRadarCtrlTest, ColourModeTintsTheNormalTemplateAndDrawsInsideItsRectangle)
{
    std::vector<wxImage> pictures;
    for (const wxColour& colour : {wxColour(213, 223, 233), wxColour(200, 0, 0)})
    {
        auto radar = Radar(wxRect(0, 0, 20, 20));
        radar->m_bColorMode = true;
        radar->m_clrRadar = colour;
        radar->DrawRadar();
        pictures.push_back(radar->GetRadarBitmap().ConvertToImage());
        ASSERT_EQ(pictures.back().GetSize(), wxSize(20, 20));
        EXPECT_EQ(pictures.back().GetAlpha(10, 10), 255);
    }
    // Compares red minus green, so a mere change of brightness in a grey picture would not pass.
    // The chosen colours differ widely here: -10 for the first and 200 for the second.
    EXPECT_NE(pictures[0].GetRed(10, 10) - pictures[0].GetGreen(10, 10),
              pictures[1].GetRed(10, 10) - pictures[1].GetGreen(10, 10));

    auto radar = Radar(wxRect(40, 30, 20, 20));
    radar->m_bColorMode = true;
    radar->DrawRadar();
    // On a black canvas every pixel outside the marker's rectangle must stay black; the middle at
    // 50,40 proves that something was drawn at all.
    const wxImage drawn = DrawnOn(*radar, wxSize(100, 100), *wxBLACK_BRUSH, false);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (!wxRect(40, 30, 20, 20).Contains(x, y))
            {
                ASSERT_EQ(drawn.GetRed(x, y) + drawn.GetGreen(x, y) + drawn.GetBlue(x, y), 0)
                    << x << "," << y;
            }
    EXPECT_GT(drawn.GetRed(50, 40), 0);
}

// A colour radar shows the chosen colour, in the editor and in the tour: as it is when
// normal, lighter under the mouse and darker when pressed, never of another hue.
TEST_F(CRadarCtrlTest, ColourModeShowsTheChosenColourInEveryState)
{
    const wxColour chosen[] = {wxColour(255, 102, 0), wxColour(0, 160, 60), wxColour(40, 60, 220)};
    for (const wxColour& colour : chosen)
    {
        SCOPED_TRACE(colour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString());
        auto radar = Radar(wxRect(0, 0, 30, 30), "Mark");
        radar->m_bColorMode = true;
        radar->m_clrRadar = colour;
        radar->DrawRadar();
        ASSERT_TRUE(ExportOnMap(*radar));
        const wxImage drawn = radar->GetRadarBitmap().ConvertToImage();
        // The order matters below: index 0 is normal, 1 is under the mouse, 2 is pressed.
        const wxImage published[] = {wxImage(m_strOut + "map/floor/Mark_Normal.png"),
                                     wxImage(m_strOut + "map/floor/Mark_Over.png"),
                                     wxImage(m_strOut + "map/floor/Mark_Press.png")};
        // The middle of the marker's disc.
        const auto middle = [](const wxImage& image) {
            return wxImage::RGBValue(image.GetRed(15, 15), image.GetGreen(15, 15),
                                     image.GetBlue(15, 15));
        };
        // The editor's bitmap and the published normal picture must both show the chosen colour,
        // give or take 1 per channel for rounding.
        for (const wxImage& picture : {drawn, published[0]})
        {
            ASSERT_TRUE(picture.IsOk());
            const wxImage::RGBValue shown = middle(picture);
            EXPECT_NEAR(shown.red, colour.Red(), 1);
            EXPECT_NEAR(shown.green, colour.Green(), 1);
            EXPECT_NEAR(shown.blue, colour.Blue(), 1);
        }
        const double hue =
            wxImage::RGBtoHSV(wxImage::RGBValue(colour.Red(), colour.Green(), colour.Blue())).hue;
        int brightness[3] = {};
        for (int state = 0; state < 3; ++state)
        {
            ASSERT_TRUE(published[state].IsOk()) << state;
            const wxImage::RGBValue shown = middle(published[state]);
            // Hue runs from 0 to 1 in a circle, so the shorter way round counts: 0.99 against 0.01
            // differs by 0.98, which is really 0.02, or 7.2 degrees. Less than 3 degrees is
            // allowed.
            const double turn = std::fabs(wxImage::RGBtoHSV(shown).hue - hue);
            EXPECT_LT(std::min(turn, 1 - turn) * 360, 3) << state;
            brightness[state] = shown.red + shown.green + shown.blue;
        }
        EXPECT_GT(brightness[1], brightness[0]);
        EXPECT_LT(brightness[2], brightness[0]);
    }
}

TEST_F(CRadarCtrlTest, APastedCopyLosesTheHintAndLinkedViewAnUndoCopyKeepsThem)
{
    auto radar = Radar(wxRect(5, 5, 20, 20));
    radar->m_tooltip.m_strHint = "Look";
    radar->m_strLinkScene = "Hall";
    radar->m_dLinkPan = 30;
    radar->m_dLinkTilt = -5;
    radar->m_dLinkFov = 60;
    radar->m_dRadarAngle = 120;
    radar->m_rectScanArea = wxRect(1, 2, 80, 90);

    // Clone hands back the base type; `kept` refers into the snapshot and is usable only while
    // that lives.
    std::unique_ptr<CWidget> snapshot = radar->Clone();
    auto& kept = static_cast<CRadarCtrl&>(*snapshot);
    EXPECT_TRUE(kept == *radar);
    EXPECT_FALSE(kept.m_bResizable);
    // The copy has its pictures loaded, not just their file names.
    EXPECT_TRUE(kept.GetNormalBitmap().IsOk());
    // Actions take no part in the comparison.
    kept.AddBehavior(std::make_unique<CSwitchToSceneBehavior>());
    EXPECT_TRUE(kept == *radar);
    // A single changed field of the linked view is enough to make two radars unequal.
    kept.m_dLinkTilt = 0;
    EXPECT_TRUE(kept != *radar);

    CGraphDrawModel layer;
    // The clipboard list holds raw pointers, so the clone is released from its smart pointer.
    layer.m_arrClipboard.push_back(radar->Clone().release());
    CPasteWidgetCmd paste(&layer, wxPoint(50, 60));
    // The copies exist as soon as the command is built; the links and hint are already reset
    // without running it.
    ASSERT_EQ(paste.GetCopies().size(), 1u);
    const auto& pasted = static_cast<const CRadarCtrl&>(*paste.GetCopies()[0]);
    EXPECT_TRUE(pasted.m_strLinkScene.empty());
    EXPECT_EQ(pasted.m_dLinkPan, 0.0);
    EXPECT_EQ(pasted.m_dLinkTilt, 0.0);
    EXPECT_EQ(pasted.m_dLinkFov, 100.0);
    EXPECT_TRUE(pasted.m_tooltip == Tooltip());
    // The radar's own angle and scan area are not part of the linked view and survive the paste.
    EXPECT_EQ(pasted.m_dRadarAngle, 120.0);
    EXPECT_EQ(pasted.m_rectScanArea, wxRect(1, 2, 80, 90));
    EXPECT_TRUE(pasted.GetNormalBitmap().IsOk());
    EXPECT_FALSE(pasted.m_bResizable);

    // Applying a copy onto a live radar (undo, redo, a property edit) keeps them all.
    CRadarCtrl live;
    live = kept;
    EXPECT_EQ(live.m_strLinkScene, "Hall");
    EXPECT_EQ(live.m_tooltip.m_strHint, "Look");
    EXPECT_EQ(live.m_dLinkFov, 60.0);
}

TEST_F(CRadarCtrlTest, CreatedRadarsCountUpTakeTheGlobalHintAndCannotBeResizedByHandles)
{
    Singleton<Config>::Get()->m_GlobalTooltip.m_nPointSize = 17;
    // The counter is static and shared by all radars, so earlier tests would shift the numbers.
    // Building the prototype does not count, which is why the first created radar is "Radar1".
    CRadarCtrl::m_nCount = 0;
    CRadarCtrl prototype;
    EXPECT_EQ(prototype.GetWidgetName(), "Radar");
    EXPECT_EQ(prototype.GetType(), WIDGET_RADAR);
    EXPECT_FALSE(prototype.m_bResizable);
    EXPECT_EQ(prototype.GetMouseNormalImage(), "Map/Radar/radar1.png");
    EXPECT_EQ(prototype.m_strOverImage, "Map/Radar/radar2.png");
    EXPECT_EQ(prototype.m_strDownImage, "Map/Radar/radar3.png");
    auto first = prototype.Create(wxPoint(10, 20));
    auto second = prototype.Create(wxPoint(0, 0));
    EXPECT_EQ(first->GetWidgetName(), "Radar1");
    EXPECT_EQ(second->GetWidgetName(), "Radar2");
    EXPECT_EQ(first->GetWidgetRect(), wxRect(10, 20, 20, 20));
    EXPECT_EQ(first->m_tooltip.m_nPointSize, 17);
    EXPECT_FALSE(first->m_bResizable);
}

TEST_F(CRadarCtrlTest, RenamingItsSceneRenamesTheLinkedScene)
{
    CGraphDrawModel layer;
    auto radar = Radar(wxRect(0, 0, 20, 20));
    // Spelled in lower case on purpose: the rename from "Pier" must find it regardless of case.
    radar->m_strLinkScene = "pier";
    layer.m_arrWidgets.push_back(radar.release());
    layer.ReName("Pier", "Quay", nullptr);
    wxXmlNode parent(wxXML_ELEMENT_NODE, "CommonWidget");
    // The layer holds plain widgets, so the new link is read from the written element and no cast
    // is needed.
    ASSERT_TRUE(layer.m_arrWidgets[0]->Write(&parent));
    EXPECT_EQ(ChildText(parent.GetChildren(), "LinkScene"), "Quay");
}

TEST_F(CRadarCtrlTest, CancelThrowsFromTheNextUpdateAndAppendsNoNode)
{
    auto radar = Radar(wxRect(0, 0, 20, 20));
    wxXmlNode parent(wxXML_ELEMENT_NODE, "RadarSet");
    CPublishProgressDialog progress("Publish", "working");
    // With this call made, the export has to end in a CustomException.
    progress.EnableAbort(false);
    EXPECT_THROW(radar->Export(&parent, &progress, m_strOut + "map/floor/", "tour", "floor",
                               wxSize(800, 600), SCENE_MAP),
                 CustomException);
    // The parent may not be left with a half-built node when the export breaks off.
    EXPECT_EQ(parent.GetChildren(), nullptr);
}

// A radar without a hint names no hint picture, and lists no project file as missing.
TEST_F(CRadarCtrlTest, AnEmptyHintNamesNoPicture)
{
    auto radar = Radar(wxRect(0, 0, 20, 20), "Quiet");
    const wxString folder = m_strOut + "map/floor/";
    wxXmlNode* node = ExportAs(*radar, folder, "floor");
    ASSERT_TRUE(node);
    EXPECT_EQ(ChildText(node, "hint"), "");
    // Besides the empty element in the node, no picture file may appear in the published folder.
    EXPECT_FALSE(wxFileExists(folder + "Quiet_hint.png"));
    EXPECT_TRUE(m_project->m_arrMissed.empty()) << wxJoin(m_project->m_arrMissed, ' ');
}
