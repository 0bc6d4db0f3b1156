/*
 * Tests the dialogs that open, show or hide, or close one popup window, against a real project
 * opened by the fixture. The open dialog can also create a window, so its tests watch both the
 * action it fills and the project's window set. A callback drives each dialog while it is modal,
 * and GetBehavior then copies the values into an action. The names a dialog offers come from the
 * array that the test assigns before showing it. Where a message box is expected, the test queues
 * an answer for it behind the drive.
 */
#include "DialogDriving.h"
#include "PopupFixture.h"

#include "actions/CActClosePopupWindowDlg.h"
#include "actions/CActOpenPopupWindowDlg.h"
#include "actions/CClosePopupWindowBehavior.h"
#include "actions/COpenPopupWindowBehavior.h"
#include "actions/CShowHidePopupWindowBehavior.h"
#include "editor/QuillmereView.h"
#include "model/CGraphDrawModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/CWidget.h"
#include "panels/CPopupWindowListPage.h"
#include "panels/CResourceListPanel.h"
#include "support/ModalAnswerer.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"
#include "wxWidgetsEx/wxTreeListCtrl.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace
{
using PopupWindowDlgTest = PopupFixture;

// The callbacks receive a plain wxDialog, and neither this cast nor the one in Close is checked.
// Each may be used only where the test itself created that type of dialog.
CActOpenPopupWindowDlg& Open(wxDialog& d)
{
    return static_cast<CActOpenPopupWindowDlg&>(d);
}

CActClosePopupWindowDlg& Close(wxDialog& d)
{
    return static_cast<CActClosePopupWindowDlg&>(d);
}

wxArrayString Entries(const wxChoice* choice)
{
    return choice->GetStrings();
}

// The window the size, place and colour fields describe, as "width x height at x,y colour".
wxString ShownWindow(const CActOpenPopupWindowDlg& open)
{
    // A colour that is not set has no HTML text, so it is written as "none". A set one such as
    // 200, 40, 40 becomes #C82828, because 200 is C8 and 40 is 28 in hexadecimal.
    const wxColour colour = open.GetColourPicker()->GetColour();
    return wxString::Format("%s x %s at %s,%s %s", open.GetWidthCtrl()->GetValue(),
                            open.GetHeightCtrl()->GetValue(), open.GetXCtrl()->GetValue(),
                            open.GetYCtrl()->GetValue(),
                            colour.IsOk() ? colour.GetAsString(wxC2S_HTML_SYNTAX) : "none");
}
} // namespace

