/*
 * Checks what widgets write to XML and to disk, and what they make of stored data that is
 * incomplete or odd. Small helpers turn text into nodes and nodes into text, so tests can compare
 * a written widget with the one read back, or with the exact expected markup. The file tests add a
 * temporary folder and a FakeProject, then follow the language pictures from their names through
 * folder creation to the packed archives. Reading and folder creation are separate steps:
 * PrepareLanguagePictures makes the folders.
 */
#include "actions/CBehavior.h"
#include "actions/CLeftBehavior.h"
#include "actions/CStopBehavior.h"
#include "model/WidgetTestSupport.h"
#include "model/WindowTestSupport.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/sstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <map>
#include <vector>

namespace
{
// Gives null for malformed XML. DetachRoot takes the tree out of the document, which would
// otherwise delete it on return, and the caller then owns it.
std::unique_ptr<wxXmlNode> Parse(const wxString& xml)
{
    wxStringInputStream in(xml);
    wxXmlDocument doc;
    if (!doc.Load(in))
        return nullptr;
    return std::unique_ptr<wxXmlNode>(doc.DetachRoot());
}

// Takes over the node: SetRoot hands it to the local document, which deletes it on return. Pass a
// freshly built tree and do not touch it afterwards. Leaving out indentation makes the result fit
// for exact comparison.
wxString ToText(wxXmlNode* node)
{
    wxXmlDocument doc;
    doc.SetRoot(node);
    wxStringOutputStream out;
    doc.Save(out, wxXML_NO_INDENTATION);
    return out.GetString();
}

wxString WrittenText(CTestWidget& widget)
{
    // A plain pointer is right here because ToText frees the tree.
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "Root");
    widget.Write(root);
    return ToText(root);
}

CTestWidget ReadBack(CTestWidget& widget)
{
    auto root = Parse(WrittenText(widget));
    CTestWidget read;
    // Read gets the widget's own element, the first child of Root. The tree is gone when this
    // function returns, so the widget may not keep pointers into it.
    read.Read(root->GetChildren());
    return read;
}

TEST(CWidgetPersistence, WidgetWrittenAndReadBackEqualsItself)
{
    CTestWidget widget;
    widget.SetWidgetName("ListBox7");
    // The language reader rebuilds the picture names from the widget's name. The original needs
    // the same names, or comparing m_vecLanguage below would fail.
    for (int i = 0; i < CWidget::NUM_LANGUAGES; ++i)
        widget.InitMultiPath(widget.m_vecLanguage[i], i);
    widget.m_strParentName = "Scene 2";
    // Holds the characters that XML must escape, so a missing escape would show up as a broken or
    // changed hint.
    widget.m_tooltip.m_strHint = "Go <home> & \"back\"";
    widget.m_tooltip.m_strImage = "resources/hint.png";
    // Times are written with six decimals; 0.5 and 3.25 survive that exactly and can be compared
    // for equality.
    widget.m_tooltip.Time1 = 0.5;
    widget.m_tooltip.Time2 = 3.25;
    widget.m_tooltip.m_strFaceName = "DejaVu Sans";
    widget.m_tooltip.m_nPointSize = 14;
    widget.m_tooltip.m_bBold = true;
    widget.m_tooltip.m_bItalic = true;
    widget.m_tooltip.m_clrText = wxColour(10, 20, 30, 40);
    widget.m_tooltip.m_clrBackground = wxColour(200, 210, 220);
    widget.m_tooltip.m_clrBorder = wxColour(1, 2, 3);
    widget.m_tooltipSel.m_strHint = "selected";
    // The plain reader defaults a missing flag to true, so the record round-trips.
    widget.m_tooltipSel.m_bBold = false;
    widget.m_vecLanguage[0].m_strText = "Hello";
    widget.m_vecLanguage[3].m_strHint = "Hallo";
    widget.m_vecLanguage[5].m_strSelHint = "こんにちは";
    // Three actions with different keys: an index alone, an index with a scene name, and a type
    // without an index. Their order must survive as well.
    widget.ReadBehavior(Parse("<ActionType><StopAction><Index>3</Index></StopAction>"
                              "<SwitchToSceneAction><Index>1</Index><DestSceneName>Hall"
                              "</DestSceneName></SwitchToSceneAction><ShowHideRadarAction>"
                              "<Type>2</Type></ShowHideRadarAction></ActionType>")
                            .get());
    ASSERT_EQ(3u, widget.GetBehaviors().size());
    widget.SetWidgetRect(wxRect(0, 0, 50, 50));
    // The corners are derived from the rectangle, so it has to be set first. The negative corner
    // that follows checks that minus signs survive the text form.
    widget.InitPointPersp();
    widget.SetPtPersp(wxPoint(-5, -6), 1);

    CTestWidget read = ReadBack(widget);
    EXPECT_EQ(widget.m_tooltip, read.m_tooltip);
    EXPECT_EQ(widget.m_tooltipSel, read.m_tooltipSel);
    EXPECT_EQ(widget.m_vecLanguage, read.m_vecLanguage);
    EXPECT_EQ(widget.m_strParentName, read.m_strParentName);
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(widget.GetPtPersp(k), read.GetPtPersp(k));
    ASSERT_EQ(3u, read.GetBehaviors().size());
    EXPECT_EQ(_("Show/hide radar"), read.GetBehaviors()[2]->ActionName);
    EXPECT_EQ(3, read.GetBehaviors()[0]->Index);
    // The rectangle is copied by hand before whole widgets are compared, so this test says nothing
    // about storing it.
    read.SetWidgetRect(widget.GetWidgetRect());
    EXPECT_TRUE(widget == read);
    // The actions' own keys come back unchanged too.
    EXPECT_EQ(WrittenText(widget), WrittenText(read));
}

