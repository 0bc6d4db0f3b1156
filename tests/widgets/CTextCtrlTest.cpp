/*
 * Tests a text widget that renders its string into bitmaps, along with the font lookup it depends
 * on. Most drawing tests render the text directly, turn the bitmap into an image and measure the
 * box around pixels of a given colour, so they make no demands on exact glyphs. Others cover the
 * project file, copying, installed font faces and oversized fonts. The export tests read the three
 * published state pictures back from the project folder and check their colours and transparency.
 */
#include "widgets/SkinWidgetFixture.h"

#include "actions/CStopBehavior.h"
#include "model/ImageOps.h"
#include "model/Singleton.h"
#include "model/Tooltip.h"
#include "prefs/wxConfigRemember.h"
#include "widgets/CTextCtrl.h"
#include "widgets/WidgetExport.h"
#include "wxWidgetsEx/FontFaceMap.h"

#include <wx/dcmemory.h>
#include <wx/fontenum.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <gtest/gtest.h>

#include <climits>

namespace
{
// Columns and rows that hold pixels of the colour (within a small tolerance, for
// antialiased edges only the core counts); -1 when there are none.
struct Ink
{
    // The limits are inclusive. All four stay at -1 together when no pixel matches, so testing
    // left alone is enough.
    int left = -1, right = -1, top = -1, bottom = -1;
};

Ink InkOf(const wxImage& image, const wxColour& colour, int tolerance = 90)
{
    Ink ink;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            // Fully transparent pixels may still carry a colour, often black, and would otherwise
            // count as ink.
            if (image.HasAlpha() && image.GetAlpha(x, y) == 0)
                continue;
            // A bitmap without alpha marks its background with a mask colour instead, so those
            // pixels are skipped too.
            if (image.HasMask() && image.GetRed(x, y) == image.GetMaskRed() &&
                image.GetGreen(x, y) == image.GetMaskGreen() &&
                image.GetBlue(x, y) == image.GetMaskBlue())
                continue;
            // Each channel is compared on its own. For black with the default tolerance a grey of
            // 90 still counts and one of 91 doesn't, which leaves out the faint edges of letters.
            if (std::abs(image.GetRed(x, y) - colour.Red()) > tolerance ||
                std::abs(image.GetGreen(x, y) - colour.Green()) > tolerance ||
                std::abs(image.GetBlue(x, y) - colour.Blue()) > tolerance)
                continue;
            if (ink.left < 0 || x < ink.left)
                ink.left = x;
            ink.right = std::max(ink.right, x);
            // Rows are visited from the top down, so the first match fixes the top and the latest
            // one is the bottom. Columns restart with each row and need a real minimum and
            // maximum.
            if (ink.top < 0)
                ink.top = y;
            ink.bottom = y;
        }
    return ink;
}

// Draws the text into a bitmap of its own without going through a canvas, so the result shows the
// text with its transparent background. The bitmap is freed on return; the image is an independent
// conversion.
wxImage Rendered(const CTextCtrl& text, const wxColour& colour, bool underline)
{
    std::unique_ptr<wxBitmap> bitmap = text.DrawBmp(colour, underline, false);
    return bitmap->ConvertToImage();
}
} // namespace

class CTextCtrlTest : public SkinWidgetTest
{
};

TEST_F(CTextCtrlTest, InkFollowsTheAlignment)
{
    struct Case
    {
        int align;
        int expectedCentre; // of the inked columns, in a 200 pixels wide text
    };
    // Alignment is a small number here: 0 for left, 1 for centre, 2 for right. The -1 is a filler,
    // since just the centred case reads the expected centre.
    for (const Case& c : {Case{0, -1}, Case{1, 100}, Case{2, -1}})
    {
        CTextCtrl text;
        text.SetWidgetRect(wxRect(0, 0, 200, 24));
        text.m_strText = "Hi there";
        text.m_tipFont.m_nAlign = c.align;
        const Ink ink = InkOf(Rendered(text, *wxBLACK, false), *wxBLACK);
        ASSERT_GE(ink.left, 0) << c.align;
        // The text starts at the top edge.
        EXPECT_LT(ink.top, 8) << c.align;
        if (c.align == 0)
            EXPECT_LT(ink.left, 4);
        else if (c.align == 2)
        {
            EXPECT_GT(ink.right, 193);
            EXPECT_GT(ink.left, 100);
        }
        else
        {
            EXPECT_NEAR((ink.left + ink.right) / 2, c.expectedCentre, 5);
            EXPECT_GT(ink.left, 40);
        }
    }
}

