/*
 * Compares the calls that the actions publish with the exact text expected, and checks what they
 * take from XML. Published exports an action into an empty node and flattens the result to one
 * string, while Parse turns literal XML into the tree that Read is given. The popup tests share a
 * project with one window, Gallery, which must be alive while an action publishes, since the
 * position and size in the call come from it.
 */
#include "actions/CClosePopupWindowBehavior.h"
#include "actions/CEmailToBehavior.h"
#include "actions/CFullScreenBehavior.h"
#include "actions/CLeftBehavior.h"
#include "actions/CLinkURLBehavior.h"
#include "actions/COpenPopupWindowBehavior.h"
#include "actions/CShowHideHotspotBehavior.h"
#include "actions/CShowHidePopupWindowBehavior.h"
#include "actions/CSwitchToMapBehavior.h"
#include "actions/CSwitchToSceneBehavior.h"
#include "actions/CUpBehavior.h"
#include "actions/CZoomOutBehavior.h"
#include "model/CMainWindowModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/QuillmereDoc.h"
#include "support/TempDirTest.h"

#include <wx/intl.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <gtest/gtest.h>

namespace
{
std::unique_ptr<wxXmlNode> Parse(const wxString& xml)
{
    wxStringInputStream in(xml);
    wxXmlDocument doc;
    EXPECT_TRUE(doc.Load(in)) << xml;
    // Takes the root out of the document, which would otherwise delete it on return; the caller
    // now owns the tree.
    return std::unique_ptr<wxXmlNode>(doc.DetachRoot());
}

// The published element's name and text, "name: text"; empty when nothing was published.
wxString Published(CBehavior& action)
{
    wxXmlNode parent(wxXML_ELEMENT_NODE, "Button");
    action.Export(&parent, nullptr, "/nowhere/", "tour", "MainWindow", wxSize(800, 600),
                  SCENE_SPHERICAL);
    // The child belongs to `parent` and goes with it, so the result is built as a string of its
    // own. Only the first child is looked at.
    const wxXmlNode* call = parent.GetChildren();
    return call ? call->GetName() + ": " + call->GetNodeContent() : wxString();
}

// A project with the popup window Gallery at (100, 50), 400 x 300, in an 800 x 600 tour.
class PopupCalls : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        m_doc = std::make_unique<QuillmereDoc>();
        m_doc->m_pMainWindowModel->m_nWidth = 800;
        m_doc->m_pMainWindowModel->m_nHeight = 600;
        // The pointer is kept so that tests can move the window's anchor after it has joined the
        // project.
        m_pGallery = new CPopupWindowModel;
        m_pGallery->m_strName = "Gallery";
        m_pGallery->m_nX = 100;
        m_pGallery->m_nY = 50;
        m_pGallery->m_nWinWidth = 400;
        m_pGallery->m_nWinHeight = 300;
        m_pGallery->m_nAnchor = 0;
        m_doc->m_pPopupWindowSetModel->AddPopupWindow(m_pGallery, false);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the project goes before the base class cleans up.
        m_doc.reset();
        TempDirTest::TearDown();
    }

    // A template, so that the open, show/hide and close actions can be filled alike. `flyFrom` is
    // a cell of the picker, not yet the player's number.
    template <class T>
    static void Fill(T& action, const char* effect, int flyFrom, const char* mode = "Mouse Click")
    {
        action.Name = "Gallery";
        action.Mode = mode;
        action.Effect = effect;
        action.Duration = 2;
        action.FlyFrom = flyFrom;
    }

    std::unique_ptr<QuillmereDoc> m_doc;
    CPopupWindowModel* m_pGallery = nullptr;
};
} // namespace