TEST_F(PopupWindowDlgTest, NewWindowIsAddedOnceListedAndSaved)
{
    const size_t before = m_pDoc->m_pPopupWindowSetModel->m_arrPopupWindows.size();
    COpenPopupWindowBehavior action;
    {
        // The second argument selects the variant: true for the open action, false for show/hide.
        CActOpenPopupWindowDlg dialog(nullptr, true);
        dialog.m_arrPopupWindowNames = WindowNames();
        const wxString proposed = dialog.GetName();
        EXPECT_TRUE(proposed.StartsWith("PopupWindow")) << proposed;
        EXPECT_EQ(dialog.GetTitle(), "Open Popupwindow");
        ASSERT_EQ(ShowAndDrive(dialog,
                               [&proposed](wxDialog& d) {
                                   auto& open = Open(d);
                                   EXPECT_TRUE(open.GetExistingRadio()->GetValue());
                                   EXPECT_EQ(open.GetWindowChoice()->GetStringSelection(),
                                             "InfoWindow");
                                   // While an existing window is chosen, its size is only
                                   // displayed; the fields open for typing with the New button.
                                   EXPECT_FALSE(open.GetWidthCtrl()->IsEnabled());
                                   EXPECT_EQ(open.GetNameCtrl()->GetValue(), proposed);
                                   Click(open.GetNewRadio());
                                   EXPECT_TRUE(open.GetWidthCtrl()->IsEnabled());
                                   open.GetNameCtrl()->SetValue("Gallery");
                                   // The height is left alone, so the new window must get the
                                   // starting 300, and its snapshot 320 by 300.
                                   open.GetWidthCtrl()->SetValue("320");
                                   return PressOK(d);
                               }),
                  wxID_OK);
        dialog.GetBehavior(action);
    }
    auto& windows = m_pDoc->m_pPopupWindowSetModel->m_arrPopupWindows;
    // Exactly one more: OK and the later GetBehavior together must not add the window twice.
    ASSERT_EQ(windows.size(), before + 1);
    const CPopupWindowModel* added = windows.back();
    EXPECT_EQ(added->GetName(), "Gallery");
    EXPECT_EQ(added->m_nWinWidth, 320);
    EXPECT_EQ(added->m_nWinHeight, 300);
    EXPECT_EQ(added->m_clrBg, *wxWHITE);
    EXPECT_EQ(added->m_bmpSnapshot.GetSize(), wxSize(320, 300));
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(action.Name, "Gallery");
    EXPECT_EQ(action.Description, "Open Popup Window Gallery");
    EXPECT_EQ(action.Mode, "Mouse Click");
    EXPECT_EQ(action.Effect, "None");
    EXPECT_EQ(action.Duration, 2);

    const qm::wxTreeListCtrl* list =
        m_pFrame->m_pResourceListPanel->GetPopupWindowListPage()->GetList();
    // The list page in the main frame must have the new window selected, not merely contain it.
    EXPECT_EQ(list->GetItemText(list->GetSelection()), "Gallery");

    ASSERT_TRUE(m_pDoc->Save());
    // Reads the fixture's temporary copy of the project, so saving leaves the sample data
    // untouched.
    const std::string saved = ReadFile(PathOf("Tour.qm"));
    EXPECT_NE(saved.find("<Name>Gallery</Name>"), std::string::npos);
}

TEST_F(PopupWindowDlgTest, WrongNewWindowsAndDurationsAreRefusedBeforeAnythingIsMade)
{
    struct Case
    {
        const char* name;
        const char* width;
        const char* duration;
        const char* message; // the start of the message shown
    };
    // Each row has one wrong field and otherwise usable values. The width 4294967696 is 2^32 +
    // 400, so a conversion that wrapped at 32 bits would take it for an acceptable 400. "40O" ends
    // in a letter, and 100000 is a whole number but exceeds 4096, hence the different messages.
    const Case cases[] = {
        {"", "400", "2", "You must type a name."},
        {"infowindow", "400", "2", "The name \"infowindow\" is already used"}, // any case
        {"Pier", "400", "2", "The name \"Pier\" is already used"},             // a scene
        {"Text0", "400", "2", "The name \"Text0\" is already used"},           // a widget
        {"a/b", "400", "2", "A name must not contain"},
        {"..", "400", "2", "A name must not contain"},
        {"Fresh", "0", "2", "The width and the height must be between 1 and 4096."},
        {"Fresh", "100000", "2", "The width and the height must be between 1 and 4096."},
        {"Fresh", "4294967696", "2", "Width: please enter a whole number."},
        {"Fresh", "40O", "2", "Width: please enter a whole number."},
        {"Fresh", "400", "3.5", "Duration: please enter a whole number from 1 to 100."},
        {"Fresh", "400", "0", "Duration: please enter a whole number from 1 to 100."},
        {"Fresh", "400", "101", "Duration: please enter a whole number from 1 to 100."},
        {"Fresh", "400", "-5", "Duration: please enter a whole number from 1 to 100."},
    };
    const size_t before = m_pDoc->m_pPopupWindowSetModel->m_arrPopupWindows.size();
    for (const Case& c : cases)
    {
        // The dialog gets no window names here, so the clash with "infowindow" has to be found in
        // the project and not in the offered list.
        CActOpenPopupWindowDlg dialog(nullptr, true);
        ModalAnswerer answers;
        QueueDrive(answers, [&c](wxDialog& d) {
            auto& open = Open(d);
            Click(open.GetNewRadio());
            open.GetNameCtrl()->SetValue(c.name);
            open.GetWidthCtrl()->SetValue(c.width);
            // With the effect None the duration field is disabled, so an effect must be chosen
            // before a wrong duration means anything.
            Choose(open.GetEffectChoice(), "Blinds");
            open.GetDurationCtrl()->SetValue(c.duration);
            EXPECT_FALSE(PressOK(d)) << c.name << " " << c.width << " " << c.duration;
            return false;
        });
        // The second answer in the queue, for the message box; the drive above is the first and
        // serves the dialog itself. GetShown lists them in the same order, so the message is at
        // index 1.
        answers.Answer(wxID_OK);
        EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
        ASSERT_EQ(answers.GetShown().size(), 2u);
        EXPECT_TRUE(answers.GetShown()[1].m_strMessage.StartsWith(c.message))
            << answers.GetShown()[1].m_strMessage;
        EXPECT_EQ(answers.GetShown()[1].m_strTitle, "Lumidrax Quillmere");
    }
    // Checked once after the whole loop: no refused case may have added a window or marked the
    // document as modified.
    EXPECT_EQ(m_pDoc->m_pPopupWindowSetModel->m_arrPopupWindows.size(), before);
    EXPECT_FALSE(m_pDoc->IsModified());
}

