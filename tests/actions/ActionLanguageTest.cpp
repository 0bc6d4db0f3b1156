/*
 * Checks that an action's stored choices do not depend on the interface language. A widget reads
 * German project XML under a German catalogue, then publishes its calls and writes itself again.
 * The rewritten XML must hold the English terms, and a second widget that reads it in English must
 * publish the same calls as the first.
 */
#include "actions/CBehavior.h"
#include "model/WidgetTestSupport.h"
#include "support/TestCatalogue.h"

#include <wx/intl.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>

#include <gtest/gtest.h>

namespace
{
// Maps the English source texts to their translations. The choices in kGermanActions must match
// the right-hand side letter for letter, or they would not be recognised.
const CatalogueEntries kGerman = {
    {"Fade In & Fade Out", "Überblenden"}, {"Zoom in", "Vergrößern"},
    {"Mouse Click", "Mausklick"},          {"Mouse Over", "Maus darüber"},
    {"Fly", "Fliegen"},                    {"Expand/Collapse", "Aufklappen"},
    {"Scene Viewer", "Szenenansicht"},     {"Map Viewer", "Kartenansicht"},
    {"Show %s in full screen", "%s im Vollbild"},
};

// Actions as a project saved by a German interface holds them: its choices in German.
const char* const kGermanActions =
    "<ActionType>"
    "<SwitchToSceneAction><Index>0</Index><DestSceneName>Hall</DestSceneName>"
    "<DestTransitionEffect>Überblenden</DestTransitionEffect>"
    "<DestTransitionTime>2</DestTransitionTime></SwitchToSceneAction>"
    "<SwitchToMapAction><Index>1</Index><DestMapName>Plan</DestMapName>"
    "<DestTransitionEffect>Vergrößern</DestTransitionEffect>"
    "<DestTransitionTime>1</DestTransitionTime></SwitchToMapAction>"
    "<OpenPopupWindowAction><Index>2</Index><Name>Gallery</Name><Mode>Maus darüber</Mode>"
    "<Effect>Fliegen</Effect><Duration>2</Duration><FlyFrom>3</FlyFrom>"
    "<IsPosition>2</IsPosition></OpenPopupWindowAction>"
    "<ShowHidePopupWindowAction><Index>3</Index><Name>Gallery</Name><Mode>Mausklick</Mode>"
    "<Effect>Aufklappen</Effect><Duration>1</Duration><FlyFrom>7</FlyFrom>"
    "</ShowHidePopupWindowAction>"
    "<ClosePopupWindowAction><Index>4</Index><Name>Gallery</Name><Mode>Mausklick</Mode>"
    "<Effect>Fliegen</Effect><Duration>1</Duration><FlyFrom>7</FlyFrom>"
    "</ClosePopupWindowAction>"
    "<FullScreenAction><Index>5</Index><Target>Szenenansicht</Target></FullScreenAction>"
    "</ActionType>";

// Publishes the widget's actions into one parent node and returns them as "element: content", so a
// call in "overAction" can be told from one in "action".
std::vector<wxString> Calls(CTestWidget& widget)
{
    wxXmlNode parent(wxXML_ELEMENT_NODE, "Button");
    for (const auto& action : widget.GetBehaviors())
        action->Export(&parent, nullptr, "/nowhere/", "tour", "MainWindow", wxSize(800, 600),
                       SCENE_SPHERICAL);
    std::vector<wxString> calls;
    for (const wxXmlNode* call = parent.GetChildren(); call; call = call->GetNext())
        calls.push_back(call->GetName() + ": " + call->GetNodeContent());
    return calls;
}

// The document owns the tree that BuildBehavior returns. Indentation is turned off, so the text
// can be searched for whole elements.
wxString Written(CTestWidget& widget)
{
    wxXmlDocument doc;
    doc.SetRoot(widget.BuildBehavior());
    wxStringOutputStream out;
    doc.Save(out, wxXML_NO_INDENTATION);
    return out.GetString();
}

// The assertion ends only this helper, not the test calling it; the caller checks the number of
// actions itself.
void ReadInto(CTestWidget& widget, const wxString& xml)
{
    wxStringInputStream in(xml);
    wxXmlDocument doc(in);
    ASSERT_TRUE(doc.IsOk());
    widget.ReadBehavior(doc.GetRoot());
}
} // namespace

TEST(ActionLanguage, ProjectSavedInGermanPublishesTheSameCallsInEnglish)
{
    FakeProject project;
    std::vector<wxString> german;
    wxString saved;
    {
        // The German interface lasts for this block. Reading, publishing and writing must all
        // happen inside it, while the second widget is read after it has ended.
        TestInterfaceLanguage interface("de", kGerman);
        CTestWidget widget;
        ReadInto(widget, wxString::FromUTF8(kGermanActions));
        ASSERT_EQ(widget.GetBehaviors().size(), 6u);
        // Built from the translated pattern "%s im Vollbild" with the translated target put in.
        EXPECT_EQ(widget.GetBehaviors()[5]->Description, "Szenenansicht im Vollbild");
        german = Calls(widget);
        saved = Written(widget);
    }
    EXPECT_EQ(saved.Find(wxString::FromUTF8("Überblenden")), wxNOT_FOUND) << saved;
    EXPECT_NE(saved.Find("<Target>Scene Viewer</Target>"), wxNOT_FOUND) << saved;
    EXPECT_NE(saved.Find("<Mode>Mouse Over</Mode>"), wxNOT_FOUND) << saved;

    CTestWidget english;
    ReadInto(english, saved);
    // One list serves both languages. "Überblenden" ends up as FadeInFadeOut and "Vergrößern" as
    // "Zoom in", which keeps its space; "Maus darüber" selects "overAction".
    const std::vector<wxString> expected = {
        "action: switchToScene(Hall,0,0,0,FadeInFadeOut,2,0,0,0,0,0,0,,,)",
        "action: switchToMap(Plan,Zoom in,1)",
        "overAction: openPopupWindow(Gallery,1,2,5,9,0,0,0,0)",
        "action: showHidePopupWindow(Gallery,3,1,3,0,0,0,0,0)",
        "action: closePopupWindow(Gallery,1,1,3)",
        "action: fullScreen(sceneViewer)",
    };
    EXPECT_EQ(german, expected);
    EXPECT_EQ(Calls(english), expected);
}
