#pragma once

#include "model/ProjectContext.h"
#include "model/ProjectWidgetHost.h"
#include "model/Types.h"
#include "prefs/wxHashMapString.h"

#include <wx/bitmap.h>
#include <wx/docview.h>

#include <memory>
#include <utility>
#include <vector>

class wxCommand;
class wxCommandProcessor;
class wxImage;
class wxXmlDocument;
class wxXmlNode;
class CGoogleMapModel;
class CGraphDrawModel;
class CLoadingWindowModel;
class CMainWindowModel;
class CMapSetModel;
class CMovieSetModel;
class CPopupWindowSetModel;
class CPublishSettingModel;
class CSceneSetModel;
class CWidget;
class qmModel;

// The open project: its publish settings and seven models, its project file (".qm") and
// the project folder beside it, which holds every resource under a path relative to it.
// While it lives it is the project that widgets and widget lists see.
class QuillmereDoc : public wxDocument, public ProjectContext, public ProjectWidgetHost
{
public:
    QuillmereDoc();
    ~QuillmereDoc() override;
    QuillmereDoc(const QuillmereDoc&) = delete;
    QuillmereDoc& operator=(const QuillmereDoc&) = delete;

    // The document manager's current document, or null while no project is open.
    static QuillmereDoc* GetCurrent();

    // Framework overrides.
    bool OnCreate(const wxString& path, long flags) override;
    bool OnNewDocument() override;
    bool OnOpenDocument(const wxString& path) override;
    bool DoOpenDocument(const wxString& path) override;
    bool DoSaveDocument(const wxString& path) override;
    // Every save passes here, Save under the project's own name and Save As under the one
    // chosen. A file that is read-only, or a link in a loop, or in a read-only folder, is
    // refused with its reason and the offer of another name; a file that changed on disk
    // since it was read or last saved here is written over only when the user says so.
    bool OnSaveDocument(const wxString& path) override;
    // Where the name is refused and the user wants another, Save goes on as Save As, and
    // Save As asks for a name again.
    bool Save() override;
    bool SaveAs() override;
    // Saves the project under its name, even when nothing changed, so that the file names
    // what the folder keeps; only once it is written are the files it does not name removed
    // (Optimize). Nothing is removed when the save stops or fails.
    bool SaveAndOptimize();
    bool OnSaveModified() override;
    // The processor pointer designates the edited model's own processor instead.
    wxCommandProcessor* OnCreateCommandProcessor() override;

    // The modified flag follows the data across every window's history. Modify(true)
    // reports a change: one that no history recorded since the last look is kept until
    // the next save, so no undo anywhere hides it. Modify(false) declares the data saved
    // (written, read or discarded): every history is marked saved.
    void Modify(bool modified) override;
    // Sets the flag from the data, as after an undo or redo in any history.
    void UpdateModified();
    // A history off its saved point, or a change outside every history since the save.
    bool HasUnsavedChanges() const;

    // The project file. A file that does not load or whose root is not "PanoramaMovie"
    // is refused (false) before any model is touched. Writing goes through a temporary
    // file in the same folder, so a failed write leaves the previous file whole; `error`,
    // when given, then gets the system's error number of the failed step (0 when unknown).
    bool ReadQMFile(const wxString& path);
    // The same, for a file already parsed; `path` names it in messages.
    bool ReadQMFile(const wxXmlDocument& doc, const wxString& path);
    bool WriteQMFile(const wxString& path, int* error = nullptr);
    // The "PanoramaMovie" element as the project file holds it; the caller owns it.
    wxXmlNode* BuildProjectRoot();
    wxXmlNode* BuildMetadata();
    wxXmlNode* BuildPublishSetting();
    wxXmlNode* BuildMovieUI();
    wxXmlNode* BuildMovieData();
    wxXmlNode* BuildMovieBaseData();
    void ReadMovieUI(const wxXmlNode* node);
    void ReadMovieData(const wxXmlNode* node);
    void ReadMovieBaseData(const wxXmlNode* node);
    bool AddNewView(wxClassInfo* viewClass, long flags);

    // The project folder and its resources. Relative paths are taken from the project
    // folder; the process's working folder is never used nor changed.
    void InitRelativePath();
    bool CreateProjectDir();
    wxString ResolvePath(const wxString& path) const override;
    bool CopyFileToDir(const wxString& dir, const wxString& file);
    bool CopyFileToDir(const wxString& dir, const wxArrayString& files);
    static bool ImageIsOk(const wxString& path);
    bool CopyResToProject(const wxString& name);
    bool ExtractZipFiles(wxHashMapString& files) override;
    void AddPublishWarning(const wxString& line) override;
    bool ReplaceFile(const wxString& target, const wxString& source);
    void GetImage(const wxString& path, wxImage& image, bool busy) override;
    wxBitmap GetImage(const wxString& path, unsigned long size);
    void InitDefaultImage();
    // Every file the project's models name: windows' and widgets' files, scenes' pictures
    // and sounds, maps' pictures. Paths as stored, repeats kept.
    void CollectNamedFiles(wxArrayString& files);
    // The files the project names that are missing or cannot be read, each once as
    // stored; a picture also when the toolkit does not know its kind.
    wxArrayString MissingFiles();
    bool Optimize();
    bool OptimizeProjectDirectory(const wxString& dir, const wxString& base, wxArrayString& keep);

