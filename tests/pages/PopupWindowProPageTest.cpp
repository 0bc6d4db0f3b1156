// The popup window page in the main frame: loading, applying through one command on the
// project's history, geometry and opacity, renames that carry the window's references,
// and the background image adopted into the project.
#include "actions/ActionPageFixture.h"

#include "actions/COpenPopupWindowBehavior.h"
#include "actions/CPropertyActionPanel.h"
#include "model/CGraphDrawModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CPopupWindowProPage.h"
#include "pages/SettingDialogDriving.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "support/ModalAnswerer.h"
#include "widgets/CComboBoxCtrl.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/textctrl.h>

namespace
{
using Field = CPopupWindowProPage::GeometryField;

// Puts known values into the project's one popup window, selects it so that the page loads it, and
// then drives the page's controls by sending them the events a user's action would cause. The
// tests compare three things after each action: the model, the fields on the page, and the number
// of commands added to the history since the end of SetUp.
class PopupWindowProPageTest : public ActionPageFixture
{
protected:
    void SetUp() override
    {
        ActionPageFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the code below would run on a frame or document that may not be there.
        if (HasFatalFailure())
            return;
        m_pFrame->Show();
        CPopupWindowSetModel& set = *m_pDoc->m_pPopupWindowSetModel;
        ASSERT_EQ(set.m_arrPopupWindows.size(), 1u);
        m_pWindow = set.m_arrPopupWindows[0];
        // The values go straight into the model before the window is selected, so they make no
        // command and the page picks them up when it loads. They all differ, so a field that shows
        // the wrong value is noticed.
        m_pWindow->m_nX = 20;
        m_pWindow->m_nY = 30;
        m_pWindow->m_nWinWidth = 200;
        m_pWindow->m_nWinHeight = 100;
        m_pWindow->m_nAlpha = 80;
        m_pWindow->m_nAnchor = 2;
        m_pWindow->m_bInitialHide = false;
        m_pPage = dynamic_cast<CPopupWindowProPage*>(
            m_pPanel->GetPropertyPage()->GetPage(PROP_POPUP_WINDOW));
        ASSERT_NE(m_pPage, nullptr);
        // The selection must be in place before the notification, because the event carries no
        // window and its listeners have to look the selected one up.
        set.SetSelectPopupWindow(m_pWindow, false);
        Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_POPUP_SELECTED);
        ASSERT_TRUE(m_pPage->IsShown());
        // The flag is cleared and the commands are counted last, so nothing done during setup is
        // put down to the test.
        m_pDoc->Modify(false);
        m_nCommands = Commands();
    }

    wxCommandProcessor& History() const { return *m_pDoc->GetCommandProcessor(); }
    size_t Commands() const { return History().GetCommands().GetCount(); }
    // An undone command stays in the list, so Undo does not lower this number. The next new
    // command drops the undone ones first: after one edit, an undo and another edit the result is
    // 1, not 2.
    size_t NewCommands() const { return Commands() - m_nCommands; }
    // Stands in for the user moving to another control, without depending on which window really
    // has the focus. ProcessEvent runs the handlers before it returns, so results can be checked
    // on the next line.
    static void Leave(wxWindow* field)
    {
        wxFocusEvent lost(wxEVT_KILL_FOCUS, field->GetId());
        lost.SetEventObject(field);
        field->GetEventHandler()->ProcessEvent(lost);
    }
    static void Type(wxTextCtrl* field, const wxString& text)
    {
        // ChangeValue sends no text event, so whatever gets applied comes from leaving the field.
        field->ChangeValue(text);
        Leave(field);
    }
    // Comparing all four numbers at once also catches an edit that changes a neighbouring value.
    wxRect WindowRect() const
    {
        return wxRect(m_pWindow->m_nX, m_pWindow->m_nY, m_pWindow->m_nWinWidth,
                      m_pWindow->m_nWinHeight);
    }

    CPopupWindowModel* m_pWindow = nullptr;
    CPopupWindowProPage* m_pPage = nullptr;
    size_t m_nCommands = 0;
};
} // namespace