// A window chosen as new and already named must not reach the project unless OK is pressed, nor
// mark the document as modified.
TEST_F(PopupWindowDlgTest, CancelAddsNoWindow)
{
    const size_t before = m_pDoc->m_pPopupWindowSetModel->m_arrPopupWindows.size();
    CActOpenPopupWindowDlg dialog(nullptr, true);
    ShowAndDrive(dialog, [](wxDialog& d) {
        Click(Open(d).GetNewRadio());
        Open(d).GetNameCtrl()->SetValue("Unwanted");
        return false;
    });
    EXPECT_EQ(m_pDoc->m_pPopupWindowSetModel->m_arrPopupWindows.size(), before);
    EXPECT_FALSE(m_pDoc->IsModified());
}

// The names are left empty on purpose, although the project does have a window: the dialog goes by
// the array it is given. With nothing to choose from, New is selected and its fields are enabled
// at once.
TEST_F(PopupWindowDlgTest, WithoutWindowsTheNewOptionIsChosen)
{
    CActOpenPopupWindowDlg dialog(nullptr, true);
    ShowAndDrive(dialog, [](wxDialog& d) {
        auto& open = Open(d);
        EXPECT_TRUE(open.GetNewRadio()->GetValue());
        EXPECT_TRUE(open.GetWindowChoice()->IsEmpty());
        EXPECT_TRUE(open.GetWidthCtrl()->IsEnabled());
        EXPECT_TRUE(open.GetColourPicker()->IsEnabled());
        return false;
    });
}