TEST(CWidgetPersistence, ElementLayoutOfHintsLanguagesAndPoints)
{
    Tooltip tip;
    tip.m_strHint = "h";
    const wxString text = ToText(CWidget::BuildTooltip(tip));
    // The exact text matters, including element order and number format. The font's Color puts
    // alpha first, so "255,0,0,0" is opaque black, while HintColor and its relatives name each
    // channel and put Alpha last.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Tooltip><Hint>h</Hint><Image/><Time1>0.250000</Time1><Time2>2.000000</Time2>"
              "<HintFont><Name>Arial</Name><Size>10</Size><IsBold>false</IsBold>"
              "<IsItalic>false</IsItalic><Color>255,0,0,0</Color></HintFont>"
              "<HintColor><Red>0</Red><Green>0</Green><Blue>0</Blue><Alpha>255</Alpha></HintColor>"
              "<HintBGColor><Red>255</Red><Green>255</Green><Blue>255</Blue><Alpha>255</Alpha>"
              "</HintBGColor><HintBorderColor><Red>0</Red><Green>0</Green><Blue>0</Blue>"
              "<Alpha>255</Alpha></HintBorderColor></Tooltip>\n",
              text.ToStdString());

    CTestWidget widget;
    widget.m_vecLanguage[1].m_strText = "Bonjour";
    // Each language keeps its element even when empty, in this fixed order, and empty texts inside
    // a language are left out.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<multilanguage><english/>"
              "<france><Text>Bonjour</Text></france><spanish/><german/><italian/><japanese/>"
              "</multilanguage>\n",
              ToText(widget.BuildMultiLanguage()).ToStdString());

    const wxPoint points[4] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    // A comma joins x and y, and an underscore separates the four points.
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<points>1,2_3,4_5,6_7,8</points>\n",
              ToText(CWidget::WritePoints(points)).ToStdString());
    // A widget without actions yields no element at all, so a caller has to expect null.
    EXPECT_EQ(nullptr, widget.BuildBehavior());
}

