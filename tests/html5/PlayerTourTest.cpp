#include "../model/WindowTestSupport.h"
#include "../publish/PublishFixture.h"

#include "model/Singleton.h"
#include "prefs/Config.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

// The player fixture, three scenes of distinct colours and a hotspot with pictures in two
// languages, published by the real publish run in HTML5 form and in Flash form, the same
// grown to thirty scenes, the same with a large sphere for its first scene, and a second
// fixture with an online map. The browser tests open the tours in the folders that
// QM_PLAYER_TOUR, QM_PLAYER_FLASH_TOUR, QM_PLAYER_BIG_TOUR, QM_PLAYER_SPHERE_TOUR and
// QM_PLAYER_MAP_TOUR name. The sample projects the program ships are published the same
// way, for the browser tests of every widget kind and of the house tour.
class PlayerTour : public TempDirTest
{
protected:
    // The folder whose projects the tests publish, copied whole into the test's own.
    wxString m_strSource = wxString(QM_TEST_DATA_DIR) + "/player";


    // Publishes the fixture in one form, checks the files its page starts from, and copies
    // the tour where the environment variable says.
    // `grow`, when given, rewrites the copied project's text before it is opened.
    void Publish(bool html5, const char* folder, std::initializer_list<const char*> files,
                 const char* variable, bool hidePictures = false,
                 const wxString& project = "Player", const wxString& tourName = "Harbour",
                 const std::function<std::string(std::string)>& grow = nullptr)
    {
        if (!wxDirExists(PathOf("Player")))
            ASSERT_TRUE(FileUtilities::CopyDirectory(m_strSource, PathOf("Player")));
        if (grow)
            WriteFile("Player/" + project + ".qm",
                      grow(ReadFile(PathOf("Player/" + project + ".qm"))));
        ProjectFramework framework;
        QuillmereDoc* doc = framework.Open(PathOf("Player/" + project + ".qm"));
        ASSERT_NE(doc, nullptr);
        doc->m_pPublishSettingModel->OutputDir = PathOf("out");
        doc->m_pPublishSettingModel->IsPublishFlashVR = true;
        doc->m_pPublishSettingModel->IsEncypImage = hidePictures;
        // The hotspot carries pictures in English and French.
        doc->m_pPublishSettingModel->SupMultiLng = true;

        ModalAnswerer answers;
        CPublishProgressDialog top("Publish", "Starting");
        CQMFile2ConfigFile writer;
        writer.m_pDoc = doc;
        writer.m_pProgress = &top;
        writer.m_bHtml5 = html5;
        writer.m_strFolderSuffix = folder;
        ASSERT_EQ(writer.StartPublish(), 0);
        // The fixture lacks no file: the run ends without a list of files it could not copy.
        EXPECT_TRUE(answers.GetShown().empty());

        const wxString tour = PathOf("out/" + tourName + "/") + folder + "/";
        for (const char* file : files)
            EXPECT_TRUE(wxFileExists(tour + file)) << file;

        wxString target;
        if (wxGetEnv(variable, &target))
        {
            if (wxDirExists(target))
                ASSERT_TRUE(FileUtilities::RemDirRF(target));
            ASSERT_TRUE(FileUtilities::CopyDirectory(tour, target));
        }
    }
};

TEST_F(PlayerTour, FixturePublishesAWholeHtml5Tour)
{
    Publish(true, "_html5",
            {"Harbour.html", "config.js", "javascript/load.js", "scene/harbour/Pc/harbour_2.jpg",
             "scene/garden/Iphone/garden_0.jpg", "scene/cellar/Ipad/cellar_5.jpg",
             "multilanguage/france/ToGardenn.png"},
            "QM_PLAYER_TOUR");
}

// The Flash form's page starts the same player from the tour's own folder; its scene
// pictures are scrambled, which that page undoes.
TEST_F(PlayerTour, FixturePublishesAFlashTourWithThePlayer)
{
    Publish(false, "_flash",
            {"Quillmere_Harbour.html", "config_Harbour.bin", "swfobject.js",
             "images_Harbour.zip", "scene/harbour.png", "javascript/load.js",
             "javascript/qm-config.js", "javascript/fflate.js", "style/qm.css",
             "multilanguage/france.zip"},
            "QM_PLAYER_FLASH_TOUR", true);
}

