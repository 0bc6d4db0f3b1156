/*
 * Moves an action between its members and XML, and compares two actions. Derived classes list
 * their stored members in Fields(); Read fills those members from child elements and WriteElement
 * turns them back into child elements, so both directions share one list. AddCall puts a finished
 * player call into the parent node, and CallArg escapes the text that goes into such a call.
 * Equality uses the writing path too: both actions are written out and their texts compared.
 */
#include "actions/CBehavior.h"

#include "model/NumberText.h"
#include "model/XmlNode.h"

#include <wx/intl.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <typeinfo>

CBehavior::CBehavior() = default;

// The qmObject part is default-constructed, so nothing of it comes from the other action.
CBehavior::CBehavior(const CBehavior& other)
    : qmObject(),
      Index(other.Index),
      Category(other.Category),
      ActionName(other.ActionName),
      Description(other.Description)
{
}

CBehavior::~CBehavior() = default;

std::vector<CBehavior::Field> CBehavior::Fields()
{
    return {{"Index", Index}};
}

bool CBehavior::Read(const wxXmlNode* element)
{
    if (!element)
        return false;
    // Each entry points at a member of this object, so storing through it changes the action
    // itself.
    const std::vector<Field> fields = Fields();
    for (wxXmlNode* child = element->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        for (const Field& field : fields)
        {
            if (child->GetName() != field.m_pszKey)
                continue;
            const wxString text = child->GetNodeContent();
            if (auto* number = std::get_if<int*>(&field.m_value))
                **number = ParseNumber(text);
            else if (auto* flag = std::get_if<bool*>(&field.m_value))
                **flag = ParseFlag(text);
            else
                *std::get<wxString*>(field.m_value) =
                    field.m_pLabels ? StoredLabel(text, *field.m_pLabels) : text;
        }
    }
    return true;
}

wxXmlNode* CBehavior::WriteElement(wxXmlNode* parent, const wxString& name)
{
    if (!parent)
        return nullptr;
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    for (const Field& field : Fields())
    {
        // The visitor passes the member with its own type, so wxCreateNode sees an int, a bool or
        // a wxString.
        std::visit([&](auto* value) { element->AddChild(wxCreateNode(field.m_pszKey, *value)); },
                   field.m_value);
    }
    parent->AddChild(element);
    return element;
}

bool CBehavior::AddCall(wxXmlNode* parent, const wxString& call, const wxString& element)
{
    if (!parent)
        return false;
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, element);
    node->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxEmptyString, call));
    parent->AddChild(node);
    return true;
}

wxString CBehavior::CallArg(const wxString& text)
{
    wxString escaped;
    escaped.reserve(text.length());
    for (const wxUniChar c : text)
    {
        // For example, "a,b(1)" becomes "a\,b\(1\)".
        if (c == '\\' || c == ',' || c == '(' || c == ')')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

wxString CBehavior::StoredLabel(const wxString& text, const LabelSet& labels)
{
    for (const char* label : labels)
    {
        // Both matches return the English label, so a translated text read from a file is written
        // back in English.
        if (text == label || text == wxGetTranslation(label))
            return label;
    }
    return text;
}

bool CBehavior::ParseFlag(const wxString& text)
{
    return !(text.IsSameAs("false", false) || text.IsSameAs("no", false));
}

int CBehavior::ParseNumber(const wxString& text)
{
    long value = 0;
    return ParseCLong(text, value) ? static_cast<int>(value) : 0;
}

wxString CBehavior::StoredForm() const
{
    // Writing reads the fields only.
    wxXmlNode root(wxXML_ELEMENT_NODE, "ActionType");
    const_cast<CBehavior*>(this)->Write(&root);
    wxXmlDocument doc;
    // The document deletes its root node, so it gets a heap copy of the one on the stack.
    doc.SetRoot(new wxXmlNode(root));
    wxStringOutputStream out;
    doc.Save(out, wxXML_NO_INDENTATION);
    return out.GetString();
}

bool CBehavior::operator==(const CBehavior& other) const
{
    // The stored forms are costly to build and are compared last, only when class, Index and name
    // already match.
    return typeid(*this) == typeid(other) && Index == other.Index &&
           ActionName == other.ActionName && StoredForm() == other.StoredForm();
}