// Plain centring would start a 150 pixel line at (40 - 150) / 2 = -55 and cut off its beginning.
// The ink must begin at the left edge instead and run out on the right.
TEST_F(CTextCtrlTest, CentredTextWiderThanTheWidgetStartsAtTheLeft)
{
    CTextCtrl text;
    text.SetWidgetRect(wxRect(0, 0, 40, 20));
    text.m_bWrap = false;
    text.m_strText = "A rather long line of text";
    text.m_tipFont.m_nAlign = 1;
    const Ink ink = InkOf(Rendered(text, *wxBLACK, false), *wxBLACK);
    ASSERT_GE(ink.left, 0);
    EXPECT_LT(ink.left, 4);
    EXPECT_GT(ink.right, 36);
}

TEST_F(CTextCtrlTest, WrapBreaksLongSentencesIntoLines)
{
    CTextCtrl text;
    text.SetWidgetRect(wxRect(0, 0, 100, 80));
    text.m_strText = "one two three four five six seven";
    // Wrapping is on by default, so the same text is rendered with it first and without it second.
    // More than 10 extra pixels of depth can only come from a further line.
    const Ink wrapped = InkOf(Rendered(text, *wxBLACK, false), *wxBLACK);
    text.m_bWrap = false;
    const Ink single = InkOf(Rendered(text, *wxBLACK, false), *wxBLACK);
    EXPECT_GT(wrapped.bottom, single.bottom + 10);
}

TEST_F(CTextCtrlTest, UnderlineAddsInkBelowTheText)
{
    CTextCtrl text;
    text.m_strText = "Hi";
    const Ink plain = InkOf(Rendered(text, *wxBLACK, false), *wxBLACK);
    const Ink underlined = InkOf(Rendered(text, *wxBLACK, true), *wxBLACK);
    ASSERT_GE(plain.bottom, 0);
    EXPECT_GT(underlined.bottom, plain.bottom);
}

TEST_F(CTextCtrlTest, EmptyTextRendersNothing)
{
    CTextCtrl text;
    // A new text already holds a word, so it has to be cleared to get an empty one.
    text.m_strText.clear();
    EXPECT_EQ(InkOf(Rendered(text, *wxBLACK, false), *wxBLACK).left, -1);
}

TEST_F(CTextCtrlTest, CanvasLookFollowsTheOpacityText)
{
    struct Case
    {
        const char* opacity;
        bool inked;
    };
    // Opacity is kept as text, so it may hold something that isn't a number; such a value draws
    // nothing.
    for (const Case& c : {Case{"100", true}, Case{"50", true}, Case{"abc", false}})
    {
        CTextCtrl text;
        text.m_strOpacity = c.opacity;
        text.SetWidgetRect(wxRect(10, 10, 100, 20));
        text.m_strText = "Hi";
        // Called after the text, size and opacity are set and before drawing, so that what gets
        // drawn matches the new values.
        text.OnSize();
        const wxImage image = DrawnOn(text, wxSize(150, 50), *wxWHITE_BRUSH, false);
        const Ink black = InkOf(image, *wxBLACK, 60);
        // Grey 128 with a tolerance of 100 accepts 28 to 228, which takes in half-opaque black on
        // white at about 127 but not the white canvas. The narrower test for black stops at 60, so
        // half opacity falls outside it.
        const Ink anything = InkOf(image, wxColour(128, 128, 128), 100);
        EXPECT_EQ(anything.left >= 0, c.inked) << c.opacity;
        // Half opacity leaves no fully black pixel; full opacity does.
        EXPECT_EQ(black.left >= 0, wxString(c.opacity) == "100") << c.opacity;
        // The mask colour never shows on the canvas.
        EXPECT_EQ(InkOf(image, g_clrMask, 0).left, -1) << c.opacity;
    }
}

