// The Flash page in the main frame: the movie gives the widget its size, a pick is copied
// into the project, and every change is one undoable command.
#include "pages/WidgetPageFixture.h"

#include "actions/CPropertyActionPanel.h"
#include "model/Singleton.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CMediaFlashProPage.h"
#include "pages/SettingDialogDriving.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "support/ModalAnswerer.h"
#include "widgets/CMediaFlashCtrl.h"
#include "widgets/MediaFixture.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/textctrl.h>

namespace
{
// Places a Flash widget, selects it and edits it through its page. Browse answers the file dialog
// in advance and presses the picker's button, which sends the path through adoption into the
// project, sizing of the widget and one command. The tests then follow the stored path, the
// rectangle and the command count, through undo as well.
class MediaFlashProPageTest : public WidgetPageFixture
{
protected:
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_pFlash = static_cast<CMediaFlashCtrl*>(Place(new CMediaFlashCtrl));
        m_pFlash->SetWidgetName("Movie");
        // The 100 x 100 size differs from the 550 x 400 movies the tests write, so taking the
        // movie's size is visible.
        m_pFlash->SetWidgetRect(wxRect(40, 50, 100, 100));
        Select({m_pFlash});
        m_pPage = dynamic_cast<CMediaFlashProPage*>(
            m_pPanel->GetPropertyPage()->GetPage(PROP_FLASH));
        ASSERT_NE(m_pPage, nullptr);
        ASSERT_TRUE(m_pPage->IsShown());
        m_pDoc->Modify(false);
    }

    wxTextCtrl* Field(CWidgetProPage::GeometryField field) const
    {
        return m_pPage->GetGeometryField(field);
    }
    void Browse(const wxString& path)
    {
        // The answer has to be queued before the press, because the dialog is modal and the press
        // returns only once it has closed. Nothing pending afterwards proves that the dialog took
        // the path.
        ModalAnswerer answers;
        ChooseFile(answers, path);
        EXPECT_TRUE(::Press(m_pPage->GetFilePicker()->GetButton()));
        EXPECT_EQ(answers.GetPending(), 0u);
    }
    wxString InProject(const wxString& relative) const { return m_pDoc->ResolvePath(relative); }

    CMediaFlashCtrl* m_pFlash = nullptr;
    CMediaFlashProPage* m_pPage = nullptr;
};
} // namespace

TEST_F(MediaFlashProPageTest, PickedMovieIsAdoptedAndGivesTheWidgetItsSize)
{
    const wxString outside = PathOf("outside/intro.swf");
    ASSERT_TRUE(media::WriteSwf(outside, 550, 400));
    // Moves the widget first, to show that the pick changes the size but keeps the place.
    Type(Field(CWidgetProPage::FIELD_X), "20");
    Type(Field(CWidgetProPage::FIELD_Y), "30");
    ASSERT_EQ(Commands(), 2u);
    m_pDoc->Modify(false);

    Browse(outside);
    // The widget stores the copy's path relative to the project, not the path that was picked.
    EXPECT_EQ(m_pFlash->GetFlashFile(), "Window/MainWindow/intro.swf");
    EXPECT_TRUE(FileUtilities::FilesEqual(outside, InProject("Window/MainWindow/intro.swf")));
    EXPECT_EQ(m_pFlash->GetNormalWidgetRect(), wxRect(20, 30, 550, 400));
    EXPECT_EQ(Field(CWidgetProPage::FIELD_W)->GetValue(), "550");
    EXPECT_EQ(m_pPage->GetFilePicker()->GetPath(), "Window/MainWindow/intro.swf");
    // The folder remembered for the next pick is the one the movie came from, not the project
    // folder it was copied to.
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_FLASH], wxPathOnly(outside));
    EXPECT_EQ(Commands(), 3u);
    EXPECT_TRUE(m_pDoc->IsModified());

    // Moving keeps the movie's size, also once the movie has gone from the project.
    Type(Field(CWidgetProPage::FIELD_X), "60");
    EXPECT_EQ(m_pFlash->GetNormalWidgetRect(), wxRect(60, 30, 550, 400));
    // With the file gone the size cannot be read again, so the next move must keep the 550 x 400
    // the widget already holds.
    ASSERT_TRUE(wxRemoveFile(InProject("Window/MainWindow/intro.swf")));
    Type(Field(CWidgetProPage::FIELD_X), "70");
    EXPECT_EQ(m_pFlash->GetNormalWidgetRect(), wxRect(70, 30, 550, 400));
    EXPECT_EQ(Commands(), 5u);

    // Undoes the moves to 70 and 60 and then the pick. The first two moves stay, which leaves (20,
    // 30) with the old 100 x 100.
    ASSERT_TRUE(History().Undo());
    ASSERT_TRUE(History().Undo());
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pFlash->GetFlashFile(), "");
    EXPECT_EQ(m_pFlash->GetNormalWidgetRect(), wxRect(20, 30, 100, 100));
    EXPECT_EQ(m_pPage->GetFilePicker()->GetPath(), "") << "the page follows the undo";
}

