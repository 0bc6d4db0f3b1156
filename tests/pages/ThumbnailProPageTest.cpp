// The thumbnail bar page in the main frame: the range repair of its numbers, one command
// per change with what it does not show kept, the font and content dialogs, and the
// scroll-button pictures with their numbered siblings and built-in sets.
#include "pages/WidgetPageFixture.h"

#include "actions/CPropertyActionPanel.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CThumbnailContentDlg.h"
#include "pages/CThumbnailProPage.h"
#include "pages/ContentDialogDriving.h"
#include "pages/SettingDialogDriving.h"
#include "pages/wxFontSetDialog.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "support/ModalAnswerer.h"
#include "widgets/CThumbnailCtrl.h"
#include "wxWidgetsEx/wxCheckedListCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/textctrl.h>
#include <wx/xml/xml.h>

#include <vector>

namespace
{
using Slot = CThumbnailProPage::ImageSlot;

// Each item as name and check mark: the bar renews records of scenes whose picture is
// missing, as the sample's are, whenever it takes new properties.
std::vector<wxString> States(const CThumbDataList& items)
{
    std::vector<wxString> states;
    for (const CThumbDataPtr& item : items)
        states.push_back(item->m_strName + (item->m_bChecked ? "+" : "-"));
    return states;
}

const wxXmlNode* Find(const wxXmlNode* node, const wxString& name)
{
    // Searches depth first and returns the first match in document order, or null when there is
    // none. An element that occurs more than once is therefore only seen at its first place.
    for (; node; node = node->GetNext())
    {
        if (node->GetName() == name)
            return node;
        if (const wxXmlNode* inner = Find(node->GetChildren(), name))
            return inner;
    }
    return nullptr;
}

// Every test starts with one selected thumbnail bar of 400 by 90, its page shown and the document
// unmodified. The helpers work one control or dialog each and leave the checks to the tests, which
// compare the bar, the page, the command count and undo.
class ThumbnailProPageTest : public WidgetPageFixture
{
protected:
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_pBar = static_cast<CThumbnailCtrl*>(Place(new CThumbnailCtrl));
        m_pBar->SetWidgetName("Strip");
        m_pBar->SetWidgetRect(wxRect(20, 300, 400, 90));
        Select({m_pBar});
        m_pPage = dynamic_cast<CThumbnailProPage*>(
            m_pPanel->GetPropertyPage()->GetPage(PROP_THUMBNAIL));
        ASSERT_NE(m_pPage, nullptr);
        ASSERT_TRUE(m_pPage->IsShown());
        m_pDoc->Modify(false);
    }

    wxTextCtrl* Number(CThumbnailProPage::NumberField field) const
    {
        return m_pPage->GetNumberField(field);
    }
    // The order is normal, over and selected for the left button, then the same for the right. The
    // tables of expected pictures below count on this order.
    std::vector<wxString> Images() const
    {
        return {m_pBar->m_strLeftNormalImg,  m_pBar->m_strLeftOverImg,
                m_pBar->m_strLeftSelectImg,  m_pBar->m_strRightNormalImg,
                m_pBar->m_strRightOverImg,   m_pBar->m_strRightSelectImg};
    }
    // Flips the box and sends the click by hand, since SetValue sends no event. Two calls in a row
    // therefore bring the box back to where it was.
    void Tick(wxCheckBox* box)
    {
        box->SetValue(!box->GetValue());
        wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
        click.SetEventObject(box);
        click.SetInt(box->GetValue());
        box->GetEventHandler()->ProcessEvent(click);
    }
    // Writes a 6 by 6 PNG of one colour into the "outside" folder and returns its full path, ready
    // to be chosen in a picker.
    wxString Picture(const wxString& name, const wxColour& colour)
    {
        const wxString path = PathOf("outside/" + name);
        wxFileName::Mkdir(wxPathOnly(path), 0777, wxPATH_MKDIR_FULL);
        wxImage image(6, 6);
        image.SetRGB(wxRect(0, 0, 6, 6), colour.Red(), colour.Green(), colour.Blue());
        EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
        return path;
    }
    // Opens the content dialog, lets the optional edit work on it and closes it with the given
    // button. The answer is queued first because the press below does not return until the dialog
    // has been dealt with.
    void Content(int answer, std::function<void(CThumbnailContentDlg&)> edit = {})
    {
        ModalAnswerer answers;
        DriveShown<CThumbnailContentDlg>(answers, [answer, edit](CThumbnailContentDlg& dialog) {
            if (edit)
                edit(dialog);
            return ClickButton(dialog, answer);
        });
        EXPECT_TRUE(::Press(m_pPage->GetListValuesButton()));
        EXPECT_EQ(answers.GetPending(), 0u);
    }

