/*
 * Opens the publish settings dialog on the fixture's project, works its controls as a user would
 * and checks the dialog and the project afterwards. Settings go into the project first, since Open
 * builds the dialog from them; then boxes are ticked, text is typed and a button is pressed. Apply
 * checks the input and copies it into the project, and Cancel copies nothing, but a quality chosen
 * in the JPEG dialog reaches the project at once. Modal dialogs are met by a ModalAnswerer, which
 * gives its queued answers in order and records what was shown.
 */
#include "PublishSettingsDlgFixture.h"

#include "Http/UiDriving.h"

#include "actions/CActLinkURLDlg.h"
#include "actions/CLinkURLBehavior.h"
#include "dialogs/PromptUserDlg.h"
#include "publish/JPEGCompressionSettings.h"
#include "support/TestCatalogue.h"
#include "wxWidgetsEx/wxDirPicker.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <wx/bmpbuttn.h>
#include <wx/grid.h>
#include <wx/radiobut.h>
#include <wx/slider.h>

namespace
{
// One keystroke as the field receives it: refused characters never reach the text.
void Key(wxTextCtrl* field, wxChar typed)
{
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = typed;
    key.m_uniChar = typed;
    key.SetEventObject(field);
    // ProcessEvent returns true when a handler kept the character to itself, which is how '/' is
    // refused. Otherwise the event was let through, and since a made-up key event types nothing by
    // itself, the helper writes the character.
    if (!field->GetEventHandler()->ProcessEvent(key))
        field->WriteText(wxString(typed));
}

struct FormatCase
{
    const char* name;
    bool start[4]; // automatic, Flash VR, Flash VR(Swf), Html5
    // Indexes into the four boxes, in the same order as start; each click flips the box from the
    // state it has at that moment.
    std::vector<int> clicks;
    bool ticked[4];
    std::vector<wxString> pages;
};
} // namespace

using PublishSettingsDlgTest = PublishSettingsDlgFixture;

TEST_F(PublishSettingsDlgTest, FormatBoxesKeepOneTickedAndChooseThePages)
{
    // Automatic counts as both forms when the pages are chosen: in the third case Html5 is
    // unticked yet its page stays, and in the fourth that page goes as soon as automatic is off.
    // In the first case the click falls on the only ticked box and is undone.
    const FormatCase cases[] = {
        {"the only box stays ticked", {false, true, false, false}, {1}, {false, true, false, false},
         {"Format", "General", "Flash VR"}},
        {"single SWF then Flash VR then Html5", {false, false, true, false}, {1, 3},
         {false, true, true, true}, {"Format", "General", "Flash VR", "Html5"}},
        {"automatic keeps Html5's page", {true, false, false, true}, {3},
         {true, false, false, false}, {"Format", "General", "Flash VR", "Html5"}},
        {"automatic off drops Html5's page", {true, true, false, false}, {0},
         {false, true, false, false}, {"Format", "General", "Flash VR"}},
        {"Flash VR added before Html5", {false, false, false, true}, {1},
         {false, true, false, true}, {"Format", "General", "Flash VR", "Html5"}},
        {"Html5 alone after Flash VR off", {false, true, false, true}, {1},
         {false, false, false, true}, {"Format", "General", "Html5"}},
    };
    for (const FormatCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The formats must be set before Open, because the dialog takes its boxes and pages from
        // them.
        SetFormats(c.start[0], c.start[1], c.start[2], c.start[3]);
        CPublishSettingsDlg& dialog = Open();
        wxCheckBox* boxes[] = {dialog.m_pAutoSel, dialog.m_pFlashVR, dialog.m_pSingleFlashVR,
                               dialog.m_pHtml5};
        for (int click : c.clicks)
            Tick(boxes[click], !boxes[click]->GetValue());
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(boxes[i]->GetValue(), c.ticked[i]) << i;
        EXPECT_EQ(PageTitles(), c.pages);
    }
}

TEST_F(PublishSettingsDlgTest, FlashVRTabHasOneTranslatedTitleAtOpenAndWhenPutBack)
{
    // The catalogue has to be in place before Open, as the tab gets its first title while the
    // dialog is built.
    TestInterfaceLanguage german("de", {{"Flash VR", "Flash-VR-Tour"}});
    SetFormats(false, true, false, true);
    CPublishSettingsDlg& dialog = Open();
    EXPECT_EQ(dialog.m_pNotebook->GetPageText(2), "Flash-VR-Tour");
    // Html5 is ticked too, so this untick stands; the only ticked box would be ticked again.
    Tick(dialog.m_pFlashVR, false);
    EXPECT_EQ(dialog.m_pNotebook->FindPage(dialog.m_pFlashVRPnl), wxNOT_FOUND);
    Tick(dialog.m_pFlashVR, true);
    ASSERT_EQ(dialog.m_pNotebook->FindPage(dialog.m_pFlashVRPnl), 2);
    EXPECT_EQ(dialog.m_pNotebook->GetPageText(2), "Flash-VR-Tour");
}

