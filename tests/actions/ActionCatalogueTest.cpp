/*
 * Runs a table of action classes through one shared check. Cases() pairs a factory for a filled
 * action with the XML element and the published call expected from it. The parameterised test
 * builds the action, writes it and parses the result back, compares element and child order,
 * exports it and compares the call, clones it, and finally lets a widget read the stored XML into
 * an equal action. Rows marked as not readable skip only that last step. A separate test feeds the
 * reader a hand-written mix of elements to show which ones it passes over.
 */
#include "actions/CBackWardBehavior.h"
#include "actions/CClosePopupWindowBehavior.h"
#include "actions/CCloseWindowBehavior.h"
#include "actions/CDownBehavior.h"
#include "actions/CEmailToBehavior.h"
#include "actions/CExecuteScriptBehavior.h"
#include "actions/CForwardBehavior.h"
#include "actions/CFullScreenBehavior.h"
#include "actions/CLeftBehavior.h"
#include "actions/CLinkURLBehavior.h"
#include "actions/CMuteSoundBehavior.h"
#include "actions/CNextSceneBehavior.h"
#include "actions/COpenPopupWindowBehavior.h"
#include "actions/CPlayPauseMovieBehavior.h"
#include "actions/CPlaySoundBehavior.h"
#include "actions/CPreviousSceneBehavior.h"
#include "actions/CPrintPageBehavior.h"
#include "actions/CResetBehavior.h"
#include "actions/CRightBehavior.h"
#include "actions/CShowHelpBehavior.h"
#include "actions/CShowHideHotspotBehavior.h"
#include "actions/CShowHideMapViewerBehavior.h"
#include "actions/CShowHidePopupWindowBehavior.h"
#include "actions/CStopBehavior.h"
#include "actions/CStopMovieBehavior.h"
#include "actions/CSwitchToMapBehavior.h"
#include "actions/CSwitchToSceneBehavior.h"
#include "actions/CUpBehavior.h"
#include "actions/CZoomInBehavior.h"
#include "actions/CZoomOutBehavior.h"
#include "model/WidgetTestSupport.h"

#include <wx/intl.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <gtest/gtest.h>

#include <cctype>
#include <functional>

