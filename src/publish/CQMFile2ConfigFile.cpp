/*
 * Writes one form of a tour, Flash or HTML5, into its release folder. QM2Config runs the checks of
 * PrepareRun and then StartPublish, which can also be called directly when two writers share a
 * publish. StartPublish settles the folder, scratch space and progress range and hands over to
 * PubFlashVr, which builds the configuration tree, stores it scrambled and adds runtime files and
 * pages; the single SWF and the Flash player follow where asked for. The project's lists of missed
 * files and warnings are emptied before a run and shown after it.
 */
#include "publish/CQMFile2ConfigFile.h"

#include "app/AppPaths.h"
#include "model/CMainWindowModel.h"
#include "model/MyCryptoop.h"
#include "model/QuillmereDoc.h"
#include "prefs/ArchiveUtilities.h"
#include "prefs/AtomicFileOutputStream.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "prefs/wxHashMapString.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/CPublishSettingModel.h"
#include "widgets/CGoogleMapViewerCtrl.h"
#include "wxWidgetsEx/CustomException.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/msgdlg.h>
#include <wx/xml/xml.h>

#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace
{
void ShowError(const wxString& message)
{
    wxMessageBox(message, _("Lumidrax Quillmere"), wxOK | wxICON_ERROR);
}

wxString WithSlash(const wxString& folder)
{
    return folder.EndsWith("/") ? folder : folder + "/";
}

bool MakeFolder(const wxString& folder)
{
    // Missing parents are made too, so creating "map" inside a release folder creates the release
    // folder as well.
    return wxDirExists(folder) || wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
}

// The settings as they were before the run: the run may switch picture scrambling off
// for itself, and keeps its scratch folder there while it lasts.
class RunSettingsGuard
{
public:
    // One guard covers one StartPublish call. When two writers run in turn, the second therefore
    // starts with the picture scrambling the user chose, whatever the first one switched off. The
    // destructor also runs when an exception ends the run.
    explicit RunSettingsGuard(CPublishSettingModel& settings)
        : m_settings(settings), m_bEncypImage(settings.IsEncypImage)
    {
        wxString scratch = wxFileName::GetTempDir() + "/quillmere-publish-XXXXXX";
        std::vector<char> buffer(scratch.utf8_str().data(),
                                 scratch.utf8_str().data() + scratch.utf8_str().length() + 1);
        // mkdtemp makes the folder with mode 0700, so no other user reaches its files.
        if (mkdtemp(buffer.data()))
            m_settings.ScratchDir = wxString::FromUTF8(buffer.data());
        else
            wxLogError("Cannot create a scratch folder in %s", wxFileName::GetTempDir());
    }
    ~RunSettingsGuard()
    {
        // The folder is removed while its path is still known; the path is cleared afterwards, so
        // nothing later takes it for a live scratch folder.
        if (!m_settings.ScratchDir.empty() && wxDirExists(m_settings.ScratchDir))
            FileUtilities::RemDirRF(m_settings.ScratchDir);
        m_settings.ScratchDir.clear();
        m_settings.IsEncypImage = m_bEncypImage;
    }
    // A copy would remove the scratch folder and restore the settings a second time, possibly in
    // the middle of the run.
    RunSettingsGuard(const RunSettingsGuard&) = delete;
    RunSettingsGuard& operator=(const RunSettingsGuard&) = delete;

    bool HasScratch() const { return !m_settings.ScratchDir.empty(); }

private:
    CPublishSettingModel& m_settings;
    bool m_bEncypImage;
};

// What a name refused as part of a file name is told with; %s is the name.
const char* const kTourNameRefusal = wxTRANSLATE("The tour name \"%s\" cannot name a folder.");
const char* const kPrefixRefusal =
    wxTRANSLATE("The popup filename prefix \"%s\" cannot name a file.");
const char* const kSceneFolderRefusal =
    wxTRANSLATE("The scene folder name \"%s\" cannot name a folder.");

// Whether `name` cannot be part of a file name, after telling the user so.
bool RefusedName(const wxString& name, const char* refusal)
{
    // The tour name's rule serves for the prefix and the scene folder too, so an empty one of
    // these is refused as well.
    if (CQMFile2ConfigFile::IsValidTourName(name))
        return false;
    // wxTRANSLATE merely marks the texts for the catalogue; the lookup happens here, in the
    // language in use at run time.
    ShowError(wxString::Format(wxGetTranslation(refusal), name));
    return true;
}

bool WriteBytes(const wxString& path, const void* data, size_t size)
{
    wxFFile file(path, "wb");
    // Close is part of the test because buffered bytes may reach the disk only then, and a full
    // disk would otherwise pass as success. After a failure a partial file can remain.
    return file.IsOpened() && file.Write(data, size) == size && file.Close();
}

void ForgetProblems(QuillmereDoc& doc)
{
    doc.m_arrMissedFiles.clear();
    doc.m_arrPublishWarnings.clear();
}

// Names the project files that did not reach the tour and the other problems of the run,
// in one message.
void ReportProblems(QuillmereDoc& doc)
{
    wxString text;
    if (!doc.m_arrMissedFiles.empty())
    {
        text = _("These project files could not be copied into the tour:");
        for (const wxString& file : doc.m_arrMissedFiles)
            text += "\n" + file;
    }
    // A blank line parts the two groups when both are present. The '\0' turns off wxJoin's
    // escaping, so backslashes in a warning stay as they are.
    if (!doc.m_arrPublishWarnings.empty())
        text += (text.empty() ? "" : "\n\n") + wxJoin(doc.m_arrPublishWarnings, '\n', '\0');
    ForgetProblems(doc);
    if (!text.empty())
        wxMessageBox(text, _("Lumidrax Quillmere"), wxOK | wxICON_WARNING);
}
} // namespace