namespace
{
std::string Element(const std::string& name, const std::string& content)
{
    return "<" + name + ">" + content + "</" + name + ">";
}

std::string Number(int value)
{
    return std::to_string(value);
}

// Puts `text` before the first `mark` of `project`.
void InsertBefore(std::string& project, const std::string& mark, const std::string& text)
{
    const size_t at = project.find(mark);
    ASSERT_NE(at, std::string::npos) << mark;
    project.insert(at, text);
}

// Puts `to` in place of the first `from` of `project`.
void ReplaceFirst(std::string& project, const std::string& from, const std::string& to)
{
    const size_t at = project.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    project.replace(at, from.size(), to);
}

// An image widget's three looks, each its own small picture.
std::string Looks(const wxString& folder, const std::string& name, int shade)
{
    std::string looks;
    const char* keys[] = {"NormalImage", "MouseOverImage", "MouseDownImage"};
    for (int look = 0; look < 3; ++look)
    {
        const std::string file = "Looks/" + name + "_" + Number(look) + ".png";
        wxImage picture(24, 24);
        picture.SetRGB(wxRect(0, 0, 24, 24), shade % 256, 60 * look, 200);
        picture.SaveFile(folder + file, wxBITMAP_TYPE_PNG);
        looks += Element(keys[look], file);
    }
    return looks + Element("IsImage", "true");
}
} // namespace