TEST_F(PopupWindowProPageTest, LoadsTheSelectedWindow)
{
    EXPECT_EQ(m_pPage->GetNameField()->GetValue(), "InfoWindow");
    EXPECT_EQ(m_pPage->GetGeometryField(CPopupWindowProPage::FIELD_X)->GetValue(), "20");
    EXPECT_EQ(m_pPage->GetGeometryField(CPopupWindowProPage::FIELD_Y)->GetValue(), "30");
    EXPECT_EQ(m_pPage->GetGeometryField(CPopupWindowProPage::FIELD_W)->GetValue(), "200");
    EXPECT_EQ(m_pPage->GetGeometryField(CPopupWindowProPage::FIELD_H)->GetValue(), "100");
    EXPECT_EQ(m_pPage->GetOpacityField()->GetValue(), "80");
    EXPECT_EQ(m_pPage->GetAnchorPicker()->m_nSelected, 2);
    EXPECT_FALSE(m_pPage->GetHideBox()->GetValue());
    EXPECT_EQ(NewCommands(), 0u) << "loading applies nothing";

    // Hidden, the page ignores the project.
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_MAIN_WINDOW_ACTIVE);
    // The main window event makes another page take this one's place.
    ASSERT_FALSE(m_pPage->IsShown());
    // Had the hidden page reloaded on the event below, its field would read 40 instead of the old
    // 80.
    m_pWindow->m_nAlpha = 40;
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_WINDOW_PROPERTIES);
    EXPECT_EQ(m_pPage->GetOpacityField()->GetValue(), "80");
}

