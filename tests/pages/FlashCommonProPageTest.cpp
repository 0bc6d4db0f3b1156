// The five Flash module instances of one page class in the main frame: what each shows,
// the movie's size against the typed one, the 3D model's files and size, and the
// compass's content dialog.
#include "pages/WidgetPageFixture.h"

#include "actions/CPropertyActionPanel.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CFlashCommonProPage.h"
#include "pages/CThumbnailContentDlg.h"
#include "pages/ContentDialogDriving.h"
#include "pages/SettingDialogDriving.h"
#include "support/ModalAnswerer.h"
#include "widgets/C3DModelingCtrl.h"
#include "widgets/CCompassCtrl.h"
#include "widgets/CEffectCtrl.h"
#include "widgets/CSoundCtrl.h"
#include "widgets/CSpeedControllerCtrl.h"
#include "wxWidgetsEx/wxCustomButton.h"
#include "wxWidgetsEx/wxFilePicker.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>

namespace
{
// Places one Flash module at a known rectangle, opens its property page and supplies files from
// outside the project. Tests call PlaceModule first, then Show, because the page is reached
// through the selection.
class FlashCommonProPageTest : public WidgetPageFixture
{
protected:
    template <class Module>
    Module* PlaceModule(const wxRect& rect)
    {
        // The cast back is valid because the object was created as a Module on this same line.
        auto* module = static_cast<Module*>(Place(new Module));
        module->SetWidgetRect(rect);
        return module;
    }
    // Selects the module alone and looks its page up by panel id. A page of another class gives
    // null and a recorded failure, but EXPECT doesn't end the test.
    CFlashCommonProPage* Show(CWidget* module, int panelId)
    {
        Select({module});
        auto* page =
            dynamic_cast<CFlashCommonProPage*>(m_pPanel->GetPropertyPage()->GetPage(panelId));
        EXPECT_TRUE(page && page->IsShown());
        // Clears the flag after selecting, so that IsModified later tells about the test's own
        // edits.
        m_pDoc->Modify(false);
        return page;
    }
    // Writes the file beside the project, not in it, so that a test can see the page bring it in:
    // "outside/ours.swf" ends as "Window/MainWindow/ours.swf".
    wxString Outside(const wxString& name, const std::string& bytes)
    {
        const wxString path = PathOf("outside/" + name);
        WriteBytes(path, bytes);
        return path;
    }
};
} // namespace

TEST_F(FlashCommonProPageTest, EachInstanceShowsTheLabelPickersAndRowsOfItsKind)
{
    const struct
    {
        // A callable, not a finished widget, so that each module is placed and selected in its own
        // turn of the loop.
        std::function<CWidget*()> place;
        int panelId;
        const char* label;
        bool model, compass;
    } cases[] = {
        {[this] { return PlaceModule<CSpeedControllerCtrl>(wxRect(10, 10, 198, 50)); },
         PROP_SPEED_CONTROLLER, "Flash File:", false, false},
        {[this] { return PlaceModule<CSoundCtrl>(wxRect(10, 10, 56, 20)); }, PROP_SOUND,
         "Flash File:", false, false},
        {[this] { return PlaceModule<CCompassCtrl>(wxRect(10, 10, 67, 67)); }, PROP_COMPASS,
         "Flash File:", false, true},
        {[this] { return PlaceModule<CEffectCtrl>(wxRect(10, 10, 40, 40)); }, PROP_LENS_FLARE,
         "Flash File:", false, false},
        {[this] { return PlaceModule<C3DModelingCtrl>(wxRect(10, 10, 80, 80)); }, PROP_3D_MODEL,
         "3DS File:", true, false},
    };
    for (const auto& c : cases)
    {
        CWidget* module = c.place();
        CFlashCommonProPage* page = Show(module, c.panelId);
        ASSERT_TRUE(page);
        SCOPED_TRACE(c.panelId);
        EXPECT_EQ(page->GetModuleLabel()->GetLabel(), c.label);
        EXPECT_EQ(page->Get3dsPicker()->IsShown(), c.model);
        // The two file pickers exclude each other: a 3D model shows the 3DS picker, the other four
        // kinds show the movie picker.
        EXPECT_EQ(page->GetSwfPicker()->IsShown(), !c.model);
        EXPECT_EQ(page->GetTexturePicker()->IsShown(), c.model);
        EXPECT_EQ(page->GetListValuesButton()->IsShown(), c.compass);
        EXPECT_FALSE(page->GetNameField()->IsEditable());
        EXPECT_EQ(page->GetNameField()->GetValue(), module->GetWidgetName());
    }
}