// After the name come the effect, the duration, the side to come from, the position cell, then x,
// y, width and height. "Fly" is 1, and the picker's right side, 3, becomes the player's 5.
TEST_F(PopupCalls, OpenPlacesTheWindowByItsLocationOption)
{
    COpenPopupWindowBehavior open;
    Fill(open, "Fly", 3); // flies in from the right
    EXPECT_EQ(Published(open), "action: openPopupWindow(Gallery,1,2,5,0,100,50,400,300)");

    m_pGallery->m_nAnchor = 4; // bottom-right
    // Offsets now count from the bottom-right corner of the tour: 100 - 800 = -700 and 50 - 600 =
    // -550. Anchor 4 becomes cell 8.
    EXPECT_EQ(Published(open), "action: openPopupWindow(Gallery,1,2,5,8,-700,-550,400,300)");

    open.IsPosition = 1;
    open.Position = 8; // the centre of the screen
    // The window's own place is ignored and it is centred by half its size: -400 / 2 and -300 / 2.
    // Picker cell 8 becomes 4.
    EXPECT_EQ(Published(open), "action: openPopupWindow(Gallery,1,2,5,4,-200,-150,400,300)");
    open.IsPosition = 2;
    EXPECT_EQ(Published(open), "action: openPopupWindow(Gallery,1,2,5,9,0,0,400,300)");

    open.Effect = "Blinds"; // no motion, so no side to come from
    open.Mode = "Mouse Over";
    EXPECT_EQ(Published(open), "overAction: openPopupWindow(Gallery,2,2,0,9,0,0,400,300)");

    COpenPopupWindowBehavior lost;
    Fill(lost, "None", 3);
    lost.Name.clear();
    // An empty name finds no window, so position and size are all 0. The side is 0 as well,
    // although 3 was chosen, because "None" has no motion.
    EXPECT_EQ(Published(lost), "action: openPopupWindow(,-1,2,0,0,0,0,0,0)");
}

TEST_F(PopupCalls, ShowHideEndsByModeAndCloseConvertsTheSideAlways)
{
    CShowHidePopupWindowBehavior toggle;
    Fill(toggle, "Expand/Collapse", 1, "Mouse Over");
    toggle.HideMouseLeave = true;
    m_pGallery->m_nAnchor = 3; // right
    // Anchored right, x counts from the right edge, 100 - 800 = -700, and y from the middle, 50 -
    // 600 / 2 = -250.
    EXPECT_EQ(Published(toggle),
              "overAction: showHidePopupWindow(Gallery,3,2,1,5,-700,-250,400,300,true)");
    toggle.Mode = "Mouse Click";
    // The final `true` is gone although HideMouseLeave is still set: it is published for the
    // mouse-over mode only.
    EXPECT_EQ(Published(toggle), "action: showHidePopupWindow(Gallery,3,2,1,5,-700,-250,400,300)");
    toggle.Name = "Elsewhere";
    toggle.Position = 6; // kept unconverted when the window is not found
    EXPECT_EQ(Published(toggle), "action: showHidePopupWindow(Elsewhere,3,2,1,6,0,0,0,0)");

    CClosePopupWindowBehavior close;
    Fill(close, "None", 7); // left
    // The side is converted from 7 to 3 even with the effect "None", where the open action sends
    // 0.
    EXPECT_EQ(Published(close), "action: closePopupWindow(Gallery,-1,2,3)");
}

// The picker numbers its cells clockwise from the top-left corner with the centre last, the player
// row by row. Right is thus 3 in one and 5 in the other, and the centre 8 and 4. Values outside 0
// to 8 pass through unchanged.
TEST(PopupCells, PickerCellsBecomePlayerCells)
{
    const std::pair<int, int> cells[] = {{0, 0}, {1, 1}, {2, 2}, {3, 5}, {4, 8}, {5, 7},
                                         {6, 6}, {7, 3}, {8, 4}, {-1, -1}, {9, 9}};
    for (const auto& cell : cells)
        EXPECT_EQ(CPopupWindowBehavior::PlayerCell(cell.first), cell.second) << cell.first;

    // Names must match exactly: "fly" in lower case and an empty name give -1, just as "None"
    // does.
    const std::pair<const char*, int> effects[] = {{"None", -1}, {"Fade In & Fade Out", 0},
                                                   {"Fly", 1}, {"Blinds", 2},
                                                   {"Expand/Collapse", 3}, {"fly", -1},
                                                   {"", -1}};
    for (const auto& effect : effects)
        EXPECT_EQ(CPopupWindowBehavior::PopupwinActionEffect2Int(effect.first), effect.second)
            << effect.first;
}

