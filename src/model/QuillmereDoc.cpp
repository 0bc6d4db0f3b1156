/*
 * Holds one open project: it owns the models, turns them into the project's XML and back, and
 * stands for the project wherever widgets ask for it. Creating a project fills some of the models
 * from the preferences; opening one reads them from a parsed file, then refreshes paths, default
 * pictures and observers. A save goes through the refusal and changed-on-disk questions to an
 * atomic write, and a Save As copies the project folder before that write. The saving methods
 * share m_strOldPath, m_bChooseOtherName and the file stamp, so their order matters.
 */
#include "model/QuillmereDoc.h"

#include "dialogs/wxGPMessageBoxDlg.h"
#include "editor/CBaseView.h"
#include "editor/LoadingWindowView.h"
#include "editor/PopupWindowView.h"
#include "editor/QuillmereView.h"
#include "model/CGoogleMapModel.h"
#include "model/CGraphDrawModel.h"
#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/CMapSetModel.h"
#include "model/CMovieSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/QuillmereDocManager.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "model/XmlDocumentReader.h"
#include "model/XmlDocumentWriter.h"
#include "model/XmlNode.h"
#include "prefs/AtomicFileOutputStream.h"
#include "prefs/Config.h"
#include "prefs/CopyRollback.h"
#include "prefs/FileUtilities.h"
#include "publish/CPublishSettingModel.h"

#include <wx/app.h>
#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>
#include <wx/xml/xml.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

wxIMPLEMENT_DYNAMIC_CLASS(QuillmereDoc, wxDocument);

namespace
{
const wxString kProjectExt = ".qm";
const char* const kLanguageWords[] = {"english", "france", "spanish", "german", "italian",
                                      "japanese"};

wxXmlNode* NewElement(const wxString& name)
{
    return new wxXmlNode(wxXML_ELEMENT_NODE, name);
}

// Why the project may not be written to `path`, said before anything is written: a link
// in a loop, a read-only file or a read-only folder. Empty when it may.
wxString WriteRefusal(const wxString& path)
{
    struct stat st;
    if (stat(path.fn_str(), &st) != 0 && errno == ELOOP)
        return wxString::Format(_("The file %s cannot be written: %s"), path,
                                wxSysErrorMsgStr(ELOOP));
    if (AtomicFileOutputStream::IsReadOnly(path))
        return wxString::Format(_("The file %s is read-only."), path);
    // The folder tested is the one the links lead to, and a bare name such as tour.qm has an empty
    // folder part, which means the current directory. Just EACCES and EROFS refuse here: a missing
    // folder goes on to the write, which fails with its own reason.
    const wxString folder = wxPathOnly(FileUtilities::FollowLinks(path));
    if (access((folder.empty() ? wxString(".") : folder).fn_str(), W_OK) != 0 &&
        (errno == EACCES || errno == EROFS))
        return wxString::Format(_("The folder of %s is read-only."), path);
    return wxString();
}

// Whether both paths lead to one file, through links too.
bool NameOneFile(const wxString& path, const wxString& other)
{
    struct stat first;
    struct stat second;
    // Device and inode together identify a file, so a link and its target compare equal though
    // their names differ. A path that cannot be examined makes the answer false.
    return stat(path.fn_str(), &first) == 0 && stat(other.fn_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}
} // namespace

QuillmereDoc::QuillmereDoc()
    : m_pPublishSettingModel(std::make_unique<CPublishSettingModel>()),
      m_pLoadingWindowModel(std::make_unique<CLoadingWindowModel>()),
      m_pMainWindowModel(std::make_unique<CMainWindowModel>()),
      m_pPopupWindowSetModel(std::make_unique<CPopupWindowSetModel>()),
      m_pSceneSetModel(std::make_unique<CSceneSetModel>()),
      m_pGoogleMapModel(std::make_unique<CGoogleMapModel>()),
      m_pMapSetModel(std::make_unique<CMapSetModel>()),
      m_pMovieSetModel(std::make_unique<CMovieSetModel>())
{
    m_pMainWindowModel->m_bPegOrRate = Singleton<Config>::Get()->MainWinModelSize;
    BuildZipName();
    // One project is open at a time: the newest document is the project widgets see.
    ProjectContext::SetCurrent(this);
    ProjectWidgetHost::SetCurrent(this);
}

QuillmereDoc::~QuillmereDoc()
{
    if (ProjectContext::Current() == this)
        ProjectContext::SetCurrent(nullptr);
    if (ProjectWidgetHost::Current() == this)
        ProjectWidgetHost::SetCurrent(nullptr);
    // The processor belongs to a model; the framework must not delete it.
    SetCommandProcessor(nullptr);
    // Neither registry gives out this document by now, so nothing that runs while the models go
    // can reach it half released through them.
    m_pPublishSettingModel.reset();
    m_pLoadingWindowModel.reset();
    m_pMainWindowModel.reset();
    m_pPopupWindowSetModel.reset();
    m_pSceneSetModel.reset();
    m_pGoogleMapModel.reset();
    m_pMapSetModel.reset();
    m_pMovieSetModel.reset();
}

QuillmereDoc* QuillmereDoc::GetCurrent()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    return manager ? dynamic_cast<QuillmereDoc*>(manager->GetCurrentDocument()) : nullptr;
}