    // Names and widget kinds across the project, searched in one order: main window,
    // scenes, maps, online map, popup windows. The loading window is never searched.
    bool GlobalHaveSpecifyName(wxString name, qmModel* except) const;
    bool GlobalHaveSpecifyNameWidget(const wxString& name, int start,
                                     const CWidget* except) const override;
    bool GlobalHaveSpecifyTypeWidget(WidgetType type, int& index, CWidget** found) const;
    bool GlobalHaveSpecifyTypeWidget(WidgetType type) const;
    bool SceneHaveSpecifyTypeWidget(WidgetType type) const;
    bool HasGoogleMapViewer() const;
    // Follows a renamed (or, with an empty new name, deleted) scene, map or popup window
    // in every reference to its old name.
    void GlobalReName(wxString oldName, wxString newName, qmModel* model);

    // Skin templates.
    bool ExportSkin(wxString name, wxString dir, wxString description, wxBitmap preview);
    void InitSkinData();
    static void Replace(const wxXmlNode* node, const wxHashMapString& pairs,
                        wxArrayString& changed);

    // What widgets read of the open project.
    int GetEditStatus() const override { return m_nEditStatus; }
    bool HasMainWindow() const override { return true; }
    wxSize GetMainWindowSize() const override;
    int GetMainWindowWidgetCount() const override;
    bool IsPegOrRate() const override;
    bool HasPublishSettings() const override { return true; }
    bool IsSceneBlocks() const override;
    bool IsMultiLanguage() const override;
    bool IsPublishFlashVR_EXE() const override;
    bool IsPreview() const override;
    wxString GetPublishScratchDir() const override;
    wxString GetProjectDir() const override { return m_strProjectDir; }
    wxString GetMainWindowDir() const override { return m_strMainWindowDir; }
    bool HasSceneSet() const override { return true; }
    std::vector<SceneRef> GetScenes() const override;
    void SetSceneThumbnail(size_t index, const wxBitmap& thumb) override;
    bool FindPopupWindow(const wxString& name, wxRect& rect, int& anchor) const override;
    void UpdateViewerFlags() override;

    std::unique_ptr<CPublishSettingModel> m_pPublishSettingModel;
    std::unique_ptr<CLoadingWindowModel> m_pLoadingWindowModel;
    std::unique_ptr<CMainWindowModel> m_pMainWindowModel;
    std::unique_ptr<CPopupWindowSetModel> m_pPopupWindowSetModel;
    std::unique_ptr<CSceneSetModel> m_pSceneSetModel;
    std::unique_ptr<CGoogleMapModel> m_pGoogleMapModel;
    std::unique_ptr<CMapSetModel> m_pMapSetModel;
    std::unique_ptr<CMovieSetModel> m_pMovieSetModel;
    std::vector<wxString> m_arrZipName;

    wxString m_strMainWindowDir;
    wxString m_strLoadingWindowDir;
    wxString m_strPopupWindowDir;
    wxString m_strVideoDir;
    wxString m_strSoundDir;
    wxString m_strSceneDir;
    wxString m_strSceneHotspotDir;
    wxString m_strMapDir;
    wxString m_strMapHotspotDir;
    wxString m_strMapRadarDir;

    // Project files that ExtractZipFiles could not copy, in order; the publish run
    // empties it before it starts and names them when it ends.
    wxArrayString m_arrMissedFiles;
    // What AddPublishWarning noted, each line once; kept and named the same way.
    wxArrayString m_arrPublishWarnings;

    bool m_bHasSceneViewer = false;
    bool m_bHasMapViewer = false;
    int m_nEditStatus = EDIT_MAIN_WINDOW;
    int m_nPreEditStatus = EDIT_MAIN_WINDOW;
    wxString m_strOldPath;    // the file's path when Save As began; empty before
    wxString m_strProjectDir; // the project file's path without ".qm"

private:
    // Where one history stood when the flag was last set.
    struct HistoryMark
    {
        const wxCommandProcessor* pHistory;
        const wxCommand* pCurrent;
        size_t nCount;
    };

    // What tells one version of the project file from another without reading it.
    struct FileStamp
    {
        long long nTime = 0;  // the last change, in nanoseconds since the epoch
        long long nSize = -1; // below 0: no file
        bool operator!=(const FileStamp& other) const
        {
            return nTime != other.nTime || nSize != other.nSize;
        }
    };
    static FileStamp StampOf(const wxString& path);

    bool m_bReading = false; // the viewer flags are computed once the whole file is read
    // The user answered a refused name by wanting to choose another.
    bool m_bChooseOtherName = false;
    // The project file as this document last read or wrote it; none for a new project.
    FileStamp m_fileStamp;
    bool m_bStampKnown = false;
    // A change since the last save that no history can take back.
    bool m_bChangedOutsideHistory = false;
    std::vector<HistoryMark> m_arrHistoryMarks;
    // Each history's command at the last save; null for an empty history.
    std::vector<std::pair<const wxCommandProcessor*, const wxCommand*>> m_arrSavedCommands;

    // Save without the shortcut for a project that has no unsaved change.
    bool SaveUnderItsName();
    // Every model's history: loading, main, popup windows, scenes, maps, online map.
    std::vector<wxCommandProcessor*> Histories() const;
    std::vector<HistoryMark> MarkHistories() const;
    // Whether a history took a step since the flag was last set; a new history that
    // holds no command took none.
    bool HistoryMovedSinceMark() const;
    // Whether a history dropped its saved command (a full history, or a new edit after
    // undo): the toolkit then forgets the saved point and may call older data clean.
    bool SavedCommandDropped() const;

    void BuildZipName();
    // The widget lists in the project-wide search order.
    std::vector<CGraphDrawModel*> SearchLayers() const;
    // Resets the hint record that new widgets take.
    static void ResetGlobalTooltip();
    // Writes an XML document through a temporary file renamed over `path`; `error`, when
    // given, gets the system's error number of a failed step.
    static bool SaveXml(const wxXmlDocument& doc, const wxString& path, int* error = nullptr);

    wxDECLARE_DYNAMIC_CLASS(QuillmereDoc);
};
