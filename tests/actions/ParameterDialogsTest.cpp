/*
 * Checks the dialogs that edit the parameters of a single action: what they show at the start,
 * which controls they enable, when OK is allowed and what they store. In most tests a dialog is
 * built, optionally filled from an action with SetBehavior, driven through a callback, and then
 * asked to write its values into an action with GetBehavior. That last call is made while the
 * dialog object still exists, after its modal run has ended. Some tests skip the modal run and
 * work on the controls directly. Those that need a current document set up a small document
 * manager first.
 */
#include "DialogDriving.h"

#include "actions/CActDirectionDlg.h"
#include "actions/CActEmailToDlg.h"
#include "actions/CActExeScriptDlg.h"
#include "actions/CActFullScreenDlg.h"
#include "actions/CActPlaySoundDlg.h"
#include "actions/CActShowHideHotspotDlg.h"
#include "actions/CActSwitchToMapDlg.h"
#include "actions/CEmailToBehavior.h"
#include "actions/CExecuteScriptBehavior.h"
#include "actions/CFullScreenBehavior.h"
#include "actions/CLeftBehavior.h"
#include "actions/CPlaySoundBehavior.h"
#include "actions/CShowHideHotspotBehavior.h"
#include "actions/CSwitchToMapBehavior.h"
#include "actions/CZoomInBehavior.h"
#include "model/QuillmereDoc.h"
#include "support/ModalAnswerer.h"
#include "support/TestCatalogue.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/docview.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <memory>

namespace
{
const long kStyle = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxSTAY_ON_TOP |
                    wxTAB_TRAVERSAL;

// OnDraw is pure virtual in wxView, so an empty body is needed before a view can be created;
// nothing is drawn here.
class TestView : public wxView
{
public:
    void OnDraw(wxDC*) override {}
};

// A current project, as the actions page always has one.
class CurrentProject
{
public:
    CurrentProject() : m_pDoc(new QuillmereDoc)
    {
        m_manager.AddDocument(m_pDoc);
        // wxDocManager finds the current document through its active view, so adding the document
        // is not enough: a view must be tied to it and activated.
        auto* view = new TestView;
        view->SetDocument(m_pDoc);
        m_manager.ActivateView(view);
    }
    // Forced, so the documents go even if one declines to close. The manager deletes the document
    // and its views, which is why m_pDoc is not deleted here.
    ~CurrentProject() { m_manager.CloseDocuments(true); }

private:
    wxDocManager m_manager;
    QuillmereDoc* m_pDoc;
};

// Counts only the text controls among the dialog's direct children, in child order, and returns
// null when there are too few. In the email dialog, index 1 is the subject and 2 the body.
wxTextCtrl* TextAt(wxDialog& dialog, int index)
{
    int seen = 0;
    for (wxWindow* child : dialog.GetChildren())
    {
        auto* text = dynamic_cast<wxTextCtrl*>(child);
        // The counter moves on only for text controls, because the && stops earlier for other
        // children. For index 1 the first text control compares 0 with 1 and the second 1 with 1.
        if (text && seen++ == index)
            return text;
    }
    return nullptr;
}
} // namespace

TEST(ParameterDialogs, EveryDialogIsCreatableByNameAsADialog)
{
    for (const char* name :
         {"CActSwitchToSceneDlg", "CActSwitchToMapDlg", "CActDirectionDlg", "CActFullScreenDlg",
          "CActOpenPopupWindowDlg", "CActClosePopupWindowDlg",
          "CActLinkURLDlg", "CActEmailToDlg", "CActExeScriptDlg", "CActPlaySoundDlg",
          "CActOpenMultiPwDlg", "CActShowHideHotspotDlg"})
    {
        // The lookup goes through the wxWidgets class table, so a dialog missing there gives null;
        // the assertion stops before info is used.
        const wxClassInfo* info = wxClassInfo::FindClass(name);
        ASSERT_NE(info, nullptr) << name;
        // The class table names wxDialog as the base, while the C++ cast below sees the real type,
        // CBehaviorDlg. Both must hold, since they are declared separately.
        EXPECT_STREQ(info->GetBaseClassName1(), L"wxDialog") << name;
        std::unique_ptr<wxObject> made(info->CreateObject());
        EXPECT_NE(dynamic_cast<CBehaviorDlg*>(made.get()), nullptr) << name;
    }
}

