/*
 * Holds the application's preferences in memory and stores them as an XML file in the user's
 * application data folder. The constructor fills in defaults and creates the home, output and
 * workspace folders; LoadConfig then overwrites just those values whose elements are present in
 * the file, so construction has to come first. Read hands each section to its reader by element
 * name and clamps the result once at the end, while SaveConfig builds a fresh tree from the
 * members and writes it through an atomic stream. A reader and its builder are tied together only
 * by the literal element names, so a renamed element must be changed in both. The recent files are
 * not kept here but exchanged with the wxDocManager.
 */
#include "prefs/Config.h"

#include "model/XmlDocumentReader.h"
#include "model/XmlNode.h"
#include "prefs/AtomicFileOutputStream.h"
#include "prefs/FileUtilities.h"
#include "prefs/PreferenceRanges.h"

#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>

#include <vector>

namespace
{
const char* const kConfigFile = "qmConfig.xml";
// Written as the root element's name and compared on loading, so changing it makes existing files
// be refused.
const char* const kRoot = "Preferences";
const char* const kDefaultLanguage = "English (U.S.)";
// Stands in the key's place until the user enters one, and is also the fallback passed when the
// key's element is parsed.
const char* const kMapKeyPrompt = "Enter your Google maps API key here";
// Passed as fallbacks when a Lng or Lat element is parsed. A file without these elements keeps the
// centre that the constructor chose by language.
const double kFallbackLng = 116.39516830444336;
const double kFallbackLat = 39.90874867307017;

// Stored folder entries in the order they are written.
const struct
{
    // Element name in the file; changing it loses the folder stored under the old name.
    const char* name;
    // Position in m_strUserPath, independent of the order of this table.
    int index;
} kUserPaths[] = {
    {"Workspace", USER_PATH_WORKSPACE},
    {"Samples", USER_PATH_SAMPLES},
    {"ImportSound", USER_PATH_IMPORT_SOUND},
    {"ImportScene", USER_PATH_IMPORT_SCENE},
    {"ImportMap", USER_PATH_IMPORT_MAP},
    {"BGImage", USER_PATH_BG_IMAGE},
    {"OutputDir", USER_PATH_OUTPUT},
    {"Image", USER_PATH_IMAGE},
    {"Video", USER_PATH_VIDEO},
    {"Flash", USER_PATH_FLASH},
    {"Button", USER_PATH_BUTTON},
    {"Radar", USER_PATH_RADAR},
    {"TextArea", USER_PATH_TEXT_AREA},
    {"SceneHotspot", USER_PATH_SCENE_HOTSPOT},
    {"MapHotspot", USER_PATH_MAP_HOTSPOT},
    {"Thumbnail", USER_PATH_THUMBNAIL},
    {"ComboBox", USER_PATH_COMBO_BOX},
    {"ListBox", USER_PATH_LIST_BOX},
    {"FlashThumbnail", USER_PATH_FLASH_THUMBNAIL},
};

// Names that older files hold; they are read into the Flash thumbnail entry.
const char* const kFlashThumbnailAliases[] = {"Text", "HotspotPolygon", "HotspotGnPolygon"};

// Start centre of the online map by the system language. The toolkit's descriptions of
// languages changed between versions, so the language is matched by its canonical name.
const struct
{
    // Compared in full, so another region of the same language, such as en_AU, matches no row and
    // keeps the constructor's default centre.
    const char* language;
    double lng;
    double lat;
} kMapCentres[] = {
    {"zh_CN", 116.3, 39.9},   {"zh_TW", 121.3, 25.03}, {"zh_HK", 114.1, 22.2},
    {"en_GB", 0.1, 51.3},     {"en_US", -77.02, 38.54}, {"fr_FR", 2.2, 48.52},
    {"de_DE", 13.25, 52.3},   {"it_IT", 11.15, 43.46}, {"ja_JP", 139.41, 35.41},
    {"es_ES", 3.41, 40.24},
};

// The node starts without a parent; the caller hands it over with AddChild, after which the tree
// owns and deletes it.
wxXmlNode* NewSection(const wxString& name)
{
    return new wxXmlNode(nullptr, wxXML_ELEMENT_NODE, name);
}

// The element children of a section, in document order.
std::vector<wxXmlNode*> Elements(const wxXmlNode* node)
{
    // Whitespace between tags and comments can be nodes too, so they are filtered out. The
    // pointers stay owned by the document and are valid only as long as it lives.
    std::vector<wxXmlNode*> children;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE)
            children.push_back(child);
    }
    return children;
}