TEST(CWidgetPersistence, ReadersDefaultAndSkip)
{
    Tooltip tip;
    CWidget::ReadTooltipFont(
        Parse("<HintFont><Size>big</Size><Color>nonsense</Color><Other>1</Other></HintFont>").get(),
        tip);
    // Text that is no number gives size 0 and an unreadable colour gives white. Keys that are
    // missing also replace the defaults of a new Tooltip: the flags turn from false to true, and
    // the face name from Arial to empty.
    EXPECT_EQ(0, tip.m_nPointSize);
    EXPECT_TRUE(tip.m_bBold);
    EXPECT_TRUE(tip.m_bItalic);
    EXPECT_EQ(*wxWHITE, tip.m_clrText);
    EXPECT_TRUE(tip.m_strFaceName.empty());

    // "HintColor" and the font's "Color" both carry the text colour: the later one wins,
    // and a font without "Color" keeps the colour read before it.
    const wxString hintColor =
        "<HintColor><Red>9</Red><Green>9</Green><Blue>9</Blue><Alpha>255</Alpha></HintColor>";
    const wxString fontColor = "<HintFont><Color>255,1,1,1</Color></HintFont>";
    const wxString fontOnly = "<HintFont><Name>Serif</Name></HintFont>";
    const struct
    {
        wxString children;
        wxColour expected;
    } orders[] = {{fontColor + hintColor, wxColour(9, 9, 9)},
                  {hintColor + fontColor, wxColour(1, 1, 1)},
                  {hintColor + fontOnly, wxColour(9, 9, 9)}};
    for (const auto& order : orders)
    {
        // A new record for each order, so no colour is left over from the round before.
        Tooltip read;
        CWidget::ReadTooltip(Parse("<Tooltip>" + order.children + "</Tooltip>").get(), read);
        EXPECT_EQ(order.expected, read.m_clrText) << order.children;
    }

    CTestWidget widget;
    widget.ReadBehavior(
        Parse("<ActionType><Bogus/><LeftAction><Index>1</Index></LeftAction>"
              "<ShowHideHotspotAction/></ActionType>")
            .get());
    // The unknown element is skipped without stopping the loop, and an action without any keys
    // still counts.
    ASSERT_EQ(2u, widget.GetBehaviors().size());
    EXPECT_NE(nullptr, dynamic_cast<CLeftBehavior*>(widget.GetBehaviors()[0].get()));
    EXPECT_EQ(_("Show/hide hotspot"), widget.GetBehaviors()[1]->ActionName);
}

TEST(CWidgetPersistence, LanguageReaderRebuildsPictureNamesFromTheCurrentName)
{
    CTestWidget widget;
    widget.m_vecLanguage[0].m_strText = "kept";
    widget.m_vecLanguage[3].m_strText = "alt";
    // The name must be set before reading, because the picture names are built from it.
    ASSERT_TRUE(widget.SetWidgetName("Btn"));
    widget.ReadMultiLanguage(
        Parse("<multilanguage><german><Text>neu</Text><SelText>x</SelText></german>"
              "</multilanguage>")
            .get());
    // Only German is in the XML, so the English text stays. The picture names are renewed for
    // languages the XML does not mention too: "Btn" plus "n.png" for English, "Btn" plus
    // "selhint.png" for Japanese.
    EXPECT_EQ("kept", widget.m_vecLanguage[0].m_strText);
    EXPECT_EQ("neu", widget.m_vecLanguage[3].m_strText);
    EXPECT_EQ("multilanguage/english/Btnn.png", widget.m_vecLanguage[0].m_strNormalImg);
    EXPECT_EQ("multilanguage/japanese/Btnselhint.png", widget.m_vecLanguage[5].m_strSelHintImg);
}

TEST(CWidgetPersistence, PointTextsThatAreShortOrLong)
{
    // The 9s reveal which points the parser leaves alone.
    wxPoint points[4] = {{9, 9}, {9, 9}, {9, 9}, {9, 9}};
    // The doubled underscore makes an empty piece that is skipped and uses up no slot, so "3,4"
    // lands in the second point.
    CWidget::ParseString("1,2__3,4", points);
    EXPECT_EQ(wxPoint(1, 2), points[0]);
    EXPECT_EQ(wxPoint(3, 4), points[1]);
    EXPECT_EQ(wxPoint(9, 9), points[2]);

    // The array holds four points, so the fifth pair must be dropped and not written past the end.
    CWidget::ParseString("1,1_2,2_3,3_4,4_5,5", points);
    EXPECT_EQ(wxPoint(4, 4), points[3]);
    CWidget::ParseString("", points);
    // Empty text changes nothing, so the value of the call before is still there.
    EXPECT_EQ(wxPoint(1, 1), points[0]);
    CWidget::ParseString("a,b", points);
    // Letters read as 0, and the point is still overwritten.
    EXPECT_EQ(wxPoint(0, 0), points[0]);
}

class CWidgetProjectFiles : public TempDirTest
{
};

