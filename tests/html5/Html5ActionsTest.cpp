/*
 * Turns a list of behaviours into XML through BuildActions and compares every resulting click
 * element, flattened to one string, with a table of expected strings. MakePopup fills the fields
 * that the popup behaviours share, and Open adds the position fields on top. Results are matched
 * by index, so the order in which behaviours are pushed must stay the order of the table.
 */
#include "html5/CQMFile2Html5ConfigFile.h"

#include "actions/CClosePopupWindowBehavior.h"
#include "actions/CLeftBehavior.h"
#include "actions/CNextSceneBehavior.h"
#include "actions/COpenPopupWindowBehavior.h"
#include "actions/CPreviousSceneBehavior.h"
#include "actions/CResetBehavior.h"
#include "actions/CShowHideHotspotBehavior.h"
#include "actions/CShowHidePopupWindowBehavior.h"
#include "actions/CStopBehavior.h"
#include "actions/CSwitchToSceneBehavior.h"
#include "actions/CZoomOutBehavior.h"
#include "Html5WriterFixture.h"

#include <gtest/gtest.h>
#include <wx/intl.h>
#include <wx/xml/xml.h>

#include <memory>

namespace
{
// Works for any default-constructible type with these five members, so the open, show/hide and
// close behaviours can share it.
template <class Popup>
std::unique_ptr<Popup> MakePopup(const wxString& name, const char* mode, const char* effect,
                                 int duration, int flyFrom)
{
    auto popup = std::make_unique<Popup>();
    popup->Name = name;
    popup->Mode = mode;
    popup->Effect = effect;
    popup->Duration = duration;
    popup->FlyFrom = flyFrom;
    return popup;
}

// Name, duration 2 and fly-from 3 are fixed, so two opened popups differ in the output only
// through the arguments given here.
std::unique_ptr<COpenPopupWindowBehavior> Open(const char* mode, const char* effect, int isPosition,
                                               int position)
{
    auto open = MakePopup<COpenPopupWindowBehavior>("Info", mode, effect, 2, 3);
    open->IsPosition = isPosition;
    open->Position = position;
    return open;
}
} // namespace

TEST(Html5ActionsTest, EveryActionBecomesOneClickInOrder)
{
    CBehaviorArray actions;
    auto left = std::make_unique<CLeftBehavior>();
    left->Speed = 10;
    actions.push_back(std::move(left));
    // A reset still yields a click element, but with no attributes: its expected string is empty,
    // and it keeps its place in the count.
    actions.push_back(std::make_unique<CResetBehavior>());
    actions.push_back(std::make_unique<CStopBehavior>());
    actions.push_back(std::make_unique<CPreviousSceneBehavior>());
    actions.push_back(std::make_unique<CNextSceneBehavior>());
    auto link = std::make_unique<CSwitchToSceneBehavior>();
    link->DestSceneName = "Hall";
    link->SrcPan1 = -30;
    link->SrcTilt1 = 5;
    link->SrcFov1 = 90;
    actions.push_back(std::move(link));
    actions.push_back(Open("Mouse Over", "Fly", 1, 7));
    // The position is 7 as in the line above, but with IsPosition 0 it is written as posselect 9
    // instead of 3.
    actions.push_back(Open("Mouse Click", "Blinds", 0, 7));
    auto toggle =
        MakePopup<CShowHidePopupWindowBehavior>("Info", "Mouse Click", "Expand/Collapse", 1, 8);
    toggle->IsPosition = 2;
    toggle->Position = 4;
    actions.push_back(std::move(toggle));
    // An effect name not used by the other popups comes out as -1. Fly-from 3 is written unchanged
    // here, while the open action turns the same 3 into 4.
    actions.push_back(MakePopup<CClosePopupWindowBehavior>("Info", "Mouse Over", "Sparkle", 3, 3));
    // No hotspot is named, so the id is written as an empty string rather than left out.
    actions.push_back(std::make_unique<CShowHideHotspotBehavior>(_("Show/hide hotspot")));
    auto zoom = std::make_unique<CZoomOutBehavior>();
    zoom->Speed = -4;
    // The target viewer leaves no trace in the expected output, which holds the speed alone.
    zoom->SetTargetViewer(TARGET_MAP_VIEWER);
    actions.push_back(std::move(zoom));
    // Names and texts that would end a single-quoted literal are escaped.
    auto odd = std::make_unique<CSwitchToSceneBehavior>();
    odd->DestSceneName = "it's \\ </script>";
    actions.push_back(std::move(odd));

    // The returned node is owned here, and the click pointers taken from it below are valid only
    // while it lives.
    std::unique_ptr<wxXmlNode> node(CQMFile2Html5ConfigFile::BuildActions(actions));
    ASSERT_EQ(node->GetName(), "actions");
    const auto clicks = Elements(node.get());
    const char* const expected[] = {
        "func=left|param={'speed':'10'}",
        "",
        "func=stop",
        "func=previousScene|param=",
        "func=nextScene|param=",
        "func=changeScene|param={'id':'Hall','pan':'-30','tilt':'5','fov':'90'}",
        "func=displayFunc|param={'id':'Info','dispmode':'1','effect':'1','duration':'2',"
        "'flyselect':'4','posflag':'1','posselect':'3'}",
        "func=displayFunc|param={'id':'Info','dispmode':'0','effect':'2','duration':'2',"
        "'flyselect':'4','posflag':'0','posselect':'9'}",
        "func=displayOrHideFunc|param={'id':'Info','dispmode':'0','effect':'3','duration':'1',"
        "'flyselect':'0','posflag':'2','posselect':'8'}",
        "func=hidePopWindow|param={'id':'Info','effect':'-1','duration':'3','dispmode':'1',"
        "'flyselect':'3'}",
        "func=displayOrHideFunc|param={'id':''}",
        "func=zoomout|param={'speed':'-4'}",
        "func=changeScene|param={'id':'it\\'s \\\\ \\u003c/script>','pan':'0','tilt':'0',"
        "'fov':'0'}",
    };
    // Must stop the test on a mismatch, because the loop uses the same index for both arrays.
    ASSERT_EQ(clicks.size(), std::size(expected));
    for (size_t i = 0; i < clicks.size(); ++i)
    {
        EXPECT_EQ(clicks[i]->GetName(), "click");
        EXPECT_EQ(Attributes(clicks[i]).ToStdString(), expected[i]) << i;
    }
    // Without behaviours the result is still an actions element, just one without children, not a
    // null pointer.
    CBehaviorArray none;
    std::unique_ptr<wxXmlNode> empty(CQMFile2Html5ConfigFile::BuildActions(none));
    EXPECT_EQ(empty->GetName(), "actions");
    EXPECT_EQ(empty->GetChildren(), nullptr);
}
