/*
 * Holds XmlDocumentReader::Load against the toolkit's own wxXmlDocument::Load: both read the same
 * file and must give the same tree, line numbers included. DescribeXmlNode turns a node into a
 * line of text, FirstDifference walks two trees comparing those lines, and ExpectTheToolkitsTree
 * does this for one path. The inputs are files of the source tree, small documents written for one
 * feature each, and the upper half of a list of single-byte encodings. Other tests cover files
 * that must be refused, where the document passed in has to keep the root it had.
 */
#include "WindowTestSupport.h"
#include "model/XmlDocumentReader.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/strconv.h>
#include <wx/xml/xml.h>

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace
{
// UTF-8 does not depend on the locale, so text in any script can be compared and shown. The string
// copies the temporary buffer before it goes away.
std::string Utf8Of(const wxString& text)
{
    return std::string(text.utf8_str());
}

const char* XmlNodeTypeName(wxXmlNodeType type)
{
    switch (type)
    {
    case wxXML_ELEMENT_NODE:
        return "element";
    case wxXML_TEXT_NODE:
        return "text";
    case wxXML_CDATA_SECTION_NODE:
        return "cdata";
    case wxXML_COMMENT_NODE:
        return "comment";
    case wxXML_PI_NODE:
        return "pi";
    case wxXML_DOCUMENT_NODE:
        return "document";
    // Node kinds not listed share one name, so the comparison cannot tell them apart by kind.
    default:
        return "other";
    }
}

// One node with its attributes, as a line to compare and to show.
std::string DescribeXmlNode(const wxXmlNode* node)
{
    // The line number is part of the text, so a reader that finds the right content but counts
    // lines differently fails.
    std::string line = std::string(XmlNodeTypeName(node->GetType())) + " <" +
                       Utf8Of(node->GetName()) + "> line " +
                       std::to_string(node->GetLineNumber());
    // Attributes are taken in their stored order, so the order counts. The brackets make empty
    // values and white space at the edges visible.
    for (const wxXmlAttribute* a = node->GetAttributes(); a; a = a->GetNext())
        line += " " + Utf8Of(a->GetName()) + "=[" + Utf8Of(a->GetValue()) + "]";
    return line + " content [" + Utf8Of(node->GetContent()) + "]";
}

// Where two trees first differ, node by node in document order; empty when they are the
// same.
std::string FirstDifference(const wxXmlNode* ours, const wxXmlNode* toolkit,
                            const std::string& where = "/")
{
    // A missing node is described as "nothing", so a tree that ends early gives a readable
    // difference.
    const std::string mine = ours ? DescribeXmlNode(ours) : "nothing";
    const std::string theirs = toolkit ? DescribeXmlNode(toolkit) : "nothing";
    if (mine != theirs)
        return where + ": " + mine + " against " + theirs;
    // The descriptions are equal here, so if one node is missing both are, and below this line
    // neither pointer is null.
    if (!ours)
        return std::string();
    const wxXmlNode* a = ours->GetChildren();
    const wxXmlNode* b = toolkit->GetChildren();
    // Runs until both lists of children are used up, so a surplus child on either side is
    // reported. Its position goes into the path: the second child of a top node named "a" is
    // looked for at "/a[1]/".
    for (int i = 0; a || b; ++i)
    {
        const std::string difference =
            FirstDifference(a, b, where + Utf8Of(ours->GetName()) + "[" + std::to_string(i) + "]/");
        if (!difference.empty())
            return difference;
        a = a ? a->GetNext() : nullptr;
        b = b ? b->GetNext() : nullptr;
    }
    return std::string();
}

// Both readers on one file: the same tree, declaration and document type.
void ExpectTheToolkitsTree(const wxString& path)
{
    // Names the file in each failure, since callers run this in a loop over many files.
    SCOPED_TRACE(Utf8Of(path));
    wxXmlDocument toolkit;
    // A fatal failure leaves only this function; a caller's loop goes on with the next file.
    ASSERT_TRUE(toolkit.Load(path));
    wxXmlDocument ours;
    ASSERT_TRUE(XmlDocumentReader::Load(path, ours));
    // Starts at the document node and not at the root element, so comments and instructions
    // outside the root are compared too.
    EXPECT_EQ(FirstDifference(ours.GetDocumentNode(), toolkit.GetDocumentNode()), "");
    EXPECT_EQ(ours.GetVersion(), toolkit.GetVersion());
    EXPECT_EQ(ours.GetFileEncoding(), toolkit.GetFileEncoding());
    EXPECT_EQ(ours.GetDoctype().GetFullString(), toolkit.GetDoctype().GetFullString());
}

class XmlDocumentReaderTest : public TempDirTest
{
};
} // namespace