void QuillmereDoc::BuildZipName()
{
    // Cleared first, so a second call does not double the list, whose order is that of
    // kLanguageWords: the first entry ends in /english.zip.
    m_arrZipName.clear();
    for (const char* word : kLanguageWords)
        m_arrZipName.push_back(wxString(const_strMultiLng_Dir) + "/" + word + ".zip");
}

wxCommandProcessor* QuillmereDoc::OnCreateCommandProcessor()
{
    // Null keeps the framework from making a processor of its own; OnCreate then sets the one that
    // the main window's model owns.
    return nullptr;
}

bool QuillmereDoc::AddNewView(wxClassInfo* viewClass, long flags)
{
    if (!viewClass)
        return false;
    wxObject* object = viewClass->CreateObject();
    auto* view = dynamic_cast<wxView*>(object);
    if (!view)
    {
        delete object;
        return false;
    }
    // SetDocument enters the view in the document's list before OnCreate runs, and a view's
    // destructor takes it out again, so the delete below leaves no stale entry. AddView passes
    // over a view already listed.
    view->SetDocument(this);
    if (!view->OnCreate(this, flags))
    {
        delete view;
        return false;
    }
    AddView(view);
    return true;
}

bool QuillmereDoc::OnCreate(const wxString& path, long flags)
{
    wxLogTrace("Quillmere", "QuillmereDoc::OnCreate");
    // The path before the extension becomes the project folder: /a/tour.qm gives /a/tour. A path
    // with another ending is refused before a view exists.
    if (!path.EndsWith(kProjectExt, &m_strProjectDir))
        return false;
    SetCommandProcessor(m_pMainWindowModel->m_pCommandProcessor.get());
    // The main window's view comes first: it is the one activated with the document.
    return wxDocument::OnCreate(path, flags) &&
           AddNewView(wxCLASSINFO(LoadingWindowView), flags) &&
           AddNewView(wxCLASSINFO(PopupWindowView), flags);
}

void QuillmereDoc::ResetGlobalTooltip()
{
    Config* config = Singleton<Config>::Get();
    config->SetGlobalTooltip(config->m_Tooltip);
}