// Follows `path` by element names below `node`, taking the first match at each step:
// "System/thumbZipPath" goes from the root to System and on to thumbZipPath. A missing step leaves
// the tree unchanged.
void wxSetNodeValue(wxXmlNode* node, wxString path, wxString value)
{
    if (path.empty() || !node)
        return;
    wxXmlNode* current = node;
    for (const wxString& step : wxSplit(path, '/', '\0'))
    {
        wxXmlNode* child = current->GetChildren();
        while (child && !(child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == step))
            child = child->GetNext();
        if (!child)
            return;
        current = child;
    }
    // The value replaces the content of an existing first child. An element without children stays
    // empty, so whoever builds the tree must give it a text node beforehand.
    if (wxXmlNode* text = current->GetChildren())
        text->SetContent(value);
}

// Copies the first `keep` bytes as they are and compresses the rest behind them: with size 100 and
// keep 10, 10 bytes are copied and 90 compressed. The caller owns the array and frees it with
// delete[]. On failure the result is null and `outSize` is untouched.
unsigned char* zip(const unsigned char* data, unsigned long size, unsigned long keep,
                   unsigned long& outSize)
{
    if (keep > size)
        return nullptr;
    const unsigned long rest = size - keep;
    // compressBound gives the worst case, which can exceed the input, so compress does not run out
    // of room. compress then overwrites `packed` with the length really used, and `outSize` is
    // taken from that.
    uLongf packed = compressBound(rest);
    std::unique_ptr<unsigned char[]> out(new (std::nothrow) unsigned char[keep + packed]);
    if (!out)
        return nullptr;
    std::memcpy(out.get(), data, keep);
    if (compress(out.get() + keep, &packed, data + keep, rest) != Z_OK)
        return nullptr;
    outSize = keep + packed;
    return out.release();
}