// Parses into a long and narrows it to int. The fallback is chosen by the caller and often differs
// from the constructor's default, since it concerns an element that is there, not one that is
// absent.
int ParseInt(wxXmlNode* node, long fallback)
{
    long value;
    wxParseNode(node, value, fallback);
    return static_cast<int>(value);
}

// Progress styles are stored by name; an unknown name means a custom style.
wxString StyleText(int style)
{
    // Any number besides 0 and 1 is written as "Custom", so a style of 5 would come back from
    // ParseStyle as 2.
    return style == 0 ? "None" : style == 1 ? "Standard" : "Custom";
}

// Reverse of StyleText: "None" gives 0, "Standard" gives 1 and everything else, empty text
// included, gives 2.
int ParseStyle(wxXmlNode* node)
{
    const wxString text = node->GetNodeContent();
    return text == "None" ? 0 : text == "Standard" ? 1 : 2;
}

// wxMkdir makes a single level, so the parent must exist already; callers therefore make the home
// folder before the folders inside it. The result is not reported to the caller.
void MakeFolder(const wxString& folder)
{
    if (!wxDirExists(folder))
        wxMkdir(folder, 0777);
}
} // namespace

// Sets the defaults that remain in force for whatever the file does not mention. It also touches
// the disk, because the home, output and workspace folders are created here if absent.
Config::Config()
{
    const wxString appDir = GetAppDir();
    // Fixed once here; LoadConfig and SaveConfig both work on this path.
    m_strConfigPath = FileUtilities::GetUserAppDataDirectory("Quillmere") + "/" + kConfigFile;
    GoogleMapApiKey = kMapKeyPrompt;

    // Start centre for a system language that has no row in kMapCentres.
    Lng = -77.07;
    Lat = 38.54;
    const wxString language = wxLocale::GetLanguageCanonicalName(wxLocale::GetSystemLanguage());
    // The rows have distinct languages, so at most one matches and the loop needs no early exit.
    for (const auto& centre : kMapCentres)
    {
        if (language == centre.language)
        {
            Lng = centre.lng;
            Lat = centre.lat;
        }
    }

    const wxString documents = wxStandardPaths::Get().GetDocumentsDir() + "/";
    for (int index : {USER_PATH_IMPORT_SOUND, USER_PATH_IMPORT_SCENE, USER_PATH_IMPORT_MAP,
                      USER_PATH_BG_IMAGE, USER_PATH_TEXT_AREA, USER_PATH_IMAGE, USER_PATH_BUTTON,
                      USER_PATH_SCENE_HOTSPOT, USER_PATH_MAP_HOTSPOT, USER_PATH_RADAR,
                      USER_PATH_FLASH, USER_PATH_VIDEO})
        m_strUserPath[index] = documents;
    // The application folder already ends with a separator, so the names are appended directly.
    m_strUserPath[USER_PATH_SAMPLES] = appDir + "Samples";
    m_strUserPath[USER_PATH_THUMBNAIL] = appDir + "Thumbnail_flash";
    m_strUserPath[USER_PATH_COMBO_BOX] = appDir + "ComboBox";
    m_strUserPath[USER_PATH_LIST_BOX] = appDir + "ListBox";

    // Has to precede the output folder, which lies inside it and is made one level at a time.
    MakeFolder(GetHomeQuillmereDir());
    m_strUserPath[USER_PATH_OUTPUT] = GetHomeQuillmereDir() + "/Output";
    MakeFolder(m_strUserPath[USER_PATH_OUTPUT]);
    // An empty path selects the default workspace and creates its folder.
    SetWorkSpacePath(wxEmptyString);
}

// The result ends with a path separator, unlike that of GetHomeQuillmereDir.
wxString Config::GetAppDir()
{
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPathWithSep();
}

// Only composes the path, without a trailing separator; creating the folder is left to the
// callers.
wxString Config::GetHomeQuillmereDir()
{
    return wxGetHomeDir() + "/Quillmere";
}

