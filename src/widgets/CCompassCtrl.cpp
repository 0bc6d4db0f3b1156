/*
 * Publishes a compass movie together with a north direction for each ticked scene. The constructor
 * fills the entry list from the scenes of the open project. Export takes the common node from
 * BuildModuleNode, which also copies the movie, and adds the ticked entries to it as a
 * CompassDataSet.
 */
#include "widgets/CCompassCtrl.h"

#include "model/ProjectContext.h"
#include "model/XmlNode.h"
#include "publish/CPublishProgressDialog.h"
#include "widgets/WidgetExport.h"

#include <wx/log.h>
#include <wx/xml/xml.h>

wxIMPLEMENT_DYNAMIC_CLASS(CCompassCtrl, CFlashCommonCtrl);

CCompassCtrl::CCompassCtrl()
{
    SetCommonCtrlType(WIDGET_COMPASS);
    const ProjectContext* project = ProjectContext::Current();
    // Type, name and size are already set at this point, so without a project the compass is
    // complete except for its entries.
    if (!project || !project->HasSceneSet())
        return;
    for (const ProjectContext::SceneRef& scene : project->GetScenes())
    {
        auto entry = std::make_shared<CThumbData>();
        entry->m_strName = scene.m_strName;
        entry->m_nMainType = 0;
        entry->m_nViewType = 1;
        entry->m_strFullPath = scene.m_strImagePath;
        entry->m_strImagePath = scene.m_strImagePath;
        entry->m_bChecked = true;
        wxLogMessage("%s", scene.m_strImagePath);
        m_compassData.push_back(entry);
    }
}

std::unique_ptr<CWidget> CCompassCtrl::Clone() const
{
    // The implicit copy constructor runs the base class copy, not the constructor above, so the
    // scenes are not added a second time.
    return std::make_unique<CCompassCtrl>(*this);
}

bool CCompassCtrl::Export(wxXmlNode* parent, CPublishProgressDialog* progress,
                          wxString ownerFolder, const wxString& passOn, const wxString& ownerTag,
                          const wxSize& ownerSize, SceneType sceneType)
{
    CPublishProgressDialog slice(progress, 0, 100);
    slice.Update(10, true, wxString());
    std::unique_ptr<wxXmlNode> node =
        BuildModuleNode(slice, "QMCompass", const_CompassCtrlName, ownerFolder, "flashFile");
    auto* directions = new wxXmlNode(wxXML_ELEMENT_NODE, "CompassDataSet");
    for (const CThumbDataPtr& entry : m_compassData)
    {
        // Unticked scenes get no element. With none ticked, an empty CompassDataSet is still
        // written.
        if (!entry->m_bChecked)
            continue;
        auto* data = new wxXmlNode(wxXML_ELEMENT_NODE, "CompassData");
        data->AddChild(wxCreateNode("sceneName", entry->m_strName));
        data->AddChild(wxCreateNode("northPan", entry->m_nPan));
        directions->AddChild(data);
    }
    // The node is still owned here and goes to the parent last, once its children are complete.
    ExportBehaviors(*this, node.get(), &slice, ownerFolder, passOn, ownerTag, ownerSize,
                    sceneType);
    node->AddChild(directions);
    parent->AddChild(node.release());
    return true;
}