// Commas and brackets shape the call, so inside an argument they get a backslash, and a backslash
// is doubled. Without that, the comma in the scene's name would shift every argument after it.
TEST(ActionCalls, TextArgumentsCannotSplitOrEndACall)
{
    CSwitchToSceneBehavior scene;
    scene.DestSceneName = "Hall (east), 2\\3";
    scene.DestTransitionEffect = "Walk Through";
    EXPECT_EQ(Published(scene), "action: switchToScene(Hall \\(east\\)\\, 2\\\\3,0,0,0,WalkThrough,"
                                "0,0,0,0,0,0,0,,,)");

    CSwitchToMapBehavior map;
    map.DestMapName = "Floor 1";
    map.DestTransitionEffect = "Walk Through"; // only the scene link knows this word
    map.DestTransitionTime = 3;
    EXPECT_EQ(Published(map), "action: switchToMap(Floor 1,Walk Through,3)");

    CLinkURLBehavior link;
    // Nothing has been set yet, so these are the defaults for address and target.
    EXPECT_EQ(Published(link), "action: linkURL(http://,_blank)");
    link.URL = "https://example.org/?a=1,b=(2)";
    link.Target = "frame,x";
    EXPECT_EQ(Published(link), "action: linkURL(https://example.org/?a=1\\,b=\\(2\\),frame\\,x)");
    link.URL = "pages/INTRO.HTM"; // not a page by its extension
    EXPECT_EQ(Published(link), "action: linkURL(pages/INTRO.HTM,frame\\,x)");

    CClosePopupWindowBehavior close;
    close.Name = "a)b";
    close.Mode = "Mouse Click";
    EXPECT_EQ(Published(close), "action: closePopupWindow(a\\)b,-1,0,0)");
}

TEST(ActionCalls, MailToBlockStaysWellFormed)
{
    CEmailToBehavior mail;
    mail.Address = "Tom & Jerry <desk@example.org>";
    mail.Subject = "a]]>b";
    mail.Body = "one\r\ntwo]]>";
    mail.IsDefault = true; // the address is published all the same
    // Cuts off "action:" up to the first space and leaves the element that was published as text.
    const wxString call = Published(mail).AfterFirst(' ');
    // Parsing the text again is the check that it is well formed.
    const auto block = Parse(call);
    ASSERT_TRUE(block) << call;
    EXPECT_EQ(block->GetName(), "mailTo");
    const wxXmlNode* address = block->GetChildren();
    ASSERT_TRUE(address && address->GetNext() && address->GetNext()->GetNext());
    EXPECT_EQ(address->GetNodeContent(), mail.Address);
    wxString subject, body;
    // The characters "]]>" cannot stand inside a single CDATA section, so the text may come back
    // in several nodes. The loop joins them before the comparison.
    for (const wxXmlNode* part = address->GetNext()->GetChildren(); part; part = part->GetNext())
        subject += part->GetContent();
    for (const wxXmlNode* part = address->GetNext()->GetNext()->GetChildren(); part;
         part = part->GetNext())
        body += part->GetContent();
    EXPECT_EQ(subject, "a]]>b");
    // The line break is published as %0d%0a, while the closing characters come back as typed.
    EXPECT_EQ(body, "one%0d%0atwo]]>");
}

TEST(ActionReading, UnparsableAndMissingKeys)
{
    CSwitchToSceneBehavior scene;
    scene.SrcFov3 = 75;
    // The parsed tree is a temporary that lives until the end of this statement, long enough for
    // Read. Text that is no number, such as "x" or "east", reads as 0.
    scene.Read(Parse("<SwitchToSceneAction><Index>x</Index><SrcPan1>east</SrcPan1>"
                     "<SrcTilt1>-12</SrcTilt1><DestSceneName/></SwitchToSceneAction>")
                   .get());
    EXPECT_EQ(scene.Index, 0);
    EXPECT_EQ(scene.SrcPan1, 0);
    EXPECT_EQ(scene.SrcTilt1, -12);
    EXPECT_EQ(scene.SrcFov3, 75) << "a missing key keeps its value";
    EXPECT_TRUE(scene.DestSceneName.empty());

    CShowHidePopupWindowBehavior toggle;
    toggle.Read(Parse("<ShowHidePopupWindowAction><HideMouseLeave>NO</HideMouseLeave>"
                      "</ShowHidePopupWindowAction>")
                    .get());
    EXPECT_FALSE(toggle.HideMouseLeave);
    // The flag is false from the read before, so this shows that "maybe" sets it: text that is not
    // understood as a no counts as true.
    toggle.Read(Parse("<ShowHidePopupWindowAction><HideMouseLeave>maybe</HideMouseLeave>"
                      "</ShowHidePopupWindowAction>")
                    .get());
    EXPECT_TRUE(toggle.HideMouseLeave);

    CShowHideHotspotBehavior radar(_("Show/hide radar"));
    radar.Read(Parse("<ShowHideRadarAction><Index>5</Index><Type>2</Type></ShowHideRadarAction>")
                   .get());
    EXPECT_EQ(radar.Index, 0) << "this action keeps no Index";
    // Read replaces the text passed to the constructor; the two differ in spacing and in the
    // capital letter.
    EXPECT_EQ(radar.Description, _("Show / hide Radar"));
}