    CThumbnailCtrl* m_pBar = nullptr;
    CThumbnailProPage* m_pPage = nullptr;
};
} // namespace

TEST_F(ThumbnailProPageTest, NumbersOutOfRangeAreRepairedWhenAFieldIsLeft)
{
    using P = CThumbnailProPage;
    // The cases run in order on the same bar. After 40 has been stored as opacity, the empty text
    // and "4.5" both show 40 again. A number out of range is not moved to the nearest one allowed:
    // a width of 300 gives 50, although 256 is accepted, and a height of 5 gives 80, although 10
    // is accepted.
    const struct
    {
        P::NumberField field;
        const char* typed;
        const char* shown;
    } cases[] = {
        {P::NUMBER_CELL_WIDTH, "300", "50"},     {P::NUMBER_CELL_WIDTH, "", "50"},
        {P::NUMBER_CELL_WIDTH, "256", "256"},    {P::NUMBER_CELL_HEIGHT, "5", "80"},
        {P::NUMBER_CELL_HEIGHT, "10", "10"},     {P::NUMBER_OPACITY, "-5", "100"},
        {P::NUMBER_OPACITY, "101", "100"},       {P::NUMBER_OPACITY, "40", "40"},
        {P::NUMBER_OPACITY, "", "40"},           {P::NUMBER_OPACITY, "4.5", "40"},
        {P::NUMBER_CELL_DISTANCE, "", "10"},     {P::NUMBER_CELL_DISTANCE, "0", "0"},
        {P::NUMBER_BUTTON_DISTANCE, "101", "10"}, {P::NUMBER_BUTTON_DISTANCE, "-1", "10"},
        {P::NUMBER_CELL_HEIGHT, "1O", "10"},
    };
    for (const auto& c : cases)
    {
        // Reloads the page from the bar but does not reset the bar itself, so that values taken by
        // earlier cases remain.
        Select({m_pBar});
        Number(c.field)->ChangeValue(c.typed);
        Leave(Number(c.field));
        // Shown as the widget took it: a text that is no number shows the field's last.
        EXPECT_EQ(Number(c.field)->GetValue(), c.shown) << c.field << " \"" << c.typed << "\"";
    }
    // The width is held both as text and as a number, and the two have to agree after a repair.
    EXPECT_EQ(m_pBar->m_strCellWidth, "256");
    EXPECT_EQ(m_pBar->m_nCellWidth, 256);
    EXPECT_EQ(m_pBar->m_strCellHeight, "10");
    EXPECT_EQ(m_pBar->m_nAlpha, 40);
    // Zero is a valid distance and must not be mistaken for an empty field, which shows 10.
    EXPECT_EQ(m_pBar->m_strCellDistance, "0");
    EXPECT_EQ(m_pBar->m_strButtonDistance, "10");
}

