// The polygon hotspot page in the main frame: a typed place moves the bounds and keeps the
// outline, the size follows the outline, opacities as typed, the font dialog, and on the
// online map the outline taken back from the map page.
#include "pages/WidgetPageFixture.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "PanoGLView/MapPageFake.h"
#include "actions/CPropertyActionPanel.h"
#include "app/QuillmereFrm.h"
#include "editor/CBaseView.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/QuillmereDoc.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CHotspotPolyProPage.h"
#include "pages/SettingDialogDriving.h"
#include "pages/wxFontSetDialog.h"
#include "support/ModalAnswerer.h"
#include "widgets/CGoogleMapViewerCtrl.h"
#include "widgets/CHotspotPolyCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/textctrl.h>

#include <memory>
#include <vector>

namespace
{
// Works the polygon hotspot page inside the real frame. A test enters an edit mode, places and
// selects a polygon, changes a field of the page, and then checks the widget together with the
// number of undo steps.
class HotspotPolyProPageTest : public WidgetPageFixture
{
protected:
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the code below would go on with a frame that may not exist.
        if (HasFatalFailure())
            return;
        m_pCanvas = m_pFrame->GetMainWindowCanvas();
        m_pPage = dynamic_cast<CHotspotPolyProPage*>(
            m_pPanel->GetPropertyPage()->GetPage(PROP_POLYGON_HOTSPOT));
        ASSERT_NE(m_pPage, nullptr);
    }
    // Selects the first scene before entering scene editing. Tests call it before Add, so that the
    // polygon is placed while the scene is being edited.
    void EditScene()
    {
        CScene* scene = m_pDoc->m_pSceneSetModel->GetScenes().front();
        m_pDoc->m_pSceneSetModel->SetSelectScene(scene, false);
        ASSERT_EQ(m_pCanvas->EnterSceneEditStatus(), 1);
    }
    // A triangle within (x, 20, w, h), selected and shown.
    CHotspotPolyCtrl* Add(int x, int w, int h)
    {
        auto* polygon = new CHotspotPolyCtrl;
        polygon->SetWidgetName("Roof");
        // The corners are pixel positions inside the bounds, hence the -1. Add(12, 40, 30) gives
        // (12,20), (51,20) and (12,49), whose bounding rectangle is (12, 20, 40, 30).
        polygon->SetPointList({{x, 20}, {x + w - 1, 20}, {x, 20 + h - 1}}, true);
        Place(polygon);
        Select({polygon});
        EXPECT_TRUE(m_pPage->IsShown());
        // Placing the widget may mark the document as modified; clearing the mark makes a later
        // IsModified() speak for the page's edits alone.
        m_pDoc->Modify(false);
        return polygon;
    }
    wxCommandProcessor& Undo() const { return *m_pDoc->GetCommandProcessor(); }
    // Counts the commands kept in the history. Undone commands stay in that list until a new one
    // replaces them, so compare the count before undoing.
    size_t Steps() const { return Undo().GetCommands().GetCount(); }
    wxTextCtrl* Field(CWidgetProPage::GeometryField field) const
    {
        return m_pPage->GetGeometryField(field);
    }

    CBaseView* m_pCanvas = nullptr;
    CHotspotPolyProPage* m_pPage = nullptr;
};
} // namespace