bool QuillmereDoc::OnNewDocument()
{
    if (!GetFilename().empty())
    {
        SetTitle(wxFileName(GetFilename()).GetFullName());
        OnChangeFilename(true);
    }
    // The copies below go into the project's folders, so these two calls come first; a failure
    // ends the creation before any observer is told of a new project.
    InitRelativePath();
    if (!CreateProjectDir())
        return false;

    const Config* config = Singleton<Config>::Get();
    // The model names the copy inside the project, not the user's file. An unset name, a missing
    // file or a failed copy leaves the model as it was.
    const wxString waiting = config->LoadingWindow.PreLoadingImg;
    if (!waiting.empty() && wxFileExists(waiting) && CopyFileToDir(m_strLoadingWindowDir, waiting))
        m_pLoadingWindowModel->m_strWaitingImage =
            m_strLoadingWindowDir + wxFileName(waiting).GetFullName();
    const wxString movie = config->LoadingWindow.SWFFile;
    if (!movie.empty() && wxFileExists(movie) && CopyFileToDir(m_strLoadingWindowDir, movie))
        m_pLoadingWindowModel->SetSWF(m_strLoadingWindowDir + wxFileName(movie).GetFullName(),
                                      true);

    InitDefaultImage();
    InitSkinData();
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_NEW_PROJECT);
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_MAIN_WINDOW_ACTIVE);
    m_pPublishSettingModel->FileName = wxFileName(GetFilename()).GetName();
    // A new project's first publish gives a tour that plays from disk too, and not the
    // single SWF file, which no browser plays. A stored project without these keys keeps
    // the model's defaults.
    m_pPublishSettingModel->IsPublishFlashVR_EXE = false;
    m_pPublishSettingModel->IsPublishHtml5 = true;

    wxDocManager* manager = GetDocumentManager();
    auto* view = manager ? dynamic_cast<QuillmereView*>(manager->GetCurrentView()) : nullptr;
    if (!view)
        return false;
    view->CreateWidget(wxPoint(0, 0), WIDGET_SCENE_VIEWER);

    ResetGlobalTooltip();
    // Nothing is written yet, so the project counts as modified; marking it saved all the same
    // makes SaveUnderItsName write to the name it already has instead of asking for one.
    Modify(true);
    SetDocumentSaved(true);
    return true;
}

bool QuillmereDoc::DoOpenDocument(const wxString& path)
{
    auto* manager = dynamic_cast<QuillmereDocManager*>(GetDocumentManager());
    // A project the manager has already parsed is taken over, so the file is not parsed twice;
    // otherwise it is loaded here.
    const std::unique_ptr<wxXmlDocument> checked =
        manager ? manager->TakeCheckedProject(path) : nullptr;
    if (!(checked ? ReadQMFile(*checked, path) : ReadQMFile(path)))
        return false;
    InitRelativePath();
    Singleton<Config>::Get()->SetWorkSpacePath(wxFileName(path).GetPath());
    ResetGlobalTooltip();
    InitDefaultImage();
    Modify(false);
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_OPEN_PROJECT);
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_MAIN_WINDOW_ACTIVE);
    return true;
}

QuillmereDoc::FileStamp QuillmereDoc::StampOf(const wxString& path)
{
    FileStamp stamp;
    struct stat st;
    if (stat(path.fn_str(), &st) == 0)
    {
        // Counted in nanoseconds, so two writes within one second can still differ: 5 s and 20 ns
        // give 5,000,000,020.
        stamp.nTime = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
        stamp.nSize = static_cast<long long>(st.st_size);
    }
    return stamp;
}

bool QuillmereDoc::OnOpenDocument(const wxString& path)
{
    // Taken before the file is read: a change made while it is read counts as a change.
    const FileStamp stamp = StampOf(path);
    if (!wxDocument::OnOpenDocument(path))
        return false;
    m_fileStamp = stamp;
    m_bStampKnown = true;
    return true;
}

bool QuillmereDoc::DoSaveDocument(const wxString& path)
{
    bool saved;
    int error = 0;
    // SaveAs leaves the document's former name in m_strOldPath. A path that differs from it is a
    // Save As; an empty old name or the same one is a plain save, with no folder to copy.
    if (m_strOldPath.empty() || m_strOldPath.IsSameAs(path, false))
        saved = WriteQMFile(path, &error);
    else
    {
        // Save As: the project folder comes along, then the project as it is now (with the
        // edits made since the last save) is written to the new file.
        wxString newDir;
        // The new folder comes from the new name: /b/copy.qm gives /b/copy. A name without the
        // extension fails here with error still 0, so the message gives no system reason.
        saved = path.EndsWith(kProjectExt, &newDir);
        CopyRollback rollback;
        if (saved && wxDirExists(m_strProjectDir))
        {
            saved = FileUtilities::CopyDirectory(m_strProjectDir, newDir, &rollback);
            // errno is taken at once, before another call can overwrite it.
            error = saved ? 0 : errno;
        }
        // The project file comes last: when it cannot be written, the rollback still knows the
        // whole copy and can take it back.
        if (saved)
            saved = WriteQMFile(path, &error);
        if (saved)
        {
            m_strOldPath = path;
            m_strProjectDir = newDir;
        }
        // A Save As that failed takes back what it made and what it replaced; what was
        // there before stays as it was.
        if (!saved)
            rollback.Undo();
    }
    if (!saved)
    {
        wxString message = wxString::Format(_("Failed to save the project to %s."), path);
        if (error != 0)
            message += "\n" + wxSysErrorMsgStr(error);
        wxLogWarning("%s", message);
        wxGPMessageBox(message, _("Lumidrax Quillmere"), wxOK | wxICON_ERROR);
        return false;
    }
    // Taken again after the document's own write, which would otherwise look like a change from
    // outside at the next save and bring up the overwrite question.
    m_fileStamp = StampOf(path);
    m_bStampKnown = true;
    Modify(false); // every history, not only the current one
    if (wxDocManager* manager = GetDocumentManager())
        manager->AddFileToHistory(path);
    SetDocumentSaved(true);
    return true;
}

