#include "model/CMovie.h"

#include "model/ModelReading.h"
#include "model/XmlNode.h"

#include <wx/xml/xml.h>

bool CMovie::Read(const wxXmlNode* node)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        const wxString& name = child->GetName();
        if (name == L"Index")
            ReadInt(child, m_nIndex);
        else if (name == L"Name")
            wxParseNode(child, m_strName, wxEmptyString);
        else if (name == L"Sound")
            wxParseNode(child, m_strSound, wxEmptyString);
        else if (name == L"IsSoundLoop")
            wxParseNode(child, m_bSoundLoop, true);
        else if (name == L"IsMovieLoop")
            wxParseNode(child, m_bMovieLoop, true);
        else if (name == L"Time")
            ReadInt(child, m_nTime);
    }
    return true;
}

bool CMovie::Write(wxXmlNode* parent)
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "Movie");
    node->AddChild(wxCreateNode("Index", m_nIndex));
    node->AddChild(wxCreateNode("Name", m_strName));
    node->AddChild(wxCreateNode("Sound", m_strSound));
    node->AddChild(wxCreateNode("IsSoundLoop", m_bSoundLoop));
    node->AddChild(wxCreateNode("IsMovieLoop", m_bMovieLoop));
    node->AddChild(wxCreateNode("Time", m_nTime));
    parent->AddChild(node);
    return true;
}

// Placeholder until publishing lands: the player reads nothing of the movies yet.
bool CMovie::Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&,
                    const wxString&, const wxSize&, SceneType)
{
    return true;
}