TEST(XmlDocumentReader, GivesTheToolkitsTreeForEveryFileThatComesWithTheProgram)
{
    // The test data lies two levels below the source root, and the folders below are given from
    // that root.
    const wxString source = wxString(QM_TEST_DATA_DIR) + "/../..";
    wxArrayString files;
    for (const wxString folder :
         {"/tests/data", "/tests/player/fixtures", "/data/Samples", "/data/Skin"})
    {
        // GetAllFiles adds to the array and descends into subfolders, so the matches of all
        // folders and patterns pile up in one list.
        for (const wxString pattern : {"*.qm", "*.sk", "*.xml"})
            wxDir::GetAllFiles(source + folder, &files, pattern);
    }
    // A wrong folder would give an empty list, and the loop below would then pass without checking
    // a file.
    ASSERT_GE(files.size(), 33u);
    for (const wxString& path : files)
        ExpectTheToolkitsTree(path);
}

TEST_F(XmlDocumentReaderTest, GivesTheToolkitsTreeForEveryFormOfXml)
{
    std::string wide = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n";
    for (int i = 0; i < 400; ++i)
        wide += "  <Item n=\"" + std::to_string(i) + "\">line one\nline two &amp; more</Item>\n";
    wide += "</Root>\n";
    // Each Latin-1 byte as its UTF-16 unit, after the byte order mark.
    std::string utf16 = "\xFF\xFE";
    // The low byte comes first, as the FF FE mark announces. A zero high byte is right only for
    // characters below U+0100, such as 0xE9.
    for (const char c : std::string("<?xml version=\"1.0\" encoding=\"UTF-16\"?><a>\xE9</a>"))
        utf16 += {c, '\0'};
    // Many cases sit where two loaders could easily part: white space around text, CDATA next to
    // text, CR LF line ends, entities inside attribute values and nodes outside the root element.
    const struct
    {
        const char* m_pszName;
        std::string m_strBytes;
    } cases[] = {
        {"indented", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a z=\"1\" b=\"2\" m=\"3\">\n"
                     "  <b>text</b>\n  <c/>\n  <d></d>\n</a>\n"},
        {"no declaration", "<a>x</a>"},
        {"single quotes, small letters",
         "<?xml version='1.0' encoding='utf-8' standalone='yes'?><a/>"},
        {"latin-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a v=\"\xe9\">caf\xe9</a>"},
        {"windows-1252", "<?xml version=\"1.0\" encoding=\"windows-1252\"?><a>\x80 caf\xe9</a>"},
        {"mark and CR LF", "\xEF\xBB\xBF<a>\r\n  <b>one\r\ntwo</b>\r\n</a>\r\n"},
        {"multi-byte", "<a n=\"\xE4\xB8\xAD\">\xC3\xA9 \xE4\xB8\xAD \xF0\x9F\x98\x80</a>"},
        {"mixed", "<a>before<b/>after &amp; &lt;more&gt;<c>x</c>  \n</a>"},
        {"white space first", "<a><b>\n  indented\n</b><c>  two</c><d>&#32;x</d><e>&#10;</e>"
                              "<f> \n </f><g>\t\n&#9;y</g></a>"},
        {"cdata", "<a><![CDATA[ <raw> & ]]> tail<![CDATA[]]>\n<b/>t<![CDATA[c]]>u"
                  "<![CDATA[\n]]></a>"},
        {"comments and instructions",
         "<!-- before --><?first data?><a><!-- in -->x<?target some data?>y</a><!-- after -->"},
        {"document type and own entity",
         "<!DOCTYPE a SYSTEM \"a.dtd\" [<!ENTITY e \"expanded\">]><a v=\"&e;\">1&e;2</a>"},
        {"public document type", "<!DOCTYPE a PUBLIC \"-//Q//A\" \"a.dtd\"><a/>"},
        {"attribute values", "<a v=\"1&lt;2 &amp; &#9;tab\nline\" w='\"' x=\"&#xA;\"/>"},
        {"prefixed names", "<x:a xmlns:x=\"urn:x\"><x:b x:c=\"1\"/></x:a>"},
        {"UTF-16", utf16},
        {"many pieces", wide},
    };
    // The case name becomes the file name, so the trace shows which case failed.
    for (const auto& c : cases)
        ExpectTheToolkitsTree(WriteFile(wxString::FromUTF8(c.m_pszName) + ".xml", c.m_strBytes));
}