bool QuillmereDoc::OnSaveDocument(const wxString& path)
{
    // Set again just when the user agrees to another name. The refused save returns false in both
    // cases, and SaveUnderItsName and SaveAs read the flag to tell a retry from a plain failure.
    m_bChooseOtherName = false;
    const wxString refusal = WriteRefusal(path);
    if (!refusal.empty())
    {
        wxLogMessage("%s", refusal);
        m_bChooseOtherName =
            wxMessageBox(refusal + "\n" + _("Save the project under another name?"),
                         _("Lumidrax Quillmere"), wxYES_NO | wxICON_WARNING,
                         GetDocumentWindow()) == wxYES;
        return false;
    }
    // Save As under the project's own name is a save of that file too.
    const FileStamp now = StampOf(path);
    // The question needs a known stamp, an existing file, a different stamp and a path that leads
    // to the project's own file. Opened at 5,000 bytes and now 5,200, the file is asked about; one
    // deleted meanwhile is written again without this question, and so is another file chosen in
    // Save As.
    if (m_bStampKnown && now.nSize >= 0 && now != m_fileStamp &&
        NameOneFile(path, GetFilename()) &&
        wxMessageBox(wxString::Format(_("The file %s was changed on disk since this project "
                                        "was opened or last saved.\nOverwrite it?"),
                                      path),
                     _("Lumidrax Quillmere"), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING,
                     GetDocumentWindow()) != wxYES)
        return false;
    return wxDocument::OnSaveDocument(path);
}

bool QuillmereDoc::Save()
{
    return AlreadySaved() || SaveUnderItsName();
}

bool QuillmereDoc::SaveUnderItsName()
{
    const wxString path = GetFilename();
    if (path.empty() || !GetDocumentSaved())
        return SaveAs();
    // SaveAs follows just when the save was refused and the user agreed to another name; a failed
    // write or a declined overwrite ends with false.
    return OnSaveDocument(path) || (m_bChooseOtherName && SaveAs());
}

bool QuillmereDoc::SaveAs()
{
    do
    {
        // Cleared for each round, since a cancelled file dialog never reaches OnSaveDocument and a
        // flag left from the round before would bring the dialog up again.
        m_bChooseOtherName = false;
        m_strOldPath = GetFilename();
        if (wxDocument::SaveAs())
            return true;
    } while (m_bChooseOtherName);
    return false;
}

bool QuillmereDoc::SaveAndOptimize()
{
    return SaveUnderItsName() && Optimize();
}

bool QuillmereDoc::OnSaveModified()
{
    if (!IsModified())
        return true;
    // The online map's pending state goes into the model before the question.
    for (wxView* view : GetViewsVector())
    {
        auto* editing = dynamic_cast<QuillmereView*>(view);
        if (editing && editing->GetCanvas())
            editing->GetCanvas()->QuitGoogleMapEditStatus();
    }
    wxString caption = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString();
    if (caption.empty())
        caption = _("Warning");
    const int answer = wxMessageBox(
        wxString::Format(_("Do you want to save changes to document %s?"), GetUserReadableName()),
        caption, wxYES_NO | wxCANCEL | wxICON_QUESTION, GetDocumentWindow());
    // Yes passes on the result of the save, so a save that fails or is cancelled stops the caller
    // just as Cancel does; No lets the edits go.
    switch (answer)
    {
    case wxYES:
        return Save();
    case wxCANCEL:
        return false;
    default:
        return true;
    }
}

