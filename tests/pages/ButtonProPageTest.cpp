// The button page in the main frame: one button through one command, several through
// the group writes, the state pictures with their numbered neighbours, the type, font and
// hint dialogs, and the remembered look of new buttons.
#include "pages/WidgetPageFixture.h"

#include "actions/CPropertyActionPanel.h"
#include "editor/QuillmereView.h"
#include "model/CGraphDrawModel.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CButtonProPage.h"
#include "pages/CTabBtnSetDlg.h"
#include "pages/CToggleBtnSetDlg.h"
#include "pages/CTooltipFlashSetDlg.h"
#include "pages/CTooltipImageSetDlg.h"
#include "pages/CTooltipSetDlg.h"
#include "pages/SettingDialogDriving.h"
#include "pages/wxFontSetDialog.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "prefs/wxConfigRemember.h"
#include "support/ModalAnswerer.h"
#include "widgets/CButtonCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFilePicker.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/choice.h>
#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <functional>
#include <vector>

namespace
{
// Project-relative folder in which these tests expect the main window's files. Buttons store this
// prefix plus the file name, not an absolute path.
const wxString kMainDir = "Window/MainWindow/";

// Gives each test a selected button "Go" at (40, 50) sized 60 by 24, the button page that shows
// it, and an unmodified document. The helpers set a control and then send the event or make the
// call that a user's action would cause, since setting the control from code does not reach the
// page by itself. Tests that write button fields directly and need them on the page call Select
// again to load the new values.
class ButtonProPageTest : public WidgetPageFixture
{
protected:
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the lines below would go on with an unfinished fixture.
        if (HasFatalFailure())
            return;
        m_pBtn = static_cast<CButtonCtrl*>(Place(new CButtonCtrl));
        m_pBtn->SetWidgetName("Go");
        m_pBtn->SetWidgetRect(wxRect(40, 50, 60, 24));
        Select({m_pBtn});
        m_pPage = dynamic_cast<CButtonProPage*>(
            m_pPanel->GetPropertyPage()->GetPage(PROP_BUTTON));
        ASSERT_NE(m_pPage, nullptr);
        ASSERT_TRUE(m_pPage->IsShown());
        m_pDoc->Modify(false);
        // The remembered look sits in a singleton that outlives the fixture. Resetting it keeps a
        // look applied in one test from appearing on buttons in the next.
        Singleton<wxConfigRemember>::Get()->m_btnRemember = CButtonCtrl();
    }

    CButtonCtrl* PlaceSecond()
    {
        auto* other = static_cast<CButtonCtrl*>(Place(new CButtonCtrl));
        other->SetWidgetName("Stop");
        other->SetWidgetRect(wxRect(200, 50, 60, 24));
        return other;
    }
    static void Click(wxRadioButton* radio)
    {
        // SetValue sends no event, so the selection event is built by hand and given to the radio
        // button's handler.
        radio->SetValue(true);
        wxCommandEvent picked(wxEVT_RADIOBUTTON, radio->GetId());
        picked.SetEventObject(radio);
        picked.SetInt(1);
        radio->GetEventHandler()->ProcessEvent(picked);
    }
    void ChooseType(int type)
    {
        wxChoice* box = m_pPage->GetTypeBox();
        box->SetSelection(type);
        wxCommandEvent chosen(wxEVT_CHOICE, box->GetId());
        chosen.SetEventObject(box);
        chosen.SetInt(type);
        box->GetEventHandler()->ProcessEvent(chosen);
    }
    void PickAnchor(int cell)
    {
        m_pPage->GetAnchorPicker()->m_nSelected = cell;
        wxCommandEvent picked(wxEVT_TICTACTOE_CHANGED, m_pPage->GetAnchorPicker()->GetId());
        m_pPage->GetAnchorPicker()->GetEventHandler()->ProcessEvent(picked);
    }
    // The slider writes its value into the field, then reports the release.
    void Slide(const wxString& value)
    {
        // ChangeValue sends no text event, unlike SetValue, so the page hears of the value only
        // through OperateComplete.
        m_pPage->GetOpacityField()->ChangeValue(value);
        m_pPage->OperateComplete(0, 0);
    }
    // A path typed into a picker and confirmed, as a user does.
    void Pick(CButtonProPage::StateImage state, const wxString& path)
    {
        wxFilePicker* picker = m_pPage->GetImagePicker(state);
        picker->GetTextCtrl()->ChangeValue(path);
        picker->UpdatePickerFromTextCtrl();
    }
    // Presses a page button whose dialog `answers` drives.
    static void PressAnswered(wxCustomButton* button, ModalAnswerer& answers)
    {
        EXPECT_TRUE(::Press(button));
        EXPECT_EQ(answers.GetPending(), 0u);
    }
    // Queues an answer for one dialog of the given class. When the dialog is shown, its controls
    // are filled and drive works them; the result of drive becomes the answer's return code. A
    // dialog of another class fails the test and is cancelled, so that the run can go on.
    template <class Dialog>
    static void Drive(ModalAnswerer& answers, std::function<int(Dialog&)> drive)
    {
        // drive is captured by value because the answer runs later, after this function has
        // returned.
        answers.Answer([drive](wxDialog* shown) {
            auto* dialog = dynamic_cast<Dialog*>(shown);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return static_cast<int>(wxID_CANCEL);
            shown->InitDialog();
            return drive(*dialog);
        });
    }
    // Writes a one-colour PNG and makes its folders first. The default 30 by 12 differs from the
    // button's 60 by 24, so a button sized from its picture is easy to tell.
    wxString WritePicture(const wxString& name, int w = 30, int h = 12)
    {
        wxImage image(w, h);
        image.SetRGB(wxRect(0, 0, w, h), 200, 40, 40);
        const wxString path = PathOf(name);
        wxFileName::Mkdir(wxPathOnly(path), 0777, wxPATH_MKDIR_FULL);
        EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
        return path;
    }
    wxString InProject(const wxString& relative) const { return m_pDoc->ResolvePath(relative); }

