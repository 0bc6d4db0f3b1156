/*
 * Tests the wxCreateNode writers and the wxParseNode readers for strings, numbers, booleans,
 * colours and rectangles. Written nodes are checked for their exact text or children, then passed
 * through RoundTrip, which saves them in a document and loads them again. Other tests feed
 * hand-written XML through Parse to pin down when a reader takes the value and when it falls back
 * to the default. The last one repeats the number handling under a locale with a decimal comma.
 */
#include "model/XmlNode.h"

#include <gtest/gtest.h>
#include <wx/intl.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <clocale>
#include <cmath>
#include <memory>

namespace
{
using NodePtr = std::unique_ptr<wxXmlNode>;

// Parses one element from text, as it would come out of a file.
NodePtr Parse(const wxString& xml)
{
    wxStringInputStream in(xml);
    wxXmlDocument doc;
    if (!doc.Load(in))
        return nullptr;
    // DetachRoot takes the tree out of the document, which would otherwise delete it on return;
    // the unique_ptr then owns it.
    return NodePtr(doc.DetachRoot());
}

wxString Text(const NodePtr& node)
{
    return node->GetNodeContent();
}

// Writes an element into a document and reads it back, as a save and reopen does.
NodePtr RoundTrip(wxXmlNode* node)
{
    wxXmlDocument doc;
    // The document takes ownership of the node, so callers hand over the raw pointer from
    // wxCreateNode and must not delete it.
    doc.SetRoot(node);
    wxStringOutputStream out;
    doc.Save(out);
    return Parse(out.GetString());
}
} // namespace

TEST(XmlNode, WritersProduceTheFileForms)
{
    EXPECT_EQ(Text(NodePtr(wxCreateNode("S", wxString("abc")))), "abc");
    EXPECT_EQ(NodePtr(wxCreateNode("S", wxString()))->GetChildren(), nullptr);
    EXPECT_EQ(NodePtr(wxCreateNode("S", static_cast<const wchar_t*>(nullptr)))->GetChildren(),
              nullptr);
    EXPECT_EQ(Text(NodePtr(wxCreateNode("I", -42))), "-42");
    EXPECT_EQ(Text(NodePtr(wxCreateNode("D", 0.25))), "0.250000");
    EXPECT_EQ(Text(NodePtr(wxCreateNode("B", true))), "true");
    EXPECT_EQ(Text(NodePtr(wxCreateNode("B", false))), "false");
    // Alpha comes first in the text form: red 10, green 20, blue 30 with alpha 40 gives
    // 40,10,20,30.
    EXPECT_EQ(Text(NodePtr(wxCreateNode("C", wxColour(10, 20, 30, 40), true))), "40,10,20,30");
    EXPECT_EQ(Text(NodePtr(wxCreateNode("C", wxNullColour, true))), "0,0,0,0");
    EXPECT_EQ(Text(NodePtr(wxCreateNode("R", wxRect(1, 2, 3, 4), true))), "1,2,3,4");
    EXPECT_EQ(Text(NodePtr(wxCreateNode("Q", 0.25, 1.0, -2.5, 100.0))),
              "0.250000,1.000000,-2.500000,100.000000");
    // This mixed form writes numbers in their short form, so 1e6 becomes 1e+06 and 100.0 becomes
    // 100, unlike the six fixed decimals above.
    EXPECT_EQ(Text(NodePtr(wxCreateNode("G", 0.5, 100.0, 1e6, 0.25, "mid", 1.5, -3.0, 7.0))),
              "0.5,100,1e+06,0.25,mid,1.5,-3,7");

    NodePtr colour(wxCreateNode("C", wxColour(1, 2, 3, 4), false));
    wxString names;
    for (wxXmlNode* c = colour->GetChildren(); c; c = c->GetNext())
        names << c->GetName() << "=" << c->GetNodeContent() << " ";
    EXPECT_EQ(names, "Red=1 Green=2 Blue=3 Alpha=4 ");

    NodePtr rect(wxCreateNode("R", wxRect(5, 6, 7, 8)));
    names.clear();
    for (wxXmlNode* c = rect->GetChildren(); c; c = c->GetNext())
        names << c->GetName() << "=" << c->GetNodeContent() << " ";
    EXPECT_EQ(names, "X=5 Y=6 Width=7 Height=8 ");
}