// The fixture grown to thirty scenes, a map viewer whose map holds a hotspot and a radar
// for each scene and a polygon, and five popup windows of pictures hidden at the start, the first of
// which a button opens: the player's first scene should show as soon as in the small tour.
TEST_F(PlayerTour, FixtureGrownToThirtyScenesPublishesAWholeTour)
{
    const wxString folder = PathOf("Player/Player/");
    const auto grow = [&](std::string project) {
        wxMkdir(folder + "Looks");
        wxMkdir(folder + "Map");
        wxImage plan(600, 400);
        plan.SetRGB(wxRect(0, 0, 600, 400), 240, 220, 40);
        plan.SaveFile(folder + "Map/plan.png", wxBITMAP_TYPE_PNG);

        std::string scenes;
        std::string spots;
        for (int i = 3; i < 30; ++i)
        {
            const std::string name = "Room" + Number(i);
            const std::string picture = "Scene/" + name + ".png";
            wxCopyFile(folder + (i % 2 ? "Scene/garden.png" : "Scene/cellar.png"),
                       folder + picture);
            scenes += Element("Scene", Element("Index", Number(i)) + Element("Name", name) +
                                           Element("Image", picture) +
                                           Element("SceneKind", "Cubic") +
                                           Element("FovInit", "90.000000"));
        }
        const char* names[] = {"Harbour", "Garden", "Cellar"};
        for (int i = 0; i < 30; ++i)
        {
            const std::string scene = i < 3 ? names[i] : "Room" + Number(i);
            const int x = 20 + (i % 10) * 55;
            const int y = 30 + (i / 10) * 120;
            spots += Element("Radar", Element("Index", Number(i)) +
                                          Element("Name", "Radar" + Number(i)) +
                                          Element("X", Number(x)) + Element("Y", Number(y)) +
                                          Element("Width", "24") + Element("Height", "24") +
                                          Looks(folder, "radar" + Number(i), i * 8) +
                                          Element("Tooltip", Element("Hint", scene)) +
                                          Element("LinkScene", scene));
            spots += Element("Hotspot", Element("Index", Number(i)) +
                                            Element("Name", "Spot" + Number(i)) +
                                            Element("X", Number(x)) +
                                            Element("Y", Number(y + 50)) +
                                            Element("Width", "24") + Element("Height", "24") +
                                            Looks(folder, "spot" + Number(i), i * 8 + 1) +
                                            Element("ActionType",
                                                    Element("SwitchToSceneAction",
                                                            Element("Index", "0") +
                                                                Element("DestSceneName", scene))));
        }
        // A red triangle between the rows of the map's hotspots and radars, opening the Cellar.
        std::string looks;
        for (const char* look : {"normal", "over", "press"})
            looks += Element(std::string(look) + "Color",
                             Element("Red", "230") + Element("Green", "30") +
                                 Element("Blue", "30") + Element("Alpha", "255")) +
                     Element(std::string(look) + "BorderColor",
                             Element("Red", "0") + Element("Green", "0") + Element("Blue", "0") +
                                 Element("Alpha", "255"));
        spots += Element("QMCustomHotspot",
                         Element("Index", "60") + Element("Name", "Stairs") + Element("X", "100") +
                             Element("Y", "110") + Element("Width", "200") +
                             Element("Height", "36") +
                             Element("ActionType",
                                     Element("SwitchToSceneAction",
                                             Element("Index", "0") +
                                                 Element("DestSceneName", "Cellar"))) +
                             Element("alpha", "100") + Element("overAlpha", "100") +
                             Element("pressAlpha", "100") +
                             Element("points", "0,0_200,0_100,36") + looks +
                             Element("Text", "Stairs"));
        std::string popups;
        for (int p = 0; p < 5; ++p)
        {
            std::string widgets;
            for (int k = 0; k < 4; ++k)
            {
                const std::string name = "Popup" + Number(p) + "Button" + Number(k);
                widgets += Element("Button", Element("Index", Number(k)) + Element("Name", name) +
                                                 Element("X", Number(10 + k * 60)) +
                                                 Element("Y", "10") + Element("Width", "50") +
                                                 Element("Height", "50") +
                                                 Element("NormalAppearance",
                                                         Looks(folder, name, p * 40 + k)));
            }
            popups += Element(
                "PopupWindow",
                Element("WindowIndex", Number(p)) + Element("Name", "Popup" + Number(p)) +
                    Element("X", "100") + Element("Y", "100") + Element("Width", "300") +
                    Element("Height", "100") + Element("IsInitialHide", "true") +
                    Element("Component", Element("CommonWidget", widgets)));
        }
        InsertBefore(project, "        </CommonWidget>\n      </Component>\n    </MainWindow>",
                     Element("MapViewer", Element("Index", "3") + Element("Name", "Plan") +
                                              Element("X", "400") + Element("Y", "0") +
                                              Element("Width", "400") +
                                              Element("Height", "240") +
                                              Element("IsInitialHide", "false")) +
                         Element("Button",
                                 Element("Index", "4") + Element("Name", "OpenPopup0") +
                                     Element("X", "600") + Element("Y", "300") +
                                     Element("Width", "120") + Element("Height", "40") +
                                     Element("IsImage", "false") +
                                     Element("Color", "255,40,40,40") +
                                     Element("Text", "More") +
                                     Element("ActionType",
                                             Element("OpenPopupWindowAction",
                                                     Element("Index", "0") +
                                                         Element("Name", "Popup0")))));
        InsertBefore(project, "  </MovieUI>", Element("PopupWindowSet", popups));
        InsertBefore(project, "      </SceneSet>", scenes);
        InsertBefore(project, "    </MovieBaseData>",
                     Element("MapSet", Element("Map", Element("Index", "0") +
                                                          Element("Name", "Plan") +
                                                          Element("Image", "Map/plan.png") +
                                                          Element("Component",
                                                                  Element("CommonWidget",
                                                                          spots)))));
        return project;
    };
    Publish(true, "_html5",
            {"Harbour.html", "config.js", "scene/Room29/Pc/Room29_5.jpg",
             "scene/harbour/Pc/harbour_2.jpg", "Lastthumbnail/Strip_tb_item_Room29.png"},
            "QM_PLAYER_BIG_TOUR", false, "Player", "Harbour", grow);
}

// The fixture whose first scene is a sphere of 8000 x 4000 pixels, as a camera gives it:
// its faces come out at the largest size the publish writes.
TEST_F(PlayerTour, FixtureWithALargeSpherePublishesAWholeTour)
{
    const wxString folder = PathOf("Player/Player/");
    const auto grow = [&](std::string project) {
        wxImage sphere(8000, 4000, false);
        unsigned char* pixel = sphere.GetData();
        for (int y = 0; y < 4000; ++y)
            for (int x = 0; x < 8000; ++x, pixel += 3)
            {
                pixel[0] = static_cast<unsigned char>(x * 255 / 7999);
                pixel[1] = static_cast<unsigned char>(y * 255 / 3999);
                pixel[2] = 160;
            }
        EXPECT_TRUE(sphere.SaveFile(folder + "Scene/wide.jpg", wxBITMAP_TYPE_JPEG));
        ReplaceFirst(project, "<Image>Scene/harbour.png</Image>", "<Image>Scene/wide.jpg</Image>");
        ReplaceFirst(project, "<SceneKind>Cubic</SceneKind>", "<SceneKind>Spherical</SceneKind>");
        return project;
    };
    Publish(true, "_html5", {"Harbour.html", "config.js", "scene/wide/Pc/wide_0.jpg"},
            "QM_PLAYER_SPHERE_TOUR", false, "Player", "Harbour", grow);
}

