#pragma once

#include "model/qmObject.h"

#include <memory>
#include <vector>

class CLinkURLBehavior;

// One entry that the published tour adds to the player's right-click menu.
struct MenuItem
{
    wxString name;
    wxString action; // the entry's target, a URL
};

// What the user decided about publishing the project: formats, names and folders, page
// and player options, scene picture options, the next tour and the right-click menu.
// Stored as the project file's "PublishSetting" element; its own export does nothing.
class CPublishSettingModel : public qmObject
{
public:
    CPublishSettingModel();
    ~CPublishSettingModel() override;
    CPublishSettingModel(const CPublishSettingModel&) = delete;
    CPublishSettingModel& operator=(const CPublishSettingModel&) = delete;

    // Reads the children of "PublishSetting"; a key is known by its name, in any group.
    bool Read(const wxXmlNode* node) override;
    // Appends the groups "Format", "General" and "FlashVR" to the "PublishSetting" element.
    bool Write(wxXmlNode* node) override;
    bool Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                const wxString& name, const wxString& extra, const wxSize& windowSize,
                SceneType sceneType) override;

    // Replaces the menu entries with the "MenuItem" children of a "ContextMenu" element.
    void ReadMenuItems(const wxXmlNode* node);
    // A new parentless "ContextMenu" element with one "MenuItem" per entry.
    wxXmlNode* BuildMenuItems() const;
    // Copies the link's URL, frame flag and target; the link stays the caller's.
    void SetNextTour(const CLinkURLBehavior* link);

    bool IsPublishAuto;
    bool IsPublishFlashVR;
    bool IsPublishFlashVR_EXE;
    bool IsPublishHtml5;
    bool IsPreview; // not stored
    // The publish run's private scratch folder (unique, mode 0700), where converted
    // videos are written; made and removed by the run, empty outside one. Not stored.
    wxString ScratchDir;
    wxString FileName;
    wxString OutputDir;
    wxString customMouseFlash;
    bool EnableFacebook;
    bool IsGenerateAutoRunFile;
    bool IsOpenOutputDirAfterPublished;
    bool IsEnableFullSCR;
    bool IsInitFullScreenState;
    bool IsShowToolbar;
    bool DisableDoubleClickMapFullScr; // not stored
    wxString DefaultMovie;
    bool IsAutoPlayMovie;
    std::unique_ptr<CLinkURLBehavior> NextTour;
    wxString BgSound;
    bool IsLoopSound;
    bool SupMultiLng;
    bool SinglePublishMode;
    wxString PopupFilenamePrefix;
    wxString SceneFolderName;
    std::vector<MenuItem> MenuItems;
    bool IsSceneBlocks;
    bool IsBlur;
    int SceneQuality;
    bool IsEncypImage;
    bool IsShowSceneName;
    bool IsShowMapName;
    bool IsShowMapButton;
    bool IsInitShowMap;
    bool IsDownloadFisrtScene;
    bool DisableMouseZoom;
    bool IsShowHtml5ToolBar;

private:
    bool ReadKey(const wxXmlNode* child);
};
