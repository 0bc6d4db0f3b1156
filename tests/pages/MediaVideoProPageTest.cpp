// The video page in the main frame: the two sources take turns, the check boxes and the
// style rule the player bar's controls, and a picked video is adopted and sizes the widget.
#include "pages/WidgetPageFixture.h"

#include "actions/CPropertyActionPanel.h"
#include "actions/DialogDriving.h"
#include "model/Singleton.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CMediaVideoProPage.h"
#include "pages/SettingDialogDriving.h"
#include "prefs/Config.h"
#include "prefs/FileUtilities.h"
#include "support/ModalAnswerer.h"
#include "widgets/CMediaVideoCtrl.h"
#include "widgets/MediaFixture.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/cmdproc.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace
{
// Ends in a slash, so a file name can be appended directly.
const wxString kMainDir = "Window/MainWindow/";

// Places a video widget of 100 x 80, selects it and works the video page. An edit of one control
// applies the whole page as one command, and the page in turn enables, disables or hides other
// controls. The tests therefore check the widget and the state of the neighbouring controls, and
// select the widget again where a value has to survive a reload.
class MediaVideoProPageTest : public WidgetPageFixture
{
protected:
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_pVideo = static_cast<CMediaVideoCtrl*>(Place(new CMediaVideoCtrl));
        m_pVideo->SetWidgetName("Clip");
        m_pVideo->SetWidgetRect(wxRect(40, 50, 100, 80));
        Select({m_pVideo});
        m_pPage = dynamic_cast<CMediaVideoProPage*>(
            m_pPanel->GetPropertyPage()->GetPage(PROP_VIDEO));
        ASSERT_NE(m_pPage, nullptr);
        ASSERT_TRUE(m_pPage->IsShown());
        m_pDoc->Modify(false);
    }

    // Takes the picker as an argument because the page has two, one for the video and one for the
    // poster image. The path is queued before the press, since the modal dialog opens inside it.
    void Pick(wxFilePicker* picker, const wxString& path)
    {
        ModalAnswerer answers;
        ChooseFile(answers, path);
        EXPECT_TRUE(::Press(picker->GetButton()));
        EXPECT_EQ(answers.GetPending(), 0u);
    }

    CMediaVideoCtrl* m_pVideo = nullptr;
    CMediaVideoProPage* m_pPage = nullptr;
};
} // namespace