// A project published as Html5 alone opens without the Flash VR page; ticking Flash VR by
// mouse puts the page back, and the dialog grows to show every control of it whole.
TEST_F(PublishSettingsDlgTest, FlashVRPagePutBackShowsWhole)
{
    SetFormats(false, false, false, true);
    CPublishSettingsDlg& dialog = Open();
    dialog.Show();
    // Lets the shown window settle before a real mouse click is aimed at one of its boxes.
    UiDriving::Settle();
    UiDriving::ClickOn(dialog.m_pFlashVR);
    ASSERT_EQ(dialog.m_pNotebook->FindPage(dialog.m_pFlashVRPnl), 2);
    dialog.m_pNotebook->SetSelection(2);
    UiDriving::Settle();
    for (const wxWindow* control : dialog.m_pFlashVRPnl->GetChildren())
        EXPECT_TRUE(!control->IsShown() || control->GetSize().x >= control->GetBestSize().x)
            << control->GetLabel() << " is " << control->GetSize().x << " wide, not "
            << control->GetBestSize().x;
    dialog.Hide();
}

TEST_F(PublishSettingsDlgTest, EveryClickOnHtml5RemindsWhileAsked)
{
    SetFormats(false, false, false, true);
    Singleton<Config>::Get()->PromptHtml5 = true;
    CPublishSettingsDlg& dialog = Open();
    ModalAnswerer answers;
    // The first reminder is cancelled and so stays switched on. The second gets its box ticked and
    // is confirmed, which switches it off.
    answers.Answer(wxID_CANCEL);
    answers.Answer([](wxDialog* shown) {
        auto* reminder = dynamic_cast<PromptUserDlg*>(shown);
        // EXPECT rather than ASSERT, because a failed ASSERT returns without a value and this
        // lambda has to return an int.
        EXPECT_NE(reminder, nullptr);
        static_cast<wxCheckBox*>(shown->FindWindow(PromptUserDlg::ID_CHECK))->SetValue(true);
        return static_cast<int>(wxID_OK);
    });
    // Unticking the only box is undone, and still reminds.
    Tick(dialog.m_pHtml5, false);
    EXPECT_TRUE(dialog.m_pHtml5->GetValue());
    EXPECT_TRUE(Singleton<Config>::Get()->PromptHtml5);
    Tick(dialog.m_pHtml5, false);
    EXPECT_FALSE(Singleton<Config>::Get()->PromptHtml5);
    EXPECT_EQ(answers.GetShown().size(), 2u);
    // The reminder is off by now, and no third answer is queued for it.
    Tick(dialog.m_pHtml5, true);
}

TEST_F(PublishSettingsDlgTest, PublishAndSaveNeedTheNamesAndTheFolder)
{
    Settings().FileName.clear();
    CPublishSettingsDlg& dialog = Open();
    EXPECT_FALSE(PublishAndSaveEnabled());
    Key(dialog.m_pFileName, 'a');
    Key(dialog.m_pFileName, '/');
    Key(dialog.m_pFileName, 'b');
    EXPECT_EQ(dialog.m_pFileName->GetValue(), "ab");
    EXPECT_TRUE(PublishAndSaveEnabled());
    // Blanks alone do not count as a folder name.
    dialog.m_pSceneFolder->SetValue("  ");
    EXPECT_FALSE(PublishAndSaveEnabled());
    Key(dialog.m_pSceneFolder, 'x');
    EXPECT_TRUE(PublishAndSaveEnabled());

    Settings().FileName = "Demo";
    Settings().OutputDir.clear();
    Open();
    EXPECT_FALSE(PublishAndSaveEnabled());
    // The checks go on with the dialog just opened, through m_pDialog. The second call passes the
    // new text on from the text field to the picker.
    m_pDialog->m_pOutputDir->GetTextCtrl()->SetValue(Dir());
    m_pDialog->m_pOutputDir->UpdatePickerFromTextCtrl();
    EXPECT_TRUE(PublishAndSaveEnabled());
}

