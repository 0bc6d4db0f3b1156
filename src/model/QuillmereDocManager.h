#pragma once

#include <wx/docview.h>
#include <wx/weakref.h>

#include <memory>
#include <vector>

class QuillmereDoc;
class wxXmlDocument;

// The application's document manager. It keeps at most one project open, asks the new
// project's name and template, opens a sample as the user's copy of it, cleans "%" out of
// opened paths, and routes undo and redo to the history of the window being edited,
// keeping the modified flag true to the data.
class QuillmereDocManager : public wxDocManager
{
public:
    QuillmereDocManager();
    ~QuillmereDocManager() override;

    wxDocument* CreateDocument(const wxString& path, long flags = 0) override;
    void OnOpenFileFailure() override;
    // The first "ProjectN.qm" of the projects folder (the workspace, never the samples'
    // folder nor their copies') that neither exists nor has a folder.
    wxString MakeNewDocumentName() override;

    // The project file that the open in progress already parsed to check it, so that the
    // document reads it without parsing it again; null for any other path.
    std::unique_ptr<wxXmlDocument> TakeCheckedProject(const wxString& path);

    // Windows kept from painting while a project is read or made: they are painted once,
    // whole, after it.
    void HoldPaintingWhileReading(wxWindow* window);

    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);

    // Why the last open failed, for the user; empty when it did not, or when nothing
    // more is known than that it failed.
    const wxString& GetOpenFailureReason() const { return m_strOpenFailureReason; }

    // Set when the user already knows why no document came: the next failure message
    // is then not shown.
    bool m_bSuppressFailureMsg = false;

private:
    // Runs one undo or redo step of the current history and sets the modified flag.
    void StepHistory(bool undo);
    // Shows the failure message with its reason on a line of its own, once: the caller's
    // follow-up call stays silent.
    void ReportOpenFailure(const wxString& reason = wxString());
    // Whether a new project can be made at `path`: it ends in ".qm" and its project
    // folder exists or can be made.
    static bool CanCreateProject(const wxString& path);
    static void ReportNewProjectFailure(const wxString& path);
    // One message naming the files of a project just opened that are missing or cannot
    // be read; nothing when all are there.
    static void ReportMissingFiles(QuillmereDoc& doc);

    // A document other than a project has unsaved changes that its current history does
    // not hold.
    bool m_bChangedElsewhere = false;
    std::unique_ptr<wxXmlDocument> m_pCheckedProject;
    wxString m_strCheckedPath;
    wxString m_strOpenFailureReason;
    std::vector<wxWeakRef<wxWindow>> m_arrHeldWhileReading;

    wxDECLARE_DYNAMIC_CLASS(QuillmereDocManager);
    wxDECLARE_EVENT_TABLE();
};