TEST(XmlNode, EveryTypeRoundTripsThroughAFile)
{
    wxString s;
    wxParseNode(RoundTrip(wxCreateNode("S", wxString::FromUTF8("a <b> & \"c\" é"))).get(), s, "def");
    EXPECT_EQ(s, wxString::FromUTF8("a <b> & \"c\" é"));

    long l = 0;
    // The lowest 32-bit int is built by subtraction because the literal 2147483648 does not fit an
    // int.
    EXPECT_TRUE(wxParseNode(RoundTrip(wxCreateNode("I", -2147483647 - 1)).get(), l, 5));
    EXPECT_EQ(l, -2147483647L - 1);

    double d = 0;
    wxParseNode(RoundTrip(wxCreateNode("D", -12.375)).get(), d, 1.0);
    EXPECT_DOUBLE_EQ(d, -12.375);

    bool b = false;
    wxParseNode(RoundTrip(wxCreateNode("B", true)).get(), b, false);
    EXPECT_TRUE(b);

    for (bool asText : {true, false})
    {
        wxColour c;
        wxParseNode(RoundTrip(wxCreateNode("C", wxColour(200, 100, 50, 25), asText)).get(), c,
                    *wxRED);
        EXPECT_EQ(c, wxColour(200, 100, 50, 25));
        EXPECT_EQ(c.Alpha(), 25);
        // The default is a valid red and c still holds a valid colour, so an invalid result shows
        // that the null colour itself was read.
        wxParseNode(RoundTrip(wxCreateNode("C", wxNullColour, asText)).get(), c, *wxRED);
        EXPECT_FALSE(c.IsOk()) << "the null colour reads back as no colour";
    }

    wxRect r(9, 9, 9, 9);
    wxParseNode(RoundTrip(wxCreateNode("R", wxRect(-1, 2, 300, 400))).get(), r, wxRect());
    EXPECT_EQ(r, wxRect(-1, 2, 300, 400));
}

TEST(XmlNode, BadContentGivesTheDefault)
{
    // Leading blanks and a plus sign are accepted, but the number must run to the end of the text:
    // "12 " with a trailing blank fails. An overflowing number also fails, and each failure both
    // returns false and stores the default.
    struct LongCase
    {
        const char* xml;
        bool ok;
        long value;
    } longCases[] = {
        {"<I>12</I>", true, 12},       {"<I>  -7</I>", true, -7}, {"<I>+3</I>", true, 3},
        {"<I></I>", false, 99},        {"<I>12x</I>", false, 99}, {"<I>1.5</I>", false, 99},
        {"<I>abc</I>", false, 99},     {"<I>12 </I>", false, 99},
        {"<I>99999999999999999999</I>", false, 99},
    };
    for (const auto& c : longCases)
    {
        SCOPED_TRACE(c.xml);
        long out = 0;
        EXPECT_EQ(wxParseNode(Parse(c.xml).get(), out, 99), c.ok);
        EXPECT_EQ(out, c.value);
    }

    struct DoubleCase
    {
        const char* xml;
        double value;
    } doubleCases[] = {
        {"<D>0.5</D>", 0.5}, {"<D> 2</D>", 2.0},  {"<D>1e3</D>", 1000.0},
        {"<D></D>", -1.0},   {"<D>0,5</D>", -1.0}, {"<D>1.5px</D>", -1.0},
    };
    for (const auto& c : doubleCases)
    {
        SCOPED_TRACE(c.xml);
        double out = 0;
        wxParseNode(Parse(c.xml).get(), out, -1.0);
        EXPECT_DOUBLE_EQ(out, c.value);
    }

    struct BoolCase
    {
        const char* xml;
        bool def;
        bool value;
    } boolCases[] = {
        {"<B>YES</B>", false, true}, {"<B>True</B>", false, true}, {"<B>nO</B>", true, false},
        {"<B>FALSE</B>", true, false}, {"<B> true</B>", false, false}, {"<B>1</B>", false, false},
        {"<B></B>", true, true},
    };
    for (const auto& c : boolCases)
    {
        SCOPED_TRACE(c.xml);
        // Starting from the opposite value makes a reader that stores nothing fail the check.
        bool out = !c.value;
        wxParseNode(Parse(c.xml).get(), out, c.def);
        EXPECT_EQ(out, c.value);
    }

    wxString s = "x";
    wxParseNode(Parse("<S></S>").get(), s, "fallback");
    EXPECT_EQ(s, "fallback") << "an empty string cannot be stored over a non-empty default";
}