TEST(ParameterDialogs, DirectionShowsItsViewerAndStoresOnlyTheSpeed)
{
    CZoomInBehavior zoom;
    // The viewer is set on the action and not by the dialog. It must still be the map viewer after
    // GetBehavior, which shows that only the speed is written.
    zoom.SetTargetViewer(TARGET_MAP_VIEWER);
    {
        CActDirectionDlg dialog(nullptr, "Zoom in(Map)");
        dialog.m_strTarget = "Map Viewer"; // what the actions page sets for a new action
        EXPECT_TRUE(dialog.HasFlag(wxSTAY_ON_TOP));
        EXPECT_EQ(dialog.GetSpeedCtrl()->GetMin(), 1);
        EXPECT_EQ(dialog.GetSpeedCtrl()->GetMax(), 100);
        EXPECT_EQ(ShowAndDrive(dialog,
                               [](wxDialog& d) {
                                   auto& direction = static_cast<CActDirectionDlg&>(d);
                                   wxTextCtrl* target = TextAt(d, 0);
                                   EXPECT_EQ(target->GetValue(), "Map Viewer");
                                   EXPECT_FALSE(target->IsEnabled());
                                   EXPECT_EQ(direction.GetSpeedCtrl()->GetValue(), 10);
                                   direction.GetSpeedCtrl()->SetValue(35);
                                   PressOK(d);
                                   return true;
                               }),
                  wxID_OK);
        // The values reach the action here and not when OK is pressed, so the dialog has to
        // outlive its modal run.
        dialog.GetBehavior(zoom);
    }
    EXPECT_EQ(zoom.Speed, 35);
    EXPECT_EQ(zoom.DestViewer, TARGET_MAP_VIEWER);

    // An edited action shows its own speed and viewer; Cancel changes nothing.
    CLeftBehavior left;
    left.Speed = 35;
    // A copy taken before the dialog sees the action. SetBehavior receives a pointer, so comparing
    // with the copy afterwards would reveal a write through it.
    const std::unique_ptr<CBehavior> before = left.Clone();
    CActDirectionDlg dialog(nullptr, "Left");
    dialog.SetBehavior(&left);
    EXPECT_EQ(ShowAndDrive(dialog,
                           [](wxDialog& d) {
                               EXPECT_EQ(TextAt(d, 0)->GetValue(), "Scene Viewer");
                               EXPECT_EQ(static_cast<CActDirectionDlg&>(d)
                                             .GetSpeedCtrl()
                                             ->GetValue(),
                                         35);
                               return false;
                           }),
              wxID_CANCEL);
    EXPECT_EQ(left, *before);
}

TEST(ParameterDialogs, FullScreenStoresTheChosenViewerWithItsDescription)
{
    CFullScreenBehavior action;
    // Copied before the dialog writes to the action, so that the later comparison shows that the
    // description follows the viewer.
    const wxString sceneDescription = action.Description;
    CActFullScreenDlg dialog(nullptr, wxID_ANY, "Full Screen");
    EXPECT_EQ(ShowAndDrive(dialog,
                           [](wxDialog& d) {
                               wxChoice* target = static_cast<CActFullScreenDlg&>(d)
                                                      .GetTargetChoice();
                               EXPECT_EQ(target->GetSelection(), 0);
                               // Entry 0 is the starting choice and entry 1 the map viewer, as the
                               // stored target and the text shown by the second dialog confirm.
                               Choose(target, 1);
                               return PressOK(d);
                           }),
              wxID_OK);
    dialog.GetBehavior(action);
    EXPECT_EQ(action.Target, TARGET_MAP_VIEWER);
    EXPECT_NE(action.Description, sceneDescription);

    CActFullScreenDlg edit(nullptr, wxID_ANY, "Full Screen");
    edit.SetBehavior(&action);
    ShowAndDrive(edit, [](wxDialog& d) {
        EXPECT_EQ(static_cast<CActFullScreenDlg&>(d).GetTargetChoice()->GetStringSelection(),
                  "Map Viewer");
        return false;
    });
}

