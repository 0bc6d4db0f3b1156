/*
 * Turns a click on Publish into a finished tour folder. The dialog's values go into the project
 * first, an existing tour root is removed with the user's consent, and one or two
 * CQMFile2ConfigFile writers then fill the root through sm_RunWriter. Both share the project, its
 * settings and one progress dialog. An automatic publish afterwards gathers copies of the Flash
 * and HTML5 forms under "_auto", next to a chooser page. The dialog closes after success; a failed
 * or cancelled run leaves it open.
 */
#include "publish/CPublishSettingsDlg.h"

#include "PanoGLView/MapPageBridge.h"
#include "dialogs/PromptUserDlg.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "prefs/SettingDlgSupport.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/CPublishSettingModel.h"
#include "publish/CQMFile2ConfigFile.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include <algorithm>

namespace
{
// Both markers must match the text in sm_Auto character for character, since Replace leaves the
// page as it is when it finds nothing.
const char kFlashMarker[] = "<!-%% Flash File %%->";
const char kHtml5Marker[] = "<!-%% Html5 File %%->";
const size_t kMaxChooserBytes = 10239;

bool MakePublishFolder(const wxString& folder)
{
    return wxDirExists(folder) || wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
}

// A link of the chooser page: blanks as "%20", then safe inside a script string.
wxString ChooserLink(wxString link)
{
    // "My Tour.html" becomes "My%20Tour.html". The "<" is replaced after Escape has run, so the
    // backslash of its code stays single; left as it is, a "</script>" in a link would end the
    // script element.
    link.Replace(" ", "%20");
    wxString escaped = MapPageBridge::Escape(link);
    escaped.Replace("<", "\\u003c");
    return escaped;
}

void WriteChooserPage(const wxString& path, const wxString& flashLink, const wxString& html5Link)
{
    wxString page = CPublishSettingsDlg::sm_Auto;
    page.Replace(kFlashMarker, ChooserLink(flashLink));
    page.Replace(kHtml5Marker, ChooserLink(html5Link));
    const wxScopedCharBuffer text = page.utf8_str();
    wxFFile file(path, "wb");
    if (!file.IsOpened())
        return;
    file.Write(text.data(), std::min(text.length(), kMaxChooserBytes));
}

void CopyTour(const wxString& from, const wxString& to)
{
    wxLogMessage("%s", from);
    FileUtilities::CopyDir(from, to, false, wxEmptyString, wxDIR_DEFAULT);
}
} // namespace

// The choice is made in the browser when the page opens: a user agent naming an iPhone, iPad or
// iPod goes to the HTML5 link, other browsers to the Flash link. The searched words must be lower
// case, like the text they are looked for in.
const char* const CPublishSettingsDlg::sm_Auto =
    "<html>\n"
    "<head>\n"
    "\t<META NAME=\"GENERATOR\" Content=\"Quillmere\"  charset=utf-8\">\n"
    "<title>Virtual Tour Created By Lumidrax</title>\n"
    "</head>\n"
    "<body>\n"
    "<script type=\"text/javascript\">\n"
    "\t\t\t\tvar _url=\"\";\n"
    "\t\t\t\tvar _bi=window.navigator.userAgent.toLowerCase();\n"
    "\t\t\t\tif(_bi.indexOf(\"iphone\")>0 || _bi.indexOf(\"ipad\")>0 || "
    "_bi.indexOf(\"ipod\")>0)_url=\"<!-%% Html5 File %%->\";\n"
    "\t\t\t\telse _url=\"<!-%% Flash File %%->\";\n"
    "\t\t\t\twindow.location.href=_url;\n"
    "</script>\n"
    "</body>\n"
    "</html>\n";

std::function<int(CQMFile2ConfigFile&, bool)> CPublishSettingsDlg::sm_RunWriter =
    [](CQMFile2ConfigFile& writer, bool alone) {
        return alone ? writer.QM2Config(false) : writer.StartPublish();
    };