// Gives the user's own copy of the skins, made on the first call. A folder that exists is returned
// as it is and not compared with the shipped one, so later changes to the shipped skins do not
// reach it. An empty string means failure and has to be checked by the caller.
wxString Config::GetSkinLibraryDir()
{
    const wxString folder = FileUtilities::GetUserDataHome() + "/Quillmere/Skin";
    if (wxDirExists(folder))
        return folder;
    // Filled beside its place and moved in whole, so a failed copy is tried again later.
    const wxString shipped = GetAppDir() + "Skin";
    const wxString partial = folder + ".part";
    // A leftover of an interrupted copy is removed first, so that its files do not mix with the
    // new ones.
    if (wxDirExists(partial))
        FileUtilities::RemDirRF(partial);
    // The rename runs only after a complete copy, so the final name never stands for a half-filled
    // folder; its false argument forbids overwriting. Without shipped skins an empty library is
    // created instead, including missing parent folders.
    const bool made = wxDirExists(shipped)
                          ? FileUtilities::CopyDirectory(shipped, partial) &&
                                wxRenameFile(partial, folder, false)
                          : wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
    // Since the final folder was not put in place, the next call passes the early return and
    // starts over.
    if (!made)
    {
        wxLogError(_("The skin library '%s' cannot be made."), folder);
        return wxString();
    }
    return folder;
}

// Returns false when the file is missing, unreadable or has another root. In these cases no member
// has been changed yet, so the constructor's defaults stay complete.
bool Config::LoadConfig()
{
    if (!wxFileExists(m_strConfigPath))
    {
        // A missing file is normal on a first start, hence a message here and warnings for the
        // cases below.
        wxLogMessage(_("No preferences file '%s' yet; the defaults are used."), m_strConfigPath);
        return false;
    }
    wxXmlDocument doc;
    if (!XmlDocumentReader::Load(m_strConfigPath, doc) || !doc.GetRoot())
    {
        wxLogWarning(_("The preferences file '%s' cannot be read; the defaults are used."),
                     m_strConfigPath);
        return false;
    }
    // Checked before anything is read, so a well-formed XML file of another kind cannot alter the
    // settings.
    if (doc.GetRoot()->GetName() != kRoot)
    {
        wxLogWarning(_("The preferences file '%s' is not a preferences file; the defaults are "
                       "used."),
                     m_strConfigPath);
        return false;
    }
    return Read(doc.GetRoot());
}

// Rebuilds the whole document from the members instead of editing the old file, so elements that
// the readers do not know are not carried over.
bool Config::SaveConfig()
{
    wxXmlDocument doc;
    doc.SetFileEncoding("UTF-8");
    auto* root = new wxXmlNode(nullptr, wxXML_ELEMENT_NODE, kRoot);
    // The document takes ownership of the root and deletes it with the tree, so there is no delete
    // here.
    doc.SetRoot(root);
    Write(root);

    // The folder may not exist before the first save, and a file cannot be created in a missing
    // folder, so this comes before the stream is opened.
    const wxString folder = wxFileName(m_strConfigPath).GetPath();
    if (!wxDirExists(folder))
        wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
    AtomicFileOutputStream out(m_strConfigPath);
    // The order matters: Commit is reached only when the stream opened and the whole document was
    // written, so a failed write is not committed. The 2 is the indentation per level.
    if (out.IsOk() && doc.Save(out, 2) && out.Commit())
        return true;
    wxLogError(_("Could not save the preferences to '%s'."), m_strConfigPath);
    return false;
}

// The section readers and builders below are alike in form only: each section has elements
// of its own.
bool Config::Read(const wxXmlNode* root)
{
    // Sections may come in any order and unknown ones are skipped. A missing section leaves its
    // members as they were.
    for (wxXmlNode* child : Elements(root))
    {
        const wxString& name = child->GetName();
        if (name == "Common")
            ReadCommon(child);
        else if (name == "Component")
            ReadComponent(child);
        else if (name == "Scene")
            ReadScene(child);
        else if (name == "UserPathSet")
            ReadUserPathSet(child);
        else if (name == "FileHistory")
            ReadFileHistory(child);
    }
    // Runs after all sections, because limits can concern values from different elements and the
    // file may list these in any order.
    PreferenceRanges::Clamp(*this);
    return true;
}

// Each builder returns a detached node, and AddChild passes its ownership to the root.
bool Config::Write(wxXmlNode* root)
{
    root->AddChild(BuildCommon());
    root->AddChild(BuildComponent());
    root->AddChild(BuildScene());
    root->AddChild(BuildUserPathSet());
    root->AddChild(BuildFileHistory());
    return true;
}