// Accepts a name that stays a single path component: "My Tour" passes, "a/b" and ".." do not.
// OnPublish deletes the folder built from the name, and ".." would make that the parent of the
// output folder. Blanks alone pass here, which is why tour names are trimmed before the check.
bool CQMFile2ConfigFile::IsValidTourName(const wxString& name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const wxUniChar c : name)
    {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

wxString CQMFile2ConfigFile::ApplicationFolder() const
{
    // Callers append "resource/" and file names directly, so the result has to end in a slash.
    return m_strAppDir.empty() ? Config::GetAppDir() : WithSlash(m_strAppDir);
}

std::string CQMFile2ConfigFile::XmlText(const wxXmlNode* root)
{
    wxXmlDocument doc;
    // The document deletes its root when it goes out of scope. It gets a deep copy because the
    // caller's tree already belongs to another document.
    doc.SetRoot(new wxXmlNode(*root));
    wxMemoryOutputStream out;
    doc.Save(out, 2);
    std::string text(out.GetLength(), '\0');
    out.CopyTo(text.data(), text.size());
    return text;
}

std::string CQMFile2ConfigFile::ScriptStringBody(const std::string& bytes)
{
    static const char hex[] = "0123456789abcdef";
    std::string body;
    body.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes)
    {
        // Without the unsigned type a byte from 0x80 up could be negative, and the shift would
        // index outside `hex`.
        const auto byte = static_cast<unsigned char>(ch);
        // Quote and backslash would end or alter the script string; the other bytes are escaped so
        // that the result is plain ASCII, whatever encoding the page is read in. A quote, 0x27,
        // becomes "\x27" and 0xe9 becomes "\xe9".
        if (byte < 0x20 || byte >= 0x80 || byte == '\'' || byte == '\\')
        {
            body += "\\x";
            body += hex[byte >> 4];
            body += hex[byte & 15];
        }
        else
            body += ch;
    }
    return body;
}

// The HTML5 form becomes a script that assigns the scrambled text to `config`, uncompressed. The
// Flash form is scrambled with the other table method first and compressed second, so a reader has
// to inflate before it unscrambles. False means that compressing or writing failed; the caller
// shows the message.
bool CQMFile2ConfigFile::StoreConfiguration(wxXmlNode* root, const wxString& path, bool html5)
{
    std::string text = XmlText(root);
    const MyCryptoop scrambler;
    if (html5)
    {
        std::string flat;
        for (const char ch : text)
        {
            if (ch != '\n' && ch != '\r')
                flat += ch;
        }
        std::string scrambled(flat.size(), '\0');
        scrambler.TableReplaceCryptoop2(reinterpret_cast<const unsigned char*>(flat.data()),
                                        reinterpret_cast<unsigned char*>(scrambled.data()),
                                        static_cast<int>(flat.size()));
        const std::string script = "var config = '" + ScriptStringBody(scrambled) + "';";
        return WriteBytes(path, script.data(), script.size());
    }
    std::string scrambled(text.size(), '\0');
    scrambler.TableReplaceCryptoop(reinterpret_cast<const unsigned char*>(text.data()),
                                   reinterpret_cast<unsigned char*>(scrambled.data()),
                                   static_cast<int>(text.size()));
    unsigned long size = 0;
    // With a `keep` of 0 the whole text is compressed, without a plain header.
    std::unique_ptr<unsigned char[]> packed(
        zip(reinterpret_cast<const unsigned char*>(scrambled.data()), scrambled.size(), 0, size));
    return packed && WriteBytes(path, packed.get(), size);
}

int CQMFile2ConfigFile::QM2Config(bool preview)
{
    // Nothing to publish counts as success here, while StartPublish gives -1 for it.
    if (!m_pDoc || !m_pDoc->m_pPublishSettingModel)
        return 0;
    return PrepareRun(preview) ? StartPublish() : -1;
}

