#include "model/XmlDocumentReader.h"

#include "model/RegularFile.h"

#include <wx/file.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/xml/xml.h>

#include <expat.h>

#include <algorithm>
#include <bitset>
#include <cerrno>
#include <climits>
#include <memory>
#include <string>

namespace
{
const wxString kXmlTextNodeName("text");
const wxString kXmlCdataNodeName("cdata");
const wxString kXmlCommentNodeName("comment");

wxString FromParser(const XML_Char* text)
{
    return text ? wxString::FromUTF8Unchecked(text) : wxString();
}

bool IsXmlSpaceOnly(const XML_Char* text, int length)
{
    for (int i = 0; i < length; ++i)
    {
        if (text[i] != ' ' && text[i] != '\t' && text[i] != '\n' && text[i] != '\r')
            return false;
    }
    return true;
}

// Builds the tree from the parser's calls. Children are added after the open element's
// last child, in constant time; the text of a node is gathered and set when the node ends.
class XmlTreeBuilder
{
public:
    explicit XmlTreeBuilder(XML_Parser parser)
        : m_parser(parser), m_pDocument(new wxXmlNode(wxXML_DOCUMENT_NODE, wxEmptyString)),
          m_pOpen(m_pDocument.get())
    {
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, OnStartElement, OnEndElement);
        XML_SetCharacterDataHandler(parser, OnText);
        XML_SetCdataSectionHandler(parser, OnStartCdata, OnEndCdata);
        XML_SetCommentHandler(parser, OnComment);
        XML_SetProcessingInstructionHandler(parser, OnProcessingInstruction);
        XML_SetXmlDeclHandler(parser, OnXmlDeclaration);
        XML_SetStartDoctypeDeclHandler(parser, OnStartDoctype);
        // As with the toolkit, a reference to an entity the document declares itself is
        // passed here and left out, never expanded.
        XML_SetDefaultHandler(parser, OnOther);
        XML_SetUnknownEncodingHandler(parser, OnUnknownEncoding, this);
    }

    bool IsTooDeep() const { return m_bTooDeep; }

    // The encoding read through a table of the toolkit's converter; empty for one the parser
    // knows itself.
    const wxString& TableEncoding() const { return m_strTableEncoding; }
    bool IsUndefined(unsigned char byte) const { return m_undefined[byte]; }

    // The document's content, its declaration and document type into `doc`.
    void MoveInto(wxXmlDocument& doc)
    {
        if (!m_strVersion.empty())
            doc.SetVersion(m_strVersion);
        doc.SetFileEncoding(m_strEncoding);
        if (m_bHasDoctype)
            doc.SetDoctype(m_doctype);
        doc.SetDocumentNode(m_pDocument.release());
    }

private:
    static XmlTreeBuilder& Of(void* data) { return *static_cast<XmlTreeBuilder*>(data); }

    int Line() const { return static_cast<int>(XML_GetCurrentLineNumber(m_parser)); }

    void Add(wxXmlNode* node)
    {
        m_pOpen->InsertChildAfter(node, m_pLastChild);
        m_pLastChild = node;
    }

    void EndText()
    {
        if (m_pText && !m_text.empty())
            m_pText->SetContent(wxString::FromUTF8Unchecked(m_text.data(), m_text.size()));
        m_pText = nullptr;
        m_text.clear();
    }

    static void OnStartElement(void* data, const XML_Char* name, const XML_Char** attributes)
    {
        XmlTreeBuilder& self = Of(data);
        if (self.m_bTooDeep)
            return;
        if (++self.m_nDepth > XmlDocumentReader::kMaxDepth)
        {
            self.m_bTooDeep = true;
            XML_StopParser(self.m_parser, XML_FALSE);
            return;
        }
        self.EndText();
        auto* element = new wxXmlNode(nullptr, wxXML_ELEMENT_NODE, FromParser(name),
                                      wxEmptyString, nullptr, nullptr, self.Line());
        wxXmlAttribute* last = nullptr;
        for (const XML_Char** a = attributes; *a; a += 2)
        {
            auto* attribute = new wxXmlAttribute(FromParser(a[0]), FromParser(a[1]));
            if (last)
                last->SetNext(attribute);
            else
                element->SetAttributes(attribute);
            last = attribute;
        }
        self.Add(element);
        self.m_pOpen = element;
        self.m_pLastChild = nullptr;
    }

