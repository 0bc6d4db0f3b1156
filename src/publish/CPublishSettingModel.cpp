/*
 * Holds the publish choices with their defaults and moves them to and from the project file's XML.
 * Reading walks the element tree and hands each leaf to ReadKey, which looks its name up in a
 * table of flags, then a table of texts, then a chain of special cases. Writing lists the keys by
 * hand in three groups, so a new stored setting needs a line in Write and a matching name in
 * ReadKey. A key absent from the file leaves its member alone, so on a fresh object the
 * constructor's value stands.
 */
#include "publish/CPublishSettingModel.h"

#include "actions/CLinkURLBehavior.h"
#include "model/Singleton.h"
#include "model/XmlNode.h"
#include "prefs/Config.h"

#include <wx/filename.h>
#include <wx/xml/xml.h>

namespace
{
// Stored booleans: "false" and "no" in any case are false, anything else true.
bool ParseFlag(const wxString& text)
{
    // Two words turn a flag off: "No" and "FALSE" give false, while "0", "off" and an empty
    // element give true.
    return !(text.IsSameAs("false", false) || text.IsSameAs("no", false));
}

// The home folder's "Quillmere/Output", created when missing.
wxString DefaultOutputDir()
{
    // ReadKey calls this for an empty stored folder, so reading a project can create folders on
    // disk.
    wxString dir = wxFileName::GetHomeDir() + "/Quillmere";
    // wxMkdir makes one level at a time, so the parent has to exist before "Output" is tried.
    if (!wxDirExists(dir))
        wxMkdir(dir, 0777);
    dir += "/Output";
    if (!wxDirExists(dir))
        wxMkdir(dir, 0777);
    return dir;
}
} // namespace

// OutputDir starts from the output folder kept in Config, which the settings dialog updates on
// each successful save. NextTour is created here and must stay non-null, because ReadKey, Write
// and SetNextTour dereference it without a check.
CPublishSettingModel::CPublishSettingModel()
    : IsPublishAuto(false),
      IsPublishFlashVR(true),
      IsPublishFlashVR_EXE(true),
      IsPublishHtml5(false),
      IsPreview(false),
      OutputDir(Singleton<Config>::Get()->m_strUserPath[USER_PATH_OUTPUT]),
      EnableFacebook(false),
      IsGenerateAutoRunFile(true),
      IsOpenOutputDirAfterPublished(true),
      IsEnableFullSCR(true),
      IsInitFullScreenState(true),
      IsShowToolbar(true),
      DisableDoubleClickMapFullScr(false),
      IsAutoPlayMovie(false),
      NextTour(std::make_unique<CLinkURLBehavior>()),
      IsLoopSound(false),
      SupMultiLng(false),
      SinglePublishMode(false),
      PopupFilenamePrefix("Quillmere"),
      SceneFolderName("scene"),
      IsSceneBlocks(false),
      IsBlur(false),
      SceneQuality(85),
      IsEncypImage(false),
      IsShowSceneName(true),
      IsShowMapName(true),
      IsShowMapButton(true),
      IsInitShowMap(true),
      IsDownloadFisrtScene(true),
      DisableMouseZoom(false),
      IsShowHtml5ToolBar(true)
{
    // Both fields are set explicitly, whatever a new link starts with: an empty URL means no next
    // tour is entered, and "_self" is the HTML target for the same frame.
    NextTour->URL.clear();
    NextTour->Target = "_self";
}

// Defined here, where CLinkURLBehavior is a complete type; the header only forward-declares it,
// and unique_ptr needs the full type to delete it.
CPublishSettingModel::~CPublishSettingModel() = default;

// The three group names are descended into and other elements go to ReadKey, so "SceneQuality" is
// found under "General" as well as under "FlashVR". ReadKey's false for an unknown name is
// ignored, which lets a file with extra elements still load.
bool CPublishSettingModel::Read(const wxXmlNode* node)
{
    if (!node)
        return false;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        // Whitespace and comments between elements are nodes too and carry no setting.
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& name = child->GetName();
        if (name == "Format" || name == "General" || name == "FlashVR")
            Read(child);
        else
            ReadKey(child);
    }
    return true;
}