// Only the exact text "SceneViewer" selects the scene. Any other text in the rows, even an empty
// one, selects the map and the call with the "m" prefix. With no key at all the category stays
// empty, and the description keeps its default wording, "moves up" and not "turns up".
TEST(ActionReading, MotionViewerSetsCategoryAndDescription)
{
    struct Case
    {
        const char* m_pszViewer; // null: no DestViewer key
        const char* m_pszCategory;
        const char* m_pszDescription;
        const char* m_pszCall;
    };
    const Case cases[] = {
        {"SceneViewer", "Scene & Movie", "Scene turns up automatically", "up(-4)"},
        {"MapViewer", "Map", "Map turns up automatically", "mUp(-4)"},
        {"sceneviewer", "Map", "Map turns up automatically", "mUp(-4)"},
        {"", "Map", "Map turns up automatically", "mUp(-4)"},
        {nullptr, "", "Scene moves up automatically", "up(-4)"},
    };
    for (const Case& c : cases)
    {
        wxString xml = "<UpAction><Index>7</Index><Speed>-4</Speed>";
        // A null pointer leaves the key out, while an empty string writes an empty key; the two
        // give different results.
        if (c.m_pszViewer)
            xml += wxString("<DestViewer>") + c.m_pszViewer + "</DestViewer>";
        // A new object for each row, since a missing key would otherwise keep the viewer of the
        // row before.
        CUpBehavior up;
        up.Read(Parse(xml + "</UpAction>").get());
        EXPECT_EQ(up.Index, 7);
        EXPECT_EQ(up.ActionName, "Up");
        EXPECT_EQ(up.Category, c.m_pszCategory) << xml;
        EXPECT_EQ(up.Description, c.m_pszDescription) << xml;
        EXPECT_EQ(Published(up), wxString("action: ") + c.m_pszCall) << xml;
    }

    CZoomOutBehavior zoom;
    zoom.SetTargetViewer(TargetViewer(2)); // kept, published and stored as the map's
    EXPECT_EQ(zoom.DestViewer, 2);
    zoom.Speed = 3;
    EXPECT_EQ(Published(zoom), "action: mZoomOut(3)");
    EXPECT_EQ(zoom.Category, "") << "only the two viewers set the texts";

    CLeftBehavior renamed;
    // With this name the viewer still sets the category, but the description keeps the scene's
    // wording.
    renamed.ActionName = "Pan";
    renamed.SetTargetViewer(TARGET_MAP_VIEWER);
    EXPECT_EQ(renamed.Category, "Map");
    EXPECT_EQ(renamed.Description, "Scene turns left automatically");
}

TEST(ActionReading, FullScreenTargetAndDescription)
{
    CFullScreenBehavior full;
    // The placeholder stays in the text until a target is set.
    EXPECT_EQ(full.Description, "Show %s in full screen");
    full.SetTargetViewer(TARGET_MAP_VIEWER);
    EXPECT_EQ(full.Description, "Show Map Viewer in full screen");
    // The target was the map just before, so the read has to change both the target and the
    // description.
    full.Read(Parse("<FullScreenAction><Target>Scene Viewer</Target></FullScreenAction>").get());
    EXPECT_EQ(full.Target, TARGET_SCENE_VIEWER);
    EXPECT_EQ(full.Description, "Show Scene Viewer in full screen");
    EXPECT_EQ(Published(full), "action: fullScreen(sceneViewer)");
    // The first of these reads starts from the scene viewer, so text that does not match exactly
    // must actively switch the target to the map.
    for (const char* other : {"scene viewer", "", "Map Viewer"})
    {
        full.Read(Parse(wxString("<FullScreenAction><Target>") + other +
                        "</Target></FullScreenAction>")
                      .get());
        EXPECT_EQ(Published(full), "action: fullScreen(mapViewer)") << other;
    }
}