// Adds nothing to the node and reports success; no argument is used.
bool Config::Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&,
                    const wxString&, const wxSize&, SceneType)
{
    return true;
}

// Only elements that are present change a member. SkinsAddress and MapTileAddress pass their
// current value as the fallback, so they need no constant of their own.
void Config::ReadCommon(const wxXmlNode* node)
{
    for (wxXmlNode* child : Elements(node))
    {
        const wxString& name = child->GetName();
        if (name == "Language")
            wxParseNode(child, Language, kDefaultLanguage);
        else if (name == "UndoLevel")
            UndoLevel = ParseInt(child, 20);
        else if (name == "StartPage")
        {
            const wxString text = child->GetNodeContent();
            // Text other than the two names, such as the "NewPro" that BuildCommon writes, gives
            // 2.
            StartPage = text == "StartPage" ? 0 : text == "LastPro" ? 1 : 2;
        }
        else if (name == "PromptUser")
            wxParseNode(child, PromptUser, true);
        else if (name == "PromptHtml5")
            wxParseNode(child, PromptHtml5, true);
        else if (name == "GoogleMapApiKey")
            wxParseNode(child, GoogleMapApiKey, kMapKeyPrompt);
        else if (name == "Lng")
            wxParseNode(child, Lng, kFallbackLng);
        else if (name == "Lat")
            wxParseNode(child, Lat, kFallbackLat);
        else if (name == "Level")
            Level = ParseInt(child, 14);
        else if (name == "MainWinModelSize")
            wxParseNode(child, MainWinModelSize, true);
        else if (name == "SkinsAddress")
            wxParseNode(child, SkinsAddress, SkinsAddress);
        else if (name == "MapTileAddress")
            wxParseNode(child, MapTileAddress, MapTileAddress);
    }
}

wxXmlNode* Config::BuildCommon()
{
    wxXmlNode* node = NewSection("Common");
    node->AddChild(wxCreateNode("Language", Language));
    node->AddChild(wxCreateNode("UndoLevel", UndoLevel));
    // The conditional yields a char pointer, which C++ converts to bool more readily than to a
    // class type. The explicit wxString makes sure that the text is what gets written.
    node->AddChild(wxCreateNode(
        "StartPage", wxString(StartPage == 0 ? "StartPage" : StartPage == 1 ? "LastPro" : "NewPro")));
    node->AddChild(wxCreateNode("PromptUser", PromptUser));
    node->AddChild(wxCreateNode("PromptHtml5", PromptHtml5));
    node->AddChild(wxCreateNode("GoogleMapApiKey", GoogleMapApiKey));
    node->AddChild(wxCreateNode("Lng", Lng));
    node->AddChild(wxCreateNode("Lat", Lat));
    node->AddChild(wxCreateNode("Level", Level));
    node->AddChild(wxCreateNode("MainWinModelSize", MainWinModelSize));
    node->AddChild(wxCreateNode("SkinsAddress", SkinsAddress));
    node->AddChild(wxCreateNode("MapTileAddress", MapTileAddress));
    return node;
}

void Config::ReadComponent(const wxXmlNode* node)
{
    for (wxXmlNode* child : Elements(node))
    {
        const wxString& name = child->GetName();
        if (name == "LoadingWindow")
            ReadLoadingWindow(child);
        else if (name == "SceneViewer")
            ReadSceneViewer(child);
        else if (name == "Tooltip")
        {
            // The copy follows the complete read, nested font included, so both tooltips start out
            // equal. Without a Tooltip element neither is touched.
            ReadTooltip(child);
            m_GlobalTooltip = m_Tooltip;
        }
    }
}

wxXmlNode* Config::BuildComponent()
{
    wxXmlNode* node = NewSection("Component");
    node->AddChild(BuildLoadingWindow());
    node->AddChild(BuildSceneViewer());
    node->AddChild(BuildTooltip());
    node->AddChild(wxCreateNode("JPEGQuality", JPEGQuality));
    return node;
}