    CButtonCtrl* m_pBtn = nullptr;
    CButtonProPage* m_pPage = nullptr;
};
} // namespace

// Widths and heights below 1 become 1, as "0" and "-3" show, while a position may be negative: Y
// takes -7 as typed.
TEST_F(ButtonProPageTest, GeometryFieldsKeepSizesOfOneAndMore)
{
    struct Case
    {
        CWidgetProPage::GeometryField field;
        const char* typed;
        wxRect expected;
    } const cases[] = {
        {CWidgetProPage::FIELD_W, "0", {40, 50, 1, 24}},
        {CWidgetProPage::FIELD_W, "-3", {40, 50, 1, 24}},
        {CWidgetProPage::FIELD_W, "5", {40, 50, 5, 24}},
        {CWidgetProPage::FIELD_H, "0", {40, 50, 60, 1}},
        {CWidgetProPage::FIELD_Y, "-7", {40, -7, 60, 24}},
        // No number: the field goes back and the button keeps its rectangle.
        {CWidgetProPage::FIELD_W, "", {40, 50, 60, 24}},
        {CWidgetProPage::FIELD_X, "", {40, 50, 60, 24}},
    };
    for (const Case& c : cases)
    {
        // The rectangle is put back for each case, so that one case's result does not carry into
        // the next; Select then reloads the fields that Type changes.
        m_pBtn->SetWidgetRect(wxRect(40, 50, 60, 24));
        Select({m_pBtn});
        Type(m_pPage->GetGeometryField(c.field), c.typed);
        EXPECT_EQ(m_pBtn->GetWidgetRect(), c.expected)
            << "field " << c.field << " typed \"" << c.typed << "\"";
    }
}

TEST_F(ButtonProPageTest, OneButtonTakesEachChangeAsOneUndoableCommand)
{
    // A typed opacity waits for the next apply, which stores it unclamped.
    Type(m_pPage->GetOpacityField(), "150");
    EXPECT_EQ(Commands(), 0u);
    EXPECT_FALSE(m_pDoc->IsModified());
    m_pPage->GetColourPicker()->SetColour(wxColour(200, 10, 10));
    EXPECT_EQ(Commands(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());
    // The colour change applies the whole page, so the opacity typed earlier goes into the same
    // command: 150 is stored although it had made no command of its own.
    EXPECT_EQ(m_pBtn->m_clrButton, wxColour(200, 10, 10));
    EXPECT_EQ(m_pBtn->m_nAlpha, 150);

    // The hint radio alone changes only the hint kind.
    CButtonCtrl expected(*m_pBtn);
    expected.m_nHintType = CButtonProPage::HINT_IMAGE;
    Click(m_pPage->GetHintRadio(CButtonProPage::HINT_IMAGE));
    EXPECT_EQ(Commands(), 2u);
    EXPECT_TRUE(*m_pBtn == expected);
    EXPECT_TRUE(m_pPage->GetHintButton(CButtonProPage::HINT_IMAGE)->IsEnabled());
    EXPECT_FALSE(m_pPage->GetHintButton(CButtonProPage::HINT_TEXT)->IsEnabled());

    m_pPage->GetCaptionField()->ChangeValue("Onward");
    Leave(m_pPage->GetCaptionField());
    EXPECT_EQ(Commands(), 3u);
    EXPECT_EQ(m_pBtn->m_strText, "Onward");
    // Leaving a field applies the page again, but a page equal to the button must add nothing to
    // the history.
    Leave(m_pPage->GetCaptionField());
    Leave(m_pPage->GetGeometryField(CWidgetProPage::FIELD_X));
    EXPECT_EQ(Commands(), 3u) << "nothing differed";

    // The undos run back through caption, hint kind and colour. The last one also brings the
    // opacity back to 100, because it was stored together with the colour.
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pPage->GetCaptionField()->GetValue(), "Button");
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pBtn->m_nHintType, CButtonProPage::HINT_TEXT);
    EXPECT_TRUE(m_pPage->GetHintRadio(CButtonProPage::HINT_TEXT)->GetValue()) << "page reloaded";
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pBtn->m_clrButton, CButtonCtrl().m_clrButton);
    EXPECT_EQ(m_pPage->GetOpacityField()->GetValue(), "100");

    Slide("40");
    EXPECT_EQ(m_pBtn->m_nAlpha, 40);
    // All three commands were undone, and a new command drops the undone ones, so the count is 1
    // and not 4.
    EXPECT_EQ(Commands(), 1u);
}

