#pragma once

#include "model/Tooltip.h"
#include "model/qmObject.h"

#include <wx/colour.h>
#include <wx/string.h>

class wxXmlNode;

// Indices of Config::m_strUserPath: remembered folders of the file dialogs and the default
// images of new widgets. Only the folders are stored in the preferences file.
enum UserPathKind
{
    USER_PATH_WORKSPACE = 0,
    USER_PATH_SAMPLES = 1,
    USER_PATH_OUTPUT = 3,
    USER_PATH_IMPORT_SOUND = 9,
    USER_PATH_IMPORT_SCENE = 10,
    USER_PATH_IMPORT_MAP = 11,
    USER_PATH_BG_IMAGE = 12,
    USER_PATH_THUMBNAIL = 15,
    USER_PATH_COMBO_BOX = 16,
    USER_PATH_LIST_BOX = 17,
    USER_PATH_FLASH_THUMBNAIL = 18,
    USER_PATH_TEXT_AREA = 19,
    USER_PATH_IMAGE = 20,
    USER_PATH_BUTTON = 21,
    USER_PATH_SCENE_HOTSPOT = 22,
    USER_PATH_MAP_HOTSPOT = 23,
    USER_PATH_RADAR = 24,
    USER_PATH_FLASH = 25,
    USER_PATH_VIDEO = 26,
    USER_PATH_BUTTON_NORMAL = 32,
    USER_PATH_BUTTON_OVER = 33,
    USER_PATH_BUTTON_DOWN = 34,
    USER_PATH_FLASH_THUMBNAIL_MOVIE = 35,
    USER_PATH_HOTSPOT_NORMAL = 36,
    USER_PATH_HOTSPOT_OVER = 37,
    USER_PATH_HOTSPOT_DOWN = 38,
    USER_PATH_RADAR_NORMAL = 39,
    USER_PATH_RADAR_OVER = 40,
    USER_PATH_RADAR_DOWN = 41,
    USER_PATH_COUNT = 43
};

// How a new loading window shows its progress.
struct LoadingWindowSetting
{
    wxColour BgColor = *wxWHITE;
    wxString PreLoadingImg;
    int Style = 1; // 0 none, 1 standard, 2 custom (a Flash file)
    bool IsShowPreloaded = true;
    wxColour ProgressLoadingTextColor = *wxBLACK;
    wxString SWFFile;
    wxColour ProgressBarBgColor = *wxWHITE;
    wxColour ProgressBarColor = wxColour(0, 255, 0);
};

// How a new scene viewer shows its loading.
struct SceneViewerSetting
{
    int Style = 1; // 0 none, 1 standard, 2 custom
    bool IsShowPreloaded = true;
    wxColour ProgressLoadingTextColor = *wxBLACK;
    wxString SWFFile;
    wxColour ProgressBarBgColor = *wxWHITE;
    wxColour ProgressBarColor = wxColour(0, 255, 0);
    int Bar_Width = 80;
    int Bar_Height = 8;
};

// The user's preferences, kept in "qmConfig.xml" in the per-user configuration folder.
// One instance through Singleton<Config>::Get(); its users read and write the members
// directly.
class Config : public qmObject
{
public:
    Config();

    // Reads the preferences file. A missing, empty or broken file leaves every member
    // as it is, logs why and gives false.
    bool LoadConfig();
    // Writes the whole preferences file through a temporary file renamed into place.
    bool SaveConfig();

    bool Read(const wxXmlNode* root) override;
    bool Write(wxXmlNode* root) override;
    // The preferences never reach a published tour.
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;

    void ReadCommon(const wxXmlNode* node);
    void ReadComponent(const wxXmlNode* node);
    void ReadLoadingWindow(const wxXmlNode* node);
    void ReadSceneViewer(const wxXmlNode* node);
    void ReadTooltip(const wxXmlNode* node);
    void ReadTooltipFont(const wxXmlNode* node);
    void ReadScene(const wxXmlNode* node);
    void ReadUserPathSet(const wxXmlNode* node);
    void ReadFileHistory(const wxXmlNode* node);
    wxXmlNode* BuildCommon();
    wxXmlNode* BuildComponent();
    wxXmlNode* BuildLoadingWindow();
    wxXmlNode* BuildSceneViewer();
    wxXmlNode* BuildTooltip();
    wxXmlNode* BuildTooltipFont();
    wxXmlNode* BuildScene();
    wxXmlNode* BuildUserPathSet();
    wxXmlNode* BuildFileHistory();

    // The given hint settings, without text and image, for widgets placed from now on.
    void SetGlobalTooltip(Tooltip hint);
    // Sets the workspace folder; an empty path stands for the default one, created here.
    void SetWorkSpacePath(wxString path);

    // The folder that holds the program, ending in "/".
    static wxString GetAppDir();
    // The folder "Quillmere" in the user's home, which holds the default workspace, the
    // default output folder and the user's copies of the samples; not created here.
    static wxString GetHomeQuillmereDir();
    // The user's skin library, where every caller finds and adds skins:
    // $XDG_DATA_HOME/Quillmere/Skin, filled from the program's own "Skin" folder on first
    // use so that skins can be added when the program's folder is read-only. Empty when
    // it cannot be made.
    static wxString GetSkinLibraryDir();

    wxString m_strConfigPath;
    wxString m_strSkinTemplate;
    wxString Language = "English (U.S.)";
    int UndoLevel = 20;
    int StartPage = 0; // 0 start page, 1 last project, 2 new project
    bool PromptUser = true;
    bool PromptHtml5 = true;
    LoadingWindowSetting LoadingWindow;
    SceneViewerSetting SceneViewer;
    Tooltip m_Tooltip;
    Tooltip m_GlobalTooltip;
    int JPEGQuality = 85;
    int Pan = 0;
    int Tilt = 0;
    int Fov = 100;
    int MinFov = 10;
    int MaxFov = 120;
    int SizeMode = 0; // 0 best fit, 1 actual size
    wxString TransEffect = "None";
    int TransDura = 2;
    int Speed = 10;
    wxString GoogleMapApiKey;
    double Lat = 0.0;
    double Lng = 0.0;
    int Level = 14;
    wxString m_strUserPath[USER_PATH_COUNT];
    bool MainWinModelSize = true;
    // Opened by the skin library's "Get More Skins".
    wxString SkinsAddress = "https://skins.quillmere.example/";
    // Where the online-map page takes its map tiles, with {z}, {x} and {y} in the address.
    wxString MapTileAddress = "https://tile.openstreetmap.org/{z}/{x}/{y}.png";
};