TEST_F(CTextCtrlTest, DefaultsAndNames)
{
    CTextCtrl prototype;
    EXPECT_EQ(prototype.GetType(), WIDGET_TEXT);
    EXPECT_EQ(prototype.m_strText, "Text");
    EXPECT_EQ(prototype.GetNormalWidgetRect(), wxRect(0, 0, 100, 20));
    EXPECT_EQ(prototype.m_strUnderlineStyle, "Always Underline");
    ASSERT_NE(prototype.GetCachedBitmap(), nullptr);
    EXPECT_EQ(prototype.GetCachedBitmap()->GetSize(), wxSize(100, 20));

    // Create works on the prototype without renaming it. The new widget gets a numbered name and
    // uses that name as its first text as well.
    std::unique_ptr<CWidget> first = prototype.Create(wxPoint(30, 40));
    auto* text = dynamic_cast<CTextCtrl*>(first.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetWidgetName(), "Text1");
    EXPECT_EQ(text->m_strText, "Text1");
    EXPECT_EQ(text->GetWidgetRect(), wxRect(30, 40, 100, 20));
    // A retry after a taken name advances the Index.
    text->Initialize(wxPoint(30, 40));
    EXPECT_EQ(text->GetWidgetName(), "Text2");
    EXPECT_EQ(prototype.GetWidgetName(), "Text");

    // New texts are copies of the remembered one.
    CTextCtrl& remembered = Singleton<wxConfigRemember>::Get()->m_txtRemember;
    // Creating and renaming a text above must leave the remembered one untouched, or the numbered
    // name would leak into later texts.
    EXPECT_EQ(remembered.m_strText, "Text");
}

TEST_F(CTextCtrlTest, EveryShownPropertySurvivesTheFile)
{
    CTextCtrl text;
    text.SetWidgetName("Caption");
    text.SetNormalWidgetRect(wxRect(5, 6, 150, 30));
    text.m_nAnchor = 8;
    text.m_clrLink = wxColour(1, 2, 3);
    text.m_clrVisited = wxColour(4, 5, 6);
    text.m_clrActive = wxColour(7, 8, 9);
    text.m_strOpacity = "40";
    text.m_strText = L"Caf\u00e9 & <b> \"quoted\" 'single' \u00fcber";
    // This face need not be installed. Storing the installed substitute instead would change the
    // project merely by opening it on another machine.
    text.m_tipFont.m_strFaceName = "Times New Roman";
    text.m_tipFont.m_nPointSize = 14;
    text.m_tipFont.m_bBold = true;
    text.m_tipFont.m_bItalic = false;
    text.m_tipFont.m_clrText = wxColour(10, 20, 30);
    text.m_tipFont.m_nAlign = 2;
    text.m_strUnderlineStyle = CTextCtrl::UNDERLINE_HOVER;
    text.m_bWrap = false;
    text.AddBehavior(std::make_unique<CStopBehavior>());

    CTextCtrl again;
    RoundTrip(text, again);
    EXPECT_TRUE(again == text);
    EXPECT_EQ(again.m_strOpacity, "40");
    EXPECT_EQ(again.m_tipFont.m_nAlign, 2);
    EXPECT_EQ(again.m_strText, text.m_strText);
    // Equality ignores behaviours, so their survival has to be checked separately.
    EXPECT_EQ(again.GetBehaviors().size(), 1u);
    // The face is kept as named even where it is not installed.
    EXPECT_EQ(again.m_tipFont.m_strFaceName, "Times New Roman");

    wxXmlNode root(wxXML_ELEMENT_NODE, "Root");
    text.Write(&root);
    EXPECT_EQ(ChildNames(root.GetChildren()),
              (std::vector<wxString>{"Index", "Name", "X", "Y", "Width", "Height", "ActionType",
                                     "Anchor", "normalcolor", "Overcolor", "presscolor",
                                     "UnderlineStyle", "Text", "HintFont", "Wrap", "Opacity",
                                     "Align"}));
    EXPECT_EQ(ChildText(root.GetChildren(), "UnderlineStyle"), "Hover Underline");
    // Colours are written as one string with alpha in front: 255 for opaque, then red, green and
    // blue.
    EXPECT_EQ(ChildText(root.GetChildren(), "normalcolor"), "255,1,2,3");
}