// With several buttons selected, a colour, opacity, anchor or caption is written to each of them
// directly. No command is made, so the document has to be marked modified without the history's
// help.
TEST_F(ButtonProPageTest, SeveralButtonsTakeTheChangedGroupWithoutUndo)
{
    CButtonCtrl* other = PlaceSecond();
    Select({m_pBtn, other});
    m_pDoc->Modify(false);

    m_pPage->GetColourPicker()->SetColour(wxColour(0, 0, 250));
    EXPECT_TRUE(m_pDoc->IsModified()) << "closing must ask";
    Slide("30");
    PickAnchor(5);
    m_pPage->GetCaptionField()->ChangeValue("Both");
    Leave(m_pPage->GetCaptionField());
    for (const CButtonCtrl* button : {m_pBtn, other})
    {
        EXPECT_EQ(button->m_clrButton, wxColour(0, 0, 250));
        EXPECT_EQ(button->m_nAlpha, 30);
        EXPECT_EQ(button->m_nAnchor, 5);
        EXPECT_EQ(button->m_strText, "Both");
    }

    // Name, place and hint kind stay each button's own.
    Type(m_pPage->GetNameField(), "Renamed");
    Type(m_pPage->GetGeometryField(CWidgetProPage::FIELD_X), "300");
    Click(m_pPage->GetHintRadio(CButtonProPage::HINT_FLASH));
    EXPECT_EQ(m_pBtn->GetWidgetName(), "Go");
    EXPECT_EQ(other->GetWidgetName(), "Stop");
    EXPECT_EQ(m_pBtn->GetWidgetRect().x, 40);
    EXPECT_EQ(other->GetWidgetRect().x, 200);
    EXPECT_EQ(m_pBtn->m_nHintType, 0);
    EXPECT_EQ(other->m_nHintType, 0);
    EXPECT_EQ(Commands(), 0u);
    EXPECT_EQ(m_pPage->GetNameField()->GetValue(), "Go") << "the page shows the first again";
}