TEST_F(PopupWindowDlgTest, ModeEffectAndLocationRules)
{
    // Both variants share these rules except for the hide box, which is enabled only for show/hide
    // under Mouse Over.
    for (bool openVariant : {true, false})
    {
        CActOpenPopupWindowDlg dialog(nullptr, openVariant);
        dialog.m_arrPopupWindowNames = WindowNames();
        ShowAndDrive(dialog, [openVariant](wxDialog& d) {
            auto& open = Open(d);
            EXPECT_FALSE(open.GetDurationCtrl()->IsEnabled()) << "None needs no duration";
            Choose(open.GetEffectChoice(), "Fly");
            EXPECT_TRUE(open.GetFlyFromPicker()->IsEnabled());
            EXPECT_TRUE(open.GetDurationCtrl()->IsEnabled());
            // A direction other than the default, so that the reset to top left after the mode
            // change can be seen.
            open.GetFlyFromPicker()->m_nSelected = TTT_RIGHT;
            Click(open.GetAroundRadio());
            Choose(open.GetModeChoice(), "Mouse Over");
            EXPECT_EQ(open.GetEffectChoice()->GetStringSelection(), "None");
            EXPECT_EQ(open.GetEffectChoice()->GetCount(), 3u);
            EXPECT_FALSE(open.GetFlyFromPicker()->IsEnabled());
            EXPECT_EQ(open.GetFlyFromPicker()->m_nSelected, TTT_TOP_LEFT);
            EXPECT_EQ(open.GetHideCheck()->IsEnabled(), !openVariant)
                << "hide on leave belongs to show/hide under Mouse Over";
            Choose(open.GetModeChoice(), "Mouse Click");
            // Choosing the same mode again must not append the effects a second time; the count
            // below stays at five.
            Choose(open.GetModeChoice(), "Mouse Click");
            EXPECT_EQ(open.GetEffectChoice()->GetCount(), 5u);
            EXPECT_TRUE(open.GetCoordinatesRadio()->GetValue());
            EXPECT_FALSE(open.GetHideCheck()->IsEnabled());
            Click(open.GetAzimuthRadio());
            EXPECT_TRUE(open.GetLocationPicker()->IsEnabled());
            // Set away from the centre so that switching to coordinates visibly resets the picker
            // as well as disabling it.
            open.GetLocationPicker()->m_nSelected = TTT_TOP;
            Click(open.GetCoordinatesRadio());
            EXPECT_FALSE(open.GetLocationPicker()->IsEnabled());
            EXPECT_EQ(open.GetLocationPicker()->m_nSelected, TTT_CENTRE);
            return false;
        });
    }
}

TEST_F(PopupWindowDlgTest, ShowHideActionRoundTripsAndAMissingWindowFallsBackToTheFirst)
{
    // The fields get values that differ from what a new dialog starts with, such as 7 for the
    // duration, so a field that is not loaded or not written back shows up in the result.
    CShowHidePopupWindowBehavior stored;
    stored.SetWindowName("InfoWindow");
    stored.Mode = "Mouse Over";
    stored.Effect = "Blinds";
    stored.Duration = 7;
    stored.IsPosition = 1;
    stored.Position = TTT_BOTTOM;
    stored.HideMouseLeave = true;
    CShowHidePopupWindowBehavior result;
    {
        CActOpenPopupWindowDlg dialog(nullptr, false);
        dialog.m_arrPopupWindowNames = WindowNames();
        // Puts another name in front, so that showing "InfoWindow" proves a search by name and not
        // the choice of the first entry.
        dialog.m_arrPopupWindowNames.Insert("Alpha", 0);
        dialog.SetBehavior(&stored);
        EXPECT_EQ(ShowAndDrive(dialog,
                               [](wxDialog& d) {
                                   auto& open = Open(d);
                                   EXPECT_EQ(open.GetWindowChoice()->GetStringSelection(),
                                             "InfoWindow");
                                   EXPECT_EQ(open.GetDurationCtrl()->GetValue(), "7");
                                   EXPECT_TRUE(open.GetHideCheck()->GetValue());
                                   EXPECT_EQ(open.GetLocationPicker()->m_nSelected, TTT_BOTTOM);
                                   return PressOK(d);
                               }),
                  wxID_OK);
        // Written into a fresh action, so nothing can be left over from the stored one. The
        // description is made from the window's name.
        dialog.GetBehavior(result);
    }
    EXPECT_EQ(result.Name, "InfoWindow");
    EXPECT_EQ(result.Description, "Show/Hide Popup Window InfoWindow");
    EXPECT_EQ(result.Mode, "Mouse Over");
    EXPECT_EQ(result.Effect, "Blinds");
    EXPECT_EQ(result.Duration, 7);
    EXPECT_EQ(result.IsPosition, 1);
    EXPECT_EQ(result.Position, TTT_BOTTOM);
    EXPECT_TRUE(result.HideMouseLeave);

    // No window has this name any more, so the dialog falls back to the first entry, "Alpha".
    stored.SetWindowName("Gone");
    CActOpenPopupWindowDlg dialog(nullptr, false);
    dialog.m_arrPopupWindowNames = WindowNames();
    dialog.m_arrPopupWindowNames.Insert("Alpha", 0);
    dialog.SetBehavior(&stored);
    ShowAndDrive(dialog, [](wxDialog& d) {
        EXPECT_EQ(Open(d).GetWindowChoice()->GetStringSelection(), "Alpha");
        return false;
    });
}