    static void OnEndElement(void* data, const XML_Char*)
    {
        XmlTreeBuilder& self = Of(data);
        if (self.m_bTooDeep)
            return;
        self.EndText();
        --self.m_nDepth;
        self.m_pLastChild = self.m_pOpen;
        self.m_pOpen = self.m_pOpen->GetParent();
    }

    // The toolkit leaves out a text whose first piece is white space only, and keeps the
    // rest of a text whose first piece it kept; the parser cuts a text into pieces at line
    // ends and references.
    static void OnText(void* data, const XML_Char* text, int length)
    {
        XmlTreeBuilder& self = Of(data);
        if (self.m_bTooDeep)
            return;
        if (!self.m_pText)
        {
            if (IsXmlSpaceOnly(text, length))
                return;
            self.m_pText = new wxXmlNode(wxXML_TEXT_NODE, kXmlTextNodeName, wxEmptyString,
                                         self.Line());
            self.Add(self.m_pText);
        }
        self.m_text.append(text, static_cast<size_t>(length));
    }

    static void OnStartCdata(void* data)
    {
        XmlTreeBuilder& self = Of(data);
        if (self.m_bTooDeep)
            return;
        self.EndText();
        // Every piece inside the section goes into it, white space included.
        self.m_pText =
            new wxXmlNode(wxXML_CDATA_SECTION_NODE, kXmlCdataNodeName, wxEmptyString, self.Line());
        self.Add(self.m_pText);
    }

    static void OnEndCdata(void* data)
    {
        XmlTreeBuilder& self = Of(data);
        if (!self.m_bTooDeep)
            self.EndText();
    }

    static void OnComment(void* data, const XML_Char* text)
    {
        XmlTreeBuilder& self = Of(data);
        if (self.m_bTooDeep)
            return;
        self.EndText();
        self.Add(new wxXmlNode(wxXML_COMMENT_NODE, kXmlCommentNodeName, FromParser(text),
                               self.Line()));
    }

    static void OnProcessingInstruction(void* data, const XML_Char* target, const XML_Char* text)
    {
        XmlTreeBuilder& self = Of(data);
        if (self.m_bTooDeep)
            return;
        self.EndText();
        self.Add(new wxXmlNode(wxXML_PI_NODE, FromParser(target), FromParser(text), self.Line()));
    }

    static void OnXmlDeclaration(void* data, const XML_Char* version, const XML_Char* encoding,
                                 int)
    {
        XmlTreeBuilder& self = Of(data);
        self.m_strVersion = FromParser(version);
        if (encoding)
            self.m_strEncoding = FromParser(encoding);
    }

    static void OnStartDoctype(void* data, const XML_Char* name, const XML_Char* systemId,
                               const XML_Char* publicId, int)
    {
        XmlTreeBuilder& self = Of(data);
        self.m_doctype = wxXmlDoctype(FromParser(name), FromParser(systemId), FromParser(publicId));
        self.m_bHasDoctype = true;
    }

    static void OnOther(void*, const XML_Char*, int) {}

    // A single-byte encoding the parser does not know itself, by the toolkit's converters.
    // Each byte goes in as a string of its own, ended as the toolkit's loader ends it: a
    // converter that holds a letter back for an accent to come (windows-1255, windows-1258)
    // gives it up at the end. A byte the converter does not define stays unreadable.
    static int OnUnknownEncoding(void* data, const XML_Char* name, XML_Encoding* info)
    {
        XmlTreeBuilder& self = Of(data);
        self.m_strTableEncoding = FromParser(name);
        wxCSConv conv(self.m_strTableEncoding);
        if (!conv.IsOk())
            return XML_STATUS_ERROR;
        for (int byte = 0; byte < 256; ++byte)
        {
            const char in[2] = {static_cast<char>(byte), '\0'};
            wchar_t out[2];
            const bool read = byte == 0 || conv.MB2WC(out, in, 2) == 1;
            self.m_undefined[byte] = !read;
            info->map[byte] = byte == 0 ? 0 : read ? static_cast<int>(out[0]) : -1;
        }
        info->data = nullptr;
        info->convert = nullptr;
        info->release = nullptr;
        return XML_STATUS_OK;
    }

