/*
 * Checks the XML and picture files that the HTML5 config writer produces for buttons, texts, text
 * areas and static images. A test puts widgets into m_layer, runs one of the four builder methods
 * on that list, and compares the returned tree with literal attribute strings. Pictures are then
 * looked up under the tour folder, which SetUp has to create before a builder runs. Attribute
 * spelling and, where whole lists are compared, attribute order are part of what is pinned down
 * here.
 */
#include "Html5WriterFixture.h"

#include "actions/CStopBehavior.h"
#include "widgets/CButtonCtrl.h"
#include "widgets/CStaticImageCtrl.h"
#include "widgets/CTextAreaCtrl.h"
#include "widgets/CTextCtrl.h"

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

namespace
{
// GoogleTest constructs a new fixture object for every TEST_F, so the writer and the layer start
// fresh each time and no widget carries over from one test to the next.
class Html5WidgetsTest : public Html5WriterFixture
{
protected:
    // The base step goes first because the lines after it use Tour() and m_pDoc, which come from
    // the base class. wxPATH_MKDIR_FULL also creates missing parent folders and accepts a folder
    // that already exists. The writer needs the document to find the main window's settings.
    void SetUp() override
    {
        Html5WriterFixture::SetUp();
        wxFileName::Mkdir(Tour(), 0777, wxPATH_MKDIR_FULL);
        m_writer.m_pDoc = m_pDoc;
    }

    // Switches the main window between anchored and absolute placement. The flag only shows in the
    // output when the builder is also told that it is not writing a popup.
    void Anchor(bool pegOrRate) { m_pDoc->m_pMainWindowModel->m_bPegOrRate = pegOrRate; }

    using Build = wxXmlNode* (CQMFile2Html5ConfigFile::*)(CPublishProgressDialog*,
                                                           const wxString&, CWidgetArray&, bool);
    // Calls a builder through a member pointer, so one loop can cover all builders with this
    // signature. The progress dialog is null, which the builders have to accept. The builder
    // returns a raw node that the caller must free; the unique_ptr deletes it together with its
    // children.
    std::unique_ptr<wxXmlNode> Run(Build build, bool inPopup = false)
    {
        return std::unique_ptr<wxXmlNode>((m_writer.*build)(nullptr, Tour(), m_layer.m_widgets,
                                                            inPopup));
    }

    // The only element written for the layer.
    wxXmlNode* Only(const std::unique_ptr<wxXmlNode>& root)
    {
        // Uses EXPECT because ASSERT macros can only be used in functions returning void. An empty
        // result therefore comes back as null and callers must check it before dereferencing. The
        // node still belongs to the root, so the root has to outlive it.
        const auto elements = Elements(root.get());
        EXPECT_EQ(elements.size(), 1u);
        return elements.empty() ? nullptr : elements[0];
    }

    CQMFile2Html5ConfigFile m_writer;
    Html5Layer m_layer;
};
} // namespace