TEST_F(PopupWindowDlgTest, CloseProposesTheWindowOfTheEditedWidget)
{
    auto* view = dynamic_cast<QuillmereView*>(m_pManager->GetCurrentView());
    ASSERT_NE(view, nullptr);
    CGraphDrawModel* layer = view->GetModel();
    ASSERT_NE(layer, nullptr);
    ASSERT_FALSE(layer->m_arrWidgets.empty());
    CWidget* widget = layer->m_arrWidgets.front();
    // The dialog learns about the edited widget through the layer's selection, so the test sets it
    // directly.
    layer->m_arrSelected = {widget};

    struct Case
    {
        const char* parent;
        const char* stored;
        const char* shown;
    };
    // The selected widget's window is proposed for a new action. A widget without a parent, or one
    // in the scene "Pier", leads to the first entry instead. A stored name wins over the parent,
    // as the last row shows.
    const Case cases[] = {{"InfoWindow", "", "InfoWindow"},
                          {"", "", "Alpha"},
                          {"Pier", "", "Alpha"},
                          {"InfoWindow", "Alpha", "Alpha"}};
    for (const Case& c : cases)
    {
        widget->m_strParentName = c.parent;
        CClosePopupWindowBehavior stored;
        stored.Name = c.stored;
        CActClosePopupWindowDlg dialog(nullptr, wxID_ANY, "Close Popupwindow");
        dialog.m_arrPopupWindowNames = WindowNames();
        dialog.m_arrPopupWindowNames.Insert("Alpha", 0);
        // Without SetBehavior the dialog acts as for a new action; an empty stored name therefore
        // means that no action is edited.
        if (*c.stored)
            dialog.SetBehavior(&stored);
        ShowAndDrive(dialog, [&c](wxDialog& d) {
            EXPECT_EQ(Close(d).GetWindowChoice()->GetStringSelection(), c.shown)
                << c.parent << "/" << c.stored;
            return false;
        });
    }
    // Empties the selection again, so the layer is left without the test's choice when the fixture
    // closes the project.
    layer->m_arrSelected.clear();
}

TEST_F(PopupWindowDlgTest, CloseSharesTheEffectRulesAndRefusesDurationsOutOfRange)
{
    CClosePopupWindowBehavior action;
    // This dialog does not write the description, so the text must survive GetBehavior.
    action.Description = "kept";
    CActClosePopupWindowDlg dialog(nullptr, wxID_ANY, "Close Popupwindow");
    dialog.m_arrPopupWindowNames = WindowNames();
    ModalAnswerer answers;
    QueueDrive(answers, [](wxDialog& d) {
        auto& close = Close(d);
        Choose(close.GetModeChoice(), "Mouse Click");
        // The repeated choice must leave five effects and not add them again.
        Choose(close.GetModeChoice(), "Mouse Click");
        EXPECT_EQ(Entries(close.GetEffectChoice()).size(), 5u);
        Choose(close.GetEffectChoice(), "Blinds");
        // Blinds is offered under both modes, so it stays selected when the mode changes; in the
        // open dialog Fly falls back to None at this step.
        Choose(close.GetModeChoice(), "Mouse Over");
        EXPECT_EQ(close.GetEffectChoice()->GetStringSelection(), "Blinds");
        Choose(close.GetModeChoice(), "Mouse Click");
        Choose(close.GetEffectChoice(), "Fly");
        EXPECT_TRUE(close.GetFlyFromPicker()->IsEnabled());
        close.GetFlyFromPicker()->m_nSelected = TTT_LEFT;
        close.GetDurationCtrl()->SetValue("0");
        // The refusal leaves the dialog open, so the same callback can put in 100, the highest
        // duration allowed, and press OK again.
        EXPECT_FALSE(PressOK(d)) << "no -1 or 0 is stored";
        close.GetDurationCtrl()->SetValue("100");
        return PressOK(d);
    });
    // Only the first press raises a message, so a single answer is queued behind the drive.
    answers.Answer(wxID_OK);
    EXPECT_EQ(dialog.ShowModal(), wxID_OK);
    ASSERT_EQ(answers.GetShown().size(), 2u);
    EXPECT_EQ(answers.GetShown()[1].m_strMessage,
              "Duration: please enter a whole number from 1 to 100.");
    dialog.GetBehavior(action);
    EXPECT_EQ(action.Name, "InfoWindow");
    EXPECT_EQ(action.Mode, "Mouse Click");
    EXPECT_EQ(action.Effect, "Fly");
    EXPECT_EQ(action.FlyFrom, TTT_LEFT);
    EXPECT_EQ(action.Duration, 100);
    EXPECT_EQ(action.Description, "kept");
}