void CPublishSettingsDlg::OnPublish(wxCommandEvent&)
{
    if (!SaveData2Model())
        return;
    Config* config = Singleton<Config>::Get();
    // The reminder appears for Flash forms without HTML5. Closing it without OK keeps the
    // preference, and the publish goes on all the same.
    if (config->PromptUser && (m_bFlashVRFormat || m_bSingleSwf) && !m_bHtml5Format)
    {
        PromptUserDlg reminder(this, false, wxID_ANY, _("Lumidrax Quillmere"), wxDefaultPosition,
                               wxSize(400, 300), wxDEFAULT_DIALOG_STYLE | wxTAB_TRAVERSAL);
        if (reminder.ShowModal() == wxID_OK)
            config->PromptUser = reminder.AlertNextTime();
    }

    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc || !doc->m_pPublishSettingModel)
        return;
    // The values are in the project now, whether or not the publish gets through.
    doc->Modify(true);
    const CPublishSettingModel& settings = *doc->m_pPublishSettingModel;
    wxString name = settings.FileName;
    // StartPublish trims the name the same way, so both arrive at one root.
    name.Trim(true).Trim(false);
    // The tour root is removed when it exists: it must lie inside the output folder.
    if (!CQMFile2ConfigFile::IsValidTourName(name))
    {
        wxMessageBox(wxString::Format(_("The tour name \"%s\" cannot name a folder."), name),
                     _("Lumidrax Quillmere"), wxOK | wxICON_ERROR, this);
        return;
    }
    wxString output = settings.OutputDir;
    if (!output.EndsWith("/"))
        output += "/";
    const wxString root = output + name + "/";
    wxLogMessage("%s", root);
    if (wxDirExists(root))
    {
        if (wxMessageBox(root + _(" already exists, would you like to replace it? "),
                         _("Lumidrax Quillmere"), wxYES_NO | wxICON_QUESTION) != wxYES)
            return;
        FileUtilities::RemoveDirRecursively(root);
    }
    else
        MakePublishFolder(root);

    CQMFile2ConfigFile flash;
    CQMFile2ConfigFile html5;
    flash.m_strFolderSuffix = "_flash";
    html5.m_strFolderSuffix = "_html5";
    html5.m_bHtml5 = true;
    int result = -1;
    {
        // The enclosing block destroys the progress dialog before the folder is shown and this
        // dialog ends.
        CPublishProgressDialog progress(_("Publish"), _("Prepare for Publish...  "), 100);
        for (CQMFile2ConfigFile* writer : {&flash, &html5})
        {
            writer->m_pDoc = doc;
            writer->m_pProgress = &progress;
        }
        const bool anyFlash = settings.IsPublishFlashVR || settings.IsPublishFlashVR_EXE;
        if (settings.IsPublishAuto || (settings.IsPublishHtml5 && anyFlash))
        {
            // Flash fills 0 to 60 of the shared bar and HTML5 60 to 100; HTML5 starts only when
            // Flash gave 0.
            flash.m_nProgressFrom = 0;
            flash.m_nProgressTo = 60;
            result = sm_RunWriter(flash, false);
            if (result == 0)
            {
                html5.m_nProgressFrom = 60;
                html5.m_nProgressTo = 100;
                result = sm_RunWriter(html5, false);
            }
            if (result != 0)
                return;
        }
        else
            result = sm_RunWriter(anyFlash ? flash : html5, true);

        if (result == 0 && settings.IsPublishAuto)
        {
            const wxString autoFolder = root + "_auto/";
            for (const wxString& folder : {autoFolder, autoFolder + "_flash", autoFolder + "_html5"})
                MakePublishFolder(folder);
            // Without the Flash VR format the writer put the Flash form under "_swf", so it is
            // taken from there and the source removed; with it, "_flash" stays beside the copy.
            if (settings.IsPublishFlashVR)
                CopyTour(root + "_flash", autoFolder + "_flash");
            else
            {
                CopyTour(root + "_swf/_flash", autoFolder + "_flash");
                FileUtilities::RemoveDirRecursively(root + "_swf/_flash");
            }
            CopyTour(root + "_html5", autoFolder + "_html5");
            // An automatic publish writes the HTML5 form even when its box is not ticked; then
            // just the copy under "_auto" remains.
            if (!settings.IsPublishHtml5)
                FileUtilities::RemoveDirRecursively(root + "_html5");
            // For prefix "p" and tour "Tour" the page is "p_Tour.html", linking to
            // "_flash/p_Tour.html" and "_html5/Tour.html", relative to the "_auto" folder.
            const wxString page = settings.PopupFilenamePrefix + "_" + name + ".html";
            WriteChooserPage(autoFolder + page, "_flash/" + page, "_html5/" + name + ".html");
            wxLogMessage("%s", autoFolder + page);
            if (!settings.IsPublishFlashVR_EXE)
                FileUtilities::RemoveDirRecursively(root + "_swf");
        }
    }
    if (result != 0)
        return;

    if (settings.IsOpenOutputDirAfterPublished)
    {
        // The flags add up as 0 or 1. Flash VR with HTML5 gives 2, so the folder holding both is
        // shown; a single format shows its own subfolder.
        const int formats = settings.IsPublishFlashVR + settings.IsPublishFlashVR_EXE +
                            settings.IsPublishHtml5;
        wxString folder = root + "_flash";
        if (settings.IsPublishAuto || formats >= 2)
            folder = output + name;
        else if (settings.IsPublishHtml5)
            folder = root + "_html5";
        else if (settings.IsPublishFlashVR_EXE)
            folder = root + "_swf";
        sm_OpenFolder(folder);
    }
    SettingDlgSupport::EndWith(this, wxID_OK);
}