TEST(XmlNode, ColourForms)
{
    const wxColour def(1, 2, 3);
    // Text needs four numbers with alpha first; child elements may leave alpha out and then get
    // 255. Components keep only their low eight bits, so 511,256,257,258 becomes alpha 255 and
    // 0,1,2. An unreadable child counts as 255, whereas an unknown child rejects the whole colour.
    struct Case
    {
        const char* xml;
        wxColour expected;
    } cases[] = {
        {"<C>255,10,20,30</C>", wxColour(10, 20, 30, 255)},
        {"<C>10,20,30</C>", def},
        {"<C>a,1,2,3</C>", def},
        {"<C/>", *wxWHITE},
        {"<C><Red>1</Red><Green>2</Green><Blue>3</Blue></C>", wxColour(1, 2, 3, 255)},
        {"<C><Red>1</Red><Green>2</Green><Blue>3</Blue><Extra>0</Extra></C>", def},
        {"<C><Red>x</Red><Green>2</Green><Blue>3</Blue></C>", wxColour(255, 2, 3, 255)},
        {"<C>511,256,257,258</C>", wxColour(0, 1, 2, 255)},
        {"<C>0,0,0,0</C>", wxNullColour},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.xml);
        wxColour out;
        wxParseNode(Parse(c.xml).get(), out, def);
        ASSERT_EQ(out.IsOk(), c.expected.IsOk());
        if (out.IsOk())
        {
            EXPECT_EQ(out, c.expected);
            EXPECT_EQ(out.Alpha(), c.expected.Alpha());
        }
    }
}

TEST(XmlNode, RectangleKeepsFieldsWithoutAChild)
{
    const wxRect def(100, 100, 100, 100);
    wxRect r(1, 2, 3, 4);
    // Only X and Width are given, so Y and Height stay 2 and 4 from r itself and do not become 100
    // from the default.
    wxParseNode(Parse("<R><X>10</X><Width>30</Width></R>").get(), r, def);
    EXPECT_EQ(r, wxRect(10, 2, 30, 4));

    wxParseNode(Parse("<R/>").get(), r, def);
    EXPECT_EQ(r, wxRect(10, 2, 30, 4));

    // One unknown child discards the valid X too, and the whole rectangle becomes the default.
    wxParseNode(Parse("<R><X>5</X><Depth>1</Depth></R>").get(), r, def);
    EXPECT_EQ(r, def);

    // r equals the default by now, so it is changed to let the next check show that the reader
    // wrote it.
    r = wxRect(1, 2, 3, 4);
    wxParseNode(Parse("<R><X>5</X><Y>oops</Y></R>").get(), r, def);
    EXPECT_EQ(r, def);
}

TEST(XmlNode, NumbersIgnoreACommaDecimalLocale)
{
    // setlocale returns a pointer whose text a later call may overwrite, so the name is copied.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    {
        // The inner block ends the wxLocale before LC_NUMERIC is set back, so its destructor
        // cannot undo that.
        wxLocale german;
        german.Init(wxLANGUAGE_GERMAN, wxLOCALE_DONT_LOAD_DEFAULT);
        ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr);
        ASSERT_EQ(wxString::Format("%.2f", 0.25), "0,25") << "the locale must really be German";

        EXPECT_EQ(NodePtr(wxCreateNode("D", 0.25))->GetNodeContent(), "0.250000");
        EXPECT_EQ(NodePtr(wxCreateNode("Q", 0.25, 0.5, 1.5, 2.0))->GetNodeContent(),
                  "0.250000,0.500000,1.500000,2.000000");
        EXPECT_EQ(NodePtr(wxCreateNode("G", 0.25, 1, 2, 3, "s", 4, 5, 6.5))->GetNodeContent(),
                  "0.25,1,2,3,s,4,5,6.5");
        double d = 0;
        wxParseNode(Parse("<D>0.25</D>").get(), d, 9.0);
        EXPECT_DOUBLE_EQ(d, 0.25);
        wxParseNode(Parse("<D>0,25</D>").get(), d, 9.0);
        EXPECT_DOUBLE_EQ(d, 9.0);
    }
    std::setlocale(LC_NUMERIC, previous.c_str());
}