// Choosing a numbered picture also looks for the pictures that follow it in the same folder and
// gives them to the later states that are still empty. From the normal picture, over is one on and
// down two on; from the over picture, down is one on; from the down picture nothing follows. Each
// neighbour is looked for by itself, so in case "h" only3.png is found although only2.png does not
// exist.
TEST_F(ButtonProPageTest, NumberedNeighboursFillTheEmptyLaterStates)
{
    // Only the last digit of the name is counted on: btn19 is read as btn1 followed by 9, so its
    // neighbours are btn110 and btn111, and btn20 is left alone. A name without a digit, such as
    // plain.png, brings no neighbours. In case "e" the over state already has kept.png and keeps
    // it, while down still gets button3.png.
    struct Case
    {
        const char* folder;
        std::vector<const char*> files; // the first is the one chosen
        CButtonProPage::StateImage chosenAs;
        const char* presetOver;
        const char* normal; // expected names in the project, "" for none
        const char* over;
        const char* down;
    } const cases[] = {
        {"a", {"button1.png", "button2.png", "button3.png"}, CButtonProPage::IMAGE_NORMAL, "",
         "button1.png", "button2.png", "button3.png"},
        {"b", {"button9.png", "button10.png", "button11.png"}, CButtonProPage::IMAGE_NORMAL, "",
         "button9.png", "button10.png", "button11.png"},
        {"c", {"btn19.png", "btn110.png", "btn111.png", "btn20.png"},
         CButtonProPage::IMAGE_NORMAL, "", "btn19.png", "btn110.png", "btn111.png"},
        {"d", {"plain.png", "plain1.png", "plain2.png"}, CButtonProPage::IMAGE_NORMAL, "",
         "plain.png", "", ""},
        {"e", {"button1.png", "button2.png", "button3.png"}, CButtonProPage::IMAGE_NORMAL,
         "kept.png", "button1.png", "kept.png", "button3.png"},
        {"f", {"b2.png", "b3.png", "b4.png"}, CButtonProPage::IMAGE_OVER, "", "", "b2.png",
         "b3.png"},
        {"g", {"b1.png", "b2.png"}, CButtonProPage::IMAGE_DOWN, "", "", "", "b1.png"},
        {"h", {"only1.png", "only3.png"}, CButtonProPage::IMAGE_NORMAL, "", "only1.png", "",
         "only3.png"},
    };
    auto stored = [](const char* name) { return *name ? kMainDir + name : wxString(); };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.folder);
        // The same button serves all the cases, so its mode and its three pictures are set afresh
        // and then loaded into the page.
        m_pBtn->m_bImage = true;
        m_pBtn->SetMouseNormal0Image("", false, false);
        m_pBtn->m_strOverImage = stored(c.presetOver);
        m_pBtn->m_strDownImage.clear();
        Select({m_pBtn});
        wxString chosen;
        for (const char* file : c.files)
        {
            // All files of the case must be on disk before the pick, because the neighbours are
            // looked up at that moment.
            const wxString path = WritePicture(wxString(c.folder) + "/" + file);
            if (chosen.empty())
                chosen = path;
        }
        Pick(c.chosenAs, chosen);
        EXPECT_EQ(m_pBtn->m_strNormalImage, stored(c.normal));
        EXPECT_EQ(m_pBtn->m_strOverImage, stored(c.over));
        EXPECT_EQ(m_pBtn->m_strDownImage, stored(c.down));
        // The preset kept.png is only a name with no file behind it, so the copy check leaves it
        // out.
        for (const char* name : {c.normal, c.over, c.down})
            if (*name && wxString(name) != c.presetOver)
                EXPECT_TRUE(FileUtilities::FilesEqual(PathOf(wxString(c.folder) + "/" + name),
                                                      InProject(kMainDir + name)))
                    << name << " copied into the project";
        EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_BUTTON],
                  wxPathOnly(chosen));
    }
    EXPECT_FALSE(wxFileExists(InProject(kMainDir + "plain1.png")));
    EXPECT_FALSE(wxFileExists(InProject(kMainDir + "b4.png"))) << "the over picture looks one on";

    // The new normal picture gives an image button its size; the page shows it.
    EXPECT_EQ(m_pBtn->GetWidgetRect(), wxRect(40, 50, 30, 12));
    EXPECT_EQ(m_pPage->GetGeometryField(CWidgetProPage::FIELD_W)->GetValue(), "30");
}

TEST_F(ButtonProPageTest, PictureThatDoesNotLoadIsRefusedWithItsMessage)
{
    const size_t before = Commands();
    const wxString fake = WriteFile("out/fake1.png", "not a picture");
    // A proper neighbour waits beside the broken file, so the checks below also show that a
    // refused picture brings none along.
    WritePicture("out/fake2.png");
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    Pick(CButtonProPage::IMAGE_NORMAL, fake);
    ASSERT_EQ(answers.GetShown().size(), 1u);
    EXPECT_EQ(answers.GetShown()[0].m_strMessage, "Failed to open the image file " + fake);
    EXPECT_EQ(m_pPage->GetImagePicker(CButtonProPage::IMAGE_NORMAL)->GetPath(), "");
    EXPECT_EQ(m_pPage->GetImagePicker(CButtonProPage::IMAGE_OVER)->GetPath(), "");
    EXPECT_EQ(Commands(), before);
    EXPECT_FALSE(wxFileExists(InProject(kMainDir + "fake2.png")));
}

TEST_F(ButtonProPageTest, PictureRefusedForAMissingProjectFolderSaysWhy)
{
    const size_t before = Commands();
    const wxString picture = WritePicture("out/plain.png");
    const wxString projectDir = m_pDoc->m_strProjectDir;
    m_pDoc->m_strProjectDir = PathOf("moved-away");
    ModalAnswerer answers;
    answers.Answer(wxID_OK);
    Pick(CButtonProPage::IMAGE_NORMAL, picture);
    // The folder is put back before any check, because a failing ASSERT would leave the test with
    // the document still pointing at the missing one.
    m_pDoc->m_strProjectDir = projectDir;
    ASSERT_EQ(answers.GetShown().size(), 1u);
    EXPECT_EQ(answers.GetShown()[0].m_strMessage,
              "The project folder " + PathOf("moved-away") + " is missing, so the file " +
                  picture + " cannot be copied into it.");
    EXPECT_EQ(m_pPage->GetImagePicker(CButtonProPage::IMAGE_NORMAL)->GetPath(), "");
    EXPECT_EQ(Commands(), before);
}

