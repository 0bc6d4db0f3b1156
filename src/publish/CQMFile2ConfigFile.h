#pragma once

#include "model/Types.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <string>
#include <utility>
#include <vector>

class CPublishProgressDialog;
class CPublishSettingModel;
class QuillmereDoc;
class wxColour;
class wxXmlNode;

// The tour writer: one object per run turns the open project into one Flash or HTML5
// tour (or a preview) in its release folder: folders, the player configuration built
// from every model's export, the stored configuration, the players' runtime files and
// the pages.
class CQMFile2ConfigFile
{
public:
    CQMFile2ConfigFile() = default;
    virtual ~CQMFile2ConfigFile() = default;
    CQMFile2ConfigFile(const CQMFile2ConfigFile&) = delete;
    CQMFile2ConfigFile& operator=(const CQMFile2ConfigFile&) = delete;

    // Checks that the tour's folder may be written (a preview, written in the HTML5 form
    // with its page named as the Flash form's, empties it first), then runs. 0 without
    // publish settings; -1 on a refused name or folder or a failed run.
    int QM2Config(bool preview);
    // What QM2Config does before the run, a preview's page name checked too: false, after
    // a message, where it refuses.
    bool PrepareRun(bool preview);
    // The run: 0 when the tour was written whole; -1 without a document or settings,
    // for a refused tour name, after a cancel or when a step failed (with a message).
    int StartPublish();
    // Builds, stores and completes one tour in `releaseFolder`; -1 when a step failed.
    // A cancel passes through as CustomException.
    int PubFlashVr(const wxString& releaseFolder, const wxString& tourName,
                   CPublishProgressDialog* progress, CPublishSettingModel* settings,
                   bool preview);

    // Packs the Flash tour in `flashFolder` with the player into folder + name + ".swf",
    // then removes the Flash folder unless it is to be kept. 0 on success, -1 with a
    // message on failure; a cancel passes through as CustomException.
    int PubSwf(const wxString& folder, const wxString& name, CPublishProgressDialog* progress,
               CPublishSettingModel* settings, bool keepFlashFolder,
               const wxString& flashFolder);

    // The tour folder and file name part: not empty, not "." or "..", no path
    // separator and no control character.
    static bool IsValidTourName(const wxString& name);

    // The stored configuration of a tree. Flash: the XML text scrambled, then one zlib
    // stream. HTML5: "var config = '" + the scrambled text without line ends, as an
    // ASCII script string + "';". False when the file could not be written.
    static bool StoreConfiguration(wxXmlNode* root, const wxString& path, bool html5);
    // The tree as the toolkit saves it: UTF-8 with the declaration, indented by 2.
    static std::string XmlText(const wxXmlNode* root);
    // Bytes as the body of a single-quoted script string: quote, backslash, bytes
    // below 0x20 and from 0x80 on become \xNN.
    static std::string ScriptStringBody(const std::string& bytes);

    // Builders of the configuration tree; each returns a new element the caller owns.
    wxXmlNode* BuildSystem(CPublishSettingModel* settings, CPublishProgressDialog* progress,
                           const wxString& releaseFolder, const wxString& tourName,
                           bool preview);
    wxXmlNode* BuildPlayNextTour(CPublishSettingModel* settings);
    wxXmlNode* BuildMenuItems(CPublishSettingModel* settings);
    wxXmlNode* BuildZipName();
    wxXmlNode* BuildQMMainWindow(CPublishProgressDialog* progress, const wxString& releaseFolder,
                                 const wxString& tourName);
    void BuildPopupWnd(wxXmlNode* parent, CPublishProgressDialog* progress,
                       const wxString& releaseFolder, const wxString& tourName,
                       const wxString& itemName, const wxSize& windowSize);
    wxXmlNode* BuildFullScreenbar(const wxString& releaseFolder, const wxString& tourName,
                                  const wxString& applicationFolder);
    wxXmlNode* BuildSceneSet(CPublishProgressDialog* progress, const wxString& releaseFolder,
                             const wxString& tourName);
    wxXmlNode* BuildMapSet(CPublishProgressDialog* progress, const wxString& releaseFolder,
                           const wxString& tourName);
    wxXmlNode* BuildGoogleMapSet(CPublishProgressDialog* progress,
                                 const wxString& releaseFolder, const wxString& tourName);
    wxXmlNode* BuildMovieSet();

    // Pages and runtime files. Each returns false when its file could not be written.
    bool CreateTourHtml(const wxString& folder, const wxString& name, const wxString& prefix);
    bool CreateIndexHtml(const wxString& folder, const wxString& name, const wxString& prefix,
                         const wxSize& size);
    bool CreateIndexHtml_Html5(const wxString& folder, const wxString& name);
    // The HTML5 tour page with `title` and the configuration file `iniFile`, escaped. It
    // appears whole, under its name only once written.
    static bool WriteHtml5Page(const wxString& path, const wxString& title,
                               const wxString& iniFile);
    bool CopyResFile(const wxString& folder);
    static bool WriteTileAddress(const wxString& folder);
    // The Flash form's page starts the HTML5 player: its files, and the archive reader
    // that page needs for the Flash form's picture archives.
    bool CopyFlashPlayer(const wxString& folder);
    static bool CreateAutoRuninf(const wxString& folder, const wxString& name);
    // The eleven variables that tell the Flash player how to draw the loading window and
    // which configuration to read, in the order the tour page hands them over.
    std::vector<std::pair<wxString, wxString>> LoadingVariables(const wxString& name) const;
    // "255,R,G,B".
    static wxString FormatColor(const wxColour& colour);
    // The map player for an online map key: 50 to 70 characters one service, else the
    // other.
    static wxString MapPlayerFor(const wxString& key);

    // The folder that holds the program's runtime files, ending with "/": the program's
    // own folder unless m_strAppDir names another.
    wxString ApplicationFolder() const;

    QuillmereDoc* m_pDoc = nullptr;
    wxString m_strOutputDir;
    wxString m_strTourName;
    int m_nProgressFrom = 0;
    int m_nProgressTo = 100;
    bool m_bPreview = false;
    wxString m_strFolderSuffix;
    bool m_bHtml5 = false;
    CPublishProgressDialog* m_pProgress = nullptr;
    wxString m_strAppDir;

private:
    // Copies one runtime file; a missing one is shown as "<shownName> miss".
    bool CopyRuntimeFile(const wxString& source, const wxString& target,
                         const wxString& shownName);
    bool CopyPlayers(const wxString& releaseFolder, const wxString& applicationFolder,
                     bool preview);
};

// Walks `path` ("a/b/c", first child element of each name) from `node` and replaces the
// text of the element reached. Nothing happens when a step or the text is missing.
void wxSetNodeValue(wxXmlNode* node, wxString path, wxString value);

// Compresses size - keep bytes after keeping the first keep bytes unchanged; a new
// array the caller frees with delete[], or null on failure.
unsigned char* zip(const unsigned char* data, unsigned long size, unsigned long keep,
                   unsigned long& outSize);