TEST_F(CTextCtrlTest, LenientReading)
{
    // The elements are out of order and partly unreadable. An unusable colour turns white, an
    // unusable index turns 0, and an unclear wrap value leaves wrapping on.
    wxStringInputStream in("<Text><Height>30</Height><X>7</X><normalcolor>junk</normalcolor>"
                           "<UnderlineStyle></UnderlineStyle><Text></Text><Wrap>maybe</Wrap>"
                           "<Unknown>1</Unknown><Index>x</Index></Text>");
    wxXmlDocument doc(in);
    CTextCtrl text;
    ASSERT_TRUE(text.Read(doc.GetRoot()));
    EXPECT_EQ(text.m_clrLink, *wxWHITE);
    // An element that is present but empty overrides the default, so the style and the text end up
    // empty rather than keeping their initial words.
    EXPECT_EQ(text.m_strUnderlineStyle, "");
    EXPECT_EQ(text.m_strText, "");
    EXPECT_TRUE(text.m_bWrap);
    EXPECT_EQ(text.GetIndex(), 0);
    // Height came before X: the displayed rectangle keeps the old x.
    EXPECT_EQ(text.GetWidgetRect().x, 0);
    EXPECT_EQ(text.GetNormalWidgetRect().x, 7);
}

TEST_F(CTextCtrlTest, CopiesAndComparison)
{
    CTextCtrl text;
    text.m_strOpacity = "70";
    text.AddBehavior(std::make_unique<CStopBehavior>());
    text.SetIndex(4);
    CTextCtrl copy(text);
    EXPECT_TRUE(copy == text);
    // A copy starts with index 0 and no behaviours, yet compares equal, so neither takes part in
    // the comparison.
    EXPECT_EQ(copy.GetIndex(), 0);
    EXPECT_TRUE(copy.GetBehaviors().empty());
    copy.m_tipFont.m_nAlign = 1;
    EXPECT_TRUE(copy != text);
    text = copy;
    EXPECT_TRUE(copy == text);
    // Assignment takes over the properties but leaves the target's own behaviours in place: the
    // source had none, and the one added earlier is still there.
    EXPECT_EQ(text.GetBehaviors().size(), 1u);
}

TEST(FontFaceMap, MissingFacesMapToInstalledOnesOfTheirKind)
{
    // An installed face maps to itself. The others may or may not be present, so the test demands
    // just that the answer is a face the system knows.
    EXPECT_EQ(FontFaceMap::InstalledFace("DejaVu Sans"), "DejaVu Sans");
    for (const char* face : {"Arial", "Times New Roman", "Courier New"})
    {
        const wxString installed = FontFaceMap::InstalledFace(face);
        EXPECT_TRUE(wxFontEnumerator::IsValidFacename(installed)) << face << " -> " << installed;
    }
    // The substitute can be checked only where the face is missing; on a machine that has it,
    // nothing is replaced and the check is skipped.
    if (!wxFontEnumerator::IsValidFacename("Courier New"))
    {
        EXPECT_TRUE(FontFaceMap::InstalledFace("Courier New").Contains("Mono"));
    }
    if (!wxFontEnumerator::IsValidFacename("Times New Roman"))
    {
        EXPECT_TRUE(FontFaceMap::InstalledFace("Times New Roman").Contains("Serif"));
    }
    // A size of 0 gives a font that isn't usable, so callers have to check it before drawing with
    // it.
    EXPECT_FALSE(FontFaceMap::MakeFont("Arial", 0, false, false, false).IsOk());
    EXPECT_TRUE(FontFaceMap::MakeFont("Arial", 10, true, true, true).IsOk());
}

// A project may store any font size; past two million points the toolkit fails a check.
// Text is drawn at the largest size instead, a text widget's as it is read.
TEST_F(CTextCtrlTest, FontSizesPastTheToolkitsAreDrawnAtTheLargest)
{
    wxStringInputStream in("<Text><Width>60</Width><Height>30</Height><Text>Aa</Text>"
                           "<HintFont><Size>5000000</Size></HintFont></Text>");
    wxXmlDocument doc(in);
    CTextCtrl text;
    ASSERT_TRUE(text.Read(doc.GetRoot()));
    // The limit applies when a font is made, not to the stored number, so saving the project again
    // doesn't change it.
    EXPECT_EQ(text.m_tipFont.m_nPointSize, 5000000) << "kept as stored";
    EXPECT_TRUE(Rendered(text, *wxBLACK, false).IsOk());

    Tooltip hint;
    // The largest int is the extreme case: both ways of making a font must cut it to the same
    // limit, while an ordinary 12 passes through unchanged.
    hint.m_nPointSize = INT_MAX;
    EXPECT_EQ(TooltipFont(hint).GetPointSize(), FontFaceMap::LARGEST_POINT_SIZE);
    EXPECT_EQ(FontFaceMap::MakeFont("Arial", INT_MAX, false, false, false).GetPointSize(),
              FontFaceMap::LARGEST_POINT_SIZE);
    EXPECT_EQ(FontFaceMap::MakeFont("Arial", 12, false, false, false).GetPointSize(), 12);
}