TEST_F(CWidgetProjectFiles, StoredNameWithSeparatorsStaysInsideItsFolders)
{
    FakeProject project;
    project.m_strDir = Dir();
    CTestWidget widget;
    auto root = Parse("<TestWidget><Name>../../evil/x</Name></TestWidget>");
    // The parsed root is itself the widget's element here, so it is passed directly and not
    // through a child.
    widget.Read(root.get());
    // SetWidgetName would refuse this name, but Read takes it over unchanged. That is why the
    // paths below are built from a cleaned form.
    EXPECT_EQ("../../evil/x", widget.GetWidgetName()); // kept as stored
    widget.ReadMultiLanguage(Parse("<multilanguage><english/></multilanguage>").get());
    // Each ".." gives two underscores and each slash one, so "../../" becomes six and "evil/x"
    // becomes "evil_x".
    EXPECT_EQ("multilanguage/english/______evil_xn.png", widget.m_vecLanguage[0].m_strNormalImg);
    EXPECT_FALSE(wxDirExists(Dir() + "/multilanguage")) << "reading wrote into the project";
    ASSERT_TRUE(widget.PrepareLanguagePictures());
    EXPECT_TRUE(wxDirExists(Dir() + "/multilanguage/english"));
    EXPECT_EQ("multilanguage/english/______evil_xn.png", widget.m_vecLanguage[0].m_strNormalImg);
}

TEST_F(CWidgetProjectFiles, LanguagePicturesArePackedPerLanguage)
{
    FakeProject project;
    // The project sits in its own subfolder, so what is packed into "out" cannot be mixed up with
    // the sources.
    project.m_strDir = PathOf("project");
    CTestWidget widget;
    ASSERT_TRUE(widget.SetWidgetName("Button1"));
    widget.ReadMultiLanguage(Parse("<multilanguage/>").get());
    for (int i = 0; i < CWidget::NUM_LANGUAGES; ++i)
        widget.InitMultiPath(widget.m_vecLanguage[i], i);
    // Two pictures for one language are enough to show both sides: German has something to pack
    // and the other languages have nothing.
    WriteFile("project/multilanguage/german/Button1n.png", "normal");
    WriteFile("project/multilanguage/german/Button1hint.png", "hint");
    const wxString output = PathOf("out/tour_flash") + "/";

    // With the project's language switch off the caller still gets an element to own, but it is
    // empty and no folder is written.
    std::unique_ptr<wxXmlNode> off(widget.ExtractZipFiles(output));
    EXPECT_EQ(nullptr, off->GetChildren());
    EXPECT_FALSE(wxDirExists(output + "multilanguage"));

    project.m_bMultiLanguage = true;
    // The argument now has "scene" after the tour folder, yet the pictures are expected in the
    // tour folder itself.
    std::unique_ptr<wxXmlNode> on(widget.ExtractZipFiles(output + "scene"));
    ASSERT_NE(nullptr, on->GetChildren());
    EXPECT_EQ("english", on->GetChildren()->GetName());
    // Every language keeps its eight keys; only the pictures the tour holds are named.
    std::map<wxString, std::vector<wxString>> named;
    for (wxXmlNode* language = on->GetChildren(); language; language = language->GetNext())
    {
        int keys = 0;
        for (wxXmlNode* key = language->GetChildren(); key; key = key->GetNext(), ++keys)
        {
            if (!key->GetNodeContent().empty())
                named[language->GetName()].push_back(key->GetName() + "=" +
                                                     key->GetNodeContent());
        }
        EXPECT_EQ(8, keys) << language->GetName();
    }
    EXPECT_EQ((std::map<wxString, std::vector<wxString>>{
                  {"german",
                   {"normalImg=multilanguage/german/Button1n.png",
                    "hint=multilanguage/german/Button1hint.png"}}}),
              named);
    // A language without pictures gets no archive, not an empty one.
    EXPECT_FALSE(wxFileExists(output + "multilanguage/english.zip"));

    wxFFileInputStream file(output + "multilanguage/german.zip");
    ASSERT_TRUE(file.IsOk());
    // The zip stream reads from the file stream, which must therefore outlive it.
    wxZipInputStream zip(file);
    std::map<wxString, std::string> entries;
    while (std::unique_ptr<wxZipEntry> entry{zip.GetNextEntry()})
    {
        // Pictures go in uncompressed. The entry's size gives the buffer length for the read that
        // follows.
        EXPECT_EQ(wxZIP_METHOD_STORE, entry->GetMethod());
        std::string bytes(entry->GetSize(), '\0');
        zip.Read(&bytes[0], bytes.size());
        // The Unix form keeps forward slashes, so the expected names hold on each platform.
        entries[entry->GetName(wxPATH_UNIX)] = bytes;
    }
    EXPECT_EQ((std::map<wxString, std::string>{{"german/Button1hint.png", "hint"},
                                                {"german/Button1n.png", "normal"}}),
              entries);

    // The HTML5 form's hotspots pass their scene's widget folder; the pictures still go to
    // the tour's folder, where the paths written point.
    const wxString html5 = PathOf("out/tour_html5") + "/";
    std::unique_ptr<wxXmlNode> scene(widget.ExtractZipFiles(html5 + "scene/harbour/harbour_hs/"));
    EXPECT_TRUE(wxFileExists(html5 + "multilanguage/german/Button1n.png"));
    EXPECT_TRUE(wxFileExists(html5 + "multilanguage/german.zip"));
}

