#pragma once

#include "model/Types.h"
#include "prefs/wxHashMapString.h"

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

// What a widget reads of the open project: the main window, the editing state, the
// publish flags, the project folder and the scenes. The open document provides it and
// registers itself with SetCurrent while it is open; no open project means no context.
class wxImage;

class ProjectContext
{
public:
    struct SceneRef
    {
        wxString m_strName;
        wxString m_strImagePath; // relative to the project folder
        wxBitmap m_bmpThumb;     // the scene's small picture; invalid when not made yet
        SceneType m_nType = SCENE_SPHERICAL;
    };

    static ProjectContext* Current();
    static void SetCurrent(ProjectContext* context);

    virtual int GetEditStatus() const = 0;
    virtual bool HasMainWindow() const = 0;
    virtual wxSize GetMainWindowSize() const = 0;
    // How many widgets the main window's list holds.
    virtual int GetMainWindowWidgetCount() const = 0;
    // The main window's "PegOrRate" flag: widgets keep their anchors.
    virtual bool IsPegOrRate() const = 0;
    virtual bool HasPublishSettings() const = 0;
    virtual bool IsSceneBlocks() const = 0;
    virtual bool IsMultiLanguage() const = 0;
    // The single-file Flash output is being published (not only previewed), and the
    // publish run's private scratch folder (empty when the run has none).
    virtual bool IsPublishFlashVR_EXE() const = 0;
    virtual bool IsPreview() const = 0;
    virtual wxString GetPublishScratchDir() const = 0;
    virtual wxString GetProjectDir() const = 0;
    // The folder below the project folder where the main window's pictures are made
    // ("Window/MainWindow/").
    virtual wxString GetMainWindowDir() const = 0;
    // The absolute path of a project-relative path; an absolute path stays as it is.
    virtual wxString ResolvePath(const wxString& path) const = 0;
    // Loads a picture of the project (a path relative to the project folder, or
    // absolute); `image` stays invalid when the path is empty or the picture does not load.
    virtual void GetImage(const wxString& path, wxImage& image, bool busy) = 0;
    // Copies each project file (key) to its target (value), overwriting. Each failed copy
    // is logged and remembered, so a publish run names them all at its end; false only
    // without a project folder.
    virtual bool ExtractZipFiles(wxHashMapString& files) = 0;
    // Notes a problem that does not stop the publish run (a video not converted, a link
    // published as it is); the run names each distinct one to the user at its end.
    virtual void AddPublishWarning(const wxString& line) = 0;
    virtual bool HasSceneSet() const = 0;
    // The scene set's scenes in set order.
    virtual std::vector<SceneRef> GetScenes() const = 0;
    // The first popup window named exactly `name`: its place and size, and its anchor as
    // the anchor picker numbers the cells. False when there is none.
    virtual bool FindPopupWindow(const wxString& name, wxRect& rect, int& anchor) const = 0;
    // Gives scene `index` (set order) a new small picture; an index past the set is ignored.
    virtual void SetSceneThumbnail(size_t index, const wxBitmap& thumb) = 0;

    // Creates the language picture folders in the project folder, the project folder
    // included when missing. Tried once per project folder, so a folder that cannot be
    // made is reported once, not once per widget; later calls give the first result.
    bool PrepareLanguageFolders();
    // GetImage at full size as a bitmap; a named picture that does not load is logged and
    // gives an invalid bitmap.
    wxBitmap GetBitmap(const wxString& path);
    // The main window's folder as a full path, created when missing; empty without a
    // project folder.
    wxString GetMainWindowFolder() const;

protected:
    ~ProjectContext() = default;

private:
    wxString m_strLanguageFoldersDir;
    bool m_bLanguageFoldersReady = false;
};
