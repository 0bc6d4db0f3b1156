/*
 * Checks how Config builds its defaults, writes them to its XML file and reads them back from
 * whole, damaged or odd files. A table of setters and getters, one row per stored preference,
 * drives the save and load round trip. For the loading tests, LoadText wraps XML sections in a
 * root element, writes them to the path Config reads and returns the loaded object. That path lies
 * in a home folder inside the temporary directory, so each test starts without a preferences file.
 */
#include "prefs/Config.h"
#include "support/TempDirTest.h"

#include "model/NumberText.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/docview.h>
#include <wx/xml/xml.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

namespace
{
// The Str overloads turn each member type in the table into text, so values of different types can
// be compared and printed the same way.
std::string Str(const wxString& s)
{
    return s.ToStdString();
}
std::string Str(int v)
{
    return std::to_string(v);
}
std::string Str(bool v)
{
    return v ? "true" : "false";
}
std::string Str(double v)
{
    return Str(FormatCDouble(v));
}
std::string Str(const wxColour& c)
{
    // The HTML form leaves out the alpha value, so it is appended: wxColour(4, 5, 6, 7) gives
    // "#040506/7". An unset colour becomes "null" and so differs from black.
    return c.IsOk() ? Str(c.GetAsString(wxC2S_HTML_SYNTAX)) + "/" + Str(int(c.Alpha())) : "null";
}

// One table row. The two functions hide the member's type, so a single loop can handle strings,
// numbers, flags and colours.
struct Preference
{
    const char* name;
    std::function<void(Config&)> set;
    std::function<std::string(const Config&)> get;
};

// `member` is pasted after "c.", so a nested path such as LoadingWindow.Style works too, and the
// same text becomes the name in failure messages. Commas inside wxColour(1, 2, 3) are protected by
// its parentheses.
#define PREF(member, value) \
    Preference { #member, [](Config& c) { c.member = value; }, [](const Config& c) { return Str(c.member); } }

// Every stored preference with a value that differs from its default.
std::vector<Preference> AllPreferences()
{
    // Values must differ from the defaults and also lie within the ranges that loading enforces,
    // or they would come back changed. Fov 75, for example, fits between the MinFov 20 and MaxFov
    // 110 set here. JPEGQuality has no row because loading does not take it from the file.
    std::vector<Preference> rows = {
        PREF(Language, "German"),
        PREF(UndoLevel, 7),
        PREF(StartPage, 1),
        PREF(PromptUser, false),
        PREF(PromptHtml5, false),
        PREF(GoogleMapApiKey, "key-123"),
        PREF(Lng, 13.25),
        PREF(Lat, -52.5),
        PREF(Level, 9),
        PREF(MainWinModelSize, false),
        PREF(SkinsAddress, "https://skins.test/"),
        PREF(MapTileAddress, "http://127.0.0.1:8000/{z}/{x}/{y}.png"),
        PREF(LoadingWindow.BgColor, wxColour(1, 2, 3)),
        PREF(LoadingWindow.ProgressLoadingTextColor, wxColour(4, 5, 6, 7)),
        PREF(LoadingWindow.ProgressBarColor, wxColour(8, 9, 10)),
        PREF(LoadingWindow.ProgressBarBgColor, wxColour(11, 12, 13)),
        PREF(LoadingWindow.PreLoadingImg, "/pics/loading.png"),
        PREF(LoadingWindow.Style, 2),
        PREF(LoadingWindow.SWFFile, "/movies/load.swf"),
        PREF(LoadingWindow.IsShowPreloaded, false),
        PREF(SceneViewer.Style, 0),
        PREF(SceneViewer.SWFFile, "/movies/viewer.swf"),
        PREF(SceneViewer.ProgressLoadingTextColor, wxColour(20, 21, 22)),
        PREF(SceneViewer.ProgressBarColor, wxColour(23, 24, 25)),
        PREF(SceneViewer.ProgressBarBgColor, wxColour(26, 27, 28)),
        PREF(SceneViewer.Bar_Width, 120),
        PREF(SceneViewer.Bar_Height, 12),
        PREF(SceneViewer.IsShowPreloaded, false),
        PREF(m_Tooltip.m_strHint, "hint text"),
        PREF(m_Tooltip.m_strImage, "hint.png"),
        PREF(m_Tooltip.Time1, 0.5),
        PREF(m_Tooltip.Time2, 3.75),
        PREF(m_Tooltip.m_strFaceName, "DejaVu Sans"),
        PREF(m_Tooltip.m_nPointSize, 14),
        PREF(m_Tooltip.m_bBold, true),
        PREF(m_Tooltip.m_bItalic, true),
        PREF(m_Tooltip.m_clrText, wxColour(30, 31, 32)),
        PREF(m_Tooltip.m_clrBackground, wxColour(33, 34, 35)),
        PREF(m_Tooltip.m_clrBorder, wxColour(36, 37, 38)),
        PREF(Pan, -30),
        PREF(Tilt, 15),
        PREF(Fov, 75),
        PREF(MinFov, 20),
        PREF(MaxFov, 110),
        PREF(SizeMode, 1),
        PREF(TransEffect, "Fade"),
        PREF(TransDura, 5),
        PREF(Speed, 40),
    };
    // Lists the folder slots that are stored in the file; a slot added to the file needs an entry
    // here to be covered.
    for (int index : {USER_PATH_WORKSPACE, USER_PATH_SAMPLES, USER_PATH_IMPORT_SOUND,
                      USER_PATH_IMPORT_SCENE, USER_PATH_IMPORT_MAP, USER_PATH_BG_IMAGE,
                      USER_PATH_OUTPUT, USER_PATH_IMAGE, USER_PATH_VIDEO, USER_PATH_FLASH,
                      USER_PATH_BUTTON, USER_PATH_RADAR, USER_PATH_TEXT_AREA,
                      USER_PATH_SCENE_HOTSPOT, USER_PATH_MAP_HOTSPOT, USER_PATH_THUMBNAIL,
                      USER_PATH_COMBO_BOX, USER_PATH_LIST_BOX, USER_PATH_FLASH_THUMBNAIL})
    {
        // The index is captured by value because the functions outlive the loop. Each slot gets
        // its own text, such as "/remembered/3" for index 3, so two slots mixed up while saving or
        // loading would not compare equal.
        rows.push_back({"m_strUserPath", [index](Config& c) {
                            c.m_strUserPath[index] = wxString::Format("/remembered/%d", index);
                        },
                        [index](const Config& c) { return Str(c.m_strUserPath[index]); }});
    }
    return rows;
}

class ConfigTest : public TempDirTest
{
protected:
    // Where Config is expected to keep its file; DefaultsAndFolders checks that the two agree.
    wxString ConfigPath() const { return PathOf("home/.config/Quillmere/qmConfig.xml"); }

    // Loads a preferences file holding `sections` inside the root.
    std::unique_ptr<Config> LoadText(const std::string& sections)
    {
        WriteFile("home/.config/Quillmere/qmConfig.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Preferences>" + sections +
                      "</Preferences>\n");
        // A failed load is reported but the object is still returned, so the caller can use the
        // pointer without a null check.
        auto config = std::make_unique<Config>();
        EXPECT_TRUE(config->LoadConfig());
        return config;
    }
};

// Builds a Config without loading anything, so these values come from the constructor alone.
TEST_F(ConfigTest, DefaultsAndFolders)
{
    Config config;
    EXPECT_EQ(config.m_strConfigPath, ConfigPath());
    EXPECT_EQ(config.Language, "English (U.S.)");
    EXPECT_EQ(config.UndoLevel, 20);
    EXPECT_EQ(config.StartPage, 0);
    EXPECT_TRUE(config.PromptUser);
    EXPECT_EQ(config.LoadingWindow.Style, 1);
    EXPECT_EQ(config.LoadingWindow.ProgressBarColor, wxColour(0, 255, 0));
    EXPECT_EQ(config.SceneViewer.Bar_Width, 80);
    EXPECT_EQ(config.SceneViewer.Bar_Height, 8);
    // Both hint records start out equal to a plain Tooltip.
    EXPECT_EQ(config.m_Tooltip, Tooltip());
    EXPECT_EQ(config.m_GlobalTooltip, Tooltip());
    EXPECT_EQ(config.JPEGQuality, 85);
    EXPECT_EQ(config.Fov, 100);
    EXPECT_EQ(config.MinFov, 10);
    EXPECT_EQ(config.MaxFov, 120);
    EXPECT_EQ(config.TransEffect, "None");
    EXPECT_EQ(config.TransDura, 2);
    EXPECT_EQ(config.Speed, 10);
    EXPECT_EQ(config.GoogleMapApiKey, "Enter your Google maps API key here");
    EXPECT_EQ(config.Level, 14);
    EXPECT_TRUE(config.MainWinModelSize);

    EXPECT_EQ(config.m_strUserPath[USER_PATH_WORKSPACE], PathOf("home/Quillmere/Workspace"));
    EXPECT_EQ(config.m_strUserPath[USER_PATH_OUTPUT], PathOf("home/Quillmere/Output"));
    // Once a Config exists its workspace and output folders must be on disk, not just named in the
    // paths.
    EXPECT_TRUE(wxDirExists(PathOf("home/Quillmere/Workspace")));
    EXPECT_TRUE(wxDirExists(PathOf("home/Quillmere/Output")));
    EXPECT_TRUE(config.m_strUserPath[USER_PATH_IMAGE].EndsWith("/"));
    EXPECT_EQ(config.m_strUserPath[USER_PATH_SAMPLES], Config::GetAppDir() + "Samples");
    EXPECT_TRUE(config.m_strUserPath[USER_PATH_BUTTON_NORMAL].empty());
}

TEST_F(ConfigTest, EveryPreferenceSurvivesASaveAndLoad)
{
    // Stays untouched as the reference that each changed value is compared with.
    Config defaults;
    Config changed;
    const auto rows = AllPreferences();
    for (const auto& row : rows)
    {
        row.set(changed);
        // Guards the table itself: a value equal to the default would pass the round trip even if
        // it were not stored at all.
        EXPECT_NE(row.get(changed), row.get(defaults)) << row.name << " keeps its default";
    }
    // Stands in for the temporary file of a save that did not finish. The next save must clear it
    // away, which the file count at the end checks.
    WriteFile("home/.config/Quillmere/.qmConfig.xml.qmsave-Ab12Cd", "left by an interrupted save");
    ASSERT_TRUE(changed.SaveConfig());

    // A new object, so the changed values can only have come from the file.
    Config loaded;
    ASSERT_TRUE(loaded.LoadConfig());
    for (const auto& row : rows)
        EXPECT_EQ(row.get(loaded), row.get(changed)) << row.name;
    EXPECT_EQ(loaded.m_GlobalTooltip, loaded.m_Tooltip) << "a stored hint also resets the global one";

    // The file is whole: the sections in order, and no temporary file left beside it, of
    // this save or an earlier one.
    wxXmlDocument doc(ConfigPath());
    ASSERT_TRUE(doc.IsOk());
    wxString sections;
    // Each name is followed by a blank, hence the one at the end of the expected text.
    for (wxXmlNode* n = doc.GetRoot()->GetChildren(); n; n = n->GetNext())
        sections << n->GetName() << " ";
    EXPECT_EQ(sections, "Common Component Scene UserPathSet FileHistory ");
    wxArrayString files;
    // The hidden flag matters because the temporary file's name starts with a dot and would
    // otherwise not be counted.
    wxDir::GetAllFiles(PathOf("home/.config/Quillmere"), &files, wxEmptyString,
                       wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(files.size(), 1u);
}

// A file that cannot be used makes LoadConfig return false and leaves the defaults in place. In
// the last row the XML is well formed, but the root name differs in case, so its UndoLevel of 3
// must not be taken.
TEST_F(ConfigTest, AMissingEmptyOrBrokenFileGivesTheDefaults)
{
    const struct
    {
        const char* name;
        const char* content; // null: no file at all
    } cases[] = {
        {"missing", nullptr},
        {"empty", ""},
        {"not XML", "<Preferences><Common><Language>German</Lang"},
        {"other root", "<preferences><Common><UndoLevel>3</UndoLevel></Common></preferences>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Removes what the previous case saved, so the "missing" case really has no file and the
        // others start clean.
        wxRemoveFile(ConfigPath());
        if (c.content)
            WriteFile("home/.config/Quillmere/qmConfig.xml", c.content);
        Config config;
        EXPECT_FALSE(config.LoadConfig());
        EXPECT_EQ(config.Language, "English (U.S.)");
        EXPECT_EQ(config.UndoLevel, 20);

        // A failed load must not block saving. The value 5 is neither the default 20 nor the 3 in
        // the file, so reading 5 back shows that the unusable file was replaced.
        config.UndoLevel = 5;
        ASSERT_TRUE(config.SaveConfig());
        Config again;
        ASSERT_TRUE(again.LoadConfig());
        EXPECT_EQ(again.UndoLevel, 5);
    }
}

// Loading succeeds although single values are empty, unreadable or unknown; each preference has
// its own fallback.
TEST_F(ConfigTest, UnusableValuesFallBack)
{
    auto config = LoadText(
        "<Common><Language/><UndoLevel>abc</UndoLevel><StartPage>NewPro</StartPage>"
        "<GoogleMapApiKey/><Lng/><Level>-3</Level></Common>"
        "<Component><Tooltip><Hint>h</Hint><HintFont><IsBold>maybe</IsBold></HintFont></Tooltip>"
        "<JPEGQuality>10</JPEGQuality></Component>"
        "<Scene><Fov/><SizeMode>Other</SizeMode></Scene>"
        "<UserPathSet><Workspace/><FlashThumbnail>a</FlashThumbnail><Text>b</Text></UserPathSet>");
    EXPECT_EQ(config->Language, "English (U.S.)");
    EXPECT_EQ(config->UndoLevel, 20);
    // The word "NewPro" in the file stands for start page 2.
    EXPECT_EQ(config->StartPage, 2);
    EXPECT_EQ(config->GoogleMapApiKey, "Enter your Google maps API key here");
    // The default longitude depends on the system language, as the map centre test below shows, so
    // this number holds for the locale the tests run under.
    EXPECT_DOUBLE_EQ(config->Lng, 116.39516830444336);
    // Level has no range check on loading, so even a negative number is kept.
    EXPECT_EQ(config->Level, -3);
    // "maybe" is not a usable flag, and the result is true.
    EXPECT_TRUE(config->m_Tooltip.m_bBold);
    EXPECT_EQ(config->m_GlobalTooltip.m_strHint, "h");
    // The 10 in the file is ignored and the built-in quality stays.
    EXPECT_EQ(config->JPEGQuality, 85);
    EXPECT_EQ(config->Fov, 10) << "none reads as 0, below the range";
    EXPECT_EQ(config->SizeMode, 1);
    // Unlike an empty Language, an empty folder is taken as it stands and does not bring the
    // default back.
    EXPECT_EQ(config->m_strUserPath[USER_PATH_WORKSPACE], "");
    // Both the FlashThumbnail and the Text element end up in this slot, and "b" from Text is the
    // one that stays.
    EXPECT_EQ(config->m_strUserPath[USER_PATH_FLASH_THUMBNAIL], "b");

    ASSERT_TRUE(config->SaveConfig());
    wxXmlDocument doc(ConfigPath());
    ASSERT_TRUE(doc.IsOk());
    // Preferences sit one level below the sections, hence the nested loop over the saved file.
    for (wxXmlNode* section = doc.GetRoot()->GetChildren(); section; section = section->GetNext())
    {
        for (wxXmlNode* n = section->GetChildren(); n; n = n->GetNext())
        {
            if (n->GetName() == "StartPage")
            {
                // Saving turns the number 2 back into the word it was read from.
                EXPECT_EQ(n->GetNodeContent(), "NewPro");
            }
            if (n->GetName() == "JPEGQuality")
            {
                // The file now holds the value in use and no longer the 10 it was loaded with.
                EXPECT_EQ(n->GetNodeContent(), "85");
            }
        }
    }
}

// The numbers the preferences dialog edits, stored out of its ranges by an older or a
// hand-edited file, come in at the nearer end of their ranges.
TEST_F(ConfigTest, StoredNumbersOutOfRangeAreClamped)
{
    // The field of view values contradict each other on purpose: minimum 100, maximum 50, initial
    // 20.
    auto config = LoadText(
        "<Common><UndoLevel>-5</UndoLevel></Common>"
        "<Component><SceneViewer><Bar_Width>-40</Bar_Width><Bar_Height>9999</Bar_Height>"
        "</SceneViewer><Tooltip><Time1>-1</Time1><Time2>nan</Time2>"
        "<HintFont><Size>0</Size></HintFont></Tooltip></Component>"
        "<Scene><Pan>400</Pan><Tilt>-100</Tilt><Fov>20</Fov><MinFov>100</MinFov>"
        "<MaxFov>50</MaxFov><TransDura>-3</TransDura><Speed>500</Speed></Scene>");
    EXPECT_EQ(config->UndoLevel, 1);
    EXPECT_EQ(config->SceneViewer.Bar_Width, 5);
    EXPECT_EQ(config->SceneViewer.Bar_Height, 200);
    EXPECT_EQ(config->m_Tooltip.Time1, 0.0);
    // NaN compares false with any number, so plain tests against the two limits would let it
    // through.
    EXPECT_EQ(config->m_Tooltip.Time2, 0.0) << "no number at all takes the lower end";
    EXPECT_EQ(config->m_Tooltip.m_nPointSize, 1);
    EXPECT_EQ(config->Pan, 180);
    EXPECT_EQ(config->Tilt, -90);
    EXPECT_EQ(config->MinFov, 100);
    // The order matters: the minimum 100 is settled first, the maximum 50 is raised to it, and the
    // initial 20 then has just 100 left to take.
    EXPECT_EQ(config->MaxFov, 100) << "never below the minimum";
    EXPECT_EQ(config->Fov, 100) << "between the minimum and the maximum";
    EXPECT_EQ(config->TransDura, 0);
    EXPECT_EQ(config->Speed, 100);

    // Values at or just inside the upper end must pass unchanged: 1000 is itself allowed, and 59.5
    // keeps its fraction.
    auto inside = LoadText("<Common><UndoLevel>1000</UndoLevel></Common>"
                           "<Component><Tooltip><Time2>59.5</Time2></Tooltip></Component>");
    EXPECT_EQ(inside->UndoLevel, 1000);
    EXPECT_EQ(inside->m_Tooltip.Time2, 59.5);
}

TEST_F(ConfigTest, FileHistoryKeepsItsOrderAndDropsVanishedFiles)
{
    // Must exist before LoadText. Config is not given the manager, but loading puts the file names
    // into the history of the one that is current.
    wxDocManager manager;
    const wxString a = WriteFile("a.qm", "a");
    const wxString b = WriteFile("b.qm", "b");
    // This path is named in the history but no such file is created.
    const wxString gone = PathOf("gone.qm");
    auto config = LoadText("<FileHistory><file1>" + Str(a) + "</file1><file2>" + Str(gone) +
                           "</file2><file3>" + Str(b) + "</file3></FileHistory>");
    ASSERT_EQ(manager.GetHistoryFilesCount(), 2u);
    // The first entry in the file stays first in the menu. A history normally puts the newest
    // addition on top, so adding the names in file order would reverse them.
    EXPECT_EQ(manager.GetHistoryFile(0), a);
    EXPECT_EQ(manager.GetHistoryFile(1), b);

    // The caller owns the returned node, so the unique_ptr frees it together with its children.
    std::unique_ptr<wxXmlNode> node(config->BuildFileHistory());
    wxXmlNode* first = node->GetChildren();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "file1");
    EXPECT_EQ(first->GetNodeContent(), a);
    // Numbering starts afresh without a gap: b was file3 when loaded and is file2 now that the
    // vanished file is gone.
    EXPECT_EQ(first->GetNext()->GetName(), "file2");
    EXPECT_EQ(first->GetNext()->GetNodeContent(), b);
}

// The starting point of the online map is chosen from the system language when a Config is
// constructed.
TEST_F(ConfigTest, OnlineMapCentreFollowsTheSystemLanguage)
{
    const char* old = std::getenv("LC_ALL");
    // Copied because setenv below may invalidate the text behind `old`. After that, `old` serves
    // just to tell whether the variable was set.
    const std::string saved = old ? old : "";
    const struct
    {
        const char* locale;
        double lng;
        double lat;
    } cases[] = {{"es_ES.UTF-8", 3.41, 40.24},
                 {"en_GB.UTF-8", 0.1, 51.3},
                 {"zh_HK.UTF-8", 114.1, 22.2},
                 {"pt_PT.UTF-8", -77.07, 38.54}};
    for (const auto& c : cases)
    {
        setenv("LC_ALL", c.locale, 1);
        // Built inside the loop, after the variable is set, because an existing Config would keep
        // the centre it began with.
        Config config;
        EXPECT_DOUBLE_EQ(config.Lng, c.lng) << c.locale;
        EXPECT_DOUBLE_EQ(config.Lat, c.lat) << c.locale;
    }
    // A variable that was not set before is removed again, since an empty LC_ALL is not the same
    // environment as none, and later tests share this process.
    if (old)
        setenv("LC_ALL", saved.c_str(), 1);
    else
        unsetenv("LC_ALL");
}
} // namespace