wxXmlNode* QuillmereDoc::BuildMetadata()
{
    wxXmlNode* node = NewElement("Metadata");
    node->AddChild(wxCreateNode("Name", wxFileName(GetFilename()).GetName()));
    node->AddChild(wxCreateNode("Version5", wxString("3.0")));
    node->AddChild(wxCreateNode("Description", wxString()));
    return node;
}

wxXmlNode* QuillmereDoc::BuildPublishSetting()
{
    wxXmlNode* node = NewElement("PublishSetting");
    m_pPublishSettingModel->Write(node);
    return node;
}

wxXmlNode* QuillmereDoc::BuildMovieUI()
{
    wxXmlNode* node = NewElement("MovieUI");
    m_pLoadingWindowModel->Write(node);
    m_pMainWindowModel->Write(node);
    m_pPopupWindowSetModel->Write(node);
    return node;
}

wxXmlNode* QuillmereDoc::BuildMovieBaseData()
{
    wxXmlNode* node = NewElement("MovieBaseData");
    m_pSceneSetModel->Write(node);
    m_pMapSetModel->Write(node);
    m_pGoogleMapModel->Write(node);
    return node;
}

wxXmlNode* QuillmereDoc::BuildMovieData()
{
    // The base data go in first, so the scenes and maps are read back before the movies:
    // ReadMovieData walks the children in file order.
    wxXmlNode* node = NewElement("MovieData");
    node->AddChild(BuildMovieBaseData());
    m_pMovieSetModel->Write(node);
    return node;
}

bool QuillmereDoc::SaveXml(const wxXmlDocument& doc, const wxString& path, int* error)
{
    AtomicFileOutputStream out(path);
    // Commit is reached only after the whole document went out, and a failure at any step discards
    // the output.
    const bool saved = out.IsOk() && XmlDocumentWriter::Save(doc, out, 2) && out.Commit();
    if (!saved)
        out.Discard();
    if (error)
        *error = out.GetSystemError();
    return saved;
}

wxXmlNode* QuillmereDoc::BuildProjectRoot()
{
    // Each Build method returns a node made with new that belongs to its caller until AddChild
    // passes it to the parent. WriteQMFile gives the root to the document, which deletes the tree.
    wxXmlNode* root = NewElement("PanoramaMovie");
    root->AddChild(BuildMetadata());
    root->AddChild(BuildPublishSetting());
    root->AddChild(BuildMovieUI());
    root->AddChild(BuildMovieData());
    return root;
}

bool QuillmereDoc::WriteQMFile(const wxString& path, int* error)
{
    wxXmlDocument doc;
    doc.SetVersion("1.0");
    doc.SetFileEncoding("UTF-8");
    doc.SetRoot(BuildProjectRoot());
    if (!SaveXml(doc, path, error))
    {
        wxLogWarning("The project file %s could not be written.", path);
        return false;
    }
    return true;
}

bool QuillmereDoc::ReadQMFile(const wxString& path)
{
    wxBusyCursor busy;
    wxXmlDocument doc;
    if (!XmlDocumentReader::Load(path, doc))
    {
        wxLogMessage("The project file %s cannot be read.", path);
        return false;
    }
    return ReadQMFile(doc, path);
}

bool QuillmereDoc::ReadQMFile(const wxXmlDocument& doc, const wxString& path)
{
    wxBusyCursor busy;
    // The root is checked before the models read, so a foreign XML file leaves them unchanged.
    const wxXmlNode* root = doc.GetRoot();
    if (!root || root->GetName() != L"PanoramaMovie")
    {
        wxLogMessage("The project file %s has no \"PanoramaMovie\" root.", path);
        return false;
    }
    m_bReading = true;
    // Children are matched by name in any order; an unknown one, Metadata among them, is skipped,
    // and a missing one leaves its models with what they held before.
    for (const wxXmlNode* child = root->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& name = child->GetName();
        if (name == L"PublishSetting")
            m_pPublishSettingModel->Read(child);
        else if (name == L"MovieUI")
            ReadMovieUI(child);
        else if (name == L"MovieData")
            ReadMovieData(child);
    }
    m_bReading = false;
    // Both calls wait for the whole project: the flags come from the widget lists as they are now,
    // and the size sharing takes in the loading and popup windows, whatever order the file has
    // them in.
    UpdateViewerFlags();
    m_pMainWindowModel->ShareSize(*m_pLoadingWindowModel, *m_pPopupWindowSetModel);
    return true;
}

