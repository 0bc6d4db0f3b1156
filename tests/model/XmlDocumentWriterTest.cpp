/*
 * Compares the bytes XmlDocumentWriter::Save writes with those wxXmlDocument::Save writes for the
 * same document and indent step. Each save fills a memory stream that Bytes turns into a string,
 * so a single differing character fails the comparison. The documents are one built in code and
 * the projects in the test data directory. The last test covers inputs for which Save must return
 * false.
 */
#include "model/XmlDocumentWriter.h"

#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <string>

namespace
{
std::string Bytes(const wxMemoryOutputStream& out)
{
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(bytes.data(), bytes.size());
    return bytes;
}

std::string ToolkitSave(const wxXmlDocument& doc, int step)
{
    wxMemoryOutputStream out;
    EXPECT_TRUE(doc.Save(out, step));
    return Bytes(out);
}

std::string OurSave(const wxXmlDocument& doc, int step)
{
    wxMemoryOutputStream out;
    EXPECT_TRUE(XmlDocumentWriter::Save(doc, out, step));
    return Bytes(out);
}

// Takes nothing, as a full disk does.
class FullDisk : public wxOutputStream
{
protected:
    // The stream reports failure through m_lasterror; returning 0 tells the caller that none of
    // the bytes were taken.
    size_t OnSysWrite(const void*, size_t) override
    {
        m_lasterror = wxSTREAM_WRITE_ERROR;
        return 0;
    }
};

wxXmlNode* Element(wxXmlNode* parent, const wxString& name, const wxString& text = wxString())
{
    wxXmlNode* node = new wxXmlNode(parent, wxXML_ELEMENT_NODE, name);
    if (!text.IsNull())
        new wxXmlNode(node, wxXML_TEXT_NODE, wxString(), text);
    return node;
}

// Every node kind and every character the escaping treats apart.
wxXmlDocument MixedDocument()
{
    wxXmlDocument doc;
    doc.SetVersion("1.0");
    doc.SetFileEncoding("UTF-8");
    wxXmlNode* root = new wxXmlNode(wxXML_ELEMENT_NODE, "PanoramaMovie");
    doc.SetRoot(root);
    wxXmlNode* scene = Element(root, "Scene");
    // Quotes, tabs and line breaks stand in an attribute here and in text below, because XML needs
    // different escapes in the two places.
    scene->AddAttribute("name", "a<b>&\"c\"\t\r\n'd'");
    scene->AddAttribute(wxString::FromUTF8("größe"), wxString::FromUTF8("中文 😀"));
    Element(scene, "Text", "x<y>&z \"q\" 'a'\tb\r\nc");
    Element(scene, "Empty", "");
    Element(scene, "Bare");
    Element(scene, wxString::FromUTF8("Überschrift"), wxString::FromUTF8("Ä é ß 中 😀 \u00a0"));
    wxXmlNode* mixed = Element(scene, "Mixed", "lead ");
    Element(mixed, "Inner", "1");
    new wxXmlNode(mixed, wxXML_TEXT_NODE, wxString(), " tail");
    new wxXmlNode(root, wxXML_COMMENT_NODE, wxString(), " a <comment> & ");
    new wxXmlNode(root, wxXML_CDATA_SECTION_NODE, wxString(), "raw <b>&</b>");
    new wxXmlNode(root, wxXML_PI_NODE, "target", "data=\"1\"");
    return doc;
}
} // namespace

TEST(XmlDocumentWriterTest, WritesTheToolkitsBytesForEveryNodeKindAndIndent)
{
    const wxXmlDocument doc = MixedDocument();
    // In wxXmlDocument::Save a step of -1 turns indentation off, while 0 still breaks lines but
    // adds no spaces.
    for (int step : {-1, 0, 2, 4})
    {
        SCOPED_TRACE(step);
        EXPECT_EQ(OurSave(doc, step), ToolkitSave(doc, step));
    }
}

TEST(XmlDocumentWriterTest, WritesTheToolkitsBytesForTheFixtureProjects)
{
    wxArrayString files;
    wxDir::GetAllFiles(QM_TEST_DATA_DIR, &files, "*.qm");
    wxDir::GetAllFiles(QM_TEST_DATA_DIR, &files, "*.xml");
    // Both searches add to one array. Without this check a missing data directory would leave
    // nothing to compare and the test would pass.
    ASSERT_GE(files.size(), 3u);
    for (const wxString& file : files)
    {
        SCOPED_TRACE(file.ToStdString());
        wxXmlDocument doc;
        ASSERT_TRUE(doc.Load(file));
        EXPECT_EQ(OurSave(doc, 2), ToolkitSave(doc, 2));
    }
}

TEST(XmlDocumentWriterTest, FailsOnABrokenStreamOrAnUnencodableCharacter)
{
    wxXmlDocument empty;
    wxMemoryOutputStream out;
    EXPECT_FALSE(XmlDocumentWriter::Save(empty, out, 2));

    wxXmlDocument surrogate = MixedDocument();
    // A high surrogate without its partner has no valid UTF-8 form, so this one element must make
    // the whole save fail.
    Element(surrogate.GetRoot(), "Bad", wxString(wchar_t(0xD800)));
    wxMemoryOutputStream out2;
    EXPECT_FALSE(XmlDocumentWriter::Save(surrogate, out2, 2));

    FullDisk full;
    EXPECT_FALSE(XmlDocumentWriter::Save(MixedDocument(), full, 2));
}