// Returns true once the name is recognised. Values simply overwrite the member, so when a key
// occurs twice the later one in document order wins.
bool CPublishSettingModel::ReadKey(const wxXmlNode* child)
{
    const wxString& name = child->GetName();
    const wxString text = child->GetNodeContent();

    // Pairs an element name with a pointer to the member it fills, so one loop serves the plain
    // flags.
    struct FlagKey
    {
        const char* m_pszKey;
        bool CPublishSettingModel::*m_pMember;
    };
    // The spellings are part of the file format and are compared with case. Correcting
    // "IsDownloadFisrtScene" here but not in Write, or the reverse, would lose the stored value on
    // the next load.
    static const FlagKey flags[] = {
        {"IsPublishAuto", &CPublishSettingModel::IsPublishAuto},
        {"IsPublishFlashVR", &CPublishSettingModel::IsPublishFlashVR},
        {"IsPublishFlashVR_EXE", &CPublishSettingModel::IsPublishFlashVR_EXE},
        {"IsPublishHtml5", &CPublishSettingModel::IsPublishHtml5},
        {"EnableFacebook", &CPublishSettingModel::EnableFacebook},
        {"IsGenerateAutoRunFile", &CPublishSettingModel::IsGenerateAutoRunFile},
        {"IsOpenOutputDirAfterPublished", &CPublishSettingModel::IsOpenOutputDirAfterPublished},
        {"IsEnableFullSCR", &CPublishSettingModel::IsEnableFullSCR},
        {"IsInitFullScreenState", &CPublishSettingModel::IsInitFullScreenState},
        {"IsShowToolbar", &CPublishSettingModel::IsShowToolbar},
        {"IsAutoPlayMovie", &CPublishSettingModel::IsAutoPlayMovie},
        {"IsLoopSound", &CPublishSettingModel::IsLoopSound},
        {"SupMultiLng", &CPublishSettingModel::SupMultiLng},
        {"SinglePublishMode", &CPublishSettingModel::SinglePublishMode},
        {"IsSceneBlocks", &CPublishSettingModel::IsSceneBlocks},
        {"IsBlur", &CPublishSettingModel::IsBlur},
        {"IsEncypImage", &CPublishSettingModel::IsEncypImage},
        {"IsShowSceneName", &CPublishSettingModel::IsShowSceneName},
        {"IsShowMapName", &CPublishSettingModel::IsShowMapName},
        {"IsShowMapButton", &CPublishSettingModel::IsShowMapButton},
        {"IsInitShowMap", &CPublishSettingModel::IsInitShowMap},
        {"IsDownloadFisrtScene", &CPublishSettingModel::IsDownloadFisrtScene},
        {"DisableMouseZoom", &CPublishSettingModel::DisableMouseZoom},
        {"IsShowHtml5ToolBar", &CPublishSettingModel::IsShowHtml5ToolBar},
    };
    for (const FlagKey& key : flags)
    {
        if (name == key.m_pszKey)
        {
            this->*key.m_pMember = ParseFlag(text);
            return true;
        }
    }

    struct TextKey
    {
        const char* m_pszKey;
        wxString CPublishSettingModel::*m_pMember;
    };
    static const TextKey texts[] = {
        {"FileName", &CPublishSettingModel::FileName},
        {"customMouseFlash", &CPublishSettingModel::customMouseFlash},
        {"DefaultMovie", &CPublishSettingModel::DefaultMovie},
        {"BgSound", &CPublishSettingModel::BgSound},
        {"PopupFilenamePrefix", &CPublishSettingModel::PopupFilenamePrefix},
        {"SceneFolderName", &CPublishSettingModel::SceneFolderName},
    };
    for (const TextKey& key : texts)
    {
        if (name == key.m_pszKey)
        {
            this->*key.m_pMember = text;
            return true;
        }
    }

    if (name == "OutputDir")
        OutputDir = text.empty() ? DefaultOutputDir() : text;
    else if (name == "SceneQuality")
    {
        // Text that is not a whole number gives 0: "85" becomes 85, "high" becomes 0. The range 0
        // to 100 is not applied here but by the settings dialog when it saves.
        long quality = 0;
        SceneQuality = text.ToLong(&quality) ? static_cast<int>(quality) : 0;
    }
    else if (name == "NextTour")
        NextTour->URL = text;
    else if (name == "NextTourTarget")
        NextTour->Target = text;
    else if (name == "IsFrame")
        NextTour->IsFrame = ParseFlag(text);
    else if (name == "ContextMenu")
        ReadMenuItems(child);
    else
        return false;
    return true;
}

void CPublishSettingModel::ReadMenuItems(const wxXmlNode* node)
{
    // Cleared first, so a second read replaces the entries instead of adding to them.
    MenuItems.clear();
    for (const wxXmlNode* item = node->GetChildren(); item; item = item->GetNext())
    {
        if (item->GetType() != wxXML_ELEMENT_NODE || item->GetName() != "MenuItem")
            continue;
        MenuItem entry;
        for (const wxXmlNode* field = item->GetChildren(); field; field = field->GetNext())
        {
            // The two fields may come in either order; a missing one leaves its string empty and
            // the entry is still added.
            if (field->GetName() == "name")
                entry.name = field->GetNodeContent();
            else if (field->GetName() == "action")
                entry.action = field->GetNodeContent();
        }
        MenuItems.push_back(entry);
    }
}