namespace
{
// One action class: a filled instance, its project element with the children in order
// (no element for a class that stores nothing), and its published call.
struct ActionCase
{
    // Also becomes the GoogleTest name once other characters are turned into underscores, so two
    // rows must still differ after that replacement.
    const char* m_pszWhat;
    // A factory and not an instance: GoogleTest copies the parameters, which a unique_ptr member
    // would forbid. It also means that no action is constructed while the tests are being
    // registered, only inside the test body.
    std::function<std::unique_ptr<CBehavior>()> m_make;
    // Tested by its first character, so a row without an element needs an empty string here, not
    // null.
    const char* m_pszElement;
    // Compared as a sequence, so the order in which the class writes its keys is part of the
    // expectation. The read step uses the same list to plant a broken duplicate of each key.
    std::vector<wxString> m_children;
    const char* m_pszCall;               // empty: nothing published
    // Popup actions whose mode is "Mouse Over" are published as "overAction" instead.
    const char* m_pszCallElement = "action";
    // Rows are filled by position, so a row that sets this has to spell out the call element
    // before it.
    bool m_bReadable = true;             // the project reader knows the element
};

// Returns a factory that default-constructs T, gives it Index 4 and then runs fill, which may
// therefore override the index. An empty fill is skipped, which suits the classes that have
// nothing but an index to store.
template <class T>
std::function<std::unique_ptr<CBehavior>()> Make(std::function<void(T&)> fill = nullptr)
{
    // fill is captured by value because the factory runs long after this call has returned.
    return [fill] {
        auto action = std::make_unique<T>();
        action->Index = 4;
        if (fill)
            fill(*action);
        return action;
    };
}

// Factory for the moving and zooming actions. The viewer goes through SetTargetViewer and not
// straight into the field. It decides the published name: CLeftBehavior with speed 10 on the scene
// viewer gives left(10), with speed 7 on the map viewer mLeft(7).
template <class T>
std::function<std::unique_ptr<CBehavior>()> Motion(TargetViewer viewer, int speed)
{
    return Make<T>([viewer, speed](T& motion) {
        motion.SetTargetViewer(viewer);
        motion.Speed = speed;
    });
}

// Hotspot and radar actions share one class, and the name passed to the constructor decides which
// element and call come out. Make cannot be used because it default-constructs. In the table type
// 2 is published as gmap and type 1 as map, while the radar row with type 0 is stored but
// publishes nothing. Index is not set here, since these elements hold only Type and Style.
std::function<std::unique_ptr<CBehavior>()> ShowHide(const char* name, int type, int style)
{
    // Copies the pointer, not the text, so name must outlive the factory; the table passes string
    // literals.
    return [=] {
        auto action = std::make_unique<CShowHideHotspotBehavior>(wxGetTranslation(name));
        action->Type = type;
        action->Style = style;
        return action;
    };
}

// Common part of the three popup rows, taken by base class. The rows show how the effect is
// published as a number after the window name: "Fly" gives 1, "Blinds" 2 and "None" -1, followed
// by the duration 2. FlyFrom is not published as stored: with FlyFrom 3 the "Fly" row expects 5 in
// the next place and the "Blinds" row 0.
void FillPopup(CPopupWindowBehavior& popup, const char* mode, const char* effect)
{
    popup.SetWindowName("Gallery");
    popup.Mode = mode;
    popup.Effect = effect;
    popup.Duration = 2;
    popup.FlyFrom = 3;
}

const std::vector<wxString> kIndexOnly = {"Index"};
const std::vector<wxString> kMotionKeys = {"Index", "Speed", "DestViewer"};
// The keys common to the popup elements, in written order; the opening and show/hide rows append
// their own with With().
const std::vector<wxString> kPopupKeys = {"Index", "Name", "Mode", "Effect", "Duration",
                                          "FlyFrom"};

// Takes the keys by value, so the shared constant passed in stays as it is.
std::vector<wxString> With(std::vector<wxString> keys, std::initializer_list<const char*> more)
{
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

// The table of expectations. GoogleTest calls this when it registers the tests, and at that point
// only names, key lists and factories are built. Adding a class means adding a row whose children
// stand in the order the class writes them and whose call is spelled exactly as published.
std::vector<ActionCase> Cases()
{
    return {
        {"scene link", Make<CSwitchToSceneBehavior>([](CSwitchToSceneBehavior& a) {
             // The call orders its arguments differently from the stored keys: scene name, first
             // view (30,-10,90), effect, time, second view (0,0,90), third view (45,5,60), then
             // the three image options. Only the first option is set, hence the two empty places
             // at the end.
             a.DestSceneName = "Hall";
             // Published as FadeInFadeOut, without spaces or ampersand. The ampersand also has to
             // survive XML escaping on the way through Stored().
             a.DestTransitionEffect = "Fade In & Fade Out";
             a.DestTransitionTime = 2;
             a.ImgViewOption1 = "BestFit";
             a.SrcPan1 = 30, a.SrcTilt1 = -10, a.SrcFov1 = 90;
             a.SrcPan2 = 0, a.SrcTilt2 = 0, a.SrcFov2 = 90;
             a.SrcPan3 = 45, a.SrcTilt3 = 5, a.SrcFov3 = 60;
         }),
         "SwitchToSceneAction",
         {"Index", "DestSceneName", "DestTransitionEffect", "DestTransitionTime",
          "ImgViewOption1", "SrcPan1", "SrcTilt1", "SrcFov1", "ImgViewOption2", "SrcPan2",
          "SrcTilt2", "SrcFov2", "ImgViewOption3", "SrcPan3", "SrcTilt3", "SrcFov3"},
         "switchToScene(Hall,30,-10,90,FadeInFadeOut,2,0,0,90,45,5,60,BestFit,,)"},
        {"map link", Make<CSwitchToMapBehavior>([](CSwitchToMapBehavior& a) {
             // The space in the map name is kept in the call, unlike the spaces in the effect.
             a.DestMapName = "Floor 1";
             a.DestTransitionEffect = "Fade In & Fade Out";
             a.DestTransitionTime = 3;
         }),
         "SwitchToMapAction", {"Index", "DestMapName", "DestTransitionEffect", "DestTransitionTime"},
         "switchToMap(Floor 1,FadeInFadeOut,3)"},
        {"left, scene", Motion<CLeftBehavior>(TARGET_SCENE_VIEWER, 10), "LeftAction", kMotionKeys,
         "left(10)"},
        {"left, map", Motion<CLeftBehavior>(TARGET_MAP_VIEWER, 7), "LeftAction", kMotionKeys,
         "mLeft(7)"},
        {"right", Motion<CRightBehavior>(TARGET_SCENE_VIEWER, -3), "RightAction", kMotionKeys,
         "right(-3)"},
        {"up, map", Motion<CUpBehavior>(TARGET_MAP_VIEWER, 1), "UpAction", kMotionKeys, "mUp(1)"},
        {"down", Motion<CDownBehavior>(TARGET_SCENE_VIEWER, 100), "DownAction", kMotionKeys,
         "down(100)"},
        {"zoom in, map", Motion<CZoomInBehavior>(TARGET_MAP_VIEWER, 20), "ZoomInAction",
         kMotionKeys, "mZoomIn(20)"},
        {"zoom out, map", Motion<CZoomOutBehavior>(TARGET_MAP_VIEWER, 5), "ZoomOutAction",
         kMotionKeys, "mZoomOut(5)"},
        {"previous scene", Make<CPreviousSceneBehavior>(), "PreviousSceneAction", kIndexOnly,
         "previousScene()"},
        {"next scene", Make<CNextSceneBehavior>(), "NextSceneAction", kIndexOnly, "nextScene()"},
        {"stop", Make<CStopBehavior>(), "StopAction", kIndexOnly, "stop()"},
        {"reset", Make<CResetBehavior>(), "ResetAction", kIndexOnly, "reset()"},
        {"mute", Make<CMuteSoundBehavior>(), "MuteAction", kIndexOnly, "mute()"},
        {"print", Make<CPrintPageBehavior>(), "PrintAction", kIndexOnly, "print()"},
        {"close window", Make<CCloseWindowBehavior>(), "CloseWindowAction", kIndexOnly,
         "closeWindow()"},
        {"map viewer", Make<CShowHideMapViewerBehavior>(), "ShowHideMapViewerAction", kIndexOnly,
         "showMapviewer()"},
        {"forward", Make<CForwardBehavior>(), "ForwardAction", kIndexOnly, "forward()", "action",
         false},
        {"backward", Make<CBackWardBehavior>(), "BackwardAction", kIndexOnly, "backward()",
         "action", false},
        {"script", Make<CExecuteScriptBehavior>([](CExecuteScriptBehavior& a) {
             // The script goes between the call's parentheses unescaped, so the expected text ends
             // in two closing ones.
             a.Script = "alert(1)";
         }),
         "ExecuteScriptAction", {"Index", "Script"}, "executeScript(alert(1))"},
        {"web link", Make<CLinkURLBehavior>([](CLinkURLBehavior& a) {
             // The upper-case scheme must come out as typed, with nothing put in front. IsFrame is
             // among the stored keys but has no place in the published call.
             a.URL = "HTTPS://example.org/index.html";
             a.Target = "_top";
         }),
         "LinkURLAction", {"Index", "URL", "Target", "IsFrame"},
         "linkURL(HTTPS://example.org/index.html,_top)"},
        {"e-mail", Make<CEmailToBehavior>([](CEmailToBehavior& a) {
             a.Address = "desk@example.org";
             // A line break in the subject is published as it is inside the CDATA section, whereas
             // the one in the body becomes %0a.
             a.Subject = "Tour\nnews";
             a.Body = "Line 1\nLine 2";
             // Stored under its key, but the published text has no trace of it. The expected
             // mailTo markup is the text content of the "action" element, not child elements of
             // it.
             a.IsDefault = false;
         }),
         "EmailAction", {"Index", "Address", "Subject", "Body", "IsDefault", "IsBody"},
         "<mailTo><address>desk@example.org</address><subject><![CDATA[Tour\nnews]]></subject>"
         "<body><![CDATA[Line 1%0aLine 2]]></body></mailTo>"},
        {"full screen", Make<CFullScreenBehavior>([](CFullScreenBehavior& a) {
             // The target is published as a fixed word, here mapViewer; the scene viewer gives
             // sceneViewer.
             a.SetTargetViewer(TARGET_MAP_VIEWER);
         }),
         "FullScreenAction", {"Index", "Target"}, "fullScreen(mapViewer)"},
        {"open popup", Make<COpenPopupWindowBehavior>([](COpenPopupWindowBehavior& a) {
             // Mode "Mouse Click" keeps the call in an "action" element.
             FillPopup(a, "Mouse Click", "Fly");
             a.IsPosition = 2;
         }),
         "OpenPopupWindowAction", With(kPopupKeys, {"IsPosition", "Position"}),
         "openPopupWindow(Gallery,1,2,5,9,0,0,0,0)"},
        {"show/hide popup", Make<CShowHidePopupWindowBehavior>([](CShowHidePopupWindowBehavior& a) {
             // Mode "Mouse Over" is what moves this call into an "overAction" element.
             FillPopup(a, "Mouse Over", "Blinds");
             a.Position = 4;
             // Adds the closing "true" to the call. The show/hide popup in the language test
             // leaves it unset and expects no such argument.
             a.HideMouseLeave = true;
         }),
         "ShowHidePopupWindowAction", With(kPopupKeys, {"IsPosition", "Position", "HideMouseLeave"}),
         "showHidePopupWindow(Gallery,2,2,0,4,0,0,0,0,true)", "overAction"},
        {"close popup", Make<CClosePopupWindowBehavior>([](CClosePopupWindowBehavior& a) {
             FillPopup(a, "Mouse Click", "None");
             // Has to follow FillPopup, which sets 3. With 7 the last argument of the call is 3.
             a.FlyFrom = 7;
         }),
         "ClosePopupWindowAction", kPopupKeys, "closePopupWindow(Gallery,-1,2,3)"},
        {"hotspots", ShowHide("Show/hide hotspot", 2, 1), "ShowHideHotspotAction",
         {"Type", "Style"}, "showHideHotspot(gmap,All)"},
        {"radars", ShowHide("Show/hide radar", 1, 0), "ShowHideRadarAction", {"Type", "Style"},
         "showHideRadar(map,All)"},
        {"radars of the scene", ShowHide("Show/hide radar", 0, 0), "ShowHideRadarAction",
         {"Type", "Style"}, ""},
        {"play sound", Make<CPlaySoundBehavior>(), "", {}, "", "action", false},
        {"play/pause movie", Make<CPlayPauseMovieBehavior>(), "", {}, "", "action", false},
        {"help", Make<CShowHelpBehavior>(), "", {}, "showHelp()", "action", false},
        {"stop movie", Make<CStopMovieBehavior>(), "", {}, "stopMovie()", "action", false},
    };
}

// Lists the children of any node type. This still yields only keys after the indented save in
// Stored(), because wxXmlDocument drops whitespace-only text nodes when it loads.
std::vector<wxString> ChildNames(const wxXmlNode* node)
{
    std::vector<wxString> names;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        names.push_back(child->GetName());
    return names;
}

// The "ActionType" element written, serialised and parsed back, as a project file holds it.
std::unique_ptr<wxXmlDocument> Stored(CBehavior& action)
{
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "ActionType");
    // True is expected even from classes that store nothing; for those the root simply stays
    // without a child.
    EXPECT_TRUE(action.Write(root));
    wxXmlDocument doc;
    // The document takes ownership of root and frees it, with what the action added, on return.
    doc.SetRoot(root);
    wxStringOutputStream out;
    doc.Save(out);
    wxStringInputStream in(out.GetString());
    // The returned document owns its nodes, so callers must keep it alive for as long as they hold
    // element pointers.
    auto again = std::make_unique<wxXmlDocument>(in);
    EXPECT_TRUE(again->IsOk());
    return again;
}

class ActionCatalogue : public testing::TestWithParam<ActionCase>
{
protected:
    // As a fixture member it exists before the test body makes its action and lasts until after
    // the export.
    FakeProject m_project; // no popup window, no project folder
};
} // namespace