TEST_F(Html5WidgetsTest, EveryBuilderPlacesAtTheAnchorOnlyInAFullScreenMainWindow)
{
    // All four share the Build signature. The layer below holds one widget of each kind, so
    // finding exactly one element per run also shows that a builder skips the other kinds.
    const Build builders[] = {&CQMFile2Html5ConfigFile::BuildButtons,
                              &CQMFile2Html5ConfigFile::BuildTexts,
                              &CQMFile2Html5ConfigFile::BuildTextareas,
                              &CQMFile2Html5ConfigFile::BuildImages};
    // Near the far corner of the 800 by 600 main window. Anchored at 4, the offsets are taken from
    // the right and bottom edges: 700 - 800 = -100 and 550 - 600 = -50, with relativeposition 9.
    // Without anchoring the raw 700 and 550 stay and relativeposition is 0.
    const wxRect rect(700, 550, 60, 30);
    m_layer.Add<CButtonCtrl>("b", rect).m_nAnchor = 4;
    m_layer.Add<CTextCtrl>("t", rect).m_nAnchor = 4;
    m_layer.Add<CTextAreaCtrl>("a", rect).m_nAnchor = 4;
    m_layer.Add<CStaticImageCtrl>("i", rect).m_nAnchor = 4;
    const struct
    {
        bool pegOrRate;
        bool inPopup;
        const char* place;
    } cases[] = {
        {true, false, "9,-100,-50"},
        {true, true, "0,700,550"},
        {false, false, "0,700,550"},
    };
    // The flag and the popup argument both matter: only flag on and popup off gives anchored
    // output. Width and height stay 60x30 in each case, since anchoring moves a widget but does
    // not resize it.
    for (const auto& c : cases)
    {
        Anchor(c.pegOrRate);
        for (Build build : builders)
        {
            const auto root = Run(build, c.inPopup);
            const wxXmlNode* element = Only(root);
            ASSERT_NE(element, nullptr);
            EXPECT_EQ(element->GetAttribute("relativeposition") + "," +
                          element->GetAttribute("left") + "," + element->GetAttribute("top"),
                      c.place)
                << root->GetName() << " peg " << c.pegOrRate << " popup " << c.inPopup;
            EXPECT_EQ(element->GetAttribute("width") + "x" + element->GetAttribute("height"),
                      "60x30");
        }
    }
}

TEST_F(Html5WidgetsTest, EmptyWindowsGiveEmptyElementsAndButtonsReportTheirProgress)
{
    // A real dialog is passed here instead of the null that Run uses. The gauge must reach 100
    // even though there are no buttons to step through.
    CPublishProgressDialog top("Publish", "Starting");
    const auto buttons = std::unique_ptr<wxXmlNode>(
        m_writer.BuildButtons(&top, Tour(), m_layer.m_widgets, false));
    EXPECT_EQ(top.GetGaugeValue(), 100);
    const Build builders[] = {&CQMFile2Html5ConfigFile::BuildTexts,
                              &CQMFile2Html5ConfigFile::BuildTextareas,
                              &CQMFile2Html5ConfigFile::BuildImages};
    // Root names are collected in builder order and compared once at the end, so a renamed root
    // shows up even when it has no content.
    wxString names = buttons->GetName();
    EXPECT_TRUE(Elements(buttons.get()).empty());
    for (Build build : builders)
    {
        const auto root = Run(build);
        names << "," << root->GetName();
        EXPECT_EQ(root->GetChildren(), nullptr) << root->GetName();
    }
    EXPECT_EQ(names, "buttons,qmtexts,qmtextareas,qmimages");
}

TEST_F(Html5WidgetsTest, ButtonsWriteToggleFlagFontAndActions)
{
    // The type also serves as priority, so zindex must equal the loop index. Only type 0 gets a
    // text, which is what makes it the one button with a font element.
    for (int type : {0, 1, 2, 3})
    {
        auto& button = m_layer.Add<CButtonCtrl>(wxString::Format("b%d", type), {0, 0, 40, 20});
        button.m_nButtonType = type;
        button.SetPriority(type);
        button.m_nAlpha = 70;
        button.m_strText = type == 0 ? "Go" : "";
        button.m_tipTextFont.m_clrText = wxColour(0, 153, 255);
    }
    // One behavior on the first button only. Its actions element must then hold exactly one child,
    // while the other buttons still write an actions element.
    m_layer.m_owned[0]->AddBehavior(std::make_unique<CStopBehavior>());
    const auto root = Run(&CQMFile2Html5ConfigFile::BuildButtons);
    const auto buttons = Elements(root.get(), "button");
    ASSERT_EQ(buttons.size(), 4u);
    // Indexed by button type: 0 and 1 are not toggles, 2 and 3 are.
    const char* toggles[] = {"false", "false", "true", "true"};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(buttons[i]->GetAttribute("isToggle"), toggles[i]) << i;
        EXPECT_EQ(buttons[i]->GetAttribute("zindex"), wxString::Format("%d", i));
        EXPECT_EQ(buttons[i]->GetAttribute("opacity"), "70");
        // GetAttribute with the default "x" tells an attribute that is present but empty from one
        // that is absent. The text attribute is empty even for the first button, whose text is
        // "Go".
        EXPECT_TRUE(buttons[i]->HasAttribute("text"));
        EXPECT_EQ(buttons[i]->GetAttribute("text", "x"), "");
        EXPECT_EQ(Names(Elements(buttons[i])), i == 0 ? "font,actions" : "actions") << i;
    }
    // Colours are written as upper-case hex pairs: 0 is 00, 153 is 99 and 255 is FF.
    EXPECT_EQ(Elements(buttons[0], "font")[0]->GetAttribute("fontcolor"), "#0099FF");
    EXPECT_EQ(Elements(Elements(buttons[0], "actions")[0]).size(), 1u);
}