// Fixes the mode, folder and tour name and makes the checks that can stop a run before anything is
// built. For a publish the folder set here already includes the tour name and serves the checks
// alone, as StartPublish works it out afresh; for a preview StartPublish goes on from these
// values.
bool CQMFile2ConfigFile::PrepareRun(bool preview)
{
    m_bPreview = preview;
    if (!m_pDoc || !m_pDoc->m_pPublishSettingModel)
        return false;
    const CPublishSettingModel& settings = *m_pDoc->m_pPublishSettingModel;
    if (preview)
    {
        // The form that browsers play: the Flash form's page would first unpack and redraw
        // in the page what the HTML5 form has ready, behind the Flash player's notice.
        m_bHtml5 = true;
        m_strOutputDir = GetUserFolder() + "/preview";
        m_strTourName = "preview";
        // The preview program is started on the page's name before the run checks it.
        if (RefusedName(settings.PopupFilenamePrefix, kPrefixRefusal))
            return false;
    }
    else
    {
        m_strTourName = settings.FileName;
        m_strTourName.Trim(true).Trim(false);
        if (RefusedName(m_strTourName, kTourNameRefusal))
            return false;
        m_strOutputDir = WithSlash(settings.OutputDir) + m_strTourName;
    }
    wxLogMessage("%s", m_strOutputDir);
    wxLogMessage("%s IsDirWritable?", m_strOutputDir);
    // A folder that does not exist yet passes; if it cannot be made, PubFlashVr reports that when
    // it creates the subfolders.
    if (wxDirExists(m_strOutputDir) && !wxFileName::IsDirWritable(m_strOutputDir))
    {
        ShowError(_("Permission denied! Publish Failed!"));
        return false;
    }
    wxLogMessage("%s IsDirWritable true", m_strOutputDir);
    if (preview)
    {
        // The preview folder is fixed and belongs to the program, so it is emptied without asking,
        // and no file of an earlier preview mixes with the new one.
        if (wxDirExists(m_strOutputDir))
            FileUtilities::RemDirRF(m_strOutputDir);
        if (!MakeFolder(m_strOutputDir))
        {
            ShowError(wxString::Format(_("Cannot create the folder %s."), m_strOutputDir));
            return false;
        }
    }
    return true;
}

