/*
 * Reads, stores and publishes the online map by passing the work on to the draw model that holds
 * its widgets. The constructor flags that draw model, so a later Read marks the hotspots, radars
 * and polygons it makes. Export builds a "Map" node with fixed settings, lets the widgets fill its
 * "ItemSet" and may pack their folder into an archive.
 */
#include "model/CGoogleMapModel.h"

#include "model/CGraphDrawModel.h"
#include "model/QuillmereDoc.h"
#include "model/XmlNode.h"
#include "publish/CPublishSettingModel.h"
#include "publish/PublishHelpers.h"

#include <wx/intl.h>
#include <wx/xml/xml.h>

#include <memory>

CGoogleMapModel::CGoogleMapModel()
{
    m_pGraphDrawModel->m_bOnlineMap = true;
}

// `node` must not be null. A draw model's Read replaces its list, so of several "Component"
// children the last readable one counts.
bool CGoogleMapModel::Read(const wxXmlNode* node)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetName() == L"Component")
            m_pGraphDrawModel->Read(child);
    }
    return true;
}

bool CGoogleMapModel::Write(wxXmlNode* parent)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "GoogleMapSet");
    m_pGraphDrawModel->Write(node);
    parent->AddChild(node);
    return true;
}

bool CGoogleMapModel::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                             wxString outputDir, const wxString& name, const wxString&,
                             const wxSize& windowSize, SceneType sceneType)
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    // Without a current document or its publish settings no node is added, and that counts as
    // success.
    if (!doc || !doc->m_pPublishSettingModel)
        return true;
    ProgressSlice own(progress, 0, 99);
    own.Update(2, _("Creating google map configuration..."));
    auto* map = new wxXmlNode(wxXML_ELEMENT_NODE, "Map");
    // Frees the unfinished tree if the export is left early; release() at the end hands it to the
    // parent.
    std::unique_ptr<wxXmlNode> owner(map);
    map->AddChild(wxCreateNode("className", wxString("MapNode")));
    map->AddChild(wxCreateNode("name", wxString("GoogleMap")));
    map->AddChild(wxCreateNode("alpha", 100));
    map->AddChild(wxCreateNode("zOrder", 0));
    map->AddChild(wxCreateNode("MapEffectType", wxString("None")));
    own.Update(12, wxEmptyString);
    auto* items = new wxXmlNode(wxXML_ELEMENT_NODE, "ItemSet");
    map->AddChild(items);
    own.Update(14, _("Exporting google map widgets..."));
    // The path is appended as it is, so `outputDir` must end in a separator.
    const wxString folder = outputDir + "map/googlemap/";
    MakeWidgetFolder(folder);
    {
        ProgressSlice widgets(own.Get(), 14, 98);
        m_pGraphDrawModel->Export(items, widgets.Get(), folder, name, "googlemap", windowSize,
                                  sceneType);
    }
    if (!m_bExport)
    {
        // With the FileName "tour" this gives "map/googlemap_tour.zip", relative to `outputDir`.
        const wxString archive = "map/googlemap_" + doc->m_pPublishSettingModel->FileName + ".zip";
        map->AddChild(wxCreateNode(
            "zipPath", PackWidgetFolder(folder, outputDir + "map", outputDir + archive, archive)));
    }
    own.Update(99, wxEmptyString);
    parent->AddChild(owner.release());
    return true;
}