TEST_F(FlashCommonProPageTest, ReadableMovieGivesItsSizeAndAnUnreadableOneKeepsTheTypedRectangle)
{
    auto* speed = PlaceModule<CSpeedControllerCtrl>(wxRect(30, 40, 198, 50));
    CFlashCommonProPage* page = Show(speed, PROP_SPEED_CONTROLLER);
    // Moves X from 30 to 35 as the first command. The later rectangles start at 35, which shows
    // that choosing a movie keeps the typed place.
    Type(page->GetGeometryField(CWidgetProPage::FIELD_X), "35");
    ASSERT_EQ(Commands(), 1u);

    Browse(page->GetSwfPicker(), Outside("ours.swf", MovieHeader(320, 200)));
    EXPECT_EQ(speed->GetFlashFile(), "Window/MainWindow/ours.swf");
    EXPECT_TRUE(wxFileExists(m_pDoc->ResolvePath("Window/MainWindow/ours.swf")));
    // The place stays at 35,40, and the size goes from 198 x 50 to the 320 x 200 of the header.
    EXPECT_EQ(speed->GetNormalWidgetRect(), wxRect(35, 40, 320, 200));
    EXPECT_EQ(Commands(), 2u);
    EXPECT_TRUE(m_pDoc->IsModified());

    // The movie's size wins over a typed one.
    Type(page->GetGeometryField(CWidgetProPage::FIELD_W), "90");
    // The count stays at 2: the movie's 320 replaces the typed 90, so the rectangle ends as it was
    // and no command is added.
    EXPECT_EQ(Commands(), 2u);
    EXPECT_EQ(speed->GetNormalWidgetRect(), wxRect(35, 40, 320, 200));

    // A movie whose header does not read takes nothing from it.
    Browse(page->GetSwfPicker(), Outside("broken.swf", "FWS"));
    EXPECT_EQ(speed->GetFlashFile(), "Window/MainWindow/broken.swf");
    EXPECT_EQ(speed->GetNormalWidgetRect(), wxRect(35, 40, 320, 200));
    // The same typing that had no effect above now works, because the broken movie supplies no
    // size: the width becomes 90 and the height stays 200.
    Type(page->GetGeometryField(CWidgetProPage::FIELD_W), "90");
    EXPECT_EQ(speed->GetNormalWidgetRect(), wxRect(35, 40, 90, 200));

    // The first undo takes back the width of 90, the second the broken movie. The page must follow
    // as well, so its picker and width field are checked after the widget.
    ASSERT_TRUE(History().Undo());
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(speed->GetFlashFile(), "Window/MainWindow/ours.swf");
    EXPECT_EQ(page->GetSwfPicker()->GetPath(), "Window/MainWindow/ours.swf");
    EXPECT_EQ(page->GetGeometryField(CWidgetProPage::FIELD_W)->GetValue(), "320");
}