TEST_F(PublishSettingsDlgTest, SaveStoresTheDialogAndCancelNothing)
{
    // Four entries meet a grid of three rows, so "Four" has no row and depends on the store to
    // carry it along.
    Settings().MenuItems = {{"One", "u1"}, {"Two", "u2"}, {"Three", "u3"}, {"Four", "u4"}};
    Settings().customMouseFlash = "Window/cursor.swf";
    CPublishSettingsDlg& dialog = Open();
    EXPECT_EQ(dialog.m_pMenuGrid->GetCellValue(2, 0), "Three");
    EXPECT_EQ(dialog.m_pNextTourText->GetValue(), "http://example.com/next.html");
    EXPECT_TRUE(dialog.m_pMouseDefault->GetValue());
    EXPECT_FALSE(dialog.m_pMousePicker->IsEnabled());
    EXPECT_EQ(dialog.m_pMousePicker->GetPath(), "Window/cursor.swf");

    dialog.m_pFileName->SetValue("Changed");
    Press(wxID_CANCEL);
    EXPECT_EQ(Settings().FileName, " Demo ");

    // Emptying just the name cell is enough to drop the whole entry "Two" when the dialog is
    // stored.
    dialog.m_pMenuGrid->SetCellValue(1, 0, "");
    Tick(dialog.m_pOpenFolder, false);
    EXPECT_EQ(Press(wxID_APPLY), wxID_APPLY);
    EXPECT_EQ(Settings().FileName, "Changed");
    EXPECT_FALSE(Settings().IsOpenOutputDirAfterPublished);
    // The entry past the grid's rows is kept as it was, on every store.
    const std::vector<std::pair<wxString, wxString>> stored = {
        {"One", "u1"}, {"Three", "u3"}, {"Four", "u4"}};
    // After the first store the project has three entries while the grid still has its blank
    // second row. The second store must neither take "Four" for an entry of the grid nor add it
    // twice.
    for (int press = 0; press < 2; ++press)
    {
        if (press > 0)
            EXPECT_EQ(Press(wxID_APPLY), wxID_APPLY);
        std::vector<std::pair<wxString, wxString>> items;
        for (const MenuItem& item : Settings().MenuItems)
            items.emplace_back(item.name, item.action);
        EXPECT_EQ(items, stored) << "store " << press + 1;
    }
    EXPECT_EQ(Settings().customMouseFlash, "Window/cursor.swf");
    // The target and the frame flag must survive a store made without opening the link dialog.
    EXPECT_EQ(Settings().NextTour->Target, "_blank");
    EXPECT_TRUE(Settings().NextTour->IsFrame);
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_OUTPUT], Settings().OutputDir);
}

TEST_F(PublishSettingsDlgTest, FlashVRPageFollowsItsSwitchesAndIsStoredWhenHidden)
{
    SetFormats(false, true, false, false);
    Settings().IsSceneBlocks = false;
    Settings().IsBlur = true;
    CPublishSettingsDlg& dialog = Open();
    EXPECT_FALSE(dialog.m_pQuality->IsEnabled());
    EXPECT_FALSE(dialog.m_pJpegButton->IsEnabled());
    EXPECT_FALSE(dialog.m_pBlur->IsEnabled());
    Tick(dialog.m_pSliceDisplay, true);
    EXPECT_TRUE(dialog.m_pQuality->IsEnabled());
    EXPECT_TRUE(dialog.m_pGray->IsEnabled());
    // Choosing gray and then switching the slices off and on again ends with blur chosen, not
    // gray.
    Click(dialog.m_pGray);
    Tick(dialog.m_pSliceDisplay, false);
    Tick(dialog.m_pSliceDisplay, true);
    EXPECT_TRUE(dialog.m_pBlur->GetValue());

    Tick(dialog.m_pMultiLng, true);
    EXPECT_TRUE(dialog.m_pMultiLngButton->IsEnabled());
    Click(dialog.m_pMouseCustom);
    EXPECT_TRUE(dialog.m_pMousePicker->IsEnabled());

    // With only Html5 ticked the page is gone, and its values still reach the project.
    Tick(dialog.m_pHtml5, true);
    // Html5 was ticked first, because the last ticked box cannot be unticked.
    Tick(dialog.m_pFlashVR, false);
    EXPECT_EQ(PageTitles(), (std::vector<wxString>{"Format", "General", "Html5"}));
    // The page is out of the notebook, but its controls still exist and can be read when the
    // dialog is stored.
    dialog.m_pQuality->SetValue("70");
    EXPECT_EQ(Press(wxID_APPLY), wxID_APPLY);
    EXPECT_TRUE(Settings().IsSceneBlocks);
    EXPECT_TRUE(Settings().IsBlur);
    EXPECT_TRUE(Settings().SupMultiLng);
    EXPECT_EQ(Settings().SceneQuality, 70);
}