int CQMFile2ConfigFile::StartPublish()
{
    if (!m_pDoc)
        m_pDoc = QuillmereDoc::GetCurrent();
    if (!m_pDoc || !m_pDoc->m_pPublishSettingModel)
        return -1;
    CPublishSettingModel* settings = m_pDoc->m_pPublishSettingModel.get();
    if (!m_bPreview)
    {
        // Set again from the settings for two reasons: a writer that is one of two has not been
        // through PrepareRun, and after PrepareRun the folder already ends in the tour name, which
        // would then be appended twice.
        m_strOutputDir = settings->OutputDir;
        m_strTourName = settings->FileName;
        m_strTourName.Trim(true).Trim(false);
    }
    // Each becomes part of file names; the scene folder's, of every scene path the players read.
    if (RefusedName(m_strTourName, kTourNameRefusal) ||
        RefusedName(settings->PopupFilenamePrefix, kPrefixRefusal) ||
        RefusedName(settings->SceneFolderName, kSceneFolderRefusal))
        return -1;
    m_strOutputDir = WithSlash(m_strOutputDir) + m_strTourName + "/";
    wxLogMessage("%s", m_strOutputDir);
    // With output "/out", tour "Tour" and suffix "_flash" the release folder is
    // "/out/Tour/_flash/". If the Flash VR format is not wanted it is "/out/Tour/_swf/_flash/",
    // where OnPublish looks for it in an automatic publish.
    wxString release = m_strOutputDir + m_strFolderSuffix + "/";
    if (!m_bPreview && !m_bHtml5 && !settings->IsPublishFlashVR)
        release = m_strOutputDir + "_swf/" + m_strFolderSuffix + "/";
    wxLogMessage("%s", release);

    // A preview is thrown away at the end: flushing its files to disk buys nothing.
    std::optional<AtomicFileOutputStream::UnflushedFolder> scratch;
    if (m_bPreview)
        scratch.emplace(m_strOutputDir);
    RunSettingsGuard guard(*settings);
    if (!guard.HasScratch())
    {
        ShowError(_("Cannot create a scratch folder for the publish."));
        return -1;
    }
    // The exports report through a range of a shown dialog; a caller without one gets one.
    std::unique_ptr<CPublishProgressDialog> own;
    if (!m_pProgress)
        own = std::make_unique<CPublishProgressDialog>(_("Publish"),
                                                       _("Creating configuration..."));
    CPublishProgressDialog* top = m_pProgress ? m_pProgress : own.get();
    ForgetProblems(*m_pDoc);
    int result = -1;
    try
    {
        // The single SWF step takes the last fifth of the run's range.
        const bool swfStep = settings->IsPublishFlashVR_EXE && !m_bPreview;
        // For the Flash writer's range 0 to 60 the split is 0 + 0.8 * 60 = 48: the tour takes 0 to
        // 48 and the single SWF 48 to 60. Without that step the split is the end of the range.
        const int split = swfStep ? m_nProgressFrom + static_cast<int>(
                                                          0.8 * (m_nProgressTo - m_nProgressFrom))
                                  : m_nProgressTo;
        CPublishProgressDialog part(top, m_nProgressFrom, split);
        result = PubFlashVr(release, m_strTourName, &part, settings, m_bPreview);
        if (result == 0 && swfStep && !m_bHtml5)
        {
            CPublishProgressDialog swfPart(top, split, m_nProgressTo);
            // The fifth argument is true when the release folder is still needed after this step:
            // as the Flash VR form itself, or as the source of the automatic publish's copy.
            result = PubSwf(m_strOutputDir + "_swf/", m_strTourName, &swfPart, settings,
                            settings->IsPublishFlashVR || settings->IsPublishAuto, release);
        }
        // Copied after the single SWF is packed, which has no use for them.
        if (result == 0 && !m_bHtml5 && (m_bPreview || settings->IsPublishFlashVR) &&
            !CopyFlashPlayer(release))
        {
            ShowError(wxString::Format(_("Cannot copy the tour's player into %s."), release));
            result = -1;
        }
    }
    catch (const CustomException& e)
    {
        wxLogMessage("%s", e.what());
        // A cancel arrives as the same exception type as a failure and also ends in -1, but the
        // user who cancelled gets no message.
        if (e.GetCode() != CustomException::ERROR_USER_CANCELLED)
            ShowError(wxString::FromUTF8(e.GetMessage().c_str()));
        // A tour cut short must not look whole to a player.
        const wxString configs[] = {release + "config.js",
                                    release + "config_" + m_strTourName + ".bin"};
        // Just one of the names belongs to this form, hence the test before removing. They must
        // stay the same as the names PubFlashVr builds. Other files already written are left in
        // place.
        for (const wxString& config : configs)
        {
            if (wxFileExists(config))
                wxRemoveFile(config);
        }
        ForgetProblems(*m_pDoc);
        return -1;
    }
    // Reached after a plain -1 too, so the files missed up to that point are still named.
    ReportProblems(*m_pDoc);
    return result;
}

bool CQMFile2ConfigFile::CopyRuntimeFile(const wxString& source, const wxString& target,
                                         const wxString& shownName)
{
    if (wxFileExists(source))
    {
        // Silences wxWidgets' own log messages during the copy, so that a failure shows one box.
        // That box says "miss" for a source that is absent and for a copy that failed.
        wxLogNull quiet;
        if (FileUtilities::CopyFile(source, target, FileUtilities::COPY_REPLACE))
            return true;
    }
    wxMessageBox(shownName + " miss", _("Lumidrax Quillmere"), wxOK | wxICON_ERROR);
    return false;
}

wxString CQMFile2ConfigFile::MapPlayerFor(const wxString& key)
{
    // Lengths from 50 to 70, both included, choose the Bing player; 49, 71 and an empty key choose
    // the Google one.
    return key.length() > 70 || key.length() < 50 ? "map_google.swf" : "map_bing.swf";
}