TEST_F(CWidgetProjectFiles, CopyFileIntoProjectUsesOnlyTheFileName)
{
    CTestWidget widget;
    EXPECT_FALSE(widget.CopyFile2Prj("HotspotNormal0.gif")); // no project
    FakeProject project;
    project.m_strDir = Dir();
    // The target folder is created here, parents included, before the copy is tried.
    ASSERT_TRUE(wxFileName::Mkdir(Dir() + "/Window/MainWindow", 0777, wxPATH_MKDIR_FULL));
    // The directories in front of the name are ignored: the picture arrives in Window/MainWindow
    // under its bare file name.
    EXPECT_TRUE(widget.CopyFile2Prj("../../somewhere/HotspotNormal0.gif"));
    EXPECT_TRUE(wxFileExists(Dir() + "/Window/MainWindow/HotspotNormal0.gif"));
    EXPECT_FALSE(widget.CopyFile2Prj("NoSuchPicture.gif"));
}
} // namespace

// Runs twenty widgets against one project folder that can be created and one that cannot, and
// counts the errors logged. Creating the folders must succeed or fail as a whole for the project,
// with the failure reported once.
TEST_F(CWidgetProjectFiles, LanguageFoldersAreTriedOncePerProjectFolder)
{
    // A plain file in the place of a parent folder makes creation fail whatever rights the test
    // runs with.
    WriteFile("blocker", "a file where a folder should be");
    struct Case
    {
        const char* projectDir;
        bool made;
    };
    const Case cases[] = {
        {"missing/project", true}, // made with its parents
        {"blocker/project", false}, // cannot be made: one error, not one per widget
    };
    for (const Case& c : cases)
    {
        FakeProject project;
        project.m_strDir = PathOf(c.projectDir);
        // Made anew for each case, so the count below covers one project folder only.
        LogCapture log;
        // If each widget tried again, the blocked case would log an error for each of the twenty
        // and not just one.
        for (int i = 0; i < 20; ++i)
        {
            CTestWidget widget;
            ASSERT_TRUE(widget.SetWidgetName(wxString::Format("Btn%d", i)));
            widget.ReadMultiLanguage(
                Parse("<multilanguage><english/><german><Text>t</Text></german></multilanguage>")
                    .get());
            EXPECT_EQ(c.made, widget.PrepareLanguagePictures());
            // The names do not depend on the folders: they are right even when creation failed.
            EXPECT_EQ(wxString::Format("multilanguage/italian/Btn%dselp.png", i),
                      widget.m_vecLanguage[4].m_strSelPressImg);
        }
        // The first and the last language stand for the whole set of folders.
        for (const char* language : {"english", "japanese"})
            EXPECT_EQ(c.made, wxDirExists(project.m_strDir + "/multilanguage/" + language))
                << c.projectDir;
        // Both wordings count as a creation error, so a message in either form is noticed.
        const auto errors = std::count_if(log.m_lines.begin(), log.m_lines.end(),
                                          [](const wxString& line) {
                                              return line.Contains("could not be created") ||
                                                     line.Contains("couldn't be created");
                                          });
        EXPECT_EQ(c.made ? 0 : 1, errors) << c.projectDir;
    }
}
