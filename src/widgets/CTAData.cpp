/*
 * Holds one content item of a text area, moves it to and from project XML and publishes it as a
 * BoxItem element. The data source of the owning text area decides how an item is published: which
 * folder its file goes to, and whether it carries a data name. In each case a file is first staged
 * from the project into the output folder, then packed into the tour's resource archive unless it
 * is a video, and named in the element. An item without a picture path has its text rendered by
 * the owner, and that picture takes the same way.
 */
#include "widgets/CTAData.h"

#include "model/CWidget.h"
#include "model/ProjectContext.h"
#include "model/XmlNode.h"
#include "prefs/ArchiveUtilities.h"
#include "widgets/CTextAreaCtrl.h"
#include "widgets/WidgetExport.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

namespace
{
bool IsVideo(const wxString& path)
{
    // The comparison is case-sensitive: clip.flv counts as a video, clip.FLV does not.
    return path.EndsWith("flv");
}

void StageFile(const wxString& source, const wxString& staged)
{
    // Maps the project file to its target on disk. With no project open nothing is copied and the
    // caller is not told.
    wxHashMapString copies;
    copies[source] = staged;
    if (ProjectContext* project = ProjectContext::Current())
        project->ExtractZipFiles(copies);
}

void ArchiveResource(const wxString& entry, const wxString& staged, const wxString& outFolder,
                     const wxString& tourName)
{
    // Maps the archive entry to the staged file, which must already exist on disk. The staged file
    // is left in place; removing it is up to the caller.
    wxHashMapString entries;
    entries[entry] = staged;
    ArchiveUtilities::AddFilesToZip(
        entries, outFolder + "resources_" + CWidget::MakeSafeFileName(tourName) + ".zip", 0);
}
} // namespace

CTAData::CTAData(const CTAData& other)
    : qmObject(),
      m_strImgName(other.m_strImgName),
      m_strImgPath(other.m_strImgPath),
      m_strTextValue(other.m_strTextValue)
{
}

CTAData& CTAData::operator=(const CTAData& other)
{
    m_strImgName = other.m_strImgName;
    m_strImgPath = other.m_strImgPath;
    m_strTextValue = other.m_strTextValue;
    return *this;
}

bool CTAData::operator==(const CTAData& other) const
{
    // CTextAreaCtrl compares its whole item list through this operator, so the order of the items
    // matters there too.
    return m_strImgName == other.m_strImgName && m_strImgPath == other.m_strImgPath &&
           m_strTextValue == other.m_strTextValue;
}

bool CTAData::Read(const wxXmlNode* node)
{
    // A missing node is the only failure. Unknown children are skipped, and a field whose element
    // is absent keeps its earlier value.
    if (!node)
        return false;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        const wxString& name = child->GetName();
        if (name == L"ImgName")
            m_strImgName = child->GetNodeContent();
        else if (name == L"ImgPath")
            m_strImgPath = child->GetNodeContent();
        else if (name == L"TextValue")
            m_strTextValue = child->GetNodeContent();
    }
    return true;
}

bool CTAData::Write(wxXmlNode* parent)
{
    // ReadDataSet picks items by this element name, so the two must change together.
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "TextAreaData");
    node->AddChild(wxCreateNode("ImgName", m_strImgName));
    node->AddChild(wxCreateNode("ImgPath", m_strImgPath));
    node->AddChild(wxCreateNode("TextValue", m_strTextValue));
    parent->AddChild(node);
    return true;
}

bool CTAData::Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&,
                     const wxString&, const wxSize&, SceneType)
{
    // The general form lacks the source, index and owner an item needs, so it writes nothing and
    // reports success; CTextAreaCtrl::Export calls the overload below.
    return true;
}