TEST_F(HotspotPolyProPageTest, TypedPlaceMovesTheBoundsAndKeepsTheOutline)
{
    EditScene();
    CHotspotPolyCtrl* polygon = Add(12, 40, 30);
    const std::vector<wxPoint> outline = polygon->m_vecPoints;
    ASSERT_EQ(polygon->GetWidgetRect(), wxRect(12, 20, 40, 30));
    EXPECT_FALSE(Field(CWidgetProPage::FIELD_W)->IsEditable());
    // The text offset sliders reach as far as the polygon's width and height, 40 and 30 here.
    EXPECT_EQ(m_pPage->GetTextXSlider()->getMaxRange(), 40);
    EXPECT_EQ(m_pPage->GetTextYSlider()->getMaxRange(), 30);

    Leave(Field(CWidgetProPage::FIELD_X));
    EXPECT_EQ(Steps(), 0u) << "an unchanged place applies nothing";
    Type(Field(CWidgetProPage::FIELD_X), "10");
    // Only the rectangle moves, from x 12 to x 10; the outline points keep their old coordinates,
    // and undo must bring back the rectangle and the field's text.
    EXPECT_EQ(polygon->GetWidgetRect(), wxRect(10, 20, 40, 30));
    EXPECT_EQ(polygon->m_vecPoints, outline);
    EXPECT_EQ(Steps(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());

    // Opacities go in as typed; the sliders alone keep to 0..100.
    Type(m_pPage->GetOpacityField(CHotspotPolyProPage::STATE_OVER), "150");
    EXPECT_EQ(polygon->m_strOverAlpha, "150");
    // ChangeValue sends no text event, so it is leaving the field that applies the caption.
    m_pPage->GetCaptionField()->ChangeValue("Up");
    Leave(m_pPage->GetCaptionField());
    EXPECT_EQ(polygon->m_strText, "Up");
    // Place, opacity and caption make one step each, which is why three undos follow.
    EXPECT_EQ(Steps(), 3u);

    ASSERT_TRUE(Undo().Undo());
    ASSERT_TRUE(Undo().Undo());
    ASSERT_TRUE(Undo().Undo());
    EXPECT_EQ(polygon->GetWidgetRect(), wxRect(12, 20, 40, 30));
    EXPECT_EQ(polygon->m_vecPoints, outline);
    EXPECT_EQ(Field(CWidgetProPage::FIELD_X)->GetValue(), "12");
}

TEST_F(HotspotPolyProPageTest, AnApplyThatChangesNothingLeavesTheFieldsAsTyped)
{
    EditScene();
    Add(10, 40, 30);
    // "0010" reads as 10, the place the polygon already has. Leaving the caption field applies the
    // page, finds no difference, and so must add no step and must not rewrite the text as "10".
    Field(CWidgetProPage::FIELD_X)->ChangeValue("0010");
    Leave(m_pPage->GetCaptionField());
    EXPECT_EQ(Steps(), 0u);
    EXPECT_FALSE(m_pDoc->IsModified());
    EXPECT_EQ(Field(CWidgetProPage::FIELD_X)->GetValue(), "0010");
}

TEST_F(HotspotPolyProPageTest, SmallOutlineTakesTheLeastSizeAtTheNextApply)
{
    EditScene();
    CHotspotPolyCtrl* polygon = Add(30, 6, 4);
    // The colour is merely the trigger. The outline measures 6 by 4, and applying any change
    // raises the bounds to at least 10 by 10, within the same undo step as the colour.
    m_pPage->GetFillPicker(CHotspotPolyProPage::STATE_NORMAL)->SetColour(wxColour(9, 9, 9));
    EXPECT_EQ(polygon->m_clrNormal, wxColour(9, 9, 9));
    EXPECT_EQ(polygon->GetWidgetRect().GetSize(), wxSize(10, 10));
    EXPECT_EQ(Steps(), 1u);
}

TEST_F(HotspotPolyProPageTest, FontDialogCancelChangesNothingAndAllHintButtonsStartEnabled)
{
    EditScene();
    CHotspotPolyCtrl* polygon = Add(30, 40, 40);
    for (CHintGroup::Kind kind :
         {CHintGroup::HINT_TEXT, CHintGroup::HINT_IMAGE, CHintGroup::HINT_FLASH})
        EXPECT_TRUE(m_pPage->GetHintGroup().GetButton(kind)->IsEnabled()) << kind;
    {
        // The inner block ends this answerer before the next one is created, so the Cancel and OK
        // runs do not share a queue.
        ModalAnswerer answers;
        answers.Answer([](wxDialog* dialog) {
            return ClickButton(*dialog, wxID_CANCEL);
        });
        EXPECT_TRUE(::Press(m_pPage->GetFontButton()));
    }
    EXPECT_EQ(Steps(), 0u);
    ModalAnswerer answers;
    answers.Answer([](wxDialog* shown) {
        auto* dialog = dynamic_cast<wxFontSetDialog*>(shown);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return static_cast<int>(wxID_CANCEL);
        dialog->InitDialog();
        dialog->m_pSizeText->SetValue("19");
        return ClickButton(*dialog, wxID_OK);
    });
    EXPECT_TRUE(::Press(m_pPage->GetFontButton()));
    EXPECT_EQ(polygon->m_tipCaptionFont.m_nPointSize, 19);
    // The cancelled run added nothing, so the single step belongs to the new font size.
    EXPECT_EQ(Steps(), 1u);
}

TEST_F(HotspotPolyProPageTest, OnlineMapOutlineReachesTheWidgetAtTheNextApply)
{
    auto* viewer = new CGoogleMapViewerCtrl;
    viewer->SetWidgetRect(wxRect(100, 50, 400, 300));
    CGraphDrawModel& main = *m_pDoc->m_pMainWindowModel->m_pGraphDrawModel;
    main.m_arrWidgets.push_back(viewer);
    main.m_arrSelected = {viewer};
    ASSERT_EQ(m_pCanvas->EnterGoogleMapEditStatus(), 1);
    // Shared with the fake page, so the test can still set replies and read the recorded calls
    // after the map control has taken ownership of the fake.
    auto script = std::make_shared<MapPageScript>();
    CGoogleMapCtrl* map = m_pCanvas->GetGoogleMapCtrl();
    ASSERT_NE(map, nullptr);
    map->SetScriptRunner(std::make_unique<MapPageFake>(script));
    // Called by hand because the fake loads no real page that would report it.
    map->OnPageLoaded();

    auto* polygon = new CHotspotPolyCtrl;
    polygon->m_bOnOnlineMap = true;
    polygon->m_nMapId = 5;
    polygon->m_strObjectPoly = "5|1,1;2,2;3,1";
    Place(polygon);
    Select({polygon});
    ASSERT_TRUE(m_pPage->IsShown());
    // The reply the page now gives for the outline differs from the widget's in two points: 2,2
    // became 2,3 and 3,1 became 4,1. The widget takes it over at the next apply, here set off by
    // the border colour, in one undo step.
    script->m_standing["newgetPolypoints"] = "5|1,1;2,3;4,1";
    // Drops the calls made while the polygon was placed and selected, so the count below covers
    // the colour change alone.
    script->m_statements.clear();

    m_pPage->GetBorderPicker(CHotspotPolyProPage::STATE_NORMAL)->SetColour(wxColour(0, 0, 255));
    EXPECT_EQ(polygon->m_clrNormalBorder, wxColour(0, 0, 255));
    EXPECT_EQ(polygon->m_strObjectPoly, "5|1,1;2,3;4,1");
    EXPECT_TRUE(polygon->m_bOnOnlineMap);
    EXPECT_EQ(polygon->m_nMapId, 5);
    EXPECT_EQ(Steps(), 1u);
    ASSERT_EQ(script->CallsOf("changePolyProperty").size(), 1u);
    // Blue (0, 0, 255) is 0000ff in hexadecimal; lowering the case first accepts either spelling.
    EXPECT_NE(script->CallsOf("changePolyProperty")[0].Lower().Find("0000ff"), wxNOT_FOUND)
        << script->CallsOf("changePolyProperty")[0];
}