TEST_F(Html5WidgetsTest, ImageButtonsCopyTheirPicturesAndLeaveEmptyPathsEmpty)
{
    auto& both = m_layer.Add<CButtonCtrl>("both", {0, 0, 40, 20});
    both.m_bImage = true;
    both.m_strNormalImage = "Window/MainWindow/button1.png";
    both.m_strOverImage = "Window/MainWindow/bg.png";
    both.m_strDownImage = "Window/MainWindow/bg.png";
    // This button is given an over picture only. That is not enough to fill hover, and common has
    // nothing to show, so both attributes are expected to be written with an empty value.
    auto& none = m_layer.Add<CButtonCtrl>("none", {0, 0, 40, 20});
    none.m_bImage = true;
    none.m_strOverImage = "Window/MainWindow/bg.png";
    const auto root = Run(&CQMFile2Html5ConfigFile::BuildButtons);
    const auto buttons = Elements(root.get(), "button");
    ASSERT_EQ(buttons.size(), 2u);
    // The source folder is dropped and the file name gets a "button_" prefix, so
    // Window/MainWindow/button1.png ends up as images/button_button1.png.
    EXPECT_EQ(buttons[0]->GetAttribute("common"), "images/button_button1.png");
    EXPECT_EQ(buttons[0]->GetAttribute("hover"), "images/button_bg.png");
    EXPECT_TRUE(IsPicture(Tour() + "images/button_button1.png"));
    EXPECT_TRUE(IsPicture(Tour() + "images/button_bg.png"));
    EXPECT_TRUE(buttons[1]->HasAttribute("common"));
    EXPECT_EQ(buttons[1]->GetAttribute("common", "x"), "");
    EXPECT_EQ(buttons[1]->GetAttribute("hover", "x"), "");
}

TEST_F(Html5WidgetsTest, DrawnButtonsAreRenderedIntoTheTourUnderSafeDistinctNames)
{
    // Snapshot of the source folder, compared again at the end: drawing the buttons may add files
    // to the exported tour but must leave the source tour as it was.
    const wxArrayString before = Listing(PathOf("Tour/"));
    auto& play = m_layer.Add<CButtonCtrl>("Play", {0, 0, 60, 24});
    play.m_strText = "Play";
    m_layer.Add<CButtonCtrl>("Go", {0, 0, 60, 24}).m_nButtonType = CButtonCtrl::BUTTON_TOGGLE;
    // A second button of the same name must not overwrite the first one's pictures.
    m_layer.Add<CButtonCtrl>("Play", {0, 0, 30, 12});
    const auto root = Run(&CQMFile2Html5ConfigFile::BuildButtons);
    const auto buttons = Elements(root.get(), "button");
    ASSERT_EQ(buttons.size(), 3u);
    // The suffix for a repeated name goes before the extension, and the common and over pictures
    // of one button carry the same suffix. "Go" is not affected by the clash between the two
    // "Play" buttons.
    const wxString expected[][2] = {
        {"images/Play_common.png", "images/Play_over.png"},
        {"images/Go_common.png", "images/Go_over.png"},
        {"images/Play_common_2.png", "images/Play_over_2.png"},
    };
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(buttons[i]->GetAttribute("common"), expected[i][0]);
        EXPECT_EQ(buttons[i]->GetAttribute("hover"), expected[i][1]);
        for (const wxString& path : expected[i])
            EXPECT_TRUE(IsPicture(Tour() + path)) << path;
    }
    // The second "Play" is 30 wide and the first is 60, so the width shows which button the file
    // was drawn from and that the pair was not swapped.
    EXPECT_EQ(wxImage(Tour() + "images/Play_common_2.png").GetWidth(), 30);
    EXPECT_EQ(Listing(PathOf("Tour/")), before);
}

