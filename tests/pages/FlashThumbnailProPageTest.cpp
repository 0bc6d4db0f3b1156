// The Flash thumbnail page in the main frame: the movie gives the size, the chosen movie
// is adopted and its folder remembered, and the scenes come from the content dialog.
#include "pages/WidgetPageFixture.h"

#include "actions/CPropertyActionPanel.h"
#include "model/Singleton.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CFlashThumbnailContentDlg.h"
#include "pages/CFlashThumbnailProPage.h"
#include "pages/ContentDialogDriving.h"
#include "pages/SettingDialogDriving.h"
#include "prefs/Config.h"
#include "support/ModalAnswerer.h"
#include "widgets/CFlashThumbonailCtrl.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/cmdproc.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <functional>

namespace
{
// Starts each test with one thumbnail of 200 x 100 at 30,40, selected and with its page shown. The
// tests then work the page's controls and compare the widget, the page and the undo history.
class FlashThumbnailProPageTest : public WidgetPageFixture
{
protected:
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that method alone, so without this check
        // the code would go on with a half-built fixture.
        if (HasFatalFailure())
            return;
        m_pThumbnail = static_cast<CFlashThumbonailCtrl*>(Place(new CFlashThumbonailCtrl));
        m_pThumbnail->SetWidgetRect(wxRect(30, 40, 200, 100));
        Select({m_pThumbnail});
        m_pPage = dynamic_cast<CFlashThumbnailProPage*>(
            m_pPanel->GetPropertyPage()->GetPage(PROP_FLASH_THUMBNAIL));
        ASSERT_NE(m_pPage, nullptr);
        ASSERT_TRUE(m_pPage->IsShown());
        // Placing and selecting belong to the setup, so the flag is cleared before the test starts
        // to edit.
        m_pDoc->Modify(false);
    }
    wxTextCtrl* Field(CWidgetProPage::GeometryField field) const
    {
        return m_pPage->GetGeometryField(field);
    }
    // Opens the content dialog from the page's button, lets `edit` work its controls and then
    // clicks the button with the id `answer`. The answer is queued before the press, because the
    // press shows the dialog modally and needs the answer there and then.
    void Content(int answer, std::function<void(CFlashThumbnailContentDlg&)> edit)
    {
        ModalAnswerer answers;
        DriveShown<CFlashThumbnailContentDlg>(answers,
                                              [answer, edit](CFlashThumbnailContentDlg& dialog) {
                                                  edit(dialog);
                                                  return ClickButton(dialog, answer);
                                              });
        EXPECT_TRUE(::Press(m_pPage->GetListValuesButton()));
        // Shows that the dialog did open and that `edit` ran.
        EXPECT_EQ(answers.GetPending(), 0u);
    }

    CFlashThumbonailCtrl* m_pThumbnail = nullptr;
    CFlashThumbnailProPage* m_pPage = nullptr;
};
} // namespace

TEST_F(FlashThumbnailProPageTest, MovieIsAdoptedAndGivesItsSizeWhichCannotBeTyped)
{
    EXPECT_FALSE(Field(CWidgetProPage::FIELD_W)->IsEditable());
    EXPECT_FALSE(Field(CWidgetProPage::FIELD_H)->IsEditable());
    const wxString movie = PathOf("movies/strip.swf");
    // The header alone is enough to give the size, 480 x 90 here.
    WriteBytes(movie, MovieHeader(480, 90));
    Browse(m_pPage->GetFilePicker(), movie);
    EXPECT_EQ(m_pThumbnail->GetFlashFile(), "Window/MainWindow/strip.swf");
    EXPECT_TRUE(wxFileExists(m_pDoc->ResolvePath("Window/MainWindow/strip.swf")));
    EXPECT_EQ(m_pThumbnail->GetNormalWidgetRect(), wxRect(30, 40, 480, 90));
    EXPECT_EQ(Field(CWidgetProPage::FIELD_W)->GetValue(), "480");
    // The remembered folder is the one the user chose from, not the project folder that holds the
    // adopted copy.
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_THUMBNAIL], PathOf("movies"));
    EXPECT_EQ(Commands(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());

    // The order matters: the two texts without a number are tried while X is still 30, and 12
    // comes last and stays for the checks below.
    const struct
    {
        const char* typed;
        int x;
    } cases[] = {{"", 30}, {"-", 30}, {"12", 12}}; // no number: the place stays
    for (const auto& c : cases)
    {
        Type(Field(CWidgetProPage::FIELD_X), c.typed);
        EXPECT_EQ(m_pThumbnail->GetNormalWidgetRect(), wxRect(c.x, 40, 480, 90)) << c.typed;
    }

    // Clearing the picker drops the movie and keeps the size.
    m_pPage->GetFilePicker()->GetTextCtrl()->ChangeValue("");
    // ChangeValue sends no event, so the picker has to be told to read its text field.
    m_pPage->GetFilePicker()->UpdatePickerFromTextCtrl();
    EXPECT_EQ(m_pThumbnail->GetFlashFile(), "");
    EXPECT_EQ(m_pThumbnail->GetNormalWidgetRect(), wxRect(12, 40, 480, 90));
    // Undo must bring back the movie in the widget and its path in the picker.
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pThumbnail->GetFlashFile(), "Window/MainWindow/strip.swf");
    EXPECT_EQ(m_pPage->GetFilePicker()->GetPath(), "Window/MainWindow/strip.swf");
}

