#include "model/CGoogleMapModel.h"

#include "model/CGraphDrawModel.h"

#include <wx/xml/xml.h>

CGoogleMapModel::CGoogleMapModel()
{
    m_pGraphDrawModel->m_bOnlineMap = true;
}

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

// Placeholder until publishing lands: the online map's element of the player
// configuration and its widgets are written by the publisher.
bool CGoogleMapModel::Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&,
                             const wxString&, const wxSize&, SceneType)
{
    return true;
}