void Config::ReadLoadingWindow(const wxXmlNode* node)
{
    // A reference, so the assignments below go straight into the member.
    LoadingWindowSetting& s = LoadingWindow;
    for (wxXmlNode* child : Elements(node))
    {
        const wxString& name = child->GetName();
        if (name == "BgColor")
            wxParseNode(child, s.BgColor, *wxWHITE);
        else if (name == "ProgressLoadingTextColor")
            wxParseNode(child, s.ProgressLoadingTextColor, *wxWHITE);
        else if (name == "ProgressBarColor")
            wxParseNode(child, s.ProgressBarColor, *wxWHITE);
        else if (name == "ProgressBarBgColor")
            wxParseNode(child, s.ProgressBarBgColor, *wxWHITE);
        else if (name == "PreLoadingImg")
            wxParseNode(child, s.PreLoadingImg, wxEmptyString);
        else if (name == "Style")
            s.Style = ParseStyle(child);
        else if (name == "SWFFile")
            wxParseNode(child, s.SWFFile, wxEmptyString);
        else if (name == "IsShowPreloaded")
            wxParseNode(child, s.IsShowPreloaded, true);
    }
}

wxXmlNode* Config::BuildLoadingWindow()
{
    const LoadingWindowSetting& s = LoadingWindow;
    wxXmlNode* node = NewSection("LoadingWindow");
    node->AddChild(wxCreateNode("BgColor", s.BgColor, false));
    node->AddChild(wxCreateNode("ProgressLoadingTextColor", s.ProgressLoadingTextColor, false));
    node->AddChild(wxCreateNode("ProgressBarColor", s.ProgressBarColor, false));
    node->AddChild(wxCreateNode("ProgressBarBgColor", s.ProgressBarBgColor, false));
    node->AddChild(wxCreateNode("PreLoadingImg", s.PreLoadingImg));
    // Stored as a name, not a number; ParseStyle turns it back on loading.
    node->AddChild(wxCreateNode("Style", StyleText(s.Style)));
    node->AddChild(wxCreateNode("SWFFile", s.SWFFile));
    node->AddChild(wxCreateNode("IsShowPreloaded", s.IsShowPreloaded));
    return node;
}

// Works like ReadLoadingWindow, but this section has a bar size and no background colour or image.
// The fallbacks of 0 for the size apply before Read clamps the values.
void Config::ReadSceneViewer(const wxXmlNode* node)
{
    SceneViewerSetting& s = SceneViewer;
    for (wxXmlNode* child : Elements(node))
    {
        const wxString& name = child->GetName();
        if (name == "Style")
            s.Style = ParseStyle(child);
        else if (name == "SWFFile")
            wxParseNode(child, s.SWFFile, wxEmptyString);
        else if (name == "ProgressLoadingTextColor")
            wxParseNode(child, s.ProgressLoadingTextColor, *wxWHITE);
        else if (name == "ProgressBarColor")
            wxParseNode(child, s.ProgressBarColor, *wxWHITE);
        else if (name == "ProgressBarBgColor")
            wxParseNode(child, s.ProgressBarBgColor, *wxWHITE);
        else if (name == "Bar_Width")
            s.Bar_Width = ParseInt(child, 0);
        else if (name == "Bar_Height")
            s.Bar_Height = ParseInt(child, 0);
        else if (name == "IsShowPreloaded")
            wxParseNode(child, s.IsShowPreloaded, true);
    }
}

wxXmlNode* Config::BuildSceneViewer()
{
    const SceneViewerSetting& s = SceneViewer;
    wxXmlNode* node = NewSection("SceneViewer");
    node->AddChild(wxCreateNode("Style", StyleText(s.Style)));
    node->AddChild(wxCreateNode("SWFFile", s.SWFFile));
    node->AddChild(wxCreateNode("ProgressLoadingTextColor", s.ProgressLoadingTextColor, false));
    node->AddChild(wxCreateNode("ProgressBarColor", s.ProgressBarColor, false));
    node->AddChild(wxCreateNode("ProgressBarBgColor", s.ProgressBarBgColor, false));
    node->AddChild(wxCreateNode("Bar_Width", s.Bar_Width));
    node->AddChild(wxCreateNode("Bar_Height", s.Bar_Height));
    node->AddChild(wxCreateNode("IsShowPreloaded", s.IsShowPreloaded));
    return node;
}