TEST_F(FlashThumbnailProPageTest, ScenesComeFromTheContentDialogAndCellSizeFromItsSpins)
{
    // The new thumbnail starts with both scenes of the project, so the select-all box begins
    // ticked and toggling it clears the list.
    ASSERT_EQ(::Names(m_pThumbnail->m_arrSceneNames), (std::vector<wxString>{"Pier", "Lighthouse"}));
    Content(wxID_CANCEL, [](CFlashThumbnailContentDlg& dialog) { Toggle(dialog.GetSelectAll()); });
    // The box was toggled before Cancel, so this shows that the dialog's edits stay in the dialog
    // until OK.
    EXPECT_EQ(Commands(), 0u);
    EXPECT_EQ(m_pThumbnail->m_arrSceneNames.size(), 2u);

    Content(wxID_OK, [](CFlashThumbnailContentDlg& dialog) { Toggle(dialog.GetSelectAll()); });
    EXPECT_EQ(Commands(), 1u);
    EXPECT_TRUE(m_pThumbnail->m_arrSceneNames.empty()) << "an empty list is applied";

    // Checked again in the other order: a different list.
    Content(wxID_OK, [](CFlashThumbnailContentDlg& dialog) {
        // The rows are ticked from the bottom up, and the stored names follow the order of
        // ticking: row 1, "Lighthouse", comes before row 0, "Pier".
        ClickCheckBox(dialog.GetList(), 1);
        ClickCheckBox(dialog.GetList(), 0);
    });
    EXPECT_EQ(::Names(m_pThumbnail->m_arrSceneNames), (std::vector<wxString>{"Lighthouse", "Pier"}));
    EXPECT_EQ(Commands(), 2u);

    wxSpinCtrl* width = m_pPage->GetCellSpin(0);
    width->SetValue(220);
    // Setting a spin control's value from code sends no event, so the one a user's change would
    // send is built and processed by hand.
    wxSpinEvent changed(wxEVT_SPINCTRL, width->GetId());
    changed.SetEventObject(width);
    width->GetEventHandler()->ProcessEvent(changed);
    EXPECT_EQ(m_pThumbnail->m_nCellWidth, 220);
    EXPECT_EQ(Commands(), 3u);

    // Takes back the cell width and then the reordered scenes. The command that emptied the list
    // still stands, so the list is empty and the width is 150 again.
    ASSERT_TRUE(History().Undo());
    ASSERT_TRUE(History().Undo());
    EXPECT_TRUE(m_pThumbnail->m_arrSceneNames.empty());
    EXPECT_EQ(m_pThumbnail->m_nCellWidth, 150);
    EXPECT_EQ(m_pPage->GetCellSpin(0)->GetValue(), 150);
}

TEST_F(FlashThumbnailProPageTest, ApplyOnAZoomedCanvasKeepsTheZoom)
{
    m_pThumbnail->SetZoomFactor(2.0f);
    // The zoom changed after SetUp had filled the page, so the widget is selected again to load
    // the fields at zoom 2: 200 shows as 400.
    Select({m_pThumbnail});
    EXPECT_EQ(Field(CWidgetProPage::FIELD_W)->GetValue(), "400");
    // 24 canvas pixels are stored as 24 / 2 = 12.
    Type(Field(CWidgetProPage::FIELD_X), "24");
    EXPECT_EQ(m_pThumbnail->GetNormalWidgetRect(), wxRect(12, 40, 200, 100));
    EXPECT_EQ(m_pThumbnail->GetZoomFactor(), 2.0f);

    const wxString movie = PathOf("movies/strip.swf");
    WriteBytes(movie, MovieHeader(480, 90));
    Browse(m_pPage->GetFilePicker(), movie);
    EXPECT_EQ(m_pThumbnail->GetNormalWidgetRect(), wxRect(12, 40, 480, 90));
    // The stored rectangle 12,40 with 480 x 90 doubles to 24,80 with 960 x 180, so the movie's
    // size was taken in project pixels.
    EXPECT_EQ(m_pThumbnail->GetWidgetRect(), wxRect(24, 80, 960, 180));
    EXPECT_EQ(m_pThumbnail->GetZoomFactor(), 2.0f);
    EXPECT_EQ(Commands(), 2u);
}