TEST(ParameterDialogs, EmailDefaultBoxGreysTheAddressAndTheBodyDecidesIsBody)
{
    struct Case
    {
        const char* what;
        bool untick;
        const char* address; // typed when not null
        bool retick;
        const char* body;    // typed when not null
        bool isDefault;
        const char* storedAddress;
        bool isBody;
    };
    // Taken from a fresh action, so the expected text follows the class's own default address.
    const wxString placeholder = CEmailToBehavior().Address;
    // A null storedAddress stands for the placeholder. Ticking the box again makes IsDefault true
    // but keeps the typed address, so the flag and the text are stored independently. Emptying the
    // body clears IsBody and leaves IsDefault as it was.
    const Case cases[] = {
        {"defaults", false, nullptr, false, nullptr, true, nullptr, true},
        {"typed address", true, "me@example.org", false, nullptr, false, "me@example.org", true},
        {"ticked again", true, "me@example.org", true, nullptr, true, "me@example.org", true},
        {"empty body", false, nullptr, false, "", true, nullptr, false},
    };
    for (const Case& c : cases)
    {
        CEmailToBehavior mail;
        // The dialog is not filled from this action, so its own subject "Hello" must replace "old"
        // when the values are written.
        mail.Subject = "old";
        CActEmailToDlg dialog(nullptr, wxID_ANY, "Email To");
        ShowAndDrive(dialog, [&c](wxDialog& d) {
            auto& email = static_cast<CActEmailToDlg&>(d);
            auto* box = dynamic_cast<wxCheckBox*>(d.FindWindow("check"));
            EXPECT_FALSE(email.GetAddressCtrl()->IsEnabled());
            EXPECT_TRUE(box->GetValue());
            EXPECT_EQ(TextAt(d, 1)->GetValue(), "Hello");
            EXPECT_EQ(TextAt(d, 2)->GetValue(), "Hello,visit this url:%TOUR_URL%");
            // The steps run in the order a user needs: unticking enables the address, then it is
            // typed, and only then may the box be ticked again.
            if (c.untick)
            {
                Tick(box, false);
                EXPECT_TRUE(email.GetAddressCtrl()->IsEnabled());
            }
            if (c.address)
                email.GetAddressCtrl()->SetValue(c.address);
            if (c.retick)
                Tick(box, true);
            if (c.body)
                TextAt(d, 2)->SetValue(c.body);
            PressOK(d);
            return true;
        });
        dialog.GetBehavior(mail);
        EXPECT_EQ(mail.IsDefault, c.isDefault) << c.what;
        EXPECT_EQ(mail.Address, c.storedAddress ? wxString(c.storedAddress) : placeholder)
            << c.what;
        EXPECT_EQ(mail.IsBody, c.isBody) << c.what;
        EXPECT_EQ(mail.Subject, "Hello") << c.what;
    }

    CEmailToBehavior own;
    // With the default off, the dialog must open with the address enabled and showing the action's
    // own text, without any click on the box.
    own.IsDefault = false;
    own.Address = "own@example.org";
    CActEmailToDlg edit(nullptr, wxID_ANY, "Email To");
    edit.SetBehavior(&own);
    ShowAndDrive(edit, [](wxDialog& d) {
        auto& email = static_cast<CActEmailToDlg&>(d);
        EXPECT_TRUE(email.GetAddressCtrl()->IsEnabled());
        EXPECT_EQ(email.GetAddressCtrl()->GetValue(), "own@example.org");
        return false;
    });
}

TEST(ParameterDialogs, ScriptCanBeConfirmedOnlyWithText)
{
    CActExeScriptDlg dialog(nullptr, wxID_ANY, "Execute Script");
    EXPECT_FALSE(dialog.GetOkButton()->IsEnabled());
    // SetValue sends a text event, unlike ChangeValue, so the OK button follows the text although
    // the dialog is never shown.
    dialog.GetScriptCtrl()->SetValue("a");
    EXPECT_TRUE(dialog.GetOkButton()->IsEnabled());
    dialog.GetScriptCtrl()->SetValue("");
    EXPECT_FALSE(dialog.GetOkButton()->IsEnabled());

    CExecuteScriptBehavior script;
    script.Script = "alert(1);";
    CActExeScriptDlg edit(nullptr, wxID_ANY, "Execute Script");
    edit.SetBehavior(&script);
    // Filling the dialog from an action must enable OK as well, since the text is then not typed
    // by the user.
    EXPECT_TRUE(edit.GetOkButton()->IsEnabled());
    edit.GetScriptCtrl()->SetValue("go();");
    edit.GetBehavior(script);
    EXPECT_EQ(script.Script, "go();");
}