TEST_F(ThumbnailProPageTest, ChangeIsOneCommandKeepingWhatThePageDoesNotShowInTheSavedProject)
{
    // The page has no controls for these two flags. They get opposite values, so that an apply
    // that set both alike would be noticed in the saved file.
    m_pBar->m_bSingleLine = true;
    m_pBar->m_bInitShow = false;
    Select({m_pBar});
    m_pPage->GetColourPicker(0)->SetColour(wxColour(9, 8, 7));
    EXPECT_EQ(Commands(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());
    EXPECT_EQ(m_pBar->m_clrBorder, wxColour(9, 8, 7));
    // The same colour once more: the picker reports it, but the page finds no difference and adds
    // no command.
    m_pPage->GetColourPicker(0)->SetColour(wxColour(9, 8, 7));
    EXPECT_EQ(Commands(), 1u) << "nothing differed";

    ASSERT_TRUE(m_pDoc->WriteQMFile(PathOf("Tour.qm")));
    wxXmlDocument saved;
    ASSERT_TRUE(saved.Load(PathOf("Tour.qm")));
    // The sample has no other thumbnail bar.
    const wxXmlNode* singleLine = Find(saved.GetRoot(), "isSingleLine");
    const wxXmlNode* initShow = Find(saved.GetRoot(), "isInitShow");
    // Find gives null for a missing element, so both pointers are checked before their contents
    // are read.
    ASSERT_TRUE(singleLine && initShow);
    EXPECT_EQ(singleLine->GetNodeContent(), "true");
    EXPECT_EQ(initShow->GetNodeContent(), "false");

    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pBar->m_clrBorder, CThumbnailCtrl().m_clrBorder);
    EXPECT_EQ(m_pPage->GetColourPicker(0)->GetColour(), CThumbnailCtrl().m_clrBorder);
}

TEST_F(ThumbnailProPageTest, PastedNameWithASeparatorIsRefusedBeforeAnything)
{
    ModalAnswerer answers;
    // Queued for the one message that the refused name is expected to bring up.
    answers.Answer(wxID_OK);
    // ChangeValue puts the whole text in without any key presses, as pasting does, so only the
    // check in Validate can stop the separator.
    m_pPage->GetNameField()->ChangeValue("../Strip");
    EXPECT_FALSE(m_pPage->Validate());
    EXPECT_EQ(answers.GetShown().size(), 1u);
    EXPECT_EQ(m_pBar->GetWidgetName(), "Strip");
    EXPECT_EQ(Commands(), 0u);
}

TEST_F(ThumbnailProPageTest, FontDialogOkTakesItsRecordAndCancelChangesNothing)
{
    // An alignment other than none is stored first, so that the loop can tell whether it was
    // cleared.
    m_pBar->m_fontRecord.m_nAlign = 1;
    Select({m_pBar});
    // Cancel comes first, while the command count is still zero. The single command counted after
    // the loop then belongs to OK alone.
    for (int answer : {wxID_CANCEL, wxID_OK})
    {
        ModalAnswerer answers;
        answers.Answer([answer](wxDialog* shown) {
            auto& dialog = dynamic_cast<wxFontSetDialog&>(*shown);
            // The dialog works on a record whose alignment has already been cleared. OK writes
            // that record back, so the bar's 1 becomes FONT_ALIGN_NONE, while Cancel leaves the 1
            // in place.
            EXPECT_EQ(dialog.m_Tooltip.m_nAlign, FONT_ALIGN_NONE);
            dialog.m_pSizeText->SetValue("19");
            return ClickButton(dialog, answer);
        });
        EXPECT_TRUE(::Press(m_pPage->GetFontButton()));
        EXPECT_EQ(answers.GetPending(), 0u);
        if (answer == wxID_CANCEL)
        {
            EXPECT_EQ(Commands(), 0u);
            EXPECT_EQ(m_pBar->m_fontRecord.m_nAlign, 1) << "no alignment written";
        }
    }
    EXPECT_EQ(Commands(), 1u);
    EXPECT_EQ(m_pBar->m_fontRecord.m_nPointSize, 19);
    EXPECT_EQ(m_pBar->m_fontRecord.m_nAlign, FONT_ALIGN_NONE);
}

