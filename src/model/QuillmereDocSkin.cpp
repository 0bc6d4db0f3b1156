// Skin templates: the loading and main windows saved apart from any project, with the
// files they use, and read into a project.
#include "model/QuillmereDoc.h"

#include "model/CLoadingWindowModel.h"
#include "model/CMainWindowModel.h"
#include "model/Singleton.h"
#include "model/XmlDocumentReader.h"
#include "model/XmlNode.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

namespace
{
// Calls `visit` with the text node of every element below `node` that holds one, in
// document order.
template <class Visit>
void VisitTexts(const wxXmlNode* node, const Visit& visit)
{
    // The walk starts with the children, so a text held directly by `node` itself is not visited.
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        // Only the first child is tested: where an element's text comes after a child element,
        // that text is passed over.
        wxXmlNode* text = child->GetChildren();
        if (text && (text->GetType() == wxXML_TEXT_NODE || text->GetType() == wxXML_CDATA_SECTION_NODE))
            visit(text);
        if (child->GetChildren())
            VisitTexts(child, visit);
    }
}

// Values below `node` that still name a file of the project folder (a picture of a skin
// the project took over, say) become "./" and the file name; each such value, as it
// was, is added to `changed`, so the picture goes into the skin folder too.
void TakeProjectFiles(const wxXmlNode* node, const wxString& projectDir, wxArrayString& changed)
{
    VisitTexts(node, [&](wxXmlNode* text) {
        const wxString content = text->GetContent();
        const wxFileName name(content);
        // Replace has already run over the same tree, so a value that starts with "./" is
        // finished, and skipping it keeps it from being listed in `changed` again under its new
        // name. Absolute paths and paths with ".." do not count as project files.
        const bool inProject = content.Contains("/") && name.IsRelative() &&
                               !content.StartsWith("./") &&
                               name.GetDirs().Index("..") == wxNOT_FOUND;
        // The file must exist, so that a plain text with a slash in it, such as "and/or", stays as
        // written. "Pictures/a.png" becomes "./a.png", while `changed` keeps the longer path,
        // which ExportSkin needs to find the source.
        if (inProject && wxFileExists(projectDir + "/" + content))
        {
            changed.Add(content);
            text->SetContent("./" + name.GetFullName());
        }
    });
}
} // namespace

void QuillmereDoc::Replace(const wxXmlNode* node, const wxHashMapString& pairs,
                           wxArrayString& changed)
{
    VisitTexts(node, [&](wxXmlNode* text) {
        const wxString content = text->GetContent();
        for (const auto& pair : pairs)
        {
            if (content.empty() || !content.Contains(pair.first))
                continue;
            wxString replaced = content;
            replaced.Replace(pair.first, pair.second);
            changed.Add(content);
            text->SetContent(replaced);
            // At most one pair is applied to a value, so a rewritten value enters `changed` once
            // for its node.
            break;
        }
    });
}

bool QuillmereDoc::ExportSkin(wxString name, wxString dir, wxString description, wxBitmap preview)
{
    // For the name "Blue" these are "Blue.sk" and "Blue.skin/", side by side. InitSkinData finds
    // the folder by adding "in" to the template's path, so the two names must keep this relation.
    const wxString templatePath = dir + "/" + name + ".sk";
    const wxString skinDir = dir + "/" + name + ".skin" + "/";

    wxXmlDocument doc;
    doc.SetVersion("1.0");
    doc.SetFileEncoding("UTF-8");
    // InitSkinData refuses a document whose root has another name. The document owns the root and
    // the nodes added below it, so the early returns have nothing to delete.
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "PanoramaMovie");
    doc.SetRoot(root);
    auto* metadata = new wxXmlNode(wxXML_ELEMENT_NODE, "Metadata");
    metadata->AddChild(wxCreateNode("Name", name));
    metadata->AddChild(wxCreateNode("Version5", wxString("3.0")));
    metadata->AddChild(wxCreateNode("Description", description));
    root->AddChild(metadata);
    auto* movieUi = new wxXmlNode(wxXML_ELEMENT_NODE, "MovieUI");
    m_pLoadingWindowModel->Write(movieUi);
    m_pMainWindowModel->Write(movieUi);
    root->AddChild(movieUi);

    wxHashMapString pairs;
    pairs[m_strMainWindowDir] = "./";
    pairs[m_strLoadingWindowDir] = "./";
    wxArrayString changed;
    Replace(root, pairs, changed);
    TakeProjectFiles(root, m_strProjectDir, changed);

    if (!wxDirExists(skinDir) && !wxFileName::Mkdir(skinDir, 0777, wxPATH_MKDIR_FULL))
        return false;
    // The entries are the values from before the rewriting, so they still work as paths below the
    // project folder. A picture named by two elements is listed twice and copied twice.
    for (const wxString& path : changed)
    {
        wxLogMessage("%s", path);
        if (!FileUtilities::CopyFile(m_strProjectDir + "/" + path,
                                     skinDir + wxFileName(path).GetFullName(),
                                     FileUtilities::COPY_REPLACE))
            return false;
    }
    // The template is saved after its pictures, so a picture that cannot be copied ends the export
    // before a template is written.
    if (!SaveXml(doc, templatePath))
        return false;
    // The picture type is passed because the extension SKP does not tell it. A preview that gives
    // no usable image makes the result false, although the template and the pictures are on disk
    // by then.
    const wxImage picture = preview.ConvertToImage();
    return picture.IsOk() && picture.SaveFile(skinDir + "_PREVIEW.SKP", wxBITMAP_TYPE_JPEG);
}

void QuillmereDoc::InitSkinData()
{
    const wxString templatePath = Singleton<Config>::Get()->m_strSkinTemplate;
    if (templatePath.empty())
        return;
    wxXmlDocument doc;
    if (!XmlDocumentReader::Load(templatePath, doc) || !doc.GetRoot() ||
        doc.GetRoot()->GetName() != L"PanoramaMovie")
    {
        wxLogMessage("The skin template %s cannot be read.", templatePath);
        return;
    }
    // For a template "Blue.sk" the target is "Skin/Blue/", and a value "./a.png" becomes
    // "Skin/Blue/a.png", a path relative to the project folder. Both kinds of slash are looked
    // for.
    const wxString target = "Skin/" + wxFileName(templatePath).GetName() + "/";
    wxHashMapString pairs;
    pairs["./"] = target;
    pairs[".\\"] = target;
    wxArrayString changed;
    Replace(doc.GetRoot(), pairs, changed);

    // The copy comes before ReadMovieUI, so when it fails nothing of the template has been read
    // into the models.
    if (!FileUtilities::CopyDirectory(templatePath + "in", m_strProjectDir + "/" + target))
    {
        wxLogMessage("The skin folder of %s cannot be copied into the project.", templatePath);
        return;
    }
    for (const wxXmlNode* child = doc.GetRoot()->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == L"MovieUI")
            ReadMovieUI(child);
    }
    // These steps come after the template's windows have been read. The early returns above skip
    // them and leave both flags as they were.
    m_pMainWindowModel->ShareSize(*m_pLoadingWindowModel, *m_pPopupWindowSetModel);
    m_bHasMapViewer = GlobalHaveSpecifyName("MapViewer", nullptr);
    m_bHasSceneViewer = GlobalHaveSpecifyName("SceneViewer", nullptr);
}