// The chosen files land under fixed names, "qmviewer.swf" and "map/map.swf", whichever variant was
// picked. The "map" folder must exist by then; PubFlashVr makes it at its start.
bool CQMFile2ConfigFile::CopyPlayers(const wxString& releaseFolder,
                                     const wxString& applicationFolder, bool preview)
{
    const wxString resource = applicationFolder + "resource/";
    wxString player = preview ? "qmMacPreviewPlayer.swf" : "qmviewer_b.swf";
    int index = 0;
    CWidget* found = nullptr;
    if (m_pDoc->GlobalHaveSpecifyTypeWidget(WIDGET_ONLINE_MAP_VIEWER, index, &found) && found)
    {
        const wxString mapPlayer =
            MapPlayerFor(static_cast<CGoogleMapViewerCtrl*>(found)->m_strKey);
        if (!CopyRuntimeFile(resource + mapPlayer, releaseFolder + "map/map.swf", "map.swf"))
            return false;
        if (preview && mapPlayer == "map_bing.swf")
            player = "qmviewerp_b.swf";
    }
    return CopyRuntimeFile(resource + player, releaseFolder + "qmviewer.swf", "qmviewer.swf");
}

// Works in a fixed order: folders, configuration tree, stored configuration, runtime files, pages.
// The tree has to be complete before it is stored, and a -1 leaves the files written so far in the
// folder.
int CQMFile2ConfigFile::PubFlashVr(const wxString& releaseFolder, const wxString& tourName,
                                   CPublishProgressDialog* progress,
                                   CPublishSettingModel* settings, bool preview)
{
    const wxString application = ApplicationFolder();
    // These come first because the build steps below are handed the release folder to work in.
    const wxString folders[] = {"map", "sounds", settings->SceneFolderName, "resources"};
    for (const wxString& folder : folders)
    {
        if (!MakeFolder(releaseFolder + folder))
        {
            wxLogMessage("%s dir create fail.", folder);
            ShowError(wxString::Format(_("Cannot create the folder %s."), releaseFolder + folder));
            return -1;
        }
    }

    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Root");
    wxXmlDocument document;
    // From here the document owns the root and the nodes added to it, so an exception from a build
    // step does not leak the tree.
    document.SetRoot(root);
    {
        CPublishProgressDialog range(progress, 0, 3);
        range.Update(1, true, _("Creating configuration..."));
        root->AddChild(BuildSystem(settings, &range, releaseFolder, tourName, preview));
    }
    {
        CPublishProgressDialog range(progress, 4, 30);
        range.Update(1, true, _("Creating configuration..."));
        // This part may yield no node, in which case the configuration goes without it.
        if (wxXmlNode* main = BuildQMMainWindow(&range, releaseFolder, tourName))
            root->AddChild(main);
        range.Update(30, true, wxEmptyString);
    }
    root->AddChild(BuildFullScreenbar(releaseFolder, tourName, application));
    progress->Update(33, true, wxEmptyString);
    {
        CPublishProgressDialog range(progress, 34, 80);
        root->AddChild(BuildSceneSet(&range, releaseFolder, tourName));
    }
    progress->Update(80, true, wxEmptyString);
    {
        CPublishProgressDialog range(progress, 81, 96);
        root->AddChild(BuildMapSet(&range, releaseFolder, tourName));
        root->AddChild(BuildGoogleMapSet(&range, releaseFolder, tourName));
        root->AddChild(BuildMovieSet());
    }
    progress->Update(96, true, wxEmptyString);

    // The HTML5 player reads no archive (a browser refuses to read one from disk): there the
    // strip's pictures beyond the tenth stay loose files, where its entries name them.
    const wxString thumbs = releaseFolder + "Lastthumbnail/";
    if (!m_bHtml5 && wxDirExists(thumbs) && !FileUtilities::IsDirEmpty(thumbs))
    {
        const wxString archive = "Lastthumbnail_" + tourName + ".zip";
        // Packing comes before the removal, as the folder is its source. The archive's name then
        // goes into the tree, which must happen before StoreConfiguration; for "Tour" it is
        // "Lastthumbnail_Tour.zip".
        ArchiveUtilities::PackFolder(thumbs, releaseFolder, releaseFolder + archive);
        FileUtilities::RemDirRF(thumbs);
        wxSetNodeValue(root, "System/thumbZipPath", archive);
    }

    progress->Update(97, true, _("Saving config file."));
    const wxString config =
        releaseFolder + (m_bHtml5 ? wxString("config.js") : "config_" + tourName + ".bin");
    if (!StoreConfiguration(root, config, m_bHtml5) || !wxFileExists(config))
    {
        ShowError(wxString::Format(_("Cannot write the configuration %s."), config));
        return -1;
    }
    progress->Update(98, true, wxEmptyString);

    if (!CopyRuntimeFile(application + "swfobject.js", releaseFolder + "swfobject.js",
                         "swfobject.js"))
        return -1;
    if (m_pDoc->GlobalHaveSpecifyTypeWidget(WIDGET_3D_MODEL) &&
        !CopyRuntimeFile(application + "resource/Basic_LoadModel.swf",
                         releaseFolder + "resources/Basic_LoadModel.swf", "Basic_LoadModel.swf"))
        return -1;

    if (m_bHtml5)
    {
        const wxString archives[] = {releaseFolder + "resources_" + tourName + ".zip",
                                     releaseFolder + "images_" + tourName + ".zip"};
        for (const wxString& archive : archives)
        {
            // Either archive may be absent, which is no error. One that fails to unpack is kept,
            // since the removal comes after the unpacking.
            if (!wxFileExists(archive))
                continue;
            if (!ArchiveUtilities::UnPackFolder(archive, releaseFolder))
            {
                ShowError(wxString::Format(_("Cannot unpack %s."), archive));
                return -1;
            }
            wxRemoveFile(archive);
        }
        wxLogMessage("%s", archives[1]);
    }
    else
    {
        if (!CopyPlayers(releaseFolder, application, preview))
            return -1;
        wxHashMapString logo(10);
        // The key is the path inside the archive and the value the file on disk, which is checked
        // first so that its absence stops the run with a message.
        logo["resources/lumidrax.gif"] = application + "resource/lumidrax.gif";
        if (!wxFileExists(logo["resources/lumidrax.gif"]))
        {
            wxMessageBox("lumidrax.gif miss", _("Lumidrax Quillmere"), wxOK | wxICON_ERROR);
            return -1;
        }
        ArchiveUtilities::AddFilesToZip(logo, releaseFolder + "resources_" + tourName + ".zip", 0);
    }

    progress->Update(98, true, _("Output index html file."));
    bool written = true;
    if (m_bHtml5)
    {
        // The preview program is started on the page name that the Flash form's preview has.
        const wxString page = preview ? settings->PopupFilenamePrefix + "_" + tourName : tourName;
        // The page last: a preview program loads it as soon as it is there.
        written = CopyResFile(releaseFolder) && CreateIndexHtml_Html5(releaseFolder, page);
    }
    else
    {
        const CMainWindowModel& main = *m_pDoc->m_pMainWindowModel;
        // The tour page is written only if the index page succeeded; either failure leads to the
        // message below.
        written = CreateIndexHtml(releaseFolder, tourName, settings->PopupFilenamePrefix,
                                  wxSize(main.m_nWidth, main.m_nHeight)) &&
                  CreateTourHtml(releaseFolder, tourName, settings->PopupFilenamePrefix);
    }
    if (!written)
    {
        ShowError(wxString::Format(_("Cannot write the pages of the tour in %s."), releaseFolder));
        return -1;
    }
    progress->Update(99, true, wxEmptyString);
    // StartPublish goes on to the single SWF and the player files only on 0.
    return 0;
}