// A name read from a stored file stays as stored; where it becomes a file name it is made
// safe, so no picture lands outside the tour's "images" folder.
TEST_F(Html5WidgetsTest, DrawnButtonsWithSeparatorsOrDotsInTheirNamesStayInTheImagesFolder)
{
    // Lists the whole test folder rather than just the tour, because a name with "../" could
    // otherwise put a file where no check would look.
    const wxArrayString before = Listing(PathOf(""));
    // Each separator and each dot becomes one underscore. "../../Escape" has six such characters
    // before the word, hence six underscores; the second literal holds a single backslash and
    // becomes sub_dir_x.
    for (const char* stored : {"../../Escape", "sub/dir\\x"})
    {
        wxStringInputStream in(wxString("<Button><Name>") + stored + "</Name></Button>");
        wxXmlDocument file(in);
        // Read replaces the name "Plain" with the one from the XML. The assertion after it makes
        // sure the unsafe name really reached the widget, since otherwise the file name checks
        // would prove nothing.
        ASSERT_TRUE(m_layer.Add<CButtonCtrl>("Plain", {0, 0, 40, 20}).Read(file.GetRoot()));
        ASSERT_EQ(m_layer.m_widgets.back()->GetWidgetName(), stored);
    }
    const auto root = Run(&CQMFile2Html5ConfigFile::BuildButtons);
    const auto buttons = Elements(root.get(), "button");
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->GetAttribute("common"), "images/______Escape_common.png");
    EXPECT_EQ(buttons[1]->GetAttribute("hover"), "images/sub_dir_x_over.png");

    // Keeps just the files that the build created, so the location check below is not disturbed by
    // what the fixture had put there before.
    wxArrayString added;
    for (const wxString& file : Listing(PathOf("")))
        if (before.Index(file) == wxNOT_FOUND)
            added.push_back(file);
    for (const wxString& file : added)
        EXPECT_TRUE(file.StartsWith("out/Demo/_html5/images")) << file;
    // The loop above passes when nothing was added, so the four expected pictures are also checked
    // by name.
    for (const char* name : {"______Escape_common.png", "______Escape_over.png",
                                 "sub_dir_x_common.png", "sub_dir_x_over.png"})
        EXPECT_TRUE(IsPicture(Tour() + "images/" + name)) << name;
}