TEST_F(ThumbnailProPageTest, ContentOkIsOneCommandAndCancelledEditsNeverReachTheWidget)
{
    const std::vector<wxString> before = States(m_pBar->GetDataSet());
    // The test relies on the sample's two scenes, both checked at first; the row numbers used
    // below refer to this order.
    ASSERT_EQ(before, (std::vector<wxString>{"Pier+", "Lighthouse+"}));
    Content(wxID_CANCEL, [](CThumbnailContentDlg& dialog) { ClickCheckBox(dialog.GetList(), 0); });
    EXPECT_EQ(Commands(), 0u);
    // Any change applies the page together with its list of items. Had the cancelled dialog
    // unchecked the page's own items, this harmless colour would carry the change into the bar.
    m_pPage->GetColourPicker(1)->SetColour(wxColour(1, 1, 1));
    EXPECT_EQ(Commands(), 1u);
    EXPECT_EQ(States(m_pBar->GetDataSet()), before) << "the cancelled unchecking stays out";

    Content(wxID_OK, [](CThumbnailContentDlg& dialog) { ClickCheckBox(dialog.GetList(), 1); });
    EXPECT_EQ(Commands(), 2u);
    EXPECT_EQ(States(m_pBar->GetDataSet()), (std::vector<wxString>{"Pier+", "Lighthouse-"}));
    Content(wxID_OK);
    EXPECT_EQ(Commands(), 3u) << "new records, though nothing was changed";
    // The first undo takes back the OK without edits, the second the unchecking of Lighthouse. The
    // colour command stays, as it has no effect on the items.
    ASSERT_TRUE(History().Undo());
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(States(m_pBar->GetDataSet()), before);
    EXPECT_EQ(States(m_pPage->GetItems()), before);
}

