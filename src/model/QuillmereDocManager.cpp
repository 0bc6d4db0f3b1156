#include "model/QuillmereDocManager.h"

#include "dialogs/wxGPMessageBoxDlg.h"
#include "model/CNewProjectDlg.h"
#include "model/QuillmereDoc.h"
#include "model/SampleProjects.h"
#include "model/Singleton.h"
#include "model/XmlDocumentReader.h"
#include "pages/CMainWindowProDlg.h"
#include "prefs/Config.h"

#include <wx/cmdproc.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wupdlock.h>
#include <wx/xml/xml.h>

#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

wxIMPLEMENT_DYNAMIC_CLASS(QuillmereDocManager, wxDocManager);

wxBEGIN_EVENT_TABLE(QuillmereDocManager, wxDocManager)
    EVT_MENU(wxID_UNDO, QuillmereDocManager::OnUndo)
    EVT_MENU(wxID_REDO, QuillmereDocManager::OnRedo)
wxEND_EVENT_TABLE()

namespace
{
const size_t kHistoryFiles = 6;
// The missing files named one a line at open; the rest are counted.
const size_t kMissingFilesListed = 12;

// The project folder beside a project file: the file's path without ".qm".
wxString ProjectFolderOf(const wxString& projectFile)
{
    return projectFile.EndsWith(".qm") ? projectFile.Left(projectFile.length() - 3) : wxString();
}

wxString FolderHolding(const wxString& path)
{
    return wxFileName(path).GetPath();
}

// The file parsed as a project, or null with the reason when it will not open as one:
// checked before the open project is closed, so a file that cannot be read leaves that
// project open. The reader takes regular files alone, and never blocks on a FIFO.
std::unique_ptr<wxXmlDocument> ParseProject(const wxString& path, wxString& reason)
{
    if (!path.EndsWith(".qm"))
        return nullptr;
    auto doc = std::make_unique<wxXmlDocument>();
    if (!XmlDocumentReader::Load(path, *doc, &reason))
        return nullptr;
    if (!doc->GetRoot() || doc->GetRoot()->GetName() != "PanoramaMovie")
    {
        reason = wxString::Format(_("The file %s holds no project."), path);
        return nullptr;
    }
    return doc;
}

void ShowOpenFailure(const wxString& reason)
{
    wxString message = _("#0101003:Failed to open project. Project file error.");
    if (!reason.empty())
        message += "\n" + reason;
    wxGPMessageBox(message, _("Lumidrax Quillmere"), wxOK | wxICON_NONE);
}

// Moves a project file and its folder to the name without "%"; all or nothing.
bool MoveProject(const wxString& path, const wxString& target)
{
    if (wxFileExists(target))
        return false;
    const wxString folder = ProjectFolderOf(path);
    const wxString targetFolder = ProjectFolderOf(target);
    const bool hasFolder = !folder.empty() && wxDirExists(folder);
    if (hasFolder && (targetFolder.empty() || wxFileName::Exists(targetFolder)))
        return false;
    if (!wxRenameFile(path, target, false))
        return false;
    if (hasFolder && wxRename(folder, targetFolder) != 0)
    {
        wxRenameFile(target, path, false);
        return false;
    }
    wxLogInfo("Project %s moved to %s", path, target);
    return true;
}
} // namespace

QuillmereDocManager::QuillmereDocManager() : wxDocManager(0, true)
{
    // The base made its own history before this class's override could take part.
    delete m_fileHistory;
    m_fileHistory = new wxFileHistory(kHistoryFiles, wxID_FILE1);
    // Every recent project by its full path, not only those outside the newest's folder.
    m_fileHistory->SetMenuPathStyle(wxFH_PATH_SHOW_ALWAYS);
}

// Here, where the parsed project's type is complete.
QuillmereDocManager::~QuillmereDocManager() = default;

