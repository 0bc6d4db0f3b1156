/*
 * Converts values to XML elements and back. The wxCreateNode overloads format a value and end in
 * the text overload, or build one child element per component; the caller owns the returned node
 * until it is added to a parent. The wxParseNode overloads read a node's content and fall back to
 * a default when it does not parse. The remaining functions look up, replace or gather text below
 * a node, and they leave the names and order of other children alone.
 */
#include "model/XmlNode.h"

#include "model/NumberText.h"

#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <iterator>

namespace
{
wxXmlNode* NewElement(const wxString& name)
{
    return new wxXmlNode(nullptr, wxXML_ELEMENT_NODE, name);
}
} // namespace

// An empty value gives an element with no children at all, not one with an empty text node.
wxXmlNode* wxCreateNode(const wxString& name, const wxString& value)
{
    wxXmlNode* node = NewElement(name);
    if (!value.empty())
        node->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxEmptyString, value));
    return node;
}

// Takes wide literals and pointers, which would otherwise prefer the built-in conversion to bool
// over the one to wxString. Null counts as empty text.
wxXmlNode* wxCreateNode(const wxString& name, const wchar_t* value)
{
    return wxCreateNode(name, value ? wxString(value) : wxString());
}

wxXmlNode* wxCreateNode(const wxString& name, const int& value)
{
    return wxCreateNode(name, FormatCInt(value));
}

wxXmlNode* wxCreateNode(const wxString& name, const double& value)
{
    return wxCreateNode(name, FormatCDouble(value));
}

wxXmlNode* wxCreateNode(const wxString& name, bool value)
{
    // The wxString wrapper matters: a bare literal converts to bool before it converts to
    // wxString, so this function would call itself without end.
    return wxCreateNode(name, wxString(value ? "true" : "false"));
}

wxXmlNode* wxCreateNode(const wxString& name, const wxColour& colour, bool asText)
{
    // An invalid colour is written as four zeros, which the colour reader turns back into
    // wxNullColour.
    const bool ok = colour.IsOk();
    const int a = ok ? colour.Alpha() : 0;
    const int r = ok ? colour.Red() : 0;
    const int g = ok ? colour.Green() : 0;
    const int b = ok ? colour.Blue() : 0;
    // The text form puts alpha first: red 10, green 20, blue 30 and alpha 255 give 255,10,20,30.
    // The element form names its channels, so its order does not matter to the reader.
    if (asText)
        return wxCreateNode(name, FormatCInts({a, r, g, b}));
    wxXmlNode* node = NewElement(name);
    node->AddChild(wxCreateNode("Red", r));
    node->AddChild(wxCreateNode("Green", g));
    node->AddChild(wxCreateNode("Blue", b));
    node->AddChild(wxCreateNode("Alpha", a));
    return node;
}

wxXmlNode* wxCreateNode(const wxString& name, const wxRect& rect, bool asText)
{
    if (asText)
        return wxCreateNode(name, FormatCInts({rect.x, rect.y, rect.width, rect.height}));
    return wxCreateNode(name, rect);
}

wxXmlNode* wxCreateNode(const wxString& name, const wxRect& rect)
{
    wxXmlNode* node = NewElement(name);
    node->AddChild(wxCreateNode("X", rect.x));
    node->AddChild(wxCreateNode("Y", rect.y));
    node->AddChild(wxCreateNode("Width", rect.width));
    node->AddChild(wxCreateNode("Height", rect.height));
    return node;
}

wxXmlNode* wxCreateNode(const wxString& name, double a, double b, double c, double d)
{
    return wxCreateNode(name, FormatCDouble(a) + "," + FormatCDouble(b) + "," +
                                  FormatCDouble(c) + "," + FormatCDouble(d));
}

// Joins eight fields with commas: four numbers, `s` as it stands, then three numbers.
wxXmlNode* wxCreateNode(const wxString& name, double a, double b, double c, double d,
                        wxString s, double e, double f, double g)
{
    wxString text;
    for (double v : {a, b, c, d})
        text << FormatCDoubleShort(v) << ",";
    text << s;
    for (double v : {e, f, g})
        text << "," << FormatCDoubleShort(v);
    return wxCreateNode(name, text);
}

void wxParseNode(wxXmlNode* node, wxString& out, wxString def)
{
    out = node->GetNodeContent();
    if (out.empty())
        out = def;
}

// The only overload that tells the caller whether the content parsed or the default was used.
bool wxParseNode(wxXmlNode* node, long& out, long def)
{
    if (ParseCLong(node->GetNodeContent(), out))
        return true;
    out = def;
    return false;
}

