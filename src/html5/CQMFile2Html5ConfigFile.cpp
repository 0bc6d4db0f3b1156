/*
 * Publishes the current document as an HTML5 tour folder holding an XML configuration, copied
 * pictures, the player's files and a start page. QM2Html5Config asks the user about the target
 * folder and passes to StartPublish, which sets up the progress dialog and calls PubHtml5.
 * PubHtml5 adds the Build functions' elements to one root node, saves it, then writes the page and
 * copies the player files. The builders copy pictures while they build, sharing m_mapClaimed so
 * that file names do not clash. TakeNames must succeed first, because the builders use m_pDoc
 * without a check.
 */
#include "html5/CQMFile2Html5ConfigFile.h"

#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CWidget.h"
#include "model/NumberText.h"
#include "model/QuillmereDoc.h"
#include "model/Tooltip.h"
#include "model/XmlDocumentWriter.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "publish/CPublishProgressDialog.h"
#include "publish/CPublishSettingModel.h"
#include "publish/CQMFile2ConfigFile.h"
#include "publish/PublishHelpers.h"
#include "widgets/CSceneViewerCtrl.h"
#include "wxWidgetsEx/CustomException.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>

#include <functional>

namespace
{
// wxTRANSLATE only marks the text for the catalogue. The translation is looked up at each use
// through wxGetTranslation, since this constant is built before a locale can be set.
const wxString CAPTION = wxTRANSLATE("Lumidrax Quillmere");

int Ask(const wxString& question)
{
    return wxMessageBox(question, wxGetTranslation(CAPTION), wxYES_NO | wxICON_QUESTION);
}

void ShowError(const wxString& message)
{
    wxMessageBox(message, wxGetTranslation(CAPTION), wxOK | wxICON_ERROR);
}

// "/out" becomes "/out/", while "/out/" stays as it is, so the callers can append names directly.
wxString WithSlash(const wxString& folder)
{
    return folder.EndsWith("/") ? folder : folder + "/";
}

bool MakeFolder(const wxString& folder)
{
    // An existing folder counts as success, and missing parent folders are created too.
    return wxDirExists(folder) || wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
}


} // namespace

const char* Html5Bool(bool value)
{
    return value ? "true" : "false";
}

// A failed creation is only logged. The path is returned either way, so a caller learns of the
// failure when it writes into the folder.
wxString Html5TourFolder(const wxString& tourFolder, const wxString& name)
{
    const wxString folder = tourFolder + name + "/";
    if (!MakeFolder(folder))
        wxLogError("Cannot create the folder %s", folder);
    return folder;
}

void Html5Report(CPublishProgressDialog* progress, int percent)
{
    if (progress)
        progress->Update(percent, true, wxString());
}

// Searches in list order, looking at a widget before its direct children, and goes no deeper than
// those. The result is still owned by its layer or parent; null means that no widget of the type
// was found.
CWidget* FindHtml5Widget(const CWidgetArray& widgets, WidgetType type)
{
    for (CWidget* widget : widgets)
    {
        if (widget->GetType() == type)
            return widget;
        for (const auto& child : widget->GetChildren())
        {
            if (child->GetType() == type)
                return child.get();
        }
    }
    return nullptr;
}

// The result uses forward slashes on every platform, as web paths need. If no relative path
// exists, as between two Windows drives, the path keeps its own root.
wxString wxConverPath(wxString path, wxString base)
{
    wxFileName name(path);
    name.MakeRelativeTo(base);
    return name.GetFullPath(wxPATH_UNIX);
}

// The result is one-based so that 0 can mean "no anchor", which is what a cell outside 0 to 8
// gives. AnchoredPlacement relies on this when it turns the number into a column and a row.
int MkAuchForHtml5(int cell)
{
    return cell >= 0 && cell <= 8 ? CWidget::AnchorToPlayer(cell) + 1 : 0;
}

// A second numbering, read from the table: cell 3 gives 4 and cell 4 gives 7. Cells 0 and 8 give
// 0, the same result as a cell out of range.
int MkAuchForHtml5_1(int cell)
{
    static const int table[] = {0, 1, 2, 4, 7, 6, 5, 3, 0};
    return cell >= 0 && cell <= 8 ? table[cell] : 0;
}

// The zero-based variant. Unlike the other two it does no range check of its own.
int MkAuchForHtml5_2(int cell)
{
    return CWidget::AnchorToPlayer(cell);
}