wxDocument* QuillmereDocManager::CreateDocument(const wxString& requested, long flags)
{
    // A flag left from an earlier call that had no follow-up must not silence this one.
    m_bSuppressFailureMsg = false;
    m_strOpenFailureReason.clear();
    m_bChangedElsewhere = false;
    wxString path = requested;
    const bool isNew = (flags & wxDOC_NEW) != 0;
    const bool silent = (flags & wxDOC_SILENT) != 0;

    std::vector<wxDocTemplate*> templates;
    for (wxList::compatibility_iterator node = m_templates.GetFirst(); node;
         node = node->GetNext())
    {
        auto* candidate = static_cast<wxDocTemplate*>(node->GetData());
        if (candidate->IsVisible())
            templates.push_back(candidate);
    }
    if (templates.empty())
        return nullptr;

    Config* config = Singleton<Config>::Get();
    const wxString workspace = config->m_strUserPath[USER_PATH_WORKSPACE];
    SetLastDirectory(workspace);

    wxDocument* open =
        m_docs.GetFirst() ? static_cast<wxDocument*>(m_docs.GetFirst()->GetData()) : nullptr;
    const bool wasModified = open && open->IsModified();
    if (open && !open->OnSaveModified())
    {
        m_bSuppressFailureMsg = true;
        return nullptr;
    }

    wxDocTemplate* chosen = nullptr;
    if (silent)
    {
        wxCHECK_MSG(!path.empty(), nullptr, "using empty path with wxDOC_SILENT doesn't make sense");
        chosen = FindTemplateForPath(path);
        if (!chosen)
            wxLogWarning(_("The format of file '%s' couldn't be determined."), path);
    }
    else if (isNew || !path.empty())
        chosen = SelectDocumentType(templates.data(), static_cast<int>(templates.size()), false);
    else
        chosen = SelectDocumentPath(templates.data(), static_cast<int>(templates.size()), path,
                                    flags, false);
    if (!chosen)
    {
        m_bSuppressFailureMsg = true;
        return nullptr;
    }

    // A sample opens as the user's copy, so the program's own folder is never written.
    const bool sample = !isNew && SampleProjects::Holds(path);
    if (sample)
    {
        wxString reason;
        const wxString copy = SampleProjects::UserCopy(path, reason);
        if (copy.empty())
        {
            wxLogWarning("The sample %s could not be copied: %s", path, reason);
            wxGPMessageBox(wxString::Format(_("The sample %s could not be copied to %s: %s"),
                                            wxFileName(path).GetFullName(),
                                            SampleProjects::CopiesFolder(), reason),
                           _("Lumidrax Quillmere"), wxOK | wxICON_ERROR);
            m_bSuppressFailureMsg = true;
            return nullptr;
        }
        path = copy;
    }

    if (isNew)
    {
        CNewProjectDlg dialog(MakeNewDocumentName());
        dialog.Centre();
        if (dialog.ShowModal() == wxID_CANCEL)
            return nullptr;
        path = dialog.m_strProjectPath;
        config->m_strSkinTemplate = dialog.m_strTemplatePath;
    }

    std::unique_ptr<wxXmlDocument> parsed;
    wxString unreadable;
    if (!isNew)
        parsed = ParseProject(path, unreadable);
    if (path.Contains("%"))
    {
        wxString target = path;
        target.Replace("%", wxEmptyString);
        if (!isNew && !(parsed && MoveProject(path, target)))
        {
            ReportOpenFailure(unreadable);
            return nullptr;
        }
        path = target;
    }
    else if (!isNew && !parsed)
    {
        ReportOpenFailure(unreadable);
        return nullptr;
    }

    // Checked before the open project is closed: a path the document would refuse leaves
    // that project open.
    if (isNew && !CanCreateProject(path))
    {
        ReportNewProjectFailure(path);
        if (open)
            open->Modify(wasModified);
        return nullptr;
    }

    // A new project over an existing file leaves that file alone: the project's first
    // save replaces it, so a new project that fails or is never saved loses nothing.
    if (open)
    {
        open->Modify(false);
        if (!CloseDocument(open, true))
        {
            open->Modify(wasModified);
            return nullptr;
        }
    }

    wxDocument* doc = chosen->CreateDocument(path, flags);
    if (!doc)
    {
        if (isNew)
            ReportNewProjectFailure(path);
        return nullptr;
    }
    doc->SetDocumentName(chosen->GetDocumentName());
    doc->SetDocumentTemplate(chosen);

    m_pCheckedProject = std::move(parsed);
    m_strCheckedPath = path;
    bool ready = false;
    try
    {
        std::vector<std::unique_ptr<wxWindowUpdateLocker>> held;
        for (wxWindow* window : m_arrHeldWhileReading)
        {
            if (window)
                held.push_back(std::make_unique<wxWindowUpdateLocker>(window));
        }
        ready = isNew ? doc->OnNewDocument() : doc->OnOpenDocument(path);
    }
    catch (...)
    {
        m_pCheckedProject.reset();
        doc->DeleteAllViews();
        throw;
    }
    m_pCheckedProject.reset();
#ifdef __GLIBC__
    // The parsed project file is freed by now; glibc would keep its pages (over a hundred
    // megabytes for a large project) for later allocations the program may never make.
    if (!isNew)
        malloc_trim(0);
#endif
    if (!ready)
    {
        if (isNew)
            ReportNewProjectFailure(path);
        else
            ReportOpenFailure();
        doc->DeleteAllViews();
        return nullptr;
    }

    if (!isNew)
    {
        if (auto* project = dynamic_cast<QuillmereDoc*>(doc))
            ReportMissingFiles(*project);
    }
    if (!isNew && chosen->FileMatchesTemplate(path))
        AddFileToHistory(path);
    SetLastDirectory(FolderHolding(path));
    // A sample's copy is no folder the user chose to work in: the workspace stays.
    config->SetWorkSpacePath(sample ? workspace : FolderHolding(path));

    if (isNew && config->m_strSkinTemplate.empty())
    {
        CMainWindowProDlg settings(nullptr, wxID_ANY, _("Mainwindow Properties Settings"),
                                   wxDefaultPosition, wxSize(400, 300),
                                   wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER |
                                       wxTAB_TRAVERSAL,
                                   1);
        settings.SetDlgType(1);
        settings.ShowModal();
    }
    return doc;
}