TEST_F(ThumbnailProPageTest, ChosenPictureBringsItsNumberedSiblingsIntoTheFollowingStates)
{
    // The set holds one name without a number, one series that stops at 3 and one that passes from
    // 9 to 10, to cover the ways in which a series can end or grow a digit.
    for (const char* name : {"arrow1.png", "arrow2.png", "arrow3.png", "arrow.png", "b2.png",
                             "b3.png", "arrow9.png", "arrow10.png", "arrow11.png"})
        Picture(name, *wxBLUE);
    using C = CThumbnailProPage;
    // A choice fills its own slot, and higher numbers fill the later states of the same button.
    // From arrow9 the next are arrow10 and arrow11, so the number is counted up and not just its
    // last digit. The unnumbered arrow.png brings nothing along, and a choice in the last state of
    // the first button does not spill over to the second.
    const struct
    {
        Slot slot;
        const char* chosen;
        std::vector<wxString> images; // the six slots after the choice, "" as they were
    } cases[] = {
        {C::FIRST_NORMAL, "arrow1.png", {"arrow1.png", "arrow2.png", "arrow3.png", "", "", ""}},
        {C::SECOND_NORMAL, "arrow.png", {"", "", "", "arrow.png", "", ""}},
        {C::SECOND_OVER, "b2.png", {"", "", "", "", "b2.png", "b3.png"}},
        {C::FIRST_DOWN, "b3.png", {"", "", "b3.png", "", "", ""}},
        {C::SECOND_NORMAL, "arrow9.png", {"", "", "", "arrow9.png", "arrow10.png", "arrow11.png"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.chosen);
        // Starts from the pictures the bar has now and replaces only the slots the case names.
        // Earlier choices must therefore survive: when b2 goes into the second button, arrow1 to
        // arrow3 are still expected in the first.
        std::vector<wxString> expected = Images();
        for (size_t slot = 0; slot < expected.size(); ++slot)
            if (!c.images[slot].empty())
                expected[slot] = "Window/MainWindow/" + c.images[slot];
        const size_t commands = Commands();
        Browse(m_pPage->GetImagePicker(c.slot), PathOf(wxString("outside/") + c.chosen));
        EXPECT_EQ(Images(), expected);
        // The chosen picture and its siblings go in as one command, so that a single undo would
        // take back all of them.
        EXPECT_EQ(Commands(), commands + 1);
        for (const wxString& image : c.images)
            if (!image.empty())
                EXPECT_TRUE(wxFileExists(m_pDoc->ResolvePath("Window/MainWindow/" + image)))
                    << image;
    }
}

TEST_F(ThumbnailProPageTest, OrientationAndNameVisibleLoadTheBuiltInSetInOneUndoableStep)
{
    const std::vector<wxString> horizontal = {
        "Window/MainWindow/thumbnailleft1.gif",  "Window/MainWindow/thumbnailleft2.gif",
        "Window/MainWindow/thumbnailleft3.gif",  "Window/MainWindow/thumbnailright1.gif",
        "Window/MainWindow/thumbnailright2.gif", "Window/MainWindow/thumbnailright3.gif"};
    const std::vector<wxString> vertical = {
        "Window/MainWindow/thumbnailtop1.gif",    "Window/MainWindow/thumbnailtop2.gif",
        "Window/MainWindow/thumbnailtop3.gif",    "Window/MainWindow/thumbnailbottom1.gif",
        "Window/MainWindow/thumbnailbottom2.gif", "Window/MainWindow/thumbnailbottom3.gif"};
    ASSERT_TRUE(m_pPage->GetHorizontalBox()->GetValue());
    Tick(m_pPage->GetHorizontalBox());
    EXPECT_FALSE(m_pBar->m_bHorizon);
    EXPECT_EQ(Images(), vertical);
    for (const wxString& image : vertical)
    {
        const wxString copied = m_pDoc->ResolvePath(image);
        // Loading the file as an image shows that a readable picture was copied, not merely that a
        // file of that name exists.
        EXPECT_TRUE(wxImage(copied).IsOk()) << image;
    }
    Tick(m_pPage->GetHorizontalBox());
    EXPECT_EQ(Images(), horizontal);
    // One command for each tick, although a tick changes the orientation and six pictures.
    EXPECT_EQ(Commands(), 2u);

    // A chosen picture gives way to the built-in one when the names are switched on.
    Browse(m_pPage->GetImagePicker(CThumbnailProPage::FIRST_NORMAL),
           Picture("mine.png", *wxGREEN));
    // Confirms the starting point: only if the user's picture is really in the slot does its
    // replacement below prove anything.
    ASSERT_EQ(m_pBar->m_strLeftNormalImg, "Window/MainWindow/mine.png");
    Tick(m_pPage->GetNameVisibleBox());
    EXPECT_TRUE(m_pBar->m_bNameVisible);
    EXPECT_EQ(Images(), horizontal);
    // The flag and the pictures changed in one command, so this one undo has to bring back both,
    // in the bar as well as on the page.
    ASSERT_TRUE(History().Undo());
    EXPECT_FALSE(m_pBar->m_bNameVisible);
    EXPECT_EQ(m_pBar->m_strLeftNormalImg, "Window/MainWindow/mine.png");
    EXPECT_FALSE(m_pPage->GetNameVisibleBox()->GetValue());
    EXPECT_EQ(m_pPage->GetImagePicker(CThumbnailProPage::FIRST_NORMAL)->GetPath(),
              "Window/MainWindow/mine.png");
}

TEST_F(ThumbnailProPageTest, UsersOwnPictureNamedLikeABuiltInOneIsNeverOverwritten)
{
    const wxString own = m_pDoc->ResolvePath("Window/MainWindow/thumbnailleft1.gif");
    // A picture of its own under the name: the top arrow.
    wxFileName::Mkdir(wxPathOnly(own), 0777, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(wxCopyFile(Config::GetAppDir() + "resource/thumbnailtop1.gif", own));
    // A second copy outside the window's folder serves as the reference, since the file under test
    // might itself be changed.
    const wxString copy = PathOf("own-copy.gif");
    ASSERT_TRUE(wxCopyFile(own, copy));

    // The first tick goes to the vertical set and the second back to the horizontal one, which
    // needs thumbnailleft1.gif, the name already taken by the user's file.
    Tick(m_pPage->GetHorizontalBox());
    Tick(m_pPage->GetHorizontalBox());
    EXPECT_TRUE(FileUtilities::FilesEqual(own, copy)) << "the user's file is as it was";
    // The new name is left open. What counts is that it differs from the taken one and that the
    // file behind it equals the built-in picture.
    EXPECT_NE(m_pBar->m_strLeftNormalImg, "Window/MainWindow/thumbnailleft1.gif");
    EXPECT_TRUE(FileUtilities::FilesEqual(m_pDoc->ResolvePath(m_pBar->m_strLeftNormalImg),
                                          Config::GetAppDir() + "resource/thumbnailleft1.gif"));
    // Only the picture whose name was taken gets another one; its neighbour keeps the plain name.
    EXPECT_EQ(m_pBar->m_strLeftOverImg, "Window/MainWindow/thumbnailleft2.gif");
}
