/*
 * Stores a link and publishes it as a linkURL call. Export first asks IsLocalPage: other links go
 * out unchanged, while for a local page ProjectPage decides whether it lies in the project folder.
 * A page inside is extracted to the output and linked there; one outside keeps its link and adds a
 * publish warning.
 */
#include "actions/CLinkURLBehavior.h"

#include "model/ProjectContext.h"
#include "widgets/WidgetExport.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

CLinkURLBehavior::CLinkURLBehavior()
{
    Category = _("Misc");
    ActionName = _("Link URL");
    Description = _("Specified webpage pops up");
}

std::unique_ptr<CBehavior> CLinkURLBehavior::Clone() const
{
    return std::make_unique<CLinkURLBehavior>(*this);
}

std::vector<CBehavior::Field> CLinkURLBehavior::Fields()
{
    return {{"Index", Index}, {"URL", URL}, {"Target", Target}, {"IsFrame", IsFrame}};
}

bool CLinkURLBehavior::Write(wxXmlNode* parent)
{
    return WriteElement(parent, "LinkURLAction") != nullptr;
}

bool CLinkURLBehavior::IsLocalPage() const
{
    const wxString lower = URL.Lower();
    if (lower.StartsWith("http://") || lower.StartsWith("https://"))
        return false;
    const wxString extension = wxFileName(URL).GetExt();
    return extension == "htm" || extension == "html";
}

wxString CLinkURLBehavior::ProjectPage() const
{
    const ProjectContext* project = ProjectContext::Current();
    if (!IsLocalPage() || !project || project->GetProjectDir().empty())
        return wxString();
    wxFileName folder = wxFileName::DirName(project->GetProjectDir());
    folder.MakeAbsolute();
    wxFileName page(URL);
    // A relative URL is resolved against the project folder, and ".." parts are removed before the
    // comparison below.
    page.MakeAbsolute(folder.GetPath());
    // The closing separator keeps a sibling folder out: with the project in "/tour", the page
    // "/tour2/a.htm" does not match.
    const wxString inside = folder.GetPath(wxPATH_GET_SEPARATOR);
    if (!page.GetFullPath().StartsWith(inside))
        return wxString();
    page.MakeRelativeTo(folder.GetPath());
    return page.GetFullPath(wxPATH_UNIX);
}

bool CLinkURLBehavior::Export(wxXmlNode* parent, CPublishProgressDialog*, wxString outputDir,
                              const wxString&, const wxString&, const wxSize&, SceneType)
{
    if (!IsLocalPage())
        return AddCall(parent, "linkURL(" + CallArg(URL) + "," + CallArg(Target) + ")");
    ProjectContext* project = ProjectContext::Current();
    if (!project)
        return false;
    const wxString page = ProjectPage();
    // The page is known to be local here, so an empty path means it is outside the folder or the
    // project has no folder.
    if (page.empty())
    {
        // Only the project's own files go into a tour: the link stays as the user gave it.
        const wxString warning = wxString::Format(
            _("The page %s lies outside the project and is not copied into the tour; its "
              "link is published as it is."),
            URL);
        wxLogMessage("%s", warning);
        project->AddPublishWarning(warning);
        return AddCall(parent, "linkURL(" + CallArg(URL) + "," + CallArg(Target) + ")");
    }
    // Only the file name is kept, so "pages/info.html" is linked as "sounds/info.html".
    const wxString fileName = wxFileName(URL).GetFullName();
    wxHashMapString copies;
    // The key is the path relative to the project, the value the destination; outputDir must end
    // with a separator.
    copies[page] = outputDir + "sounds/" + fileName;
    project->ExtractZipFiles(copies);
    return AddCall(parent,
                   "linkURL(" + CallArg("sounds/" + fileName) + "," + CallArg(Target) + ")");
}