TEST_F(PopupWindowProPageTest, GeometryFieldsApplyWhenLeft)
{
    struct Case
    {
        Field field;
        const char* text;
        wxRect expected;
    };
    // Width and height are raised to at least 10: 9 becomes 10, 10 stays, and -4 becomes 10 as
    // well. A position is taken as typed.
    const Case cases[] = {
        {CPopupWindowProPage::FIELD_W, "9", wxRect(20, 30, 10, 100)},
        {CPopupWindowProPage::FIELD_W, "10", wxRect(20, 30, 10, 100)},
        {CPopupWindowProPage::FIELD_H, "-4", wxRect(20, 30, 200, 10)},
        {CPopupWindowProPage::FIELD_Y, "12", wxRect(20, 12, 200, 100)},
    };
    // A text that is no whole number goes back to the window's own and applies nothing.
    for (const Case& c : {Case{CPopupWindowProPage::FIELD_X, "", {}},
                          Case{CPopupWindowProPage::FIELD_H, "", {}},
                          Case{CPopupWindowProPage::FIELD_Y, "12-", {}},
                          Case{CPopupWindowProPage::FIELD_Y, "-", {}}})
    {
        const wxString before = m_pPage->GetGeometryField(c.field)->GetValue();
        // "12-" must be refused as a whole; taking its leading 12 would move the window from 30 to
        // 12.
        Type(m_pPage->GetGeometryField(c.field), c.text);
        EXPECT_EQ(WindowRect(), wxRect(20, 30, 200, 100)) << c.text;
        EXPECT_EQ(m_pPage->GetGeometryField(c.field)->GetValue(), before) << c.text;
        EXPECT_EQ(NewCommands(), 0u) << c.text;
    }
    for (const Case& c : cases)
    {
        // Each case starts from the same window, as one undo brings it back; the undone
        // command makes way for the next.
        m_pDoc->Modify(false);
        Type(m_pPage->GetGeometryField(c.field), c.text);
        EXPECT_EQ(WindowRect(), c.expected) << c.text;
        // The count is 1 in each round, not 1, 2, 3, because each round ends with an undo and the
        // next edit replaces the undone command.
        EXPECT_EQ(NewCommands(), 1u) << c.text;
        EXPECT_TRUE(m_pDoc->IsModified()) << c.text;
        ASSERT_TRUE(History().Undo());
        EXPECT_EQ(WindowRect(), wxRect(20, 30, 200, 100)) << c.text;
        // The expected texts are the values from SetUp, chosen by which field the case edited.
        EXPECT_EQ(m_pPage->GetGeometryField(c.field)->GetValue(),
                  wxString::Format("%d", c.field == CPopupWindowProPage::FIELD_X   ? 20
                                         : c.field == CPopupWindowProPage::FIELD_Y ? 30
                                         : c.field == CPopupWindowProPage::FIELD_W ? 200
                                                                                    : 100))
            << "the page follows the undo";
    }

    // The same number in another spelling changes nothing.
    const size_t before = Commands();
    m_pDoc->Modify(false);
    // Read as a decimal number "020" is 20, the X the window already has. The count is compared
    // with the one taken just before, since the last undone command is still in the list.
    Type(m_pPage->GetGeometryField(CPopupWindowProPage::FIELD_X), "020");
    EXPECT_EQ(Commands(), before);
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(PopupWindowProPageTest, OpacityLeftAnchorAndHideBoxEachMakeOneCommand)
{
    wxTextCtrl* opacity = m_pPage->GetOpacityField();
    // Cleared, typed key by key, then left: what is no whole number from 0 to 100 applies
    // nothing, not even the number it begins with, and the field shows the window's again.
    const auto typeKeys = [opacity](const wxString& text) {
        // SetValue, unlike ChangeValue, sends a text event each time, so the page hears every
        // prefix. "150x" arrives as "1", "15", "150" and "150x", and the first two would be valid
        // opacities if they were applied while typing.
        opacity->SetValue(wxString());
        for (size_t length = 1; length <= text.length(); ++length)
            opacity->SetValue(text.Left(length));
        Leave(opacity);
    };
    for (const char* typed : {"3.5", "150x", "-5x", "150", "101", "-1", ""})
    {
        typeKeys(typed);
        EXPECT_EQ(opacity->GetValue(), "80") << typed;
        EXPECT_EQ(m_pWindow->m_nAlpha, 80) << typed;
        EXPECT_EQ(NewCommands(), 0u) << typed;
    }
    EXPECT_FALSE(m_pDoc->IsModified());
    typeKeys("100");
    EXPECT_EQ(m_pWindow->m_nAlpha, 100);
    // The prefixes "1" and "10" are in range too, so a page that applied on each key would have
    // made more than one command here.
    EXPECT_EQ(NewCommands(), 1u) << "one command for the whole number typed";
    EXPECT_TRUE(m_pDoc->IsModified());
    // The text passes through the valid "10", yet the window must keep 100, and the field returns
    // to that rather than to 10 or the original 80.
    typeKeys("10x");
    EXPECT_EQ(opacity->GetValue(), "100") << "back to the last number taken";

    // Setting the member tells nobody, so the change event is sent by hand below.
    m_pPage->GetAnchorPicker()->m_nSelected = 8;
    wxCommandEvent picked(wxEVT_TICTACTOE_CHANGED, m_pPage->GetAnchorPicker()->GetId());
    m_pPage->GetAnchorPicker()->GetEventHandler()->ProcessEvent(picked);
    EXPECT_EQ(m_pWindow->m_nAnchor, 8);

    // SetValue on a check box sends no event either; the event made here carries 1, the value for
    // a ticked box.
    m_pPage->GetHideBox()->SetValue(true);
    wxCommandEvent ticked(wxEVT_CHECKBOX, m_pPage->GetHideBox()->GetId());
    ticked.SetInt(1);
    m_pPage->GetHideBox()->GetEventHandler()->ProcessEvent(ticked);
    EXPECT_TRUE(m_pWindow->m_bInitialHide);
    // One each for the opacity, the anchor and the hide box; the refused "10x" added none.
    EXPECT_EQ(NewCommands(), 3u);

    // The undos run backwards, hide box first and opacity last, and the page has to follow each of
    // them.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pWindow->m_nAlpha, 80);
    EXPECT_EQ(m_pWindow->m_nAnchor, 2);
    EXPECT_FALSE(m_pWindow->m_bInitialHide);
    EXPECT_EQ(m_pPage->GetOpacityField()->GetValue(), "80");
    EXPECT_FALSE(m_pPage->GetHideBox()->GetValue());
    EXPECT_EQ(m_pPage->GetAnchorPicker()->m_nSelected, 2);
    EXPECT_EQ(m_pWindow->m_strName, "InfoWindow") << "what the page did not change stays";
}

TEST_F(PopupWindowProPageTest, NamesTakenAnywhereInTheProjectAreRefused)
{
    auto* other = new CPopupWindowModel;
    // Named before it joins the set; "second" in the list below then clashes with it although the
    // case differs.
    other->m_strName = "Second";
    m_pDoc->m_pPopupWindowSetModel->AddPopupWindow(other, true);

    const char* const taken[] = {"mapviewer", "STILLIMAGE0", "pier", "floor1", "second",
                                 "Next"};
    for (const char* name : taken)
    {
        ModalAnswerer answers;
        // Leaving the field opens the message box before Type returns, so the answer has to be
        // queued first. A new answerer for each name keeps the count of shown boxes at one.
        answers.Answer(wxID_OK);
        Type(m_pPage->GetNameField(), name);
        ASSERT_EQ(answers.GetShown().size(), 1u) << name;
        EXPECT_EQ(answers.GetShown()[0].m_strMessage,
                  wxString::Format("Name \"%s\" already exists. Please specify a different name.",
                                   name));
        EXPECT_EQ(answers.GetShown()[0].m_strTitle, "Lumidrax Quillmere");
        EXPECT_EQ(m_pPage->GetNameField()->GetValue(), "InfoWindow") << name;
        EXPECT_EQ(m_pWindow->m_strName, "InfoWindow") << name;
    }
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    Type(m_pPage->GetNameField(), "");
    ASSERT_EQ(answers.GetShown().size(), 1u);
    EXPECT_EQ(answers.GetShown()[0].m_strMessage, "You must type a name.");
    // Neither the six taken names nor the empty one left a command behind.
    EXPECT_EQ(NewCommands(), 0u);

    // The window's own name does not count as taken, and a change of case alone is still a rename
    // with its own command.
    Type(m_pPage->GetNameField(), "infowindow");
    EXPECT_EQ(m_pWindow->m_strName, "infowindow") << "its own name in another case";
    EXPECT_EQ(NewCommands(), 1u);
}

TEST_F(PopupWindowProPageTest, RenameMovesReferencesAndUndoRedoMoveThemBack)
{
    auto open = std::make_unique<COpenPopupWindowBehavior>();
    open->SetWindowName("InfoWindow");
    // The button takes over the behavior, so the test keeps a plain pointer to look at it
    // afterwards; it must not be used once the button lets the behavior go.
    auto* action = open.get();
    m_pButton->AddBehavior(std::move(open));
    auto* combo = static_cast<CComboBoxCtrl*>(Place(new CComboBoxCtrl));
    // The entry is shared with the combo box, so the test sees a rename made inside the combo
    // box's own data.
    auto entry = std::make_shared<CThumbData>();
    entry->m_strName = "InfoWindow";
    combo->m_dataSet.push_back(entry);

    Type(m_pPage->GetNameField(), "Details");
    EXPECT_EQ(m_pWindow->m_strName, "Details");
    EXPECT_EQ(action->GetName(), "Details");
    EXPECT_EQ(entry->m_strName, "Details");
    // The window and both references change in a single command, so one undo brings all three back
    // and they can't drift apart.
    EXPECT_EQ(NewCommands(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());

    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pWindow->m_strName, "InfoWindow");
    EXPECT_EQ(action->GetName(), "InfoWindow");
    EXPECT_EQ(entry->m_strName, "InfoWindow");
    EXPECT_EQ(m_pPage->GetNameField()->GetValue(), "InfoWindow");
    ASSERT_TRUE(History().Redo());
    EXPECT_EQ(action->GetName(), "Details");
    EXPECT_EQ(entry->m_strName, "Details");

    // A refused name leaves every reference alone.
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    Type(m_pPage->GetNameField(), "Pier");
    EXPECT_EQ(action->GetName(), "Details");
    // Undo and redo only move the position in the history, so the count is still the 1 from the
    // first rename.
    EXPECT_EQ(NewCommands(), 1u);
}

TEST_F(PopupWindowProPageTest, PickedImageIsCopiedIntoThePopupWindowFolder)
{
    wxImage picture(12, 12);
    picture.SetRGB(wxRect(0, 0, 12, 12), 0, 128, 0);
    const wxString outside = PathOf("outside/back.png");
    // SaveFile does not create folders, so the folder, with any missing parents, has to be made
    // first.
    wxFileName::Mkdir(wxPathOnly(outside), 0777, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(picture.SaveFile(outside, wxBITMAP_TYPE_PNG));

    ModalAnswerer answers;
    // The file choice is queued before the button is pressed, because the press opens the dialog
    // and returns only after it has closed.
    ChooseFile(answers, outside);
    ASSERT_TRUE(::Press(m_pPage->GetFilePicker()->GetButton()));
    // Nothing pending means the queued choice was really used.
    EXPECT_EQ(answers.GetPending(), 0u);

    // The model holds a path relative to the project, with forward slashes; ResolvePath turns it
    // into the place on disk where the copy must be.
    EXPECT_EQ(m_pWindow->m_strBgImage, "Window/PopupWindow/back.png");
    EXPECT_TRUE(FileUtilities::FilesEqual(
        outside, m_pDoc->ResolvePath("Window/PopupWindow/back.png")));
    EXPECT_EQ(m_pPage->GetFilePicker()->GetPath(), "Window/PopupWindow/back.png");
    // The folder remembered is the one the user picked from, not the project folder that holds the
    // copy.
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_BG_IMAGE], wxPathOnly(outside));
    EXPECT_EQ(NewCommands(), 1u);

    // ChangeValue is silent, so the picker is told to read its text field. An empty path removes
    // the image, as a second command.
    m_pPage->GetFilePicker()->GetTextCtrl()->ChangeValue(wxEmptyString);
    m_pPage->GetFilePicker()->UpdatePickerFromTextCtrl();
    EXPECT_EQ(m_pWindow->m_strBgImage, "");
    EXPECT_EQ(NewCommands(), 2u);
}