    XML_Parser m_parser;
    std::unique_ptr<wxXmlNode> m_pDocument;
    wxXmlNode* m_pOpen;
    wxXmlNode* m_pLastChild = nullptr;
    // The text or CDATA node that the pieces in m_text belong to.
    wxXmlNode* m_pText = nullptr;
    std::string m_text;
    int m_nDepth = 0;
    bool m_bTooDeep = false;
    wxString m_strVersion;
    wxString m_strEncoding = "UTF-8";
    wxXmlDoctype m_doctype;
    bool m_bHasDoctype = false;
    wxString m_strTableEncoding;
    std::bitset<256> m_undefined;
};

struct XmlParserFree
{
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};
} // namespace

// The parser takes the whole file in one buffer, whose size is an int.
static_assert(XmlDocumentReader::kMaxBytes <= INT_MAX);

bool XmlDocumentReader::Load(const wxString& path, wxXmlDocument& doc, wxString* reason)
{
    const auto refuse = [reason](const wxString& why) {
        wxLogMessage("%s", why);
        if (reason)
            *reason = why;
        return false;
    };
    wxString refusal;
    const int descriptor = RegularFile::Open(path, refusal);
    const int openError = errno;
    wxFile file(descriptor);
    wxFileOffset size;
    {
        wxLogNull quiet;
        size = file.IsOpened() ? file.Length() : wxInvalidOffset;
    }
    if (size == wxInvalidOffset)
    {
        if (!refusal.empty())
            return refuse(refusal);
        return refuse(file.IsOpened()
                          ? wxString::Format(_("The XML file %s cannot be read."), path)
                          : wxString::Format(_("The XML file %s cannot be read: %s"), path,
                                             wxSysErrorMsgStr(openError)));
    }
    if (size > kMaxBytes)
        return refuse(wxString::Format(_("The XML file %s is larger than the %d MB that "
                                         "Quillmere reads."),
                                       path, static_cast<int>(kMaxBytes >> 20)));

    const std::unique_ptr<XML_ParserStruct, XmlParserFree> parser(XML_ParserCreate(nullptr));
    if (!parser)
        return false;
    XmlTreeBuilder builder(parser.get());
    // The whole file in one buffer, so that where the parser cuts a text into pieces does
    // not depend on how the file was read; at least one byte, as the parser wants a buffer
    // for an empty file too.
    auto* buffer =
        static_cast<char*>(XML_GetBuffer(parser.get(), std::max(static_cast<int>(size), 1)));
    if (!buffer)
        return refuse(wxString::Format(_("The XML file %s is too large to read."), path));
    for (wxFileOffset done = 0; done < size;)
    {
        const ssize_t read = file.Read(buffer + done, static_cast<size_t>(size - done));
        if (read <= 0)
            return refuse(wxString::Format(_("The XML file %s cannot be read."), path));
        done += read;
    }

    if (XML_ParseBuffer(parser.get(), static_cast<int>(size), XML_TRUE) != XML_STATUS_OK)
    {
        const XML_Error error = XML_GetErrorCode(parser.get());
        const int line = static_cast<int>(XML_GetCurrentLineNumber(parser.get()));
        int offset = 0;
        int length = 0;
        const char* context = XML_GetInputContext(parser.get(), &offset, &length);
        const auto at = context && offset < length
                            ? static_cast<unsigned char>(context[offset])
                            : static_cast<unsigned char>(0);
        if (builder.IsTooDeep())
            return refuse(wxString::Format(_("The XML file %s nests elements deeper than %d "
                                             "levels."),
                                           path, kMaxDepth));
        if (error == XML_ERROR_INVALID_TOKEN && builder.IsUndefined(at))
            return refuse(wxString::Format(_("The XML file %s holds the byte 0x%02X at line %d, "
                                             "which its encoding %s does not define."),
                                           path, at, line, builder.TableEncoding()));
        if (error == XML_ERROR_UNKNOWN_ENCODING && !builder.TableEncoding().empty())
            return refuse(wxString::Format(_("The XML file %s declares the encoding %s, which "
                                             "cannot be read."),
                                           path, builder.TableEncoding()));
        return refuse(wxString::Format(_("The XML file %s is not well-formed: %s at line %d."),
                                       path, XML_ErrorString(error), line));
    }
    builder.MoveInto(doc);
    return true;
}