namespace
{
std::string Lines(const std::vector<wxString>& lines)
{
    std::string text;
    for (const wxString& line : lines)
        text += line.utf8_string() + "\n";
    return text;
}
} // namespace

namespace
{
// Relative luminance and contrast ratio as the web's accessibility guidelines define them;
// body text wants a ratio of 4.5 to its ground.
double Luminance(unsigned char red, unsigned char green, unsigned char blue)
{
    const auto linear = [](unsigned char channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

double Contrast(double first, double second)
{
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

const double READABLE = 4.5;

// The opaque pixels of a picture that stand out from `ground` as readable text does.
int ReadableInk(const wxImage& picture, double ground)
{
    int ink = 0;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            if ((!picture.HasAlpha() || picture.GetAlpha(x, y) == 255) &&
                Contrast(Luminance(picture.GetRed(x, y), picture.GetGreen(x, y),
                                   picture.GetBlue(x, y)),
                         ground) >= READABLE)
                ++ink;
    return ink;
}

// The luminance of a picture's commonest colour.
double GroundOf(const wxImage& picture)
{
    std::map<unsigned long, int> counts;
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x)
            ++counts[(picture.GetRed(x, y) << 16) | (picture.GetGreen(x, y) << 8) |
                     picture.GetBlue(x, y)];
    const unsigned long rgb =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    return Luminance(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The luminance of a project's colour element; a missing one reads as black.
double LuminanceOf(const wxXmlNode* colour)
{
    unsigned char channels[3] = {};
    const char* names[3] = {"Red", "Green", "Blue"};
    for (int i = 0; i < 3; ++i)
        if (const wxXmlNode* channel = colour ? FindChild(colour, names[i]) : nullptr)
            channels[i] = static_cast<unsigned char>(wxAtoi(channel->GetNodeContent()));
    return Luminance(channels[0], channels[1], channels[2]);
}
} // namespace

// The samples are read from a copy, as a user opens them from the start page: the map's
// size then comes from its picture, which the project does not store.
class PlayerSampleTour : public PlayerTour
{
protected:
    PlayerSampleTour() { m_strSource = wxString(QM_TEST_DATA_DIR) + "/../../data/Samples"; }

    // Every text of the sample reads in its published tour: each hint picture's text stands
    // out from the hint's ground, each text widget's from its window, each button's caption
    // from the button's colour, and the loading percentage from the loading window.
    void ExpectReadableTexts(const wxString& project, const wxString& tour)
    {
        const auto expectInk = [](const wxString& file, const double* ground) {
            const wxImage picture(file);
            ASSERT_TRUE(picture.IsOk()) << file;
            EXPECT_GE(ReadableInk(picture, ground ? *ground : GroundOf(picture)), 20) << file;
        };
        wxArrayString pictures;
        wxDir::GetAllFiles(tour, &pictures, "*.png");
        int hints = 0;
        for (const wxString& file : pictures)
            if (file.Lower().EndsWith("_hint.png"))
            {
                ++hints;
                expectInk(file, nullptr);
            }
        EXPECT_GT(hints, 0);

        wxXmlDocument doc;
        ASSERT_TRUE(doc.Load(m_strSource + "/" + project + ".qm"));
        const wxXmlNode* ui = FindChild(doc.GetRoot(), "MovieUI");
        const wxXmlNode* loading = FindChild(ui, "LoadingWindow");
        const wxXmlNode* bar = FindChild(loading, "ProgressBar");
        EXPECT_GE(Contrast(LuminanceOf(FindChild(bar, "LoadingTextColor")),
                           LuminanceOf(FindChild(loading, "BgColor"))),
                  READABLE)
            << "the loading text";
        std::vector<const wxXmlNode*> windows = {FindChild(ui, "MainWindow")};
        const wxXmlNode* popups = FindChild(ui, "PopupWindowSet");
        for (const wxXmlNode* popup = popups->GetChildren(); popup; popup = popup->GetNext())
            windows.push_back(popup);
        int texts = 0;
        for (const wxXmlNode* window : windows)
        {
            const double ground = LuminanceOf(FindChild(window, "BgColor"));
            const wxXmlNode* widgets =
                FindChild(FindChild(window, "Component"), "CommonWidget");
            for (const wxXmlNode* widget = widgets->GetChildren(); widget;
                 widget = widget->GetNext())
            {
                const wxString images =
                    tour + "images/" + FindChild(widget, "Name")->GetNodeContent();
                const wxXmlNode* caption = FindChild(widget, "Text");
                if (widget->GetName() == "Text")
                    expectInk(images + "_normal.png", &ground);
                else if (widget->GetName() == "Button" && caption &&
                         !caption->GetNodeContent().empty())
                    expectInk(images + "_Normal.png", nullptr);
                else
                    continue;
                ++texts;
            }
        }
        EXPECT_GT(texts, 0);
    }
};

// What a user's program would show in a box while it opens and publishes a sample: nothing.
TEST_F(PlayerSampleTour, EveryWidgetKindPublishesInBothFormsWithReadableTexts)
{
    LogCapture log;
    Publish(true, "_html5",
            {"EveryWidget.html", "config.js", "scene/lobby/Pc/lobby_0.jpg",
             "multilanguage/france/Flagn.png"},
            "QM_PLAYER_EVERY_TOUR", false, "EveryWidget", "EveryWidget");
    Publish(false, "_flash",
            {"Quillmere_EveryWidget.html", "config_EveryWidget.bin", "images_EveryWidget.zip"},
            "QM_PLAYER_EVERY_FLASH_TOUR", false, "EveryWidget", "EveryWidget");
    EXPECT_EQ(Lines(log.Alerts()), "");
    ExpectReadableTexts("EveryWidget", PathOf("out/EveryWidget/_html5/"));
}

TEST_F(PlayerSampleTour, TheHouseTourPublishesWithReadableTexts)
{
    LogCapture log;
    Publish(true, "_html5", {"House.html", "config.js", "scene/kitchen/Pc/kitchen_0.jpg"},
            "QM_PLAYER_HOUSE_TOUR", false, "House", "House");
    EXPECT_EQ(Lines(log.Alerts()), "");
    ExpectReadableTexts("House", PathOf("out/House/_html5/"));
}

TEST_F(PlayerTour, FixturePublishesAnOnlineMapTour)
{
    Publish(true, "_html5",
            {"Streets.html", "config.js", "maptiles.js", "javascript/qm-onlinemap.js",
             "javascript/qm-maptiles.js", "javascript/leaflet/leaflet.js",
             "javascript/leaflet/leaflet.css", "map/googlemap/ToCellar_Normal.png"},
            "QM_PLAYER_MAP_TOUR", false, "OnlineMap", "Streets");
}

// The tour takes its map tiles from the address the author's editor uses; only a web
// address is passed on, anything else leaves the player to its default service.
TEST_F(PlayerTour, TheTileAddressOfThePreferencesGoesBesideTheConfiguration)
{
    const wxString kept = Singleton<Config>::Get()->MapTileAddress;
    const struct
    {
        const char* m_pszPreference;
        const char* m_pszWritten;
    } cases[] = {
        {"https://tiles.example.org/{z}/{x}/{y}.png?key=a\"b",
         "var qmMapTiles = \"https://tiles.example.org/{z}/{x}/{y}.png?key=a\\u0022b\";\n"},
        {"HTTP://127.0.0.1:8/{z}/{x}/{y}.png", "var qmMapTiles = \"HTTP://127.0.0.1:8/{z}/{x}/{y}.png\";\n"},
        {"file:///etc/{z}/{x}/{y}.png", "var qmMapTiles = \"\";\n"},
        {"javascript:alert(1)", "var qmMapTiles = \"\";\n"},
    };
    for (const auto& c : cases)
    {
        Singleton<Config>::Get()->MapTileAddress = c.m_pszPreference;
        Publish(true, "_html5", {"maptiles.js"}, "QM_NO_SUCH_VARIABLE", false, "OnlineMap",
                "Streets");
        wxFFile file(PathOf("out/Streets/_html5/maptiles.js"));
        wxString written;
        EXPECT_TRUE(file.IsOpened() && file.ReadAll(&written));
        EXPECT_EQ(written, c.m_pszWritten) << c.m_pszPreference;
    }
    Singleton<Config>::Get()->MapTileAddress = kept;
}
