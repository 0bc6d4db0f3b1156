#include "actions/CBehavior.h"

#include "model/XmlNode.h"

#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

namespace
{
wxString NodeToText(const wxXmlNode* node)
{
    if (!node)
        return wxString();
    wxXmlDocument doc;
    doc.SetRoot(new wxXmlNode(*node));
    wxStringOutputStream out;
    doc.Save(out, wxXML_NO_INDENTATION);
    return out.GetString();
}
} // namespace

CBehavior::CBehavior(const wxString& element, const wxString& typeLabel)
    : m_strElement(element), m_strTypeLabel(typeLabel), m_nIndex(0)
{
}

CBehavior::CBehavior(const CBehavior& other)
    : qmObject(),
      m_strElement(other.m_strElement),
      m_strTypeLabel(other.m_strTypeLabel),
      m_nIndex(other.m_nIndex),
      m_pStored(other.m_pStored ? new wxXmlNode(*other.m_pStored) : nullptr)
{
}

CBehavior::~CBehavior() = default;

std::unique_ptr<CBehavior> CBehavior::Clone() const
{
    return std::unique_ptr<CBehavior>(new CBehavior(*this));
}

bool CBehavior::Read(const wxXmlNode* node)
{
    if (!node)
        return false;
    m_nIndex = 0;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == L"Index")
        {
            long index = 0;
            wxParseNode(child, index, 0);
            m_nIndex = static_cast<int>(index);
        }
    }
    m_pStored.reset(new wxXmlNode(*node));
    return true;
}

bool CBehavior::Write(wxXmlNode* parent)
{
    if (!parent)
        return false;
    parent->AddChild(m_pStored ? new wxXmlNode(*m_pStored) : NewElement());
    return true;
}

wxXmlNode* CBehavior::NewElement() const
{
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, m_strElement);
    node->AddChild(wxCreateNode("Index", m_nIndex));
    return node;
}

wxString CBehavior::GetKeptValue(const wxString& key) const
{
    return m_pStored ? ChildText(m_pStored.get(), key) : wxString();
}

void CBehavior::SetKeptValue(const wxString& key, const wxString& value)
{
    if (!m_pStored)
        m_pStored.reset(NewElement());
    SetChildText(m_pStored.get(), key, value);
}

bool CBehavior::Export(wxXmlNode*, CPublishProgressDialog*, wxString, const wxString&,
                       const wxString&, const wxSize&, SceneType)
{
    wxLogMessage("Action \"%s\" cannot be published yet.", m_strElement);
    return false;
}

bool CBehavior::operator==(const CBehavior& other) const
{
    return m_strElement == other.m_strElement && m_strTypeLabel == other.m_strTypeLabel &&
           m_nIndex == other.m_nIndex &&
           NodeToText(m_pStored.get()) == NodeToText(other.m_pStored.get());
}