// Keeps a document that is already set and otherwise takes the current one. Returns false without
// a document, without publish settings or with an unusable name; only the last case shows a
// message.
bool CQMFile2Html5ConfigFile::TakeNames()
{
    if (!m_pDoc)
        m_pDoc = QuillmereDoc::GetCurrent();
    if (!m_pDoc || !m_pDoc->m_pPublishSettingModel)
        return false;
    const CPublishSettingModel& settings = *m_pDoc->m_pPublishSettingModel;
    m_strTourName = settings.FileName;
    // Blanks at both ends are removed before the check, so that the name checked is exactly the
    // one used for the folder and files.
    m_strTourName.Trim(true).Trim(false);
    // The name becomes a folder that a replace removes whole.
    if (!CQMFile2ConfigFile::IsValidTourName(m_strTourName))
    {
        ShowError(wxString::Format(_("The tour name \"%s\" cannot name a folder."), m_strTourName));
        return false;
    }
    // With output folder "/out" and name "tour" this gives "/out/tour/". The closing slash matters
    // because later paths are made by plain appending.
    m_strOutputDir = WithSlash(WithSlash(settings.OutputDir) + m_strTourName);
    return true;
}

// Returns 0 on success and -1 otherwise; a user who answers no also gives -1.
int CQMFile2Html5ConfigFile::QM2Html5Config()
{
    if (!TakeNames())
        return -1;
    wxLogMessage("%s IsDirWritable?", m_strOutputDir);
    const bool exists = wxDirExists(m_strOutputDir);
    // Checked before the question and the removal, so a folder that cannot be written is left
    // untouched.
    if (exists && !wxFileName::IsDirWritable(m_strOutputDir))
    {
        ShowError(_("Permission denied! Publish Failed!"));
        return -1;
    }
    wxLogMessage("%s IsDirWritable true", m_strOutputDir);
    if (exists)
    {
        if (Ask(m_strOutputDir + _(" already exists, would you like to replace it? ")) != wxYES)
            return -1;
        // Removes everything in the folder, not just an earlier tour's files. PubHtml5 creates the
        // needed folders again, parents included.
        FileUtilities::RemDirRF(m_strOutputDir);
        return StartPublish();
    }
    if (Ask(m_strOutputDir + _(" does not exist! Would you like to create it?")) != wxYES)
        return -1;
    if (!wxFileName::Mkdir(m_strOutputDir, 0777, wxPATH_MKDIR_FULL))
    {
        ShowError(_("Permission denied! Publish Failed!"));
        return -1;
    }
    return StartPublish();
}

int CQMFile2Html5ConfigFile::StartPublish()
{
    // The names are taken again here, so this method does not depend on QM2Html5Config having run
    // before it.
    if (!TakeNames())
        return -1;
    // For "/out/tour/" the tour goes into the subfolder "/out/tour/_html5/".
    const wxString tourFolder = m_strOutputDir + "_html5/";
    // Claims hold for one run. Entries left from an earlier one could force needless "_2" names on
    // this run's pictures.
    m_mapClaimed.clear();
    // Owns a dialog only when the caller supplied none. It is declared outside the try block so
    // that it outlives the range built on it.
    std::unique_ptr<CPublishProgressDialog> own;
    if (!m_pProgress)
        own =
            std::make_unique<CPublishProgressDialog>(_("Publish"), _("Creating configuration..."));
    CPublishProgressDialog* top = m_pProgress ? m_pProgress : own.get();
    try
    {
        // Maps this publish onto the part of the dialog between m_nProgressFrom and m_nProgressTo,
        // which lets a caller use the rest of the bar for other work.
        CPublishProgressDialog run(top, m_nProgressFrom, m_nProgressTo);
        return PubHtml5(tourFolder, m_strTourName, &run, m_pDoc->m_pPublishSettingModel.get());
    }
    catch (const CustomException& e)
    {
        wxLogMessage("%s", e.what());
        // A tour cut short must not look whole to the player.
        const wxString config = tourFolder + "config_" + m_strTourName + ".bin";
        if (wxFileExists(config))
            wxRemoveFile(config);
        return -1;
    }
}