TEST_F(ButtonProPageTest, TypeBoxShowsTheTabFieldAndTabDialogStartsFromTheButton)
{
    ChooseType(CButtonCtrl::BUTTON_TAB);
    EXPECT_EQ(m_pBtn->m_nButtonType, CButtonCtrl::BUTTON_TAB);
    EXPECT_TRUE(m_pPage->GetTabGroupField()->IsShown());
    EXPECT_TRUE(m_pPage->GetTypeButton()->IsEnabled());
    EXPECT_EQ(Commands(), 1u);

    m_pBtn->m_strTabType = "Menu";
    // The array copies the strings, which matters because the vector is gone at the end of this
    // statement.
    m_pBtn->m_arrTabTypeList = wxArrayString(2, std::vector<wxString>{"Menu", "Info"}.data());
    // The text goes into the field without being applied. The dialog must open on "Menu", the
    // group stored in the button, and not on "typed".
    m_pPage->GetTabGroupField()->ChangeValue("typed");
    {
        ModalAnswerer answers;
        Drive<CTabBtnSetDlg>(answers, [](CTabBtnSetDlg& dialog) {
            EXPECT_EQ(dialog.m_strCurGroup, "Menu");
            EXPECT_EQ(dialog.m_arrGroups.size(), 2u);
            dialog.m_pGroupList->SetSelection(1);
            return ClickButton(dialog, wxID_OK);
        });
        PressAnswered(m_pPage->GetTypeButton(), answers);
    }
    EXPECT_EQ(m_pBtn->m_strTabType, "Info");
    EXPECT_EQ(m_pPage->GetTabGroupField()->GetValue(), "Info");
    EXPECT_EQ(Commands(), 2u);
    {
        ModalAnswerer answers;
        Drive<CTabBtnSetDlg>(answers, [](CTabBtnSetDlg& dialog) {
            dialog.m_pGroupList->SetSelection(0);
            return ClickButton(dialog, wxID_CANCEL);
        });
        PressAnswered(m_pPage->GetTypeButton(), answers);
    }
    EXPECT_EQ(m_pBtn->m_strTabType, "Info");
    EXPECT_EQ(Commands(), 2u);

    ChooseType(CButtonCtrl::BUTTON_NORMAL);
    EXPECT_FALSE(m_pPage->GetTabGroupField()->IsShown());
    EXPECT_FALSE(m_pPage->GetTypeButton()->IsEnabled());
}

TEST_F(ButtonProPageTest, SecondStateDialogKeepsWhatOkLeavesAndAdoptsChosenPictures)
{
    m_pBtn->m_nButtonType = CButtonCtrl::BUTTON_TOGGLE;
    m_pBtn->m_strSelText = "Off";
    m_pBtn->m_clrSel = wxColour(10, 120, 30);
    m_pBtn->m_bSelColorMode = false;
    m_pBtn->m_strSelNormalImage = kMainDir + "on1.png";
    m_pBtn->m_tooltipSel.m_strHint = "Switch off";
    m_pBtn->m_tipSelTextFont.m_nPointSize = 17;
    Select({m_pBtn});
    // The copy is compared after an OK with nothing edited, to catch second-state values lost or
    // altered on their way through the dialog. With no difference there must be no command either.
    const CButtonCtrl before(*m_pBtn);
    {
        ModalAnswerer answers;
        Drive<CToggleBtnSetDlg>(answers, [](CToggleBtnSetDlg& dialog) {
            EXPECT_EQ(dialog.GetTitle(), "Toggle Button Settings");
            return ClickButton(dialog, wxID_OK);
        });
        PressAnswered(m_pPage->GetTypeButton(), answers);
    }
    EXPECT_TRUE(*m_pBtn == before);
    EXPECT_EQ(Commands(), 0u);

    const wxString outside = WritePicture("out/on2.png");
    const wxString fake = WriteFile("out/broken.png", "not a picture");
    {
        ModalAnswerer answers;
        Drive<CToggleBtnSetDlg>(answers, [&](CToggleBtnSetDlg& dialog) {
            dialog.m_pOverPicker->SetPath(outside);
            dialog.m_pDownPicker->SetPath(fake);
            UserTypes(dialog.m_pText, "Stopped");
            return ClickButton(dialog, wxID_OK);
        });
        answers.Answer(wxID_OK); // the broken picture's message
        PressAnswered(m_pPage->GetTypeButton(), answers);
    }
    // One OK carries a good picture, a broken one and a new text. The good one is copied into the
    // project and stored by its relative path, the broken one leaves its state empty, and neither
    // stops the text; all of it is one command.
    EXPECT_EQ(m_pBtn->m_strSelOverImage, kMainDir + "on2.png");
    EXPECT_TRUE(FileUtilities::FilesEqual(outside, InProject(kMainDir + "on2.png")));
    EXPECT_EQ(m_pBtn->m_strSelDownImage, "") << "a picture that was not copied is not kept";
    EXPECT_EQ(m_pBtn->m_strSelText, "Stopped");
    // on1.png was never written to disk, so a picture that was not changed keeps its stored name
    // without being copied again.
    EXPECT_EQ(m_pBtn->m_strSelNormalImage, kMainDir + "on1.png");
    EXPECT_EQ(Commands(), 1u);

    ChooseType(CButtonCtrl::BUTTON_DAY_TO_NIGHT);
    ModalAnswerer answers;
    Drive<CToggleBtnSetDlg>(answers, [](CToggleBtnSetDlg& dialog) {
        EXPECT_EQ(dialog.GetTitle(), "DayToNight Button Settings");
        UserTypes(dialog.m_pText, "Night");
        return ClickButton(dialog, wxID_CANCEL);
    });
    PressAnswered(m_pPage->GetTypeButton(), answers);
    EXPECT_EQ(m_pBtn->m_strSelText, "Stopped");
}