TEST_F(MediaVideoProPageTest, SourceRadioButtonsTakeTurnsAndUndo)
{
    Click(m_pPage->GetOnlineRadio());
    EXPECT_TRUE(m_pVideo->m_bOnline);
    EXPECT_FALSE(m_pPage->GetVideoPicker()->IsEnabled());
    EXPECT_TRUE(m_pPage->GetOnlineField()->IsEnabled());
    // Going online hides auto play and loop altogether, while the perspective box stays visible
    // and is only disabled.
    EXPECT_FALSE(m_pPage->GetAutoPlayBox()->IsShown());
    EXPECT_FALSE(m_pPage->GetLoopBox()->IsShown());
    EXPECT_FALSE(m_pPage->GetPerspectiveBox()->IsEnabled());
    EXPECT_EQ(Commands(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());

    // The address typed is kept by the next edit.
    m_pPage->GetOnlineField()->ChangeValue("https://videos.example/clip");
    // The address above was set without an event. This colour edit applies the page and carries
    // the address along, so the two changes make one command, the second in all.
    m_pPage->GetColourPicker(CMediaVideoProPage::COLOUR_BG)->SetColour(wxColour(9, 9, 9));
    EXPECT_EQ(m_pVideo->GetVideoFile(), "https://videos.example/clip");
    // Reloads the page from the widget, which shows that the address was stored and not just left
    // standing in the field.
    Select({m_pVideo});
    EXPECT_EQ(m_pPage->GetOnlineField()->GetValue(), "https://videos.example/clip");
    EXPECT_TRUE(m_pPage->GetOnlineRadio()->GetValue());
    EXPECT_EQ(Commands(), 2u);

    Click(m_pPage->GetVideoRadio());
    EXPECT_FALSE(m_pVideo->m_bOnline);
    EXPECT_TRUE(m_pPage->GetVideoPicker()->IsEnabled());
    EXPECT_FALSE(m_pPage->GetOnlineField()->IsEnabled());
    EXPECT_TRUE(m_pPage->GetAutoPlayBox()->IsShown());
    EXPECT_TRUE(m_pPage->GetPerspectiveBox()->IsEnabled());

    // Takes back only the switch to the video file, so the widget is online again.
    ASSERT_TRUE(History().Undo());
    EXPECT_TRUE(m_pVideo->m_bOnline);
    EXPECT_TRUE(m_pPage->GetOnlineRadio()->GetValue()) << "the page follows the undo";
}

TEST_F(MediaVideoProPageTest, AutoPlayAndStyleRuleThePlayerBarControls)
{
    using Page = CMediaVideoProPage;
    // Style 1 opens the track and slide colours and style 0 closes them again. Ending on 0 leaves
    // auto play as the next thing to change the controls.
    Choose(m_pPage->GetStyleChoice(), 1);
    EXPECT_EQ(m_pVideo->m_nStyle, 1u);
    EXPECT_TRUE(m_pPage->GetColourPicker(Page::COLOUR_TRACK)->IsEnabled());
    EXPECT_TRUE(m_pPage->GetColourPicker(Page::COLOUR_SLIDE)->IsEnabled());
    Choose(m_pPage->GetStyleChoice(), 0);
    EXPECT_FALSE(m_pPage->GetColourPicker(Page::COLOUR_TRACK)->IsEnabled());
    EXPECT_FALSE(m_pPage->GetColourPicker(Page::COLOUR_SLIDE)->IsEnabled());

    Tick(m_pPage->GetAutoPlayBox(), true);
    EXPECT_TRUE(m_pVideo->m_bAutoPlay);
    // Auto play locks the style choice. The lock must outlast a reload and an edit of another box,
    // so both are tried before auto play is cleared.
    EXPECT_FALSE(m_pPage->GetStyleChoice()->IsEnabled());
    Select({m_pVideo});
    EXPECT_FALSE(m_pPage->GetStyleChoice()->IsEnabled()) << "a load keeps it";
    Tick(m_pPage->GetPerspectiveBox(), true);
    EXPECT_TRUE(m_pVideo->m_bCanPersp);
    EXPECT_FALSE(m_pPage->GetStyleChoice()->IsEnabled());
    Tick(m_pPage->GetAutoPlayBox(), false);
    EXPECT_TRUE(m_pPage->GetStyleChoice()->IsEnabled());
    // Two style choices and three ticks; the reload in between adds none.
    EXPECT_EQ(Commands(), 5u);
}

TEST_F(MediaVideoProPageTest, PickedVideoIsAdoptedSizesTheWidgetAndOtherEditsKeepIt)
{
    // The upper-case name and extension show that a video is recognised in either case and that
    // the copy keeps its spelling.
    const wxString outside = PathOf("outside/films/CLIP.FLV");
    ASSERT_TRUE(media::WriteFlv(outside, 320, 240, 7.5));
    Pick(m_pPage->GetVideoPicker(), outside);
    EXPECT_EQ(m_pVideo->GetVideoFile(), kMainDir + "CLIP.FLV");
    EXPECT_TRUE(FileUtilities::FilesEqual(outside, m_pDoc->ResolvePath(kMainDir + "CLIP.FLV")));
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_VIDEO], wxPathOnly(outside));
    // The size comes from the 320 x 240 video, the place stays at (40, 50).
    EXPECT_EQ(m_pVideo->GetNormalWidgetRect(), wxRect(40, 50, 320, 240));
    EXPECT_FLOAT_EQ(m_pVideo->GetTotalTime(), 7.5f);
    // A baseline for the colour edit below, which must not adopt the video a second time and so
    // alter the saved rectangle or the 7.5 seconds.
    const wxRect saved = m_pVideo->GetSavedRect();
    EXPECT_EQ(Commands(), 1u);

    m_pPage->GetColourPicker(CMediaVideoProPage::COLOUR_BG)->SetColour(wxColour(0, 128, 255));
    EXPECT_EQ(m_pVideo->m_clrBg, wxColour(0, 128, 255));
    EXPECT_EQ(m_pVideo->GetSavedRect(), saved);
    EXPECT_FLOAT_EQ(m_pVideo->GetTotalTime(), 7.5f);
    EXPECT_EQ(m_pVideo->GetVideoFile(), kMainDir + "CLIP.FLV");
    EXPECT_EQ(Commands(), 2u);

    // The first undo takes back the colour, the second the pick, which empties both the widget's
    // file and the picker.
    ASSERT_TRUE(History().Undo());
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pVideo->GetVideoFile(), "");
    EXPECT_EQ(m_pPage->GetVideoPicker()->GetPath(), "");
}

TEST_F(MediaVideoProPageTest, PosterFromOutsideIsCopiedInAndItsFolderRemembered)
{
    const wxString outside = PathOf("outside/stills/poster.png");
    // The folders are made first because saving an image does not create them.
    wxFileName::Mkdir(wxPathOnly(outside), 0777, wxPATH_MKDIR_FULL);
    wxImage poster(16, 9);
    poster.SetRGB(wxRect(0, 0, 16, 9), 200, 40, 10);
    ASSERT_TRUE(poster.SaveFile(outside, wxBITMAP_TYPE_PNG));
    // Kept for comparison: images and videos remember their folders separately, so picking a
    // poster must leave this one alone.
    const wxString videoFolder = Singleton<Config>::Get()->m_strUserPath[USER_PATH_VIDEO];
    Pick(m_pPage->GetImagePicker(), outside);
    EXPECT_EQ(m_pVideo->GetInitImage(), kMainDir + "poster.png");
    EXPECT_TRUE(FileUtilities::FilesEqual(outside, m_pDoc->ResolvePath(kMainDir + "poster.png")));
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_IMAGE], wxPathOnly(outside));
    EXPECT_EQ(Singleton<Config>::Get()->m_strUserPath[USER_PATH_VIDEO], videoFolder);
    EXPECT_TRUE(m_pVideo->GetInitBitmap().IsOk());
    // Unlike a video, a poster does not size the widget: the picture is 16 x 9, the widget stays
    // 100 x 80.
    EXPECT_EQ(m_pVideo->GetNormalWidgetRect(), wxRect(40, 50, 100, 80));
    EXPECT_EQ(Commands(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());

    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pVideo->GetInitImage(), "");
    EXPECT_EQ(m_pPage->GetImagePicker()->GetPath(), "");
}