int CQMFile2Html5ConfigFile::PubHtml5(const wxString& tourFolder, const wxString& tourName,
                                      CPublishProgressDialog* progress,
                                      CPublishSettingModel* settings)
{
    if (!MakeFolder(tourFolder))
    {
        wxLogMessage("%s create fail.", tourFolder);
        ShowError(wxString::Format(_("Cannot create the folder %s."), tourFolder));
        return -1;
    }
    // These exist before the builders run, because pictures are copied while the XML is being
    // built.
    for (const char* folder : {"images", "scene", "map", "javascript", "style"})
    {
        if (!MakeFolder(tourFolder + folder))
        {
            wxLogError("%s dir create fail.", folder);
            ShowError(wxString::Format(_("Cannot create the folder %s."), tourFolder + folder));
            return -1;
        }
    }
    ProgressSlice globalRange(progress, 0, 3);
    globalRange.Update(1, _("Creating configuration..."));

    // A widget's index in the list becomes its priority, which BuildSceneViewer writes as
    // "zindex". This has to come before the builders; later widgets get higher numbers.
    CWidgetArray& mainWidgets = m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets;
    for (size_t i = 0; i < mainWidgets.size(); ++i)
        mainWidgets[i]->SetPriority(static_cast<int>(i));

    // The unique_ptr frees the partly built tree if a builder throws. Children passed to AddChild
    // belong to the root from then on.
    auto root = std::make_unique<wxXmlNode>(wxXML_ELEMENT_NODE, "qm");
    root->AddChild(BuildGlobal(settings, globalRange.Get(), tourFolder, tourName));
    {
        ProgressSlice range(progress, 4, 10);
        root->AddChild(BuildSceneViewer(range.Get(), tourFolder, tourName));
    }
    {
        ProgressSlice range(progress, 11, 30);
        root->AddChild(BuildSceneSet(range.Get(), tourFolder, tourName));
    }
    using Builder = std::function<wxXmlNode*(CPublishProgressDialog*)>;
    auto build = [this, &tourFolder](auto member)
    {
        // tourFolder is captured by reference, so these builders may run only while PubHtml5 is
        // active.
        return Builder([this, &tourFolder, member](CPublishProgressDialog* range)
                       { return (this->*member)(range, tourFolder); });
    };
    using Main = wxXmlNode* (CQMFile2Html5ConfigFile::*)(CPublishProgressDialog*, const wxString&);
    using Widgets = wxXmlNode* (CQMFile2Html5ConfigFile::*)(CPublishProgressDialog*,
                                                            const wxString&, CWidgetArray&, bool);
    // Each builder of the main window's widgets reads a copy of its list.
    auto buildMain = [this, &tourFolder, &mainWidgets](Widgets member)
    {
        return Builder([this, &tourFolder, &mainWidgets, member](CPublishProgressDialog* range)
                       {
                           // The builders take the list by non-const reference, so the copy keeps
                           // their changes to it away from the next builder. The widgets
                           // themselves are shared.
                           CWidgetArray widgets = mainWidgets;
                           return (this->*member)(range, tourFolder, widgets, false);
                       });
    };
    // The root's children after "scenes", with their progress ranges.
    const struct
    {
        Builder m_build;
        int m_nFrom;
        int m_nTo;
    } later[] = {
        {build(Main(&CQMFile2Html5ConfigFile::BuildPopupwindow)), 31, 39},
        {[&](CPublishProgressDialog* range)
         { return BuildMapNode(range, tourFolder, tourName, false); },
         40, 49},
        {buildMain(&CQMFile2Html5ConfigFile::BuildButtons), 50, 59},
        {buildMain(&CQMFile2Html5ConfigFile::BuildThumbnailSet), 60, 69},
        {buildMain(&CQMFile2Html5ConfigFile::BuildTextareas), 70, 79},
        {buildMain(&CQMFile2Html5ConfigFile::BuildTexts), 80, 90},
        {buildMain(&CQMFile2Html5ConfigFile::BuildImages), 91, 96},
    };
    // Runs the builders in table order, which is also the order of the elements in the file.
    for (const auto& node : later)
    {
        ProgressSlice range(progress, node.m_nFrom, node.m_nTo);
        root->AddChild(node.m_build(range.Get()));
        // Completes the range even if the builder reported no progress.
        range.Update(100, wxString());
    }

    if (progress)
        progress->Update(97, true, _("Saving config file."));
    wxXmlDocument doc;
    // The document takes over the tree, hence the release.
    doc.SetRoot(root.release());
    // The same name is built in StartPublish, which removes the file after an exception, and in
    // CreateIndexHtml, which gives it to the page. Change all three together.
    const wxString config = tourFolder + "config_" + tourName + ".bin";
    wxFileOutputStream out(config);
    // Close is checked as well, because a write error may show only when the file is closed.
    if (!out.IsOk() || !XmlDocumentWriter::Save(doc, out, 2) || !out.Close())
    {
        ShowError(wxString::Format(_("Cannot write the file %s."), config));
        return -1;
    }
    if (!CreateIndexHtml(tourFolder, tourName) || !CopyResFile(tourFolder))
        return -1;
    if (progress)
        progress->Update(99, true, wxString());
    return 0;
}