void wxParseNode(wxXmlNode* node, double& out, double def)
{
    if (!ParseCDouble(node->GetNodeContent(), out))
        out = def;
}

void wxParseNode(wxXmlNode* node, bool& out, bool def)
{
    // Case is ignored but the whole content must match, so a word with spaces around it gives the
    // default.
    const wxString text = node->GetNodeContent();
    if (text.IsSameAs("yes", false) || text.IsSameAs("true", false))
        out = true;
    else if (text.IsSameAs("no", false) || text.IsSameAs("false", false))
        out = false;
    else
        out = def;
}

// The first child decides the layout: text or CDATA means four comma-separated numbers, anything
// else means named channel elements. A node with no children gives white, not `def`.
void wxParseNode(wxXmlNode* node, wxColour& out, wxColour def)
{
    long channel[4] = {255, 255, 255, 255}; // red, green, blue, alpha
    wxXmlNode* child = node->GetChildren();
    if (!child)
    {
        out = *wxWHITE;
        return;
    }
    if (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE)
    {
        // The null escape character switches off wxSplit's escaping, so a backslash is an ordinary
        // character.
        const wxArrayString parts = wxSplit(node->GetNodeContent(), ',', '\0');
        if (parts.size() != 4)
        {
            out = def;
            return;
        }
        long argb[4];
        for (int i = 0; i < 4; ++i)
        {
            if (!ParseCLong(parts[i], argb[i]))
            {
                out = def;
                return;
            }
        }
        // Moves alpha from the front to the back: 255,10,20,30 becomes the channels 10, 20, 30,
        // 255.
        channel[3] = argb[0];
        channel[0] = argb[1];
        channel[1] = argb[2];
        channel[2] = argb[3];
    }
    else
    {
        static const char* const names[4] = {"Red", "Green", "Blue", "Alpha"};
        for (; child; child = child->GetNext())
        {
            if (child->GetType() != wxXML_ELEMENT_NODE)
                continue;
            const auto* found = std::find_if(std::begin(names), std::end(names),
                                             [&](const char* n) { return child->GetName() == n; });
            // One unknown element rejects the whole colour, while a missing channel, or one whose
            // number does not parse, stays at 255.
            if (found == std::end(names))
            {
                out = def;
                return;
            }
            long value;
            if (ParseCLong(child->GetNodeContent(), value))
                channel[found - names] = value;
        }
    }
    if (channel[0] == 0 && channel[1] == 0 && channel[2] == 0 && channel[3] == 0)
    {
        out = wxNullColour;
        return;
    }
    // Only the low eight bits count, so 256 becomes 0 and -1 becomes 255.
    out = wxColour(channel[0] & 0xff, channel[1] & 0xff, channel[2] & 0xff, channel[3] & 0xff);
}

void wxParseNode(wxXmlNode* node, wxRect& out, wxRect def)
{
    // Starts from the caller's rectangle, so a side with no element keeps its present value.
    // Working on a copy means an error halfway leaves no mix of old and new sides: `out` becomes
    // `def` as a whole.
    wxRect result = out;
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE)
            continue;
        int* field = nullptr;
        const wxString& name = child->GetName();
        if (name == L"X")
            field = &result.x;
        else if (name == L"Y")
            field = &result.y;
        else if (name == L"Width")
            field = &result.width;
        else if (name == L"Height")
            field = &result.height;
        long value;
        if (!field || !ParseCLong(child->GetNodeContent(), value))
        {
            out = def;
            return;
        }
        *field = static_cast<int>(value);
    }
    out = result;
}

// Looks at direct children only and takes the first match; an absent child and an empty one both
// give an empty string.
wxString ChildText(const wxXmlNode* node, const wxString& name)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child->GetNodeContent();
    }
    return wxString();
}

void SetChildText(wxXmlNode* node, const wxString& name, const wxString& value)
{
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != name)
            continue;
        // Empties the child completely, nested elements included. RemoveChild only unlinks a node,
        // so it must be deleted here.
        while (wxXmlNode* text = child->GetChildren())
        {
            child->RemoveChild(text);
            delete text;
        }
        child->AddChild(new wxXmlNode(wxXML_TEXT_NODE, wxString(), value));
        return;
    }
    node->AddChild(wxCreateNode(name, value));
}

// Appends in document order, going into each element where it stands; `texts` is not cleared
// first, which the recursion relies on.
void CollectTexts(const wxXmlNode* node, wxArrayString& texts)
{
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE)
            texts.Add(child->GetContent());
        else if (child->GetType() == wxXML_ELEMENT_NODE)
            CollectTexts(child, texts);
    }
}