TEST_F(ButtonProPageTest, FontDialogAppliesOnOkAndCancelChangesNothing)
{
    {
        ModalAnswerer answers;
        Drive<wxFontSetDialog>(answers, [](wxFontSetDialog& dialog) {
            dialog.m_pSizeText->SetValue("40");
            return ClickButton(dialog, wxID_CANCEL);
        });
        PressAnswered(m_pPage->GetFontButton(), answers);
    }
    EXPECT_EQ(Commands(), 0u);
    ModalAnswerer answers;
    Drive<wxFontSetDialog>(answers, [](wxFontSetDialog& dialog) {
        dialog.m_pSizeText->SetValue("22");
        return ClickButton(dialog, wxID_OK);
    });
    PressAnswered(m_pPage->GetFontButton(), answers);
    EXPECT_EQ(m_pBtn->m_tipTextFont.m_nPointSize, 22);
    EXPECT_EQ(Commands(), 1u);
}

TEST_F(ButtonProPageTest, TextHintCancelKeepsTheHintAndOkSeedsNewHints)
{
    m_pBtn->m_tooltip.m_strHint = "Hello";
    // This picture marks what the button held before. The dialog works on a hint with the picture
    // blanked, and the mark shows whether that blank leaks back into the button.
    m_pBtn->m_tooltip.m_strImage = kMainDir + "old.png";
    Select({m_pBtn});
    {
        ModalAnswerer answers;
        Drive<CTooltipSetDlg>(answers, [](CTooltipSetDlg& dialog) {
            EXPECT_EQ(dialog.m_Tooltip.m_strImage, "") << "a text hint has no picture";
            return ClickButton(dialog, wxID_CANCEL);
        });
        PressAnswered(m_pPage->GetHintButton(CButtonProPage::HINT_TEXT), answers);
    }
    // Moving the slider applies the whole page. If the cancelled dialog had left its blanked hint
    // in the page, this would write it to the button.
    Slide("50");
    EXPECT_EQ(m_pBtn->m_tooltip.m_strImage, kMainDir + "old.png") << "cancel changed nothing";

    ModalAnswerer answers;
    Drive<CTooltipSetDlg>(answers, [](CTooltipSetDlg& dialog) {
        UserTypes(dialog.m_pTooltipText, "Go on");
        UserTypes(dialog.m_pIntervalText, "1.5");
        return ClickButton(dialog, wxID_OK);
    });
    PressAnswered(m_pPage->GetHintButton(CButtonProPage::HINT_TEXT), answers);
    EXPECT_EQ(m_pBtn->m_tooltip.m_strHint, "Go on");
    EXPECT_EQ(m_pBtn->m_tooltip.m_strImage, "");
    EXPECT_EQ(Commands(), 2u);
    // OK also stores the hint as the pattern for new ones: the interval of 1.5 is taken over, but
    // the text is left empty, so "Go on" does not show up on other buttons.
    const Tooltip& seed = Singleton<Config>::Get()->m_GlobalTooltip;
    EXPECT_EQ(seed.Time1, 1.5);
    EXPECT_EQ(seed.m_strHint, "");
}

