#include "model/CMap.h"

#include "model/CGraphDrawModel.h"
#include "model/CWidget.h"
#include "model/ModelReading.h"
#include "model/XmlNode.h"

#include <wx/xml/xml.h>

bool CMap::SetMapName(const wxString& name)
{
    if (!CWidget::IsValidName(name))
        return false;
    m_strName = name;
    return true;
}

bool CMap::Read(const wxXmlNode* node)
{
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
    return true;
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

// Placeholder until publishing lands: the map picture, its widget archive and its element
// of the player configuration are written by the publisher.
bool CMap::Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&,
                  const wxString&, const wxSize&, SceneType)
{
    return true;
}