// The file is named after the tour, but the page's title is the main window's. The configuration
// is passed without a folder, as it lies beside the page.
bool CQMFile2Html5ConfigFile::CreateIndexHtml(const wxString& tourFolder, const wxString& tourName)
{
    const wxString page = tourFolder + tourName + ".html";
    if (CQMFile2ConfigFile::WriteHtml5Page(page, m_pDoc->m_pMainWindowModel->m_strTitle,
                                           "config_" + tourName + ".bin"))
        return true;
    ShowError(wxString::Format(_("Cannot write the file %s."), page));
    return false;
}

bool CQMFile2Html5ConfigFile::CopyResFile(const wxString& tourFolder)
{
    // A set m_strAppDir takes the place of the application's folder. Only that one gets a slash
    // added; Config::GetAppDir() is expected to end with its own.
    const wxString source =
        (m_strAppDir.empty() ? Config::GetAppDir() : WithSlash(m_strAppDir)) + "resource/";
    for (const PlayerFile& file : PlayerFiles())
    {
        const wxString from = source + file.m_pszSource;
        const wxString to = tourFolder + file.m_pszTarget;
        // Silences wxWidgets' own log messages for this pass of the loop, so that a failure shows
        // just the message below.
        wxLogNull quiet;
        const wxString folder = wxFileName(to).GetPath();
        // A target may lie in a subfolder that does not exist yet. A failed creation is not
        // checked here, since the copy below then fails and is reported.
        if (!wxDirExists(folder))
            wxFileName::Mkdir(folder, 0777, wxPATH_MKDIR_FULL);
        if (!wxFileExists(from) || !FileUtilities::CopyFile(from, to, FileUtilities::COPY_REPLACE))
        {
            ShowError(
                wxString::Format(_("The player file %s cannot be copied into the tour."), from));
            return false;
        }
    }
    return true;
}

// Without a document the path comes back unchanged.
wxString CQMFile2Html5ConfigFile::ResolvePath(const wxString& path) const
{
    return m_pDoc ? m_pDoc->ResolvePath(path) : path;
}

// Gives the position relative to one of nine window points, numbered 1 to 9 row by row. It stays
// absolute in a popup, when m_bPegOrRate is off or when the cell has no anchor. In a 1000 by 600
// window, number 9 picks column 2 and row 2, so a widget at (900, 550) gets (-100, -50).
Html5Placement CQMFile2Html5ConfigFile::AnchoredPlacement(const wxPoint& position, int cell,
                                                          bool inPopup) const
{
    Html5Placement placement;
    placement.m_nLeft = position.x;
    placement.m_nTop = position.y;
    const CMainWindowModel& window = *m_pDoc->m_pMainWindowModel;
    const int number = MkAuchForHtml5(cell);
    if (!window.m_bPegOrRate || inPopup || number == 0)
        return placement;
    // Columns and rows of the nine points: the edge, the integer half, the other edge.
    const int xs[] = {0, window.m_nWidth / 2, window.m_nWidth};
    const int ys[] = {0, window.m_nHeight / 2, window.m_nHeight};
    placement.m_nRelative = number;
    placement.m_nLeft -= xs[(number - 1) % 3];
    placement.m_nTop -= ys[(number - 1) / 3];
    return placement;
}

// Reserves a file name in a folder for one source. If "a.png" is claimed by another source, the
// next ones get "a_2.png" and "a_3.png"; asking again for the same source returns the name it
// already has.
wxString CQMFile2Html5ConfigFile::ClaimName(const wxString& folder, const wxString& name,
                                            const wxString& source)
{
    const wxFileName parts(name);
    const wxString ext = parts.HasExt() ? "." + parts.GetExt() : wxString();
    wxString candidate = name;
    for (int n = 2;; ++n)
    {
        const auto found = m_mapClaimed.find(folder + candidate);
        if (found == m_mapClaimed.end())
        {
            m_mapClaimed.emplace(folder + candidate, source);
            return candidate;
        }
        // The same source may share its file, so a picture used by several widgets is stored once
        // per folder and prefix.
        if (found->second == source)
            return candidate;
        candidate = wxString::Format("%s_%d%s", parts.GetName(), n, ext);
    }
}