TEST(ParameterDialogs, PlaySoundOffersOnlyCancel)
{
    CPlaySoundBehavior sound;
    const std::unique_ptr<CBehavior> before = sound.Clone();
    CActPlaySoundDlg dialog(nullptr, wxID_ANY, "Play Sound");
    // With OK disabled, Cancel is how this dialog ends, and the callback asks for it by returning
    // false.
    EXPECT_FALSE(dialog.FindWindow(wxID_OK)->IsEnabled());
    EXPECT_EQ(ShowAndDrive(dialog, [](wxDialog&) { return false; }), wxID_CANCEL);
    EXPECT_EQ(sound, *before);
}

TEST(ParameterDialogs, MapLinkShowsItsMapsAndRefusesADurationThatIsNoWholeNumber)
{
    CurrentProject project;
    CSwitchToMapBehavior link;
    {
        CActSwitchToMapDlg dialog(nullptr, wxID_ANY, "Link to Map");
        dialog.m_arrMapNames = wxArrayString(2, std::vector<wxString>{"North", "South"}.data());
        // Checked before the modal run. Inside it the same field is enabled with "2", so its state
        // is settled only when the dialog is shown.
        EXPECT_FALSE(dialog.GetDurationCtrl()->IsEnabled());
        const int answer = ShowAndDrive(dialog, [](wxDialog& d) {
            auto& map = static_cast<CActSwitchToMapDlg&>(d);
            EXPECT_EQ(map.GetMapChoice()->GetStringSelection(), "North");
            EXPECT_EQ(map.GetEffectChoice()->GetStringSelection(), "Fade In & Fade Out");
            EXPECT_EQ(map.GetDurationCtrl()->GetValue(), "2");
            EXPECT_TRUE(map.GetDurationCtrl()->IsEnabled());
            // None needs no duration and disables the field; Blinds brings it back.
            Choose(map.GetEffectChoice(), "None");
            EXPECT_FALSE(map.GetDurationCtrl()->IsEnabled());
            Choose(map.GetEffectChoice(), "Blinds");
            EXPECT_TRUE(map.GetDurationCtrl()->IsEnabled());
            Choose(map.GetMapChoice(), "South");
            // Answers the message box that opens inside PressOK. It has to be queued beforehand,
            // because PressOK returns only after that box has closed.
            ModalAnswerer refusal;
            refusal.Answer(wxID_OK);
            Type(map.GetDurationCtrl(), "1.5");
            EXPECT_FALSE(PressOK(d)) << "OK stays open on a duration of 1.5";
            // The refused text stays in the field, so the user can correct it; a second try with 5
            // then closes the dialog.
            EXPECT_EQ(map.GetDurationCtrl()->GetValue(), "1.5");
            EXPECT_EQ(refusal.GetPending(), 0u) << "the refusal was told";
            for (const ModalAnswerer::Shown& shown : refusal.GetShown())
                EXPECT_EQ(shown.m_strMessage,
                          "Transition Duration: please enter a whole number from 1 to 100.");
            Type(map.GetDurationCtrl(), "5");
            return PressOK(d);
        });
        EXPECT_EQ(answer, wxID_OK);
        dialog.GetBehavior(link);
    }
    EXPECT_EQ(link.DestMapName, "South");
    EXPECT_EQ(link.DestTransitionEffect, "Blinds");
    EXPECT_EQ(link.DestTransitionTime, 5);

    // Another effect than the one just stored, so the second dialog must find it in its list and
    // not show its starting choice.
    link.DestTransitionEffect = "Zoom in";
    CActSwitchToMapDlg edit(nullptr, wxID_ANY, "Link to Map");
    edit.m_arrMapNames = wxArrayString(2, std::vector<wxString>{"North", "South"}.data());
    edit.SetBehavior(&link);
    ShowAndDrive(edit, [](wxDialog& d) {
        auto& map = static_cast<CActSwitchToMapDlg&>(d);
        EXPECT_EQ(map.GetMapChoice()->GetStringSelection(), "South");
        EXPECT_EQ(map.GetEffectChoice()->GetStringSelection(), "Zoom in");
        EXPECT_EQ(map.GetDurationCtrl()->GetValue(), "5");
        return false;
    });
}