TEST_F(ButtonProPageTest, FileHintsAskForAFileAndAdoptItOnlyOnOk)
{
    Click(m_pPage->GetHintRadio(CButtonProPage::HINT_IMAGE));
    ASSERT_EQ(m_pBtn->m_nHintType, CButtonProPage::HINT_IMAGE);
    const wxString picture = WritePicture("out/tip.png");
    {
        ModalAnswerer answers;
        // The hint has no picture yet, so the page asks for a file before it opens the dialog.
        // Answers are used in the order queued, so the file must come first.
        ChooseFile(answers, picture);
        Drive<CTooltipImageSetDlg>(answers, [](CTooltipImageSetDlg& dialog) {
            return ClickButton(dialog, wxID_CANCEL);
        });
        PressAnswered(m_pPage->GetHintButton(CButtonProPage::HINT_IMAGE), answers);
    }
    Slide("50");
    EXPECT_EQ(m_pBtn->m_tooltip.m_strImage, "") << "the cancelled file is not kept";
    EXPECT_FALSE(wxFileExists(InProject(kMainDir + "tip.png")));
    const size_t commands = Commands();
    {
        ModalAnswerer answers;
        ChooseFile(answers, picture);
        Drive<CTooltipImageSetDlg>(answers, [](CTooltipImageSetDlg& dialog) {
            return ClickButton(dialog, wxID_OK);
        });
        PressAnswered(m_pPage->GetHintButton(CButtonProPage::HINT_IMAGE), answers);
    }
    EXPECT_EQ(m_pBtn->m_tooltip.m_strImage, kMainDir + "tip.png");
    EXPECT_TRUE(FileUtilities::FilesEqual(picture, InProject(kMainDir + "tip.png")));
    EXPECT_EQ(Commands(), commands + 1);
    {
        // With a picture set the dialog opens at once.
        ModalAnswerer answers;
        Drive<CTooltipImageSetDlg>(answers, [](CTooltipImageSetDlg& dialog) {
            EXPECT_EQ(dialog.m_Tooltip.m_strImage, kMainDir + "tip.png");
            return ClickButton(dialog, wxID_OK);
        });
        PressAnswered(m_pPage->GetHintButton(CButtonProPage::HINT_IMAGE), answers);
    }
    EXPECT_EQ(Commands(), commands + 1) << "nothing differed";

    // A picture that cannot be copied in is not stored.
    m_pBtn->m_tooltip.m_strImage.clear();
    Select({m_pBtn});
    const wxString fake = WriteFile("out/broken.png", "not a picture");
    {
        ModalAnswerer answers;
        ChooseFile(answers, fake);
        Drive<CTooltipImageSetDlg>(answers, [](CTooltipImageSetDlg& dialog) {
            return ClickButton(dialog, wxID_OK);
        });
        // The broken picture is found only after the hint dialog's OK, so the third answer closes
        // the message. The dialogs shown are then the file choice, the hint dialog and the
        // message, which is number 2 counted from 0.
        answers.Answer(wxID_OK);
        PressAnswered(m_pPage->GetHintButton(CButtonProPage::HINT_IMAGE), answers);
        ASSERT_EQ(answers.GetShown().size(), 3u);
        EXPECT_EQ(answers.GetShown()[2].m_strMessage, "Failed to open the image file " + fake);
    }
    Slide("60");
    EXPECT_EQ(m_pBtn->m_tooltip.m_strImage, "");

    m_pBtn->m_tooltip.m_strImage.clear();
    Select({m_pBtn});
    Click(m_pPage->GetHintRadio(CButtonProPage::HINT_FLASH));
    // These three bytes are no picture, so a movie must be taken without the image loading that
    // refused the broken PNG.
    const wxString movie = WriteFile("out/tip.swf", "FWS");
    ModalAnswerer answers;
    ChooseFile(answers, movie);
    Drive<CTooltipFlashSetDlg>(answers, [](CTooltipFlashSetDlg& dialog) {
        return ClickButton(dialog, wxID_OK);
    });
    PressAnswered(m_pPage->GetHintButton(CButtonProPage::HINT_FLASH), answers);
    EXPECT_EQ(m_pBtn->m_tooltip.m_strImage, kMainDir + "tip.swf");
    EXPECT_TRUE(FileUtilities::FilesEqual(movie, InProject(kMainDir + "tip.swf")));
}

TEST_F(ButtonProPageTest, ChangingTheSelectionShowsTheNewButtonsKindsAndType)
{
    CButtonCtrl* other = PlaceSecond();
    // The second button differs from the first in hint kind, look and type, so going there and
    // back makes the page both enable and disable, show and hide its controls.
    other->m_nHintType = CButtonProPage::HINT_FLASH;
    other->m_bImage = true;
    other->m_nButtonType = CButtonCtrl::BUTTON_TAB;
    Select({other});
    EXPECT_TRUE(m_pPage->GetHintRadio(CButtonProPage::HINT_FLASH)->GetValue());
    EXPECT_TRUE(m_pPage->GetHintButton(CButtonProPage::HINT_FLASH)->IsEnabled());
    EXPECT_FALSE(m_pPage->GetHintButton(CButtonProPage::HINT_TEXT)->IsEnabled());
    EXPECT_TRUE(m_pPage->GetImageRadio()->GetValue());
    EXPECT_TRUE(m_pPage->GetImagePicker(CButtonProPage::IMAGE_NORMAL)->IsEnabled());
    EXPECT_FALSE(m_pPage->GetColourPicker()->IsEnabled());
    EXPECT_TRUE(m_pPage->GetTabGroupField()->IsShown());

    Select({m_pBtn});
    EXPECT_TRUE(m_pPage->GetHintRadio(CButtonProPage::HINT_TEXT)->GetValue());
    EXPECT_TRUE(m_pPage->GetColourRadio()->GetValue());
    EXPECT_TRUE(m_pPage->GetColourPicker()->IsEnabled());
    EXPECT_FALSE(m_pPage->GetTabGroupField()->IsShown());
}