bool QuillmereDocManager::CanCreateProject(const wxString& path)
{
    const wxString folder = ProjectFolderOf(path);
    return !folder.empty() && wxFileName(folder).GetFullName() != wxEmptyString &&
           (wxDirExists(folder) || wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL));
}

void QuillmereDocManager::ReportNewProjectFailure(const wxString& path)
{
    wxLogWarning("The project %s could not be created.", path);
    wxGPMessageBox(wxString::Format(_("Failed to create the project %s."), path),
                   _("Lumidrax Quillmere"), wxOK | wxICON_ERROR);
}

void QuillmereDocManager::ReportMissingFiles(QuillmereDoc& doc)
{
    const wxArrayString missing = doc.MissingFiles();
    if (missing.empty())
        return;
    wxString list;
    for (size_t i = 0; i < missing.size(); ++i)
    {
        wxLogWarning("The project names %s, which is missing or cannot be read.", missing[i]);
        if (i < kMissingFilesListed)
            list += "\n" + missing[i];
    }
    if (missing.size() > kMissingFilesListed)
        list += "\n" + wxString::Format(_("and %d more"),
                                        static_cast<int>(missing.size() - kMissingFilesListed));
    wxGPMessageBox(_("These files of the project are missing or cannot be read:") + "\n" + list,
                   _("Lumidrax Quillmere"), wxOK | wxICON_WARNING);
}

void QuillmereDocManager::ReportOpenFailure(const wxString& reason)
{
    m_strOpenFailureReason = reason;
    ShowOpenFailure(reason);
    m_bSuppressFailureMsg = true;
}

std::unique_ptr<wxXmlDocument> QuillmereDocManager::TakeCheckedProject(const wxString& path)
{
    if (path != m_strCheckedPath)
        return nullptr;
    return std::move(m_pCheckedProject);
}

void QuillmereDocManager::OnOpenFileFailure()
{
    if (m_bSuppressFailureMsg)
    {
        m_bSuppressFailureMsg = false;
        return;
    }
    ShowOpenFailure(wxString());
}

wxString QuillmereDocManager::MakeNewDocumentName()
{
    const wxString folder = SampleProjects::ProjectsFolder() + "/";
    for (int n = 1;; ++n)
    {
        const wxString name = folder + wxString::Format("Project%d", n);
        // A folder without its file still holds another project's resources.
        if (!wxFileExists(name + ".qm") && !wxDirExists(name))
            return name + ".qm";
    }
}

void QuillmereDocManager::OnUndo(wxCommandEvent&)
{
    StepHistory(true);
}

void QuillmereDocManager::OnRedo(wxCommandEvent&)
{
    StepHistory(false);
}

void QuillmereDocManager::StepHistory(bool undo)
{
    wxDocument* doc = GetCurrentDocument();
    wxCommandProcessor* history = doc ? doc->GetCommandProcessor() : nullptr;
    if (!history)
        return;
    const bool wasModified = doc->IsModified();
    const bool wasDirty = history->IsDirty();
    if (!(undo ? history->Undo() : history->Redo()))
        return;
    // The project sees every window's history and the changes outside them.
    if (auto* project = dynamic_cast<QuillmereDoc*>(doc))
    {
        project->UpdateModified();
        return;
    }
    // Another document shows only its current history. Unsaved changes outside it show as
    // a modified document whose history sits at its saved point; they stay until the next
    // save, which clears the flag.
    if (!wasModified)
        m_bChangedElsewhere = false;
    else if (!wasDirty)
        m_bChangedElsewhere = true;
    // A step from an unmodified document always leaves the saved data.
    doc->Modify(!wasModified || m_bChangedElsewhere || history->IsDirty());
}

void QuillmereDocManager::HoldPaintingWhileReading(wxWindow* window)
{
    m_arrHeldWhileReading.emplace_back(window);
}