// Returns the name relative to tourFolder, or an empty string for an empty path. A failed copy is
// logged and the publish goes on, with the name still returned.
wxString CQMFile2Html5ConfigFile::CopyPicture(const wxString& path, const wxString& tourFolder,
                                              const wxString& prefix)
{
    if (path.empty())
        return wxString();
    const wxString source = ResolvePath(path);
    // Only the file name is kept from the source path, so equal names from different folders meet
    // here and ClaimName separates them.
    const wxString name = ClaimName(tourFolder, prefix + wxFileName(source).GetFullName(), source);
    if (!FileUtilities::CopyFile(source, tourFolder + name, FileUtilities::COPY_REPLACE))
        wxLogError("Cannot copy %s to %s", source, tourFolder + name);
    return name;
}

// The caller takes ownership of the returned node, as with the other builders.
wxXmlNode* CQMFile2Html5ConfigFile::BuildGlobal(CPublishSettingModel* settings,
                                                CPublishProgressDialog* progress,
                                                const wxString& tourFolder, const wxString&)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "global");
    const CMainWindowModel& window = *m_pDoc->m_pMainWindowModel;
    node->AddAttribute("title", window.m_strTitle);
    node->AddAttribute("bgimage", CopyPicture(window.m_strBgImage, tourFolder, "reen"));
    node->AddAttribute("hasTB", Html5Bool(settings->IsShowHtml5ToolBar));
    node->AddAttribute("bgcolor", wxRGBToHexRRGGBB(window.m_clrBg));
    node->AddAttribute("type", " ");
    // The flag that selects "fullscreen" also makes AnchoredPlacement give relative positions, so
    // the two must stay in agreement.
    node->AddAttribute("mode", window.m_bPegOrRate ? "fullscreen" : "fixsize");
    node->AddAttribute("width", FormatCInt(window.m_nWidth));
    node->AddAttribute("height", FormatCInt(window.m_nHeight));
    if (progress)
        progress->Update(100, true, wxString());
    return node;
}

wxXmlNode* CQMFile2Html5ConfigFile::BuildSceneViewer(CPublishProgressDialog* progress,
                                                     const wxString& tourFolder,
                                                     const wxString& tourName)
{
    return BuildSceneViewer(progress, tourFolder, tourName,
                            m_pDoc->m_pMainWindowModel->m_pGraphDrawModel.get());
}

// Without a layer or a scene viewer in it, the result is a "view" element with no attributes, so
// the root still gets its child. The rectangle is written as stored, without anchoring.
wxXmlNode* CQMFile2Html5ConfigFile::BuildSceneViewer(CPublishProgressDialog*,
                                                     const wxString& tourFolder, const wxString&,
                                                     CGraphDrawModel* widgets)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "view");
    auto* viewer = widgets ? dynamic_cast<CSceneViewerCtrl*>(
                                 FindHtml5Widget(widgets->m_arrWidgets, WIDGET_SCENE_VIEWER))
                           : nullptr;
    if (!viewer)
        return node;
    const wxRect& rect = viewer->GetNormalWidgetRect();
    node->AddAttribute("width", FormatCInt(rect.width));
    node->AddAttribute("height", FormatCInt(rect.height));
    node->AddAttribute("left", FormatCInt(rect.x));
    node->AddAttribute("top", FormatCInt(rect.y));
    node->AddAttribute("zindex", FormatCInt(viewer->GetPriority()));
    node->AddAttribute("bgcolor", wxRGBToHexRRGGBB(viewer->m_clrBackground));
    node->AddAttribute("bgimage", CopyPicture(viewer->GetFrameImage(), tourFolder, "reen"));
    return node;
}

// colourKey changes only the name of the colour attribute, "color" or "fontcolor"; the value is
// the same.
wxXmlNode* CQMFile2Html5ConfigFile::BuildFont(Tooltip font, bool colourKey)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "font");
    node->AddAttribute("fontfamily", font.m_strFaceName);
    node->AddAttribute("fontsize", FormatCInt(font.m_nPointSize));
    node->AddAttribute("isitalic", Html5Bool(font.m_bItalic));
    node->AddAttribute("isbold", Html5Bool(font.m_bBold));
    node->AddAttribute(colourKey ? "color" : "fontcolor", wxRGBToHexRRGGBB(font.m_clrText));
    node->AddAttribute("isalign", FormatCInt(font.m_nAlign));
    return node;
}
