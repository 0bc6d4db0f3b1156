/*
 * Holds one map of the tour, stores it as a Map element and publishes it together with its picture
 * and widgets. The project file has no picture size, so both Read and Export take it from the
 * picture itself. Export derives a single base name for the picture, the widget folder and the
 * archive, then lets the graph model export the widgets with the picture's size as their area.
 */
#include "model/CMap.h"

#include "model/CGraphDrawModel.h"
#include "model/CWidget.h"
#include "model/ModelReading.h"
#include "model/PictureFile.h"
#include "model/ProjectContext.h"
#include "model/XmlNode.h"
#include "prefs/wxHashMapString.h"
#include "publish/PublishHelpers.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/xml/xml.h>

#include <memory>

bool CMap::SetMapName(const wxString& name)
{
    if (!CWidget::IsValidName(name))
        return false;
    m_strName = name;
    return true;
}

// Like the scene and movie readers in form only: each item has its own set of elements.
bool CMap::Read(const wxXmlNode* node)
{
    // The node must not be null. An absent element leaves its member as it was.
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        const wxString& name = child->GetName();
        if (name == L"Index")
            ReadInt(child, m_nIndex);
        else if (name == L"Name")
            wxParseNode(child, m_strName, wxEmptyString);
        else if (name == L"Image")
            wxParseNode(child, m_strImage, wxEmptyString);
        else if (name == L"MapTransition")
            ReadInt(child, m_nTransition);
        else if (name == L"MapTransitionTimers")
            ReadInt(child, m_nTransitionTimer);
        else if (name == L"Component")
            m_pGraphDrawModel->Read(child);
    }
    // Has to follow the loop: the picture's path is known only once Image has been read, wherever
    // it stands among the elements.
    TakePictureSize();
    return true;
}

void CMap::TakePictureSize()
{
    // The path is resolved through the open project, so without one the size stays as it is.
    const ProjectContext* project = ProjectContext::Current();
    if (!project || m_strImage.empty())
        return;
    const wxSize size = ReadPictureSize(project->ResolvePath(m_strImage));
    // Width and height change together or not at all; a size with a zero or negative side is
    // dropped.
    if (size.x <= 0 || size.y <= 0)
        return;
    m_nWidth = size.x;
    m_nHeight = size.y;
}

bool CMap::Write(wxXmlNode* parent)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "Map");
    node->AddChild(wxCreateNode("Index", m_nIndex));
    node->AddChild(wxCreateNode("Name", m_strName));
    node->AddChild(wxCreateNode("Image", m_strImage));
    node->AddChild(wxCreateNode("MapTransition", m_nTransition));
    node->AddChild(wxCreateNode("MapTransitionTimers", m_nTransitionTimer));
    m_pGraphDrawModel->Write(node);
    parent->AddChild(node);
    return true;
}

bool CMap::Export(wxXmlNode* parent, CPublishProgressDialog* progress, wxString outputDir,
                  const wxString& name, const wxString&, const wxSize&, SceneType sceneType)
{
    ProgressSlice own(progress, 0, 99);
    own.Update(2, _("Creating map configuration..."));
    auto* map = new wxXmlNode(wxXML_ELEMENT_NODE, "Map");
    // Frees the half-built element if something below throws. The release at the end passes it to
    // the parent, which owns its children from then on.
    std::unique_ptr<wxXmlNode> owner(map);
    map->AddChild(wxCreateNode("className", wxString("MapNode")));
    map->AddChild(wxCreateNode("name", m_strName));
    map->AddChild(wxCreateNode("alpha", 0));
    map->AddChild(wxCreateNode("zOrder", 0));
    own.Update(4, wxEmptyString);
    static const wchar_t* const effects[] = {L"None", L"FadeInFadeOut", L"Blinds", L"ZoomIn"};
    // Keeps a stored number outside the table from being used as an index: 2 gives "Blinds", while
    // 7 or -1 falls back to entry 0, "None".
    const bool known = m_nTransition >= 1 && m_nTransition <= 3;
    map->AddChild(wxCreateNode("MapEffectType", effects[known ? m_nTransition : 0]));
    own.Update(6, wxEmptyString);

    // The picture may have changed since the project was read.
    TakePictureSize();
    const wxFileName image(m_strImage);
    // With the picture "plans/Ground.png" and no export name, base is "Ground" and file is
    // "Ground.png"; with the export name "Ground_2" they are "Ground_2" and "Ground_2.png". A
    // picture without an extension gets no dot.
    const wxString base = m_strExportName.empty() ? image.GetName() : m_strExportName;
    const wxString file = image.HasExt() ? base + "." + image.GetExt() : base;
    map->AddChild(wxCreateNode("effectTime", m_nTransitionTimer));
    map->AddChild(wxCreateNode("mapImg", "map/" + file));
    map->AddChild(wxCreateNode("mapWidth", m_nWidth));
    map->AddChild(wxCreateNode("mapHeight", m_nHeight));
    own.Update(10, _("Extracting map image file"));
    if (ProjectContext* project = ProjectContext::Current())
    {
        wxHashMapString copies(10);
        // The key is the picture's path in the project, the value the place it goes to. outputDir
        // is joined without a separator, so it has to end in a slash.
        copies[m_strImage] = outputDir + "map/" + file;
        project->ExtractZipFiles(copies);
    }
    own.Update(20, wxEmptyString);
    auto* items = new wxXmlNode(wxXML_ELEMENT_NODE, "ItemSet");
    map->AddChild(items);
    own.Update(22, _("Exporting map widgets..."));
    const wxString folder = outputDir + "map/" + base + "/";
    MakeWidgetFolder(folder);
    {
        // The block ends the inner slice before the outer one reports again.
        ProgressSlice widgets(own.Get(), 23, 98);
        m_pGraphDrawModel->Export(items, widgets.Get(), folder, name, base,
                                  wxSize(m_nWidth, m_nHeight), sceneType);
    }
    // Stays empty when m_bExport is set, and the widget folder is then not packed here. Otherwise
    // the base "Ground" leads to the archive "map/Ground.zip". The element is written in both
    // cases.
    wxString zipPath;
    if (!m_bExport)
        zipPath = PackWidgetFolder(folder, outputDir + "map", outputDir + "map/" + base + ".zip",
                                   "map/" + base + ".zip");
    map->AddChild(wxCreateNode("zipPath", zipPath));
    own.Update(99, wxEmptyString);
    parent->AddChild(owner.release());
    return true;
}
