/*
 * Serialises an XML tree to UTF-8 through one memory buffer that goes to the stream in large
 * chunks. Save writes the declaration, then WriteNode walks each top-level node recursively and
 * hands its pieces to Utf8Sink, which escapes and encodes them. Failure is a sticky flag in the
 * sink: a bad character or a short write stops further output, while the walk runs on until the
 * last Flush reports it. When the result is false, the stream may already hold part of the
 * document.
 */
#include "model/XmlDocumentWriter.h"

#include <wx/stream.h>
#include <wx/xml/xml.h>

#include <string>

namespace
{
const size_t kChunk = 64 * 1024;

enum class Escape
{
    None,
    Text,
    Attribute
};

class Utf8Sink
{
public:
    explicit Utf8Sink(wxOutputStream& out) : m_out(out) { m_buffer.reserve(kChunk + 256); }

    void Ascii(const char* text) { m_buffer.append(text); }

    void Char(char c) { m_buffer.push_back(c); }

    void Indent(int width)
    {
        m_buffer.push_back('\n');
        m_buffer.append(static_cast<size_t>(width), ' ');
    }

    void Text(const wxString& text, Escape escape)
    {
        const wchar_t* p = text.wc_str();
        const wchar_t* end = p + text.length();
        for (; p != end; ++p)
            Put(static_cast<unsigned long>(*p), escape);
        // Checked only after a whole text, so the buffer can pass kChunk by that text and the
        // markup before it. The result can be dropped here because m_ok remembers a failure.
        if (m_buffer.size() >= kChunk)
            Flush();
    }

    bool Flush()
    {
        if (m_ok && !m_buffer.empty())
        {
            m_out.Write(m_buffer.data(), m_buffer.size());
            m_ok = m_out.LastWrite() == m_buffer.size();
        }
        // Emptied after a failure too, so the rest of the walk does not pile up in memory.
        m_buffer.clear();
        return m_ok;
    }

private:
    void Put(unsigned long c, Escape escape)
    {
        if (escape != Escape::None)
        {
            switch (c)
            {
            case '<': m_buffer.append("&lt;"); return;
            case '>': m_buffer.append("&gt;"); return;
            case '&': m_buffer.append("&amp;"); return;
            // An XML parser reads a raw carriage return as a line feed; only the reference brings
            // it back.
            case '\r': m_buffer.append("&#xD;"); return;
            default: break;
            }
            if (escape == Escape::Attribute)
            {
                // A parser turns raw tabs and line feeds in an attribute into spaces, so they go
                // out as references.
                switch (c)
                {
                case '"': m_buffer.append("&quot;"); return;
                case '\t': m_buffer.append("&#x9;"); return;
                case '\n': m_buffer.append("&#xA;"); return;
                default: break;
                }
            }
        }
        if (c < 0x80)
        {
            m_buffer.push_back(static_cast<char>(c));
        }
        else if (c < 0x800)
        {
            // The lead byte takes the bits above the low six: U+00E9 gives 0xC0 | 3 and 0x80 |
            // 0x29, the bytes C3 A9.
            m_buffer.push_back(static_cast<char>(0xC0 | (c >> 6)));
            m_buffer.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
        else if (c < 0x10000)
        {
            // A lone surrogate has no UTF-8 form; the toolkit's converter refuses it too.
            if (c >= 0xD800 && c <= 0xDFFF)
                m_ok = false;
            m_buffer.push_back(static_cast<char>(0xE0 | (c >> 12)));
            m_buffer.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            m_buffer.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
        else if (c < 0x110000)
        {
            m_buffer.push_back(static_cast<char>(0xF0 | (c >> 18)));
            m_buffer.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            m_buffer.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            m_buffer.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
        else
        {
            m_ok = false;
        }
    }

    wxOutputStream& m_out;
    std::string m_buffer;
    bool m_ok = true;
};

// `indent` is the column of this node and `step` what each level adds; a negative step writes no
// line breaks or indentation inside elements.
void WriteNode(Utf8Sink& sink, const wxXmlNode* node, int indent, int step)
{
    switch (node->GetType())
    {
    case wxXML_CDATA_SECTION_NODE:
        sink.Ascii("<![CDATA[");
        sink.Text(node->GetContent(), Escape::None);
        sink.Ascii("]]>");
        break;
    case wxXML_TEXT_NODE:
        // A node marked as needing no conversion is written as it stands, without escaping.
        sink.Text(node->GetContent(), node->GetNoConversion() ? Escape::None : Escape::Text);
        break;
    case wxXML_ELEMENT_NODE:
    {
        sink.Char('<');
        sink.Text(node->GetName(), Escape::None);
        for (const wxXmlAttribute* attr = node->GetAttributes(); attr; attr = attr->GetNext())
        {
            sink.Char(' ');
            sink.Text(attr->GetName(), Escape::None);
            sink.Ascii("=\"");
            sink.Text(attr->GetValue(), Escape::Attribute);
            sink.Char('"');
        }
        const wxXmlNode* child = node->GetChildren();
        if (!child)
        {
            sink.Ascii("/>");
            break;
        }
        sink.Char('>');
        const wxXmlNode* last = nullptr;
        for (; child; child = child->GetNext())
        {
            // White space put before a text child would become part of the text, so only other
            // children start a new line. With step 2, an element at column 0 has its child
            // elements at column 2.
            if (step >= 0 && child->GetType() != wxXML_TEXT_NODE)
                sink.Indent(indent + step);
            WriteNode(sink, child, indent + step, step);
            last = child;
        }
        // The same rule guards the end tag after a closing text. `last` is set here, since a
        // childless element has already left the switch.
        if (step >= 0 && last->GetType() != wxXML_TEXT_NODE)
            sink.Indent(indent);
        sink.Ascii("</");
        sink.Text(node->GetName(), Escape::None);
        sink.Char('>');
        break;
    }
    case wxXML_COMMENT_NODE:
        sink.Ascii("<!--");
        sink.Text(node->GetContent(), Escape::None);
        sink.Ascii("-->");
        break;
    case wxXML_PI_NODE:
        sink.Ascii("<?");
        sink.Text(node->GetName(), Escape::None);
        sink.Char(' ');
        sink.Text(node->GetContent(), Escape::None);
        sink.Ascii("?>");
        break;
    default:
        break;
    }
}
}

bool XmlDocumentWriter::Save(const wxXmlDocument& doc, wxOutputStream& out, int indentStep)
{
    if (!doc.IsOk())
        return false;
    // Other encodings and doctypes are rare here: the toolkit writes those.
    if (doc.GetFileEncoding().CmpNoCase("UTF-8") != 0 || !doc.GetDoctype().GetFullString().empty() ||
        doc.GetEOL() != "\n")
        return doc.Save(out, indentStep);

    // From here on the encoding is UTF-8 and lines end in a line feed, the only forms the sink
    // writes.
    Utf8Sink sink(out);
    sink.Ascii("<?xml version=\"");
    sink.Text(doc.GetVersion(), Escape::None);
    sink.Ascii("\" encoding=\"");
    sink.Text(doc.GetFileEncoding(), Escape::None);
    sink.Ascii("\"?>\n");
    for (const wxXmlNode* node = doc.GetDocumentNode()->GetChildren(); node; node = node->GetNext())
    {
        WriteNode(sink, node, 0, indentStep);
        sink.Char('\n');
    }
    // The sink does not flush on destruction: without this call the last chunk would be lost.
    return sink.Flush();
}