TEST_F(MediaFlashProPageTest, SizeFieldsOnlyShowAndUnchangedValuesApplyNothing)
{
    for (auto field : {CWidgetProPage::FIELD_W, CWidgetProPage::FIELD_H})
    {
        // The size belongs to the movie, so the fields are read-only and leaving them applies
        // nothing.
        EXPECT_FALSE(Field(field)->IsEditable());
        Leave(Field(field));
    }
    Leave(Field(CWidgetProPage::FIELD_X));
    Leave(m_pPage->GetNameField());
    m_pPage->GetColourPicker()->SetColour(m_pFlash->m_clrBg);
    EXPECT_EQ(Commands(), 0u);
    EXPECT_FALSE(m_pDoc->IsModified());

    m_pPage->GetColourPicker()->SetColour(wxColour(0, 128, 255));
    EXPECT_EQ(m_pFlash->m_clrBg, wxColour(0, 128, 255));
    EXPECT_EQ(Commands(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(MediaFlashProPageTest, EmptyPickChangesNothingAndAMissingFileStopsEveryApply)
{
    const wxString movie = PathOf("outside/intro.swf");
    ASSERT_TRUE(media::WriteSwf(movie, 550, 400));
    Browse(movie);
    ASSERT_EQ(Commands(), 1u);
    // A made-up folder as a marker: if the empty pick were treated as a real one, it would be
    // overwritten.
    Singleton<Config>::Get()->m_strUserPath[USER_PATH_FLASH] = "/remembered";

    m_pPage->GetFilePicker()->GetTextCtrl()->ChangeValue(wxEmptyString);
    // ChangeValue is silent, so the picker has to be told to take over the emptied text.
    m_pPage->GetFilePicker()->UpdatePickerFromTextCtrl();
    EXPECT_EQ(m_pFlash->GetFlashFile(), "Window/MainWindow/intro.swf");
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_FLASH], "/remembered");
    EXPECT_EQ(Commands(), 1u);

    // An absolute path of a file that is not there fails the field's check.
    m_pPage->GetFilePicker()->SetPath(PathOf("gone.swf"));
    // Neither the place nor the colour concerns the file, yet both edits are held back: the page
    // validates as a whole before applying, so the count stays at 1 and the widget at (40, 50).
    Type(Field(CWidgetProPage::FIELD_X), "5");
    m_pPage->GetColourPicker()->SetColour(*wxRED);
    EXPECT_FALSE(m_pPage->Validate());
    EXPECT_EQ(Commands(), 1u);
    EXPECT_EQ(m_pFlash->GetNormalWidgetRect().GetPosition(), wxPoint(40, 50));

    // Reloading puts the stored path back into the picker in place of the absent file, so
    // validation passes and the same x edit now goes through.
    Select({m_pFlash});
    Type(Field(CWidgetProPage::FIELD_X), "5");
    EXPECT_EQ(m_pFlash->GetNormalWidgetRect(), wxRect(5, 50, 550, 400)) << "reloaded, it applies";
}