// Fills m_Tooltip only; ReadComponent copies it to m_GlobalTooltip afterwards. The font sits in a
// nested element with a reader of its own.
void Config::ReadTooltip(const wxXmlNode* node)
{
    for (wxXmlNode* child : Elements(node))
    {
        const wxString& name = child->GetName();
        if (name == "Hint")
            wxParseNode(child, m_Tooltip.m_strHint, wxEmptyString);
        else if (name == "Image")
            wxParseNode(child, m_Tooltip.m_strImage, wxEmptyString);
        else if (name == "Time1")
            wxParseNode(child, m_Tooltip.Time1, 0.0);
        else if (name == "Time2")
            wxParseNode(child, m_Tooltip.Time2, 0.0);
        else if (name == "HintFont")
            ReadTooltipFont(child);
        else if (name == "HintColor")
            wxParseNode(child, m_Tooltip.m_clrText, *wxWHITE);
        else if (name == "HintBGColor")
            wxParseNode(child, m_Tooltip.m_clrBackground, *wxWHITE);
        else if (name == "HintBorderColor")
            wxParseNode(child, m_Tooltip.m_clrBorder, *wxWHITE);
    }
}

// Stores m_Tooltip. A look set through SetGlobalTooltip goes to m_GlobalTooltip and is not what is
// written here.
wxXmlNode* Config::BuildTooltip()
{
    wxXmlNode* node = NewSection("Tooltip");
    node->AddChild(wxCreateNode("Hint", m_Tooltip.m_strHint));
    node->AddChild(wxCreateNode("Image", m_Tooltip.m_strImage));
    node->AddChild(wxCreateNode("Time1", m_Tooltip.Time1));
    node->AddChild(wxCreateNode("Time2", m_Tooltip.Time2));
    node->AddChild(BuildTooltipFont());
    node->AddChild(wxCreateNode("HintColor", m_Tooltip.m_clrText, false));
    node->AddChild(wxCreateNode("HintBGColor", m_Tooltip.m_clrBackground, false));
    node->AddChild(wxCreateNode("HintBorderColor", m_Tooltip.m_clrBorder, false));
    return node;
}

// Called from within ReadTooltip, so the font is in m_Tooltip before ReadComponent makes its copy.
void Config::ReadTooltipFont(const wxXmlNode* node)
{
    for (wxXmlNode* child : Elements(node))
    {
        const wxString& name = child->GetName();
        if (name == "Name")
            wxParseNode(child, m_Tooltip.m_strFaceName, wxEmptyString);
        else if (name == "Size")
            m_Tooltip.m_nPointSize = ParseInt(child, 0);
        else if (name == "IsBold")
            wxParseNode(child, m_Tooltip.m_bBold, true);
        else if (name == "IsItalic")
            wxParseNode(child, m_Tooltip.m_bItalic, true);
    }
}

wxXmlNode* Config::BuildTooltipFont()
{
    wxXmlNode* node = NewSection("HintFont");
    node->AddChild(wxCreateNode("Name", m_Tooltip.m_strFaceName));
    node->AddChild(wxCreateNode("Size", m_Tooltip.m_nPointSize));
    node->AddChild(wxCreateNode("IsBold", m_Tooltip.m_bBold));
    node->AddChild(wxCreateNode("IsItalic", m_Tooltip.m_bItalic));
    return node;
}

// Takes the numbers one by one without comparing them, as MinFov and MaxFov may still be unread
// when Fov arrives; the clamping in Read follows later. For SizeMode, "BestFit" gives 0 and any
// other text gives 1.
void Config::ReadScene(const wxXmlNode* node)
{
    for (wxXmlNode* child : Elements(node))
    {
        const wxString& name = child->GetName();
        if (name == "Pan")
            Pan = ParseInt(child, 0);
        else if (name == "Tilt")
            Tilt = ParseInt(child, 0);
        else if (name == "Fov")
            Fov = ParseInt(child, 0);
        else if (name == "MinFov")
            MinFov = ParseInt(child, 0);
        else if (name == "MaxFov")
            MaxFov = ParseInt(child, 0);
        else if (name == "SizeMode")
            SizeMode = child->GetNodeContent() == "BestFit" ? 0 : 1;
        else if (name == "TransEffect")
            wxParseNode(child, TransEffect, wxEmptyString);
        else if (name == "TransDura")
            TransDura = ParseInt(child, 0);
        else if (name == "Speed")
            Speed = ParseInt(child, 0);
    }
}