TEST(ParameterDialogs, ChoicesAreShownTranslatedAndStoredInEnglish)
{
    // The translations are meant to hold while this object lives, so it is created before the
    // dialog that shows them.
    TestInterfaceLanguage german("de", {{"Blinds", "Jalousie"}, {"None", "Keiner"}});
    CSwitchToMapBehavior link;
    link.DestTransitionEffect = "Blinds";
    link.DestTransitionTime = 3;
    CActSwitchToMapDlg dialog(nullptr, wxID_ANY, "Link to Map");
    dialog.m_arrMapNames.Add("North");
    dialog.SetBehavior(&link);
    ShowAndDrive(dialog, [](wxDialog& d) {
        EXPECT_EQ(static_cast<CActSwitchToMapDlg&>(d).GetEffectChoice()->GetStringSelection(),
                  "Jalousie");
        return true;
    });
    // Emptied so that "Blinds" can only come from the dialog. If GetBehavior stored the shown
    // text, the result would be "Jalousie".
    link.DestTransitionEffect.clear();
    dialog.GetBehavior(link);
    EXPECT_EQ(link.DestTransitionEffect, "Blinds");
}

TEST(ParameterDialogs, ShowHideOffersTheSourcesOfItsKind)
{
    CurrentProject project;
    CShowHideHotspotBehavior radar("Show/hide radar");
    {
        CActShowHideHotspotDlg dialog(nullptr, "Show/hide radar", wxID_ANY, wxDefaultPosition,
                                      wxDefaultSize, kStyle);
        // A radar has no scene source, so the getter returns null here and callers have to expect
        // that.
        EXPECT_EQ(dialog.GetSceneRadio(), nullptr);
        EXPECT_EQ(dialog.GetMapRadio()->GetLabel(), "Map Radar");
        radar.Type = 0; // a radar has no scene source: the starting choice stays
        dialog.SetBehavior(&radar);
        EXPECT_TRUE(dialog.GetMapRadio()->GetValue());
        // PressOK works without a modal run, but it needs the current project made at the top of
        // this test.
        EXPECT_TRUE(PressOK(dialog));
        dialog.GetBehavior(radar);
        EXPECT_EQ(radar.Type, 1);
    }

    // Types 0, 1 and 2 stand for the scene, map and online map buttons. The action starts with 2,
    // so the dialog must move away from its initial scene choice, and the click then has to bring
    // it back to 0.
    CShowHideHotspotBehavior hotspot("Show/hide hotspot");
    hotspot.Type = 2;
    hotspot.Style = 1;
    CActShowHideHotspotDlg dialog(nullptr, "Show/hide hotspot", wxID_ANY, wxDefaultPosition,
                                  wxDefaultSize, kStyle);
    ASSERT_NE(dialog.GetSceneRadio(), nullptr);
    EXPECT_TRUE(dialog.GetSceneRadio()->GetValue());
    dialog.SetBehavior(&hotspot);
    EXPECT_TRUE(dialog.GetOnlineMapRadio()->GetValue());
    EXPECT_EQ(dialog.GetStyleChoice()->GetStringSelection(), "Default");
    Click(dialog.GetSceneRadio());
    // Entry 0 replaces "Default", which is the entry for style 1; the stored style is the position
    // in the list.
    Choose(dialog.GetStyleChoice(), 0);
    dialog.GetBehavior(hotspot);
    EXPECT_EQ(hotspot.Type, 0);
    EXPECT_EQ(hotspot.Style, 0);
}

// No CurrentProject exists here, so OK is refused. The radar dialog above accepts the same press
// with a project in place.
TEST(ParameterDialogs, ShowHideOkWaitsForAProject)
{
    CActShowHideHotspotDlg dialog(nullptr, "Show/hide hotspot", wxID_ANY, wxDefaultPosition,
                                  wxDefaultSize, kStyle);
    EXPECT_FALSE(PressOK(dialog));
}