class CTextCtrlExportTest : public SkinWidgetTest
{
protected:
    // Loads an exported picture from the window's folder in the project, not from the archive. A
    // missing file gives an image that isn't OK, so callers that measure sizes assert this first.
    wxImage Published(const wxString& file) const
    {
        return wxImage(ProjectFile("Window/MainWindow/" + file), wxBITMAP_TYPE_PNG);
    }
};

TEST_F(CTextCtrlExportTest, ElementPicturesAndArchive)
{
    CTextCtrl text;
    text.SetWidgetName("Title");
    text.SetNormalWidgetRect(wxRect(10, 20, 120, 24));
    text.m_strOpacity = "80";
    text.m_strText = "Hi";
    text.m_strUnderlineStyle = CTextCtrl::UNDERLINE_HOVER;
    text.OnSize();
    wxXmlNode* element = ExportWidget(text);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->GetName(), "QMText");
    EXPECT_EQ(ChildNames(element),
              (std::vector<wxString>{"className", "name", "alpha", "zOrder", "location",
                                     "bounds", "normalImg", "overImg", "pressImg"}));
    EXPECT_EQ(ChildText(element, "alpha"), "80");
    EXPECT_EQ(ChildText(element, "bounds"), "10,20,120,24");
    // The three state pictures are named after the widget with a suffix for the state, and the
    // archive must hold exactly these.
    EXPECT_EQ(ChildText(element, "normalImg"), "images/Title_normal.png");
    EXPECT_EQ(ChildText(element, "overImg"), "images/Title_Over.png");
    EXPECT_EQ(ChildText(element, "pressImg"), "images/Title_Down.png");
    EXPECT_EQ(ZipEntries(m_strOut + "images_tour.zip"),
              (std::set<wxString>{"images/Title_normal.png", "images/Title_Over.png",
                                  "images/Title_Down.png"}));

    // Without actions the normal picture has the text's own colour; hover underlines
    // only the over and down pictures, in the active and visited colours.
    const wxImage normal = Published("Title_normal.png");
    const wxImage over = Published("Title_Over.png");
    const wxImage down = Published("Title_Down.png");
    ASSERT_TRUE(normal.IsOk() && over.IsOk() && down.IsOk());
    EXPECT_EQ(normal.GetSize(), wxSize(120, 24));
    const Ink normalInk = InkOf(normal, *wxBLACK);
    // The default active colour is blue and the visited one red. Finding them in the over and down
    // pictures proves that each state is rendered in its own colour.
    const Ink overInk = InkOf(over, *wxBLUE);
    ASSERT_GE(normalInk.left, 0);
    ASSERT_GE(overInk.left, 0);
    EXPECT_GE(InkOf(down, *wxRED).left, 0);
    // The underline lies below the letters, so the over picture must have ink further down than
    // the normal one.
    EXPECT_GT(overInk.bottom, normalInk.bottom);
    // The background is see-through.
    EXPECT_TRUE(normal.HasAlpha() || normal.HasMask());
    // This is the last pixel of the 120 by 24 picture, far from the short text at the left.
    // Transparency may come as alpha or as a mask, so whichever the image carries is tested.
    EXPECT_TRUE(normal.HasAlpha() ? normal.GetAlpha(119, 23) == 0 : normal.IsTransparent(119, 23));
}

TEST_F(CTextCtrlExportTest, ActionsSwitchTheNormalPictureToTheLinkColour)
{
    CTextCtrl text;
    text.SetWidgetName("Link");
    // A green far from black: their green channels differ by 160, well beyond the tolerance of 60,
    // so neither colour can be taken for the other.
    text.m_clrLink = wxColour(0, 160, 0);
    // Having at least one action is what makes the normal picture use the link colour instead of
    // the font's own.
    text.AddBehavior(std::make_unique<CStopBehavior>());
    wxXmlNode* element = ExportWidget(text);
    ASSERT_NE(element, nullptr);
    EXPECT_GE(InkOf(Published("Link_normal.png"), wxColour(0, 160, 0), 60).left, 0);
    EXPECT_EQ(InkOf(Published("Link_normal.png"), *wxBLACK, 60).left, -1);
}

TEST_F(CTextCtrlExportTest, CancelAbandonsTheElement)
{
    CTextCtrl text;
    ExpectCancelAbandons(text);
}