TEST_F(XmlDocumentReaderTest, RefusesBrokenAndTooDeepFilesAndLeavesTheDocument)
{
    const int limit = XmlDocumentReader::kMaxDepth;
    // Gives that many elements inside each other, the root included: nested(2) is
    // "<x><x></x></x>".
    auto nested = [](int depth) {
        std::string text;
        for (int i = 0; i < depth; ++i)
            text += "<x>";
        for (int i = 0; i < depth; ++i)
            text += "</x>";
        return text;
    };
    const struct
    {
        const char* m_pszName;
        std::string m_strBytes;
    } cases[] = {
        {"empty", ""},
        {"no element", "<?xml version=\"1.0\"?>\n"},
        {"not closed", "<a><b></b>"},
        {"crossed", "<a><b></a></b>"},
        {"two roots", "<a/><b/>"},
        {"undeclared entity", "<a>&nbsp;</a>"},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"no-such-code\"?><a/>"},
        {"bad bytes", "<a>\xff\xfe</a>"},
        {"one level too deep", nested(limit + 1)},
        {"far too deep", nested(200000)},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.m_pszName);
        wxXmlDocument doc;
        // A root put in beforehand shows whether a failed load replaces or clears the document,
        // which then owns this node.
        doc.SetRoot(new wxXmlNode(wxXML_ELEMENT_NODE, "Kept"));
        EXPECT_FALSE(
            XmlDocumentReader::Load(WriteFile(wxString::FromUTF8(c.m_pszName), c.m_strBytes), doc));
        ASSERT_NE(doc.GetRoot(), nullptr);
        EXPECT_EQ(doc.GetRoot()->GetName(), "Kept");
    }
    wxXmlDocument doc;
    EXPECT_FALSE(XmlDocumentReader::Load(PathOf("missing.xml"), doc));

    // Together with the case of limit + 1 above, this fixes the boundary: the limit itself is
    // still accepted.
    ASSERT_TRUE(XmlDocumentReader::Load(WriteFile("deepest.xml", nested(limit)), doc));
    int depth = 0;
    // Each element holds at most one child, so following the first child counts the levels.
    for (const wxXmlNode* node = doc.GetRoot(); node; node = node->GetChildren())
        ++depth;
    EXPECT_EQ(depth, limit);
}