TEST_F(PopupWindowDlgTest, FieldsShowTheChosenWindowAndTheNewOneAsTyped)
{
    // The test relies on this one window being the first entry; the sizes set below would
    // otherwise be expected of the wrong window.
    ASSERT_EQ(WindowNames(), wxArrayString(1, std::vector<wxString>{"InfoWindow"}.data()));
    CPopupWindowModel* info = m_pDoc->m_pPopupWindowSetModel->m_arrPopupWindows.front();
    info->m_nWinWidth = 300;
    info->m_nWinHeight = 150;
    info->m_nX = 100;
    info->m_nY = 100;
    info->m_clrBg = wxColour(200, 40, 40);
    auto* gallery = new CPopupWindowModel;
    gallery->m_strName = "Gallery";
    gallery->m_nWinWidth = 640;
    gallery->m_nWinHeight = 480;
    gallery->m_nX = 12;
    gallery->m_nY = 34;
    // An unset colour, so the picker must show "none" and not keep the colour of the window chosen
    // before.
    gallery->m_clrBg = wxNullColour;
    m_pDoc->m_pPopupWindowSetModel->AddPopupWindow(gallery, false);
    // Counted after adding "Gallery", so the final check concerns only what the dialogs do.
    const size_t windows = m_pDoc->m_pPopupWindowSetModel->m_arrPopupWindows.size();

    for (bool openVariant : {true, false})
    {
        CActOpenPopupWindowDlg dialog(nullptr, openVariant);
        dialog.m_arrPopupWindowNames = WindowNames();
        EXPECT_EQ(ShowAndDrive(dialog,
                               [](wxDialog& d) {
                                   auto& open = Open(d);
                                   EXPECT_EQ(ShownWindow(open), "300 x 150 at 100,100 #C82828");
                                   Choose(open.GetWindowChoice(), "Gallery");
                                   EXPECT_EQ(ShownWindow(open), "640 x 480 at 12,34 none");
                                   Click(open.GetNewRadio());
                                   EXPECT_EQ(ShownWindow(open), "400 x 300 at 0,0 #FFFFFF");
                                   // Typed into the new window's fields, this width must be
                                   // remembered while an existing window is shown and come back
                                   // with New, as 320 x 300. It must not end up in "Gallery",
                                   // which keeps 640.
                                   Type(open.GetWidthCtrl(), "320");
                                   Click(open.GetExistingRadio());
                                   EXPECT_EQ(ShownWindow(open), "640 x 480 at 12,34 none");
                                   Click(open.GetNewRadio());
                                   EXPECT_EQ(ShownWindow(open), "320 x 300 at 0,0 #FFFFFF");
                                   // Back to an existing window before OK, so the typed values are
                                   // dropped and no window is added.
                                   Click(open.GetExistingRadio());
                                   return PressOK(d);
                               }),
                  wxID_OK);
    }
    EXPECT_EQ(m_pDoc->m_pPopupWindowSetModel->m_arrPopupWindows.size(), windows);
    EXPECT_EQ(gallery->m_nWinWidth, 640);
}