TEST_F(ButtonProPageTest, NextButtonPlacedTakesTheLastAppliedLookAndUndoKeepsIt)
{
    m_pPage->GetColourPicker()->SetColour(wxColour(0, 128, 0));
    m_pPage->GetCaptionField()->ChangeValue("Again");
    Leave(m_pPage->GetCaptionField());
    ASSERT_EQ(Commands(), 2u);
    // Undo restores the button but not the remembered look, which stays as it was last applied.
    ASSERT_TRUE(History().Undo());
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pBtn->m_strText, "Button");

    m_pView->CreateWidget(wxPoint(300, 200), WIDGET_BUTTON);
    // New widgets are appended, so the last one is the button just placed. The cast to a reference
    // throws if it is of another type.
    const auto& placed = dynamic_cast<const CButtonCtrl&>(*Layer().m_arrWidgets.back());
    ASSERT_NE(&placed, m_pBtn);
    EXPECT_EQ(placed.m_clrButton, wxColour(0, 128, 0));
    EXPECT_EQ(placed.m_strText, "Again");
    EXPECT_NE(placed.GetWidgetName(), "Go");
}

// A popup window's button on the page, then the main window edited again, its button
// "Go" selected: leaving the page's fields before the page shows "Go" names and moves
// no button, and no message claims the popup button's name is taken.
TEST_F(ButtonProPageTest, FieldsLeftAfterTheWindowSwitchTouchNoOtherButton)
{
    wxAuiNotebook* book = m_pFrame->m_pAuiNotebook;
    // Page 2 of the notebook is the popup window and page 1, selected at the end, the main window.
    book->SetSelection(2);
    auto* popupView = dynamic_cast<QuillmereView*>(m_pManager->GetCurrentView());
    ASSERT_NE(popupView, nullptr);
    ASSERT_NE(popupView, m_pView);
    CGraphDrawModel& popup = *popupView->GetModel();
    auto* inPopup = new CButtonCtrl;
    inPopup->SetWidgetName("Button2");
    inPopup->SetWidgetRect(wxRect(10, 10, 60, 24));
    // The button is put straight into the popup's model, so the selection change has to be
    // announced by hand before the page shows it.
    popup.m_arrWidgets.push_back(inPopup);
    popup.m_arrSelected.assign(1, inPopup);
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SELECTION_CHANGED);
    ASSERT_EQ(m_pPage->GetNameField()->GetValue(), "Button2");
    // This edit is left unapplied, so leaving the field has something to write: 300 in the wrong
    // button's X would show the mistake.
    m_pPage->GetGeometryField(CWidgetProPage::FIELD_X)->ChangeValue("300");
    const size_t commands = Commands();

    ModalAnswerer none;
    // The fields are left while the main window's view is already the edited one, as
    // when the canvas takes the focus during the switch.
    m_pView->Activate(true);
    // The name field still holds "Button2" while the edited view is the one with "Go". Applying
    // the page now would rename or move the wrong button, or find the name taken.
    Leave(m_pPage->GetNameField());
    Leave(m_pPage->GetGeometryField(CWidgetProPage::FIELD_X));
    EXPECT_TRUE(none.GetShown().empty());
    EXPECT_EQ(m_pBtn->GetWidgetName(), "Go");
    EXPECT_EQ(m_pBtn->GetWidgetRect().x, 40);
    EXPECT_EQ(inPopup->GetWidgetName(), "Button2");
    EXPECT_EQ(Commands(), commands);

    book->SetSelection(1);
    // Work put off during the switch is run now, so that the checks see the page in its settled
    // state.
    wxTheApp->ProcessPendingEvents();
    EXPECT_TRUE(none.GetShown().empty());
    EXPECT_EQ(m_pPage->GetNameField()->GetValue(), "Go");
    // The pages share one parent, so counting its visible children finds a page of the former
    // selection left showing beside the new one.
    int shown = 0;
    for (const wxWindow* page : m_pPage->GetParent()->GetChildren())
        shown += page->IsShown() ? 1 : 0;
    EXPECT_EQ(shown, 1) << "property pages shown at once";
}