TEST_F(Html5WidgetsTest, TextsSpellOutFontColoursAlignmentAndUnderline)
{
    // Rows match the texts by index. Alignment and underline are separate fields that both map to
    // the 0 to 2 range in this table. The last row holds values outside the known sets, which must
    // give empty attributes rather than a default.
    const struct
    {
        int align;
        wxString underline;
        const char* textalign;
        const char* number;
    } cases[] = {
        {0, CTextCtrl::UNDERLINE_ALWAYS, "left", "0"},
        {1, CTextCtrl::UNDERLINE_HOVER, "center", "1"},
        {2, CTextCtrl::UNDERLINE_NEVER, "right", "2"},
        {7, "Sometimes", "", ""},
    };
    for (const auto& c : cases)
    {
        auto& text = m_layer.Add<CTextCtrl>("t", {10, 20, 100, 16});
        text.m_tipFont.m_nAlign = c.align;
        text.m_strUnderlineStyle = c.underline;
    }
    // The cast holds because the first widget added to the layer was a CTextCtrl. Only this one
    // gets full font and colour data; the other three serve the alignment and underline checks.
    auto& first = static_cast<CTextCtrl&>(*m_layer.m_owned[0]);
    // An accented letter and markup characters have to come through unchanged. The tree is
    // inspected in memory, where attribute values are unescaped; escaping belongs to saving the
    // XML.
    first.m_strText = L"Caf\u00e9 <b>";
    first.m_tipFont.m_strFaceName = "Sans";
    first.m_tipFont.m_nPointSize = 12;
    first.m_tipFont.m_clrText = wxColour(0, 153, 255);
    first.m_tipFont.m_bBold = true;
    first.m_bWrap = false;
    // The three colours differ so that a mix-up is visible: link goes to commoncolor, visited to
    // hovercolor and active to alinkcolor.
    first.m_clrLink = wxColour(1, 2, 3);
    first.m_clrVisited = wxColour(4, 5, 6);
    first.m_clrActive = wxColour(7, 8, 9);
    first.m_strOpacity = "55";
    first.SetPriority(3);
    const auto root = Run(&CQMFile2Html5ConfigFile::BuildTexts);
    const auto texts = Elements(root.get(), "qmtext");
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(Attributes(texts[0]),
              L"id=t|relativeposition=1|top=20|left=10|height=16|width=100|text=Caf\u00e9 <b>|"
              "fontfamily=Sans|fontsize=12|fontcolor=#0099FF|isItalic=false|isBold=true|"
              "iswrap=false|textalign=left|commoncolor=#010203|hovercolor=#040506|"
              "alinkcolor=#070809|opacity=55|underline=0|zindex=3");
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(texts[i]->GetAttribute("textalign"), cases[i].textalign) << i;
        EXPECT_EQ(texts[i]->GetAttribute("underline"), cases[i].number) << i;
        EXPECT_EQ(Names(Elements(texts[i])), "actions");
    }
}

TEST_F(Html5WidgetsTest, TextAreasWriteTheirItemsAsPicturesOrWrappedText)
{
    auto& area = m_layer.Add<CTextAreaCtrl>("notes", {5, 6, 200, 100});
    area.m_clrBorder = wxColour(0, 153, 255);
    area.m_strDataSource = "Map";
    area.m_bWrap = false;
    // Picture and text are both set, and the picture wins: ctype is image and the text is dropped.
    // An item with neither falls back to ctype text with empty content.
    CTAData both;
    both.m_strImgName = "pano1";
    both.m_strImgPath = "Window/MainWindow/bg.png";
    both.m_strTextValue = "ignored";
    CTAData neither;
    neither.m_strImgName = "pano2";
    CTAData text;
    text.m_strImgName = "pano3";
    text.m_strTextValue = "line one";
    area.m_arrData = {both, neither, text};
    // A second area whose picture has the same file name from another folder.
    auto& other = m_layer.Add<CTextAreaCtrl>("other", {0, 0, 50, 50});
    CTAData clash;
    clash.m_strImgPath = "Window/PopupWindow/sky.png";
    other.m_arrData = {clash};
    // Places a copy of sky.png under the name bg.png in a second source folder. The item is then
    // pointed at it, so two different sources compete for Images/bg.png.
    wxCopyFile(PathOf("Tour/Window/PopupWindow/sky.png"), PathOf("Tour/Map/bg.png"));
    other.m_arrData[0].m_strImgPath = "Map/bg.png";

    const auto root = Run(&CQMFile2Html5ConfigFile::BuildTextareas);
    const auto areas = Elements(root.get(), "qmtextarea");
    ASSERT_EQ(areas.size(), 2u);
    // The border colour is written under the attribute name boldcolor.
    EXPECT_EQ(areas[0]->GetAttribute("boldcolor"), "#0099FF");
    const auto items = Elements(areas[0]);
    ASSERT_EQ(items.size(), 3u);
    // The type is scene although the area's data source is "Map". Text areas copy into "Images"
    // with a capital I, while buttons use "images"; on a case-sensitive file system these are two
    // folders.
    EXPECT_EQ(Attributes(items[0]), "type=scene|id=pano1|ctype=image|content=Images/bg.png");
    EXPECT_EQ(Attributes(items[1]), "type=scene|id=pano2|ctype=text|content=");
    EXPECT_EQ(Attributes(items[2]), "type=scene|id=pano3|ctype=text|content=line one");
    // The clash is resolved across areas, not only within one: the first area keeps bg.png and the
    // later one gets bg_2.png.
    EXPECT_EQ(Elements(areas[1])[0]->GetAttribute("content"), "Images/bg_2.png");
    EXPECT_TRUE(IsPicture(Tour() + "Images/bg.png"));
    EXPECT_TRUE(IsPicture(Tour() + "Images/bg_2.png"));
}