wxXmlNode* CPublishSettingModel::BuildMenuItems() const
{
    // The caller must attach the element to a tree or delete it. Write hands it to "General",
    // which then owns it.
    auto* menu = new wxXmlNode(wxXML_ELEMENT_NODE, "ContextMenu");
    for (const MenuItem& entry : MenuItems)
    {
        auto* item = new wxXmlNode(wxXML_ELEMENT_NODE, "MenuItem");
        item->AddChild(wxCreateNode("name", entry.name));
        item->AddChild(wxCreateNode("action", entry.action));
        menu->AddChild(item);
    }
    return menu;
}

// A null link keeps the present next tour rather than clearing it; to clear it, pass a link whose
// URL is empty.
void CPublishSettingModel::SetNextTour(const CLinkURLBehavior* link)
{
    if (!link)
        return;
    NextTour->URL = link->URL;
    NextTour->IsFrame = link->IsFrame;
    NextTour->Target = link->Target;
}

// Appends without looking for groups already there, so the caller should pass an element that has
// none. AddChild passes each new node to its parent, and the finished groups belong to the
// caller's element.
bool CPublishSettingModel::Write(wxXmlNode* node)
{
    if (!node)
        return false;
    auto* format = new wxXmlNode(wxXML_ELEMENT_NODE, "Format");
    format->AddChild(wxCreateNode("IsPublishAuto", IsPublishAuto));
    format->AddChild(wxCreateNode("IsPublishFlashVR", IsPublishFlashVR));
    format->AddChild(wxCreateNode("IsPublishFlashVR_EXE", IsPublishFlashVR_EXE));
    format->AddChild(wxCreateNode("IsPublishHtml5", IsPublishHtml5));
    format->AddChild(wxCreateNode("FileName", FileName));
    format->AddChild(wxCreateNode("OutputDir", OutputDir));
    format->AddChild(wxCreateNode("EnableFacebook", EnableFacebook));
    node->AddChild(format);

    auto* general = new wxXmlNode(wxXML_ELEMENT_NODE, "General");
    general->AddChild(wxCreateNode("IsGenerateAutoRunFile", IsGenerateAutoRunFile));
    general->AddChild(wxCreateNode("IsOpenOutputDirAfterPublished", IsOpenOutputDirAfterPublished));
    general->AddChild(wxCreateNode("IsEnableFullSCR", IsEnableFullSCR));
    general->AddChild(wxCreateNode("IsInitFullScreenState", IsInitFullScreenState));
    general->AddChild(wxCreateNode("IsShowToolbar", IsShowToolbar));
    general->AddChild(wxCreateNode("DefaultMovie", DefaultMovie));
    general->AddChild(wxCreateNode("IsAutoPlayMovie", IsAutoPlayMovie));
    // The link is flattened into three sibling keys, which ReadKey puts back into NextTour one by
    // one.
    general->AddChild(wxCreateNode("NextTour", NextTour->URL));
    general->AddChild(wxCreateNode("IsFrame", NextTour->IsFrame));
    general->AddChild(wxCreateNode("NextTourTarget", NextTour->Target));
    general->AddChild(wxCreateNode("BgSound", BgSound));
    general->AddChild(wxCreateNode("IsLoopSound", IsLoopSound));
    general->AddChild(wxCreateNode("SinglePublishMode", SinglePublishMode));
    general->AddChild(wxCreateNode("PopupFilenamePrefix", PopupFilenamePrefix));
    general->AddChild(wxCreateNode("SceneFolderName", SceneFolderName));
    // The menu sits inside "General"; Read reaches it by descending into that group, where ReadKey
    // takes "ContextMenu" as a key.
    general->AddChild(BuildMenuItems());
    general->AddChild(wxCreateNode("customMouseFlash", customMouseFlash));
    general->AddChild(wxCreateNode("SupMultiLng", SupMultiLng));
    node->AddChild(general);

    auto* flashVr = new wxXmlNode(wxXML_ELEMENT_NODE, "FlashVR");
    flashVr->AddChild(wxCreateNode("IsSceneBlocks", IsSceneBlocks));
    flashVr->AddChild(wxCreateNode("IsBlur", IsBlur));
    flashVr->AddChild(wxCreateNode("SceneQuality", SceneQuality));
    flashVr->AddChild(wxCreateNode("IsEncypImage", IsEncypImage));
    flashVr->AddChild(wxCreateNode("IsShowSceneName", IsShowSceneName));
    flashVr->AddChild(wxCreateNode("IsShowMapName", IsShowMapName));
    flashVr->AddChild(wxCreateNode("IsShowMapButton", IsShowMapButton));
    flashVr->AddChild(wxCreateNode("IsInitShowMap", IsInitShowMap));
    flashVr->AddChild(wxCreateNode("IsDownloadFisrtScene", IsDownloadFisrtScene));
    flashVr->AddChild(wxCreateNode("DisableMouseZoom", DisableMouseZoom));
    flashVr->AddChild(wxCreateNode("IsShowHtml5ToolBar", IsShowHtml5ToolBar));
    node->AddChild(flashVr);
    return true;
}

bool CPublishSettingModel::Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&,
                                  const wxString&, const wxSize&, SceneType)
{
    return true;
}