TEST_F(FlashCommonProPageTest, ModelKeepsTypedSizeAtLeastTenStaysResizableAndStoresItsTexture)
{
    auto* model = PlaceModule<C3DModelingCtrl>(wxRect(10, 20, 80, 80));
    // A value given directly to the widget, so that the check after the edits can show that
    // applying the page leaves it alone.
    model->m_nCellWidth = 99;
    ASSERT_TRUE(model->m_bResizable);
    CFlashCommonProPage* page = Show(model, PROP_3D_MODEL);

    Type(page->GetGeometryField(CWidgetProPage::FIELD_W), "5");
    Type(page->GetGeometryField(CWidgetProPage::FIELD_H), "120");
    // The typed width of 5 is raised to the minimum of 10, while 120 is above it and is taken as
    // typed.
    EXPECT_EQ(model->GetNormalWidgetRect(), wxRect(10, 20, 10, 120));
    EXPECT_TRUE(model->m_bResizable);
    EXPECT_EQ(model->m_nCellWidth, 99);

    // Outside is used here for its path and folder. The empty file it writes is then overwritten
    // by a real PNG.
    const wxString texture = Outside("skin.png", "");
    ASSERT_TRUE(wxImage(8, 8).SaveFile(texture, wxBITMAP_TYPE_PNG));
    Browse(page->GetTexturePicker(), texture);
    EXPECT_EQ(model->m_strImageFile, "Window/MainWindow/skin.png");
    EXPECT_TRUE(wxFileExists(m_pDoc->ResolvePath("Window/MainWindow/skin.png")));

    Browse(page->Get3dsPicker(), Outside("boat.3ds", "MM"));
    EXPECT_EQ(model->GetFlashFile(), "Window/MainWindow/boat.3ds");
    // A model file brings no size with it, so the typed 10 x 120 remains.
    EXPECT_EQ(model->GetNormalWidgetRect(), wxRect(10, 20, 10, 120));
    // One command each for the width, the height, the texture and the model file.
    EXPECT_EQ(Commands(), 4u);
}

TEST_F(FlashCommonProPageTest, CompassContentOkMarksItEditedAndCancelChangesNothing)
{
    auto* compass = PlaceModule<CCompassCtrl>(wxRect(10, 10, 67, 67));
    CFlashCommonProPage* page = Show(compass, PROP_COMPASS);
    // A copy taken before the dialog opens, to compare with what undo brings back.
    const CThumbDataList before = compass->m_compassData;
    // Cancel goes first, so the single command counted after both rounds must come from OK.
    for (int answer : {wxID_CANCEL, wxID_OK})
    {
        ModalAnswerer answers;
        DriveShown<CThumbnailContentDlg>(answers, [answer](CThumbnailContentDlg& dialog) {
            EXPECT_TRUE(dialog.IsCompass());
            return ClickButton(dialog, answer);
        });
        EXPECT_TRUE(::Press(page->GetListValuesButton()));
        // No answer left over means that the button really opened the dialog; otherwise the checks
        // inside the callback would be skipped unnoticed.
        EXPECT_EQ(answers.GetPending(), 0u);
    }
    EXPECT_EQ(Commands(), 1u);
    EXPECT_TRUE(compass->m_bContentChanged);
    EXPECT_EQ(compass->m_compassData.size(), 2u) << "one entry per scene";
    EXPECT_TRUE(page->IsContentEdited());

    ASSERT_TRUE(History().Undo());
    EXPECT_FALSE(compass->m_bContentChanged);
    EXPECT_EQ(compass->m_compassData, before);
}

TEST_F(FlashCommonProPageTest, ApplyOnAZoomedCanvasKeepsTheZoomAndTakesTheMovieInProjectPixels)
{
    auto* speed = PlaceModule<CSpeedControllerCtrl>(wxRect(30, 40, 198, 50));
    speed->SetZoomFactor(2.0f);
    CFlashCommonProPage* page = Show(speed, PROP_SPEED_CONTROLLER);
    // The page shows canvas pixels: a width of 198 at zoom 2 reads 396.
    EXPECT_EQ(page->GetGeometryField(CWidgetProPage::FIELD_W)->GetValue(), "396");
    // The typed 70 is in canvas pixels too and is stored as 70 / 2 = 35. The other values come
    // back from their doubled form unchanged.
    Type(page->GetGeometryField(CWidgetProPage::FIELD_X), "70");
    EXPECT_EQ(speed->GetNormalWidgetRect(), wxRect(35, 40, 198, 50));
    EXPECT_EQ(speed->GetZoomFactor(), 2.0f);

    Browse(page->GetSwfPicker(), Outside("ours.swf", MovieHeader(320, 200)));
    EXPECT_EQ(speed->GetNormalWidgetRect(), wxRect(35, 40, 320, 200));
    // The movie's 320 x 200 counts as project pixels, so on the canvas it covers 640 x 400 at
    // 70,80. Taking it as canvas pixels would have halved the stored size.
    EXPECT_EQ(speed->GetWidgetRect(), wxRect(70, 80, 640, 400));
    EXPECT_EQ(speed->GetZoomFactor(), 2.0f);
    EXPECT_EQ(Commands(), 2u);
}