TEST_F(Html5WidgetsTest, ZoomedCanvasWritesTheSavedRectangle)
{
    auto& text = m_layer.Add<CTextCtrl>("t", {10, 20, 100, 16});
    auto& area = m_layer.Add<CTextAreaCtrl>("a", {10, 20, 100, 16});
    text.SetZoomFactor(2.0f);
    area.SetZoomFactor(2.0f);
    // Confirms that the zoom took effect, 100 * 2 = 200. Without this the test would also pass if
    // SetZoomFactor did nothing.
    ASSERT_EQ(text.GetWidgetRect().width, 200);
    const Build builders[] = {&CQMFile2Html5ConfigFile::BuildTexts,
                              &CQMFile2Html5ConfigFile::BuildTextareas};
    for (Build build : builders)
    {
        const auto root = Run(build);
        const wxXmlNode* element = Only(root);
        ASSERT_NE(element, nullptr);
        // The builders must write the unzoomed rectangle, so the zoom of the editing canvas does
        // not leak into the exported tour.
        EXPECT_EQ(element->GetAttribute("left") + "," + element->GetAttribute("top") + "," +
                      element->GetAttribute("width") + "," + element->GetAttribute("height"),
                  "10,20,100,16");
    }
}

TEST_F(Html5WidgetsTest, StaticImagesCopyIntoImagesAndWriteAnEmptyUrlWithoutAPicture)
{
    auto& image = m_layer.Add<CStaticImageCtrl>("logo", {1, 2, 16, 8});
    image.SetImage("Window/MainWindow/bg.png", false, false);
    image.m_nAlpha = 80;
    image.m_bCenter = true;
    image.m_nSizeMode = 1;
    m_layer.Add<CStaticImageCtrl>("blank", {0, 0, 16, 8});
    const auto root = Run(&CQMFile2Html5ConfigFile::BuildImages);
    const auto images = Elements(root.get(), "qmimage");
    ASSERT_EQ(images.size(), 2u);
    // The order differs from that of a text: zindex comes second and left precedes top. The
    // opacity comes from m_nAlpha, and relativeposition is 1 for a widget whose anchor was not
    // set.
    EXPECT_EQ(Attributes(images[0]), "id=logo|zindex=0|relativeposition=1|opacity=80|left=1|top=2|"
                                     "width=16|height=8|iscenter=true|sizemode=1|url=Images/bg.png");
    EXPECT_EQ(Names(Elements(images[0])), "actions");
    EXPECT_TRUE(IsPicture(Tour() + "Images/bg.png"));
    // An image without a picture keeps its element and its url attribute, with an empty value.
    EXPECT_TRUE(images[1]->HasAttribute("url"));
    EXPECT_EQ(images[1]->GetAttribute("url", "x"), "");
}