bool CTAData::Export(wxXmlNode* parent, const wxString& source, CPublishProgressDialog*,
                     const wxString& outFolder, const wxString& tourName, int index,
                     CTextAreaCtrl* owner)
{
    // Items of this source add nothing to the published element.
    if (source == CTextAreaCtrl::SOURCE_COMPONENT_HINT)
        return true;
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, "BoxItem");
    element->AddChild(wxCreateNode("className", wxString("QMStillImage")));

    const bool open = ProjectContext::Current() != nullptr;
    // The item's text as a picture in the main window folder of the project; its path,
    // or empty when nothing could be rendered.
    auto renderText = [&]() -> wxString {
        const ProjectContext* context = ProjectContext::Current();
        const wxString folder = context ? context->GetMainWindowFolder() : wxString();
        // More than a query: SetText also stores the text in the owner and can change its overflow
        // flags.
        const wxBitmap picture = owner->SetText(m_strTextValue);
        if (folder.empty() || !picture.IsOk())
            return wxString();
        // The index keeps the items of one text area apart: item 2 of a widget named Info becomes
        // Info_content_2.png.
        const wxString path = folder + CWidget::MakeSafeFileName(owner->GetWidgetName()) +
                              wxString::Format("_content_%d.png", index);
        picture.SaveFile(path, wxBITMAP_TYPE_PNG);
        return path;
    };
    // For an item named Hall.jpg the data name is Hall, while the folder name is made from the
    // full Hall.jpg.
    const wxString dataName = wxFileName(m_strImgName).GetName();
    const wxString itemFolder = CWidget::MakeSafeFileName(m_strImgName);

    if (source == CTextAreaCtrl::SOURCE_NONE)
    {
        element->AddChild(wxCreateNode("dataName", wxString()));
        const wxString resources = outFolder + "resources/";
        if (!m_strImgPath.empty())
        {
            // Without an open project the item is still added, but with no image child.
            if (open)
            {
                const wxString file = wxFileName(m_strImgPath).GetFullName();
                EnsurePublishFolder(resources);
                StageFile(m_strImgPath, resources + file);
                // The order matters: the file is staged, packed, and only then deleted from the
                // output folder.
                ArchiveResource("resources/" + file, resources + file, outFolder, tourName);
                element->AddChild(wxCreateNode("image", "resources/" + file));
                if (wxFileExists(resources + file))
                    wxRemoveFile(resources + file);
            }
        }
        else
        {
            const wxString rendered = renderText();
            // Repeats the name pattern of renderText, so a change to one must be made in the
            // other.
            const wxString file = wxString::Format(
                "%s_content_%d.png", CWidget::MakeSafeFileName(owner->GetWidgetName()), index);
            EnsurePublishFolder(resources);
            StageFile(rendered, resources + file);
            ArchiveResource("resources/" + file, resources + file, outFolder, tourName);
            element->AddChild(wxCreateNode("image", "resources/" + file));
        }
    }
    else if (source == CTextAreaCtrl::SOURCE_SCENE)
    {
        element->AddChild(wxCreateNode("dataName", dataName));
        wxString file = m_strImgPath;
        // The text is rendered only when the item has no picture path; otherwise the picture wins.
        if (file.empty() && !m_strTextValue.empty())
            file = renderText();
        const wxString name = wxFileName(file).GetFullName();
        // A video stays a loose file under resources and is not packed, whereas pictures go into
        // the archive under a folder of their own item.
        if (IsVideo(m_strImgPath))
        {
            EnsurePublishFolder(outFolder + "resources/");
            StageFile(file, outFolder + "resources/" + name);
            element->AddChild(wxCreateNode("image", "resources/" + name));
        }
        else
        {
            const wxString entry = "scene/" + itemFolder + "/" + name;
            EnsurePublishFolder(outFolder + "scene/" + itemFolder + "/");
            StageFile(file, outFolder + entry);
            // The name is empty when there was neither a path nor a rendered text, and then there
            // is no file to pack.
            if (!name.empty())
                ArchiveResource(entry, outFolder + entry, outFolder, tourName);
            element->AddChild(wxCreateNode("image", entry));
        }
    }
    else if (source == CTextAreaCtrl::SOURCE_MAP)
    {
        element->AddChild(wxCreateNode("dataName", dataName));
        if (!m_strImgPath.empty())
        {
            const wxString name = wxFileName(m_strImgPath).GetFullName();
            if (open)
            {
                const wxString resources = outFolder + "resources/";
                // A folder that cannot be created is logged, and the export goes on.
                if (!wxDirExists(resources) &&
                    !wxFileName::Mkdir(resources, 0777, wxPATH_MKDIR_FULL))
                    wxLogError("mkdir %s error!", resources);
                StageFile(m_strImgPath, resources + name);
                // Only pictures are packed; a video is served from the staged copy, which stays in
                // the output folder.
                if (!IsVideo(m_strImgPath))
                    ArchiveResource("resources/" + name, resources + name, outFolder, tourName);
            }
            element->AddChild(wxCreateNode("image", "resources/" + name));
        }
        else
        {
            const wxString rendered = renderText();
            const wxString name = wxFileName(rendered).GetFullName();
            EnsurePublishFolder(outFolder + "map/" + itemFolder + "/");
            StageFile(rendered, outFolder + "map/" + itemFolder + "/" + name);
            element->AddChild(wxCreateNode("image", itemFolder + "/" + name));
        }
    }
    // Items have no opacity of their own and take that of the text area.
    element->AddChild(wxCreateNode("alpha", owner->m_nAlpha));
    parent->AddChild(element);
    return true;
}