void QuillmereDoc::ReadMovieUI(const wxXmlNode* node)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        // Text and comments between the elements are children too, and have no model to read them.
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& name = child->GetName();
        if (name == L"LoadingWindow")
            m_pLoadingWindowModel->Read(child);
        else if (name == L"MainWindow")
            m_pMainWindowModel->Read(child);
        else if (name == L"PopupWindowSet")
            m_pPopupWindowSetModel->Read(child);
    }
}

void QuillmereDoc::ReadMovieData(const wxXmlNode* node)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (child->GetName() == L"MovieBaseData")
            ReadMovieBaseData(child);
        else if (child->GetName() == L"MovieSet")
            m_pMovieSetModel->Read(child);
    }
}

void QuillmereDoc::ReadMovieBaseData(const wxXmlNode* node)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        const wxString& name = child->GetName();
        if (name == L"SceneSet")
            m_pSceneSetModel->Read(child);
        else if (name == L"MapSet")
            m_pMapSetModel->Read(child);
        else if (name == L"GoogleMapSet")
            m_pGoogleMapModel->Read(child);
    }
}

wxSize QuillmereDoc::GetMainWindowSize() const
{
    return wxSize(m_pMainWindowModel->m_nWidth, m_pMainWindowModel->m_nHeight);
}

int QuillmereDoc::GetMainWindowWidgetCount() const
{
    return static_cast<int>(m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets.size());
}

bool QuillmereDoc::IsPegOrRate() const
{
    return m_pMainWindowModel->m_bPegOrRate;
}

bool QuillmereDoc::IsSceneBlocks() const
{
    return m_pPublishSettingModel->IsSceneBlocks;
}

bool QuillmereDoc::IsMultiLanguage() const
{
    return m_pPublishSettingModel->SupMultiLng;
}

bool QuillmereDoc::IsPublishFlashVR_EXE() const
{
    return m_pPublishSettingModel->IsPublishFlashVR_EXE;
}

bool QuillmereDoc::IsPreview() const
{
    return m_pPublishSettingModel->IsPreview;
}

wxString QuillmereDoc::GetPublishScratchDir() const
{
    return m_pPublishSettingModel->ScratchDir;
}

std::vector<ProjectContext::SceneRef> QuillmereDoc::GetScenes() const
{
    // Each entry is a copy, so giving one another name or picture leaves the scene as it was. An
    // entry's position is the index that SetSceneThumbnail takes.
    std::vector<SceneRef> scenes;
    for (const CScene* scene : m_pSceneSetModel->GetScenes())
        scenes.push_back(
            SceneRef{scene->GetName(), scene->m_strImage, scene->m_bmpThumb, scene->m_nSceneType});
    return scenes;
}

void QuillmereDoc::SetSceneThumbnail(size_t index, const wxBitmap& thumb)
{
    const auto& scenes = m_pSceneSetModel->GetScenes();
    // With three scenes 2 is the last index; 3 is ignored, and so is -1, which as a size_t is a
    // huge number.
    if (index < scenes.size())
        scenes[index]->m_bmpThumb = thumb;
}

bool QuillmereDoc::FindPopupWindow(const wxString& name, wxRect& rect, int& anchor) const
{
    const CPopupWindowModel* window = m_pPopupWindowSetModel->FindPopupWindow(name);
    // Without such a window rect and anchor keep what the caller put in them.
    if (!window)
        return false;
    rect = wxRect(window->m_nX, window->m_nY, window->m_nWinWidth, window->m_nWinHeight);
    anchor = window->m_nAnchor;
    return true;
}