// Every byte of a single-byte encoding that the toolkit's converter reads is read as it
// reads it, in the tree the toolkit's own loader builds; a byte it does not define refuses
// the file with a message that names the encoding, the byte and its line.
TEST_F(XmlDocumentReaderTest, ReadsEachByteOfADeclaredEncodingAsTheToolkitsConverter)
{
    const char* const encodings[] = {
        "windows-1250", "windows-1251", "windows-1252", "windows-1253", "windows-1254",
        "windows-1255", "windows-1256", "windows-1257", "windows-1258", "ISO-8859-2",
        "ISO-8859-3",   "ISO-8859-5",   "ISO-8859-7",   "ISO-8859-8",   "ISO-8859-15",
        "KOI8-R",       "KOI8-U",       "CP866",        "IBM437",
    };
    int undefinedSeen = 0;
    for (const char* encoding : encodings)
    {
        SCOPED_TRACE(encoding);
        // The toolkit's converter decides for each byte whether it is defined and which character
        // it stands for.
        const wxCSConv conv(encoding);
        ASSERT_TRUE(conv.IsOk());
        const std::string head =
            std::string("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>\n<a>\n";
        // "A" on both sides: a converter that composes letters must not swallow them.
        std::string defined = head;
        std::vector<std::pair<int, wchar_t>> expected;
        // Only the upper half is tried; the bytes below 0x80 are left out.
        for (int byte = 0x80; byte <= 0xFF; ++byte)
        {
            const char in[2] = {static_cast<char>(byte), '\0'};
            wchar_t out[4] = {};
            // A result of 1 means that the byte alone gives one character. Anything else, a failed
            // conversion included, sends it to the refusal check below.
            if (conv.MB2WC(out, in, 4) == 1)
            {
                // Each defined byte adds two elements, one with it as text and one with it as
                // attribute value, in the same order as the entries in expected.
                defined += std::string("<b>A") + in + "A</b><c v=\"" + in + "\"/>\n";
                expected.emplace_back(byte, out[0]);
                continue;
            }
            ++undefinedSeen;
            LogCapture log;
            wxXmlDocument doc;
            const std::string bytes = head + "<b>fine</b>\n<b>A" + in + "</b></a>";
            EXPECT_FALSE(XmlDocumentReader::Load(
                WriteFile(wxString::Format("undefined-%s-%02X.xml", encoding, byte), bytes),
                doc));
            EXPECT_EQ(doc.GetRoot(), nullptr);
            const wxString reason = wxString::Format(
                "holds the byte 0x%02X at line 4, which its encoding %s does not define", byte,
                encoding);
            EXPECT_TRUE(log.Contains(reason)) << reason << " in " << log.m_lines.back();
        }
        defined += "</a>\n";
        const wxString path = WriteFile(wxString::Format("defined-%s.xml", encoding), defined);
        ExpectTheToolkitsTree(path);
        wxXmlDocument doc;
        ASSERT_TRUE(XmlDocumentReader::Load(path, doc));
        // Besides matching the toolkit's tree, each character is compared with the converter's
        // answer. The line breaks between the elements give no nodes of their own, so GetNext goes
        // straight from b to c and on to the next b.
        const wxXmlNode* node = doc.GetRoot()->GetChildren();
        for (const auto& [byte, character] : expected)
        {
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->GetNodeContent(), wxString("A") + character + "A") << byte;
            node = node->GetNext();
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->GetAttribute("v"), wxString(character)) << byte;
            node = node->GetNext();
        }
    }
    // windows-1252 0x81, 0x8D, 0x8F, 0x90, 0x9D; windows-1250 and 1251 have theirs too.
    EXPECT_GE(undefinedSeen, 11);

    // In an attribute value the same.
    LogCapture log;
    wxXmlDocument doc;
    EXPECT_FALSE(XmlDocumentReader::Load(
        WriteFile("attribute.xml", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>"
                                   "<a v=\"caf\xe9 \x81\"/>"),
        doc));
    EXPECT_TRUE(log.Contains("holds the byte 0x81 at line 1, which its encoding windows-1252 "
                             "does not define"));
}

// A file beyond the size the reader takes is refused before it is read: a sparse file, so
// nothing of it is ever written to the disk.
TEST_F(XmlDocumentReaderTest, RefusesAFileBeyondTheSizeLimitBeforeReadingIt)
{
    const wxString path = PathOf("huge.qm");
    const int fd = open(path.fn_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    // One byte over the limit, the smallest size that must be refused.
    ASSERT_EQ(ftruncate(fd, XmlDocumentReader::kMaxBytes + 1), 0);
    close(fd);
    LogCapture log;
    wxXmlDocument doc;
    doc.SetRoot(new wxXmlNode(wxXML_ELEMENT_NODE, "Kept"));
    EXPECT_FALSE(XmlDocumentReader::Load(path, doc));
    EXPECT_EQ(doc.GetRoot()->GetName(), "Kept");
    // The file holds nothing but zero bytes and would fail as XML anyway, so only the message
    // proves that its size was the reason. Shifting by 20 turns bytes into whole MB: 3145728
    // becomes 3.
    const wxString reason =
        wxString::Format("The XML file %s is larger than the %d MB that Quillmere reads.", path,
                         static_cast<int>(XmlDocumentReader::kMaxBytes >> 20));
    EXPECT_TRUE(log.Contains(reason)) << reason;
}
