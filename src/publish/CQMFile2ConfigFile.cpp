#include "publish/CQMFile2ConfigFile.h"

#include "app/AppPaths.h"
#include "model/CMainWindowModel.h"
#include "model/QuillmereDoc.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/CPublishSettingModel.h"
#include "wxWidgetsEx/CustomException.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

namespace
{
wxString EscapeHtml(const wxString& text)
{
    wxString escaped = text;
    escaped.Replace("&", "&amp;");
    escaped.Replace("<", "&lt;");
    escaped.Replace(">", "&gt;");
    escaped.Replace("\"", "&quot;");
    return escaped;
}
} // namespace

int CQMFile2ConfigFile::QM2Config(bool, bool preview)
{
    if (!m_pDoc || !m_pDoc->m_pPublishSettingModel || !preview)
        return -1;
    const wxString previewRoot = GetUserFolder() + "/preview";
    if (wxDirExists(previewRoot))
        RemoveTempDirectory(previewRoot);
    const wxString outputDir = previewRoot + "/preview/" + m_strSubDir + "/";
    if (!wxFileName::Mkdir(outputDir, 0777, wxPATH_MKDIR_FULL) ||
        !wxFileName::IsDirWritable(outputDir))
    {
        wxMessageBox(_("Permission denied! Publish Failed!"), _("Lumidrax Quillmere"),
                     wxOK | wxICON_ERROR);
        return -1;
    }
    try
    {
        if (!WritePreview(outputDir))
            return -1;
    }
    catch (const CustomException&)
    {
        wxLogMessage("Preview cancelled.");
        return -1;
    }
    return 0;
}

bool CQMFile2ConfigFile::WritePreview(const wxString& outputDir)
{
    const char* const folders[] = {"scene", "scene/1", "resources", "map", "sounds"};
    for (size_t i = 0; i < WXSIZEOF(folders); ++i)
    {
        if (!wxFileName::Mkdir(outputDir + folders[i], 0777, wxPATH_MKDIR_FULL))
        {
            wxLogError("Cannot create the folder %s.", outputDir + folders[i]);
            return false;
        }
        if (m_pProgressDlg)
            m_pProgressDlg->Update(static_cast<int>(i * 100 / WXSIZEOF(folders)), true,
                                   _("Prepare for Preview...   "));
    }
    const CPublishSettingModel& settings = *m_pDoc->m_pPublishSettingModel;
    const wxSize size(m_pDoc->m_pMainWindowModel->m_nWidth, m_pDoc->m_pMainWindowModel->m_nHeight);
    const wxString title = EscapeHtml(wxFileName(m_pDoc->GetFilename()).GetName());
    const wxString page = wxString::Format(
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%s</title></head>\n"
        "<body style=\"margin:0\"><div style=\"width:%dpx;height:%dpx\">%s</div></body>"
        "</html>\n",
        title, size.GetWidth(), size.GetHeight(), title);
    const wxString path = outputDir + settings.PopupFilenamePrefix + "_preview.html";
    wxFFile file(path, "w");
    if (!file.IsOpened() || !file.Write(page, wxConvUTF8) || !file.Close())
    {
        wxLogError("Cannot write the page %s.", path);
        return false;
    }
    if (m_pProgressDlg)
        m_pProgressDlg->Update(100, true, _("Prepare for Preview...   "));
    return true;
}