TEST_F(PublishSettingsDlgTest, QualityThatIsNoWholeNumberUpToHundredIsRefused)
{
    // Each text fails by its form or its range; "1e2" would be 100 if read as a real number and is
    // refused all the same.
    for (const char* text : {"85.5", "", "101", "-1", "1e2"})
    {
        SCOPED_TRACE(text);
        CPublishSettingsDlg& dialog = Open();
        dialog.m_pFileName->SetValue("Other");
        dialog.m_pQuality->SetValue(text);
        ModalAnswerer answers;
        answers.Answer(wxID_OK);
        // An accepted Apply gives wxID_APPLY, a refused one 0. The new file name is not stored
        // either, so the quality is checked before the name is copied.
        EXPECT_EQ(Press(wxID_APPLY), 0);
        ASSERT_EQ(answers.GetShown().size(), 1u);
        EXPECT_TRUE(answers.GetShown()[0].m_strMessage.Contains("JPEG quality"));
        EXPECT_EQ(Settings().SceneQuality, 72);
        EXPECT_EQ(Settings().FileName, " Demo ");
    }
}

TEST_F(PublishSettingsDlgTest, JpegDialogQualityReachesTheProjectAtOnce)
{
    CPublishSettingsDlg& dialog = Open();
    // Cleared here so that IsModified below shows the change made through the JPEG dialog.
    m_pDoc->Modify(false);
    ModalAnswerer answers;
    answers.Answer([](wxDialog* shown) {
        auto* jpeg = dynamic_cast<JPEGCompressionSettings*>(shown);
        EXPECT_NE(jpeg, nullptr);
        // The slider opens at 85, not at the 72 that the fixture's project holds.
        EXPECT_EQ(jpeg->GetSlider()->GetValue(), 85);
        EXPECT_EQ(jpeg->GetCropRect(), wxRect(0, 0, 16, 8));
        jpeg->GetSlider()->SetValue(70);
        // Sent through the dialog so that its own OK handling runs before the answer is returned.
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        jpeg->ProcessWindowEvent(ok);
        return static_cast<int>(wxID_OK);
    });
    wxCommandEvent click(wxEVT_BUTTON, dialog.m_pJpegButton->GetId());
    dialog.m_pJpegButton->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(dialog.m_pQuality->GetValue(), "70");
    EXPECT_EQ(Settings().SceneQuality, 70);
    EXPECT_TRUE(m_pDoc->IsModified());
    // Cancel does not take back a quality that the JPEG dialog has already put into the project.
    Press(wxID_CANCEL);
    EXPECT_EQ(Settings().SceneQuality, 70);

    // Without scenes the button opens nothing.
    while (!m_pDoc->m_pSceneSetModel->GetScenes().empty())
        m_pDoc->m_pSceneSetModel->DelScene(m_pDoc->m_pSceneSetModel->GetScenes().front());
    // The one queued answer is used up, so a dialog opened here would find none.
    dialog.m_pJpegButton->GetEventHandler()->ProcessEvent(click);
}

TEST_F(PublishSettingsDlgTest, NextTourIsEditedInTheLinkDialogAndStoredOnSave)
{
    CPublishSettingsDlg& dialog = Open();
    ModalAnswerer answers;
    answers.Answer([](wxDialog* shown) {
        auto* link = dynamic_cast<CActLinkURLDlg*>(shown);
        EXPECT_NE(link, nullptr);
        // InitDialog fills the fields from the link, and TransferDataFromWindow further down
        // copies them back; the test makes both calls itself.
        shown->InitDialog();
        EXPECT_EQ(link->GetPicker()->GetPath(), "http://example.com/next.html");
        link->GetPicker()->SetPath("http://example.com/other.html");
        shown->TransferDataFromWindow();
        return static_cast<int>(wxID_OK);
    });
    // The browse button is found by its type among the panel's children. The loop does not stop at
    // a match, so with several bitmap buttons the last one would be taken.
    wxWindow* browse = nullptr;
    for (wxWindow* child : dialog.m_pGeneralPnl->GetChildren())
        if (dynamic_cast<wxBitmapButton*>(child))
            browse = child;
    ASSERT_NE(browse, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, browse->GetId());
    browse->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(dialog.m_pNextTourText->GetValue(), "http://example.com/other.html");
    // Until Apply the edited link lives in the dialog alone, so Cancel could still drop it.
    EXPECT_EQ(Settings().NextTour->URL, "http://example.com/next.html");
    EXPECT_EQ(Press(wxID_APPLY), wxID_APPLY);
    EXPECT_EQ(Settings().NextTour->URL, "http://example.com/other.html");
}