// One row's full round. The steps share the stored document, and the read step alters it, so the
// checks on the element's name and children have to come first.
TEST_P(ActionCatalogue, WritesReadsPublishesAndClones)
{
    const ActionCase& c = GetParam();
    std::unique_ptr<CBehavior> action = c.m_make();

    const auto stored = Stored(*action);
    const wxXmlNode* element = stored->GetRoot()->GetChildren();
    if (!*c.m_pszElement)
        EXPECT_EQ(element, nullptr) << "nothing is stored";
    else
    {
        // Fatal, because the following checks dereference the element.
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->GetName(), c.m_pszElement);
        // An action must write exactly one element, so there may be no sibling.
        EXPECT_EQ(element->GetNext(), nullptr);
        EXPECT_EQ(ChildNames(element), c.m_children);
    }

    // Lives on the stack and deletes the children that Export adds to it.
    wxXmlNode published(wxXML_ELEMENT_NODE, "Button");
    action->Export(&published, nullptr, "/nowhere/", "tour", "MainWindow", wxSize(800, 600),
                   SCENE_SPHERICAL);
    if (!*c.m_pszCall)
        EXPECT_EQ(published.GetChildren(), nullptr) << "nothing is published";
    else
    {
        const wxXmlNode* call = published.GetChildren();
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->GetName(), c.m_pszCallElement);
        EXPECT_EQ(call->GetNodeContent(), wxString::FromUTF8(c.m_pszCall));
        EXPECT_EQ(call->GetNext(), nullptr);
    }

    // The clone has to be equal in value yet a separate object, since both pointers own what they
    // point to.
    const std::unique_ptr<CBehavior> clone = action->Clone();
    EXPECT_TRUE(*clone == *action);
    EXPECT_NE(clone.get(), action.get());

    if (c.m_bReadable)
    {
        // Each key stands twice, first with text that does not parse: the later one wins.
        wxXmlNode* written = stored->GetRoot()->GetChildren();
        // Remembers the first real key before anything is inserted. Each broken key goes in front
        // of it, so LeftAction ends up as Index, Speed, DestViewer with junk, then the same three
        // with their real values.
        wxXmlNode* first = written->GetChildren();
        for (const wxString& key : c.m_children)
        {
            auto* junk = new wxXmlNode(wxXML_ELEMENT_NODE, key);
            junk->AddChild(new wxXmlNode(wxXML_TEXT_NODE, "", "junk"));
            written->InsertChild(junk, first);
        }
        // A key the class does not know has to be skipped without spoiling the rest.
        written->AddChild(new wxXmlNode(wxXML_ELEMENT_NODE, "Unknown"));
        CTestWidget widget;
        widget.ReadBehavior(stored->GetRoot());
        ASSERT_EQ(widget.GetBehaviors().size(), 1u);
        // Equality with the original shows that the junk values left nothing behind.
        EXPECT_TRUE(*widget.GetBehaviors()[0] == *action);
    }
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, and names must be
// unique: "left, map" becomes left__map.
INSTANTIATE_TEST_SUITE_P(EveryClass, ActionCatalogue, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ActionCase>& info) {
                             std::string name;
                             // The cast matters because isalnum is undefined for negative char
                             // values.
                             for (const char* p = info.param.m_pszWhat; *p; ++p)
                                 name += isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

// Of four elements only LeftAction yields an action: ForwardAction and BackwardAction can be
// written but are not read, and Mystery is unknown. Neither kind may stop the reader, as
// LeftAction stands between them.
TEST(ActionReader, SkipsElementsItDoesNotRead)
{
    wxStringInputStream in("<ActionType><ForwardAction><Index>1</Index></ForwardAction>"
                           "<LeftAction><Index>6</Index><Speed>12</Speed>"
                           "<DestViewer>MapViewer</DestViewer></LeftAction><Mystery/>"
                           "<BackwardAction><Index>2</Index></BackwardAction></ActionType>");
    wxXmlDocument doc(in);
    CTestWidget widget;
    widget.ReadBehavior(doc.GetRoot());
    ASSERT_EQ(widget.GetBehaviors().size(), 1u);
    const auto* left = dynamic_cast<const CLeftBehavior*>(widget.GetBehaviors()[0].get());
    ASSERT_NE(left, nullptr);
    // The index comes from the file, not from the action's place in the list, which is 0.
    EXPECT_EQ(left->Index, 6);
    EXPECT_EQ(left->Speed, 12);
    EXPECT_EQ(left->DestViewer, TARGET_MAP_VIEWER);
    // Category and description are not in the XML; they follow from the map viewer that was read.
    EXPECT_EQ(left->Category, "Map");
    EXPECT_EQ(left->Description, "Map turns left automatically");
}