wxXmlNode* Config::BuildScene()
{
    wxXmlNode* node = NewSection("Scene");
    node->AddChild(wxCreateNode("Pan", Pan));
    node->AddChild(wxCreateNode("Tilt", Tilt));
    node->AddChild(wxCreateNode("Fov", Fov));
    node->AddChild(wxCreateNode("MinFov", MinFov));
    node->AddChild(wxCreateNode("MaxFov", MaxFov));
    // Wrapped in wxString for the same reason as the start page in BuildCommon.
    node->AddChild(wxCreateNode("SizeMode", wxString(SizeMode == 0 ? "BestFit" : "ActualSize")));
    node->AddChild(wxCreateNode("TransEffect", TransEffect));
    node->AddChild(wxCreateNode("TransDura", TransDura));
    node->AddChild(wxCreateNode("Speed", Speed));
    return node;
}

// Takes the text as it stands, without checking that the folder exists; an empty element replaces
// the default with an empty path.
void Config::ReadUserPathSet(const wxXmlNode* node)
{
    for (wxXmlNode* child : Elements(node))
    {
        const wxString& name = child->GetName();
        for (const auto& entry : kUserPaths)
        {
            if (name == entry.name)
                m_strUserPath[entry.index] = child->GetNodeContent();
        }
        // The aliases and "FlashThumbnail" share one entry, so if a file holds several of them,
        // the last in document order wins.
        for (const char* alias : kFlashThumbnailAliases)
        {
            if (name == alias)
                m_strUserPath[USER_PATH_FLASH_THUMBNAIL] = child->GetNodeContent();
        }
    }
}

wxXmlNode* Config::BuildUserPathSet()
{
    wxXmlNode* node = NewSection("UserPathSet");
    // Uses the names of kUserPaths alone, so an older file loses its alias elements with the next
    // save.
    for (const auto& entry : kUserPaths)
        node->AddChild(wxCreateNode(entry.name, m_strUserPath[entry.index]));
    return node;
}

// Needs the document manager to exist already; if the preferences are loaded before it is created,
// the history is skipped without a message.
void Config::ReadFileHistory(const wxXmlNode* node)
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (!manager)
        return;
    // The counter moves on with every child, so an unexpected element ends the matches.
    std::vector<wxString> files;
    int counter = 1;
    for (wxXmlNode* child : Elements(node))
    {
        // The number must equal the element's position. With file1, other, file2 the counter is 3
        // when file2 is met, so it is dropped; with file1, other, file3 the last one still
        // matches.
        if (child->GetName() == wxString::Format("file%d", counter))
            files.push_back(child->GetNodeContent());
        ++counter;
    }
    // Each addition goes to the top, so the oldest goes first.
    for (auto it = files.rbegin(); it != files.rend(); ++it)
    {
        // Files that no longer exist are left out and so also disappear from the next save. For
        // stored entries A, B, C the calls run C, B, A, which puts A back on top.
        if (wxFileExists(*it))
            manager->AddFileToHistory(*it);
    }
}

// The manager's entry 0 is its newest file and becomes file1, the numbering that ReadFileHistory
// expects. Without a manager the section is written empty.
wxXmlNode* Config::BuildFileHistory()
{
    wxXmlNode* node = NewSection("FileHistory");
    if (wxDocManager* manager = wxDocManager::GetDocumentManager())
    {
        for (size_t i = 0; i < manager->GetHistoryFilesCount(); ++i)
            node->AddChild(wxCreateNode(wxString::Format("file%d", static_cast<int>(i + 1)),
                                        manager->GetHistoryFile(i)));
    }
    return node;
}

// The tooltip arrives by value, so clearing its text and image leaves the caller's object alone.
// Those two belong to a single item, while font, colours and times are kept as the shared look.
void Config::SetGlobalTooltip(Tooltip hint)
{
    hint.m_strHint.clear();
    hint.m_strImage.clear();
    m_GlobalTooltip = hint;
}

// A path that is not empty is stored unchanged and no folder is made for it. An empty one selects
// Quillmere/Workspace in the user's home folder; the parameter is a copy and is reused to build
// that path.
void Config::SetWorkSpacePath(wxString path)
{
    m_strUserPath[USER_PATH_WORKSPACE] = path;
    if (!path.empty())
        return;
    path = GetHomeQuillmereDir();
    // The parent comes first, as MakeFolder creates one level per call.
    MakeFolder(path);
    path += "/Workspace";
    MakeFolder(path);
    wxLogInfo("Workspace: %s", path);
    m_strUserPath[USER_PATH_WORKSPACE] = path;
}
