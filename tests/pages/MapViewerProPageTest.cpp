// The map viewer page in the main frame: sizes are bounded on leaving their fields, the
// opacity follows its slider only, and "Scale to Browser Window" fills the main window
// and gives back what the fields held.
#include "pages/WidgetPageFixture.h"

#include "actions/CPropertyActionPanel.h"
#include "actions/DialogDriving.h"
#include "model/CMainWindowModel.h"
#include "model/QuillmereDoc.h"
#include "pages/CBasePropertyPage.h"
#include "pages/CMapViewerProPage.h"
#include "support/ModalAnswerer.h"
#include "widgets/CMapViewerCtrl.h"
#include "wxWidgetsEx/wxColourPicker.h"
#include "wxWidgetsEx/wxSliderButton.h"
#include "wxWidgetsEx/wxTicTacToeMIDletCtrl.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/cmdproc.h>
#include <wx/textctrl.h>

namespace
{
// Places one map viewer at (40, 50) with a size of 300 x 200, selects it and works the map viewer
// page through its controls. The tests compare three things after an edit: the widget's values,
// what the page shows, and the number of commands in the history. A value set directly on the
// widget is followed by a Select, which reloads the page; an edit made through the page needs
// none.
class MapViewerProPageTest : public WidgetPageFixture
{
protected:
    void SetUp() override
    {
        WidgetPageFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Set before the viewer is placed and the page loads. The browser window test turns it on
        // for itself.
        m_pDoc->m_pMainWindowModel->m_bPegOrRate = false;
        m_pViewer = static_cast<CMapViewerCtrl*>(Place(new CMapViewerCtrl));
        m_pViewer->SetWidgetRect(wxRect(40, 50, 300, 200));
        Select({m_pViewer});
        m_pPage = dynamic_cast<CMapViewerProPage*>(
            m_pPanel->GetPropertyPage()->GetPage(PROP_MAP_VIEWER));
        ASSERT_NE(m_pPage, nullptr);
        ASSERT_TRUE(m_pPage->IsShown());
        m_pDoc->Modify(false);
    }

    wxTextCtrl* Field(CWidgetProPage::GeometryField field) const
    {
        return m_pPage->GetGeometryField(field);
    }
    // Joins the fields as width, x, height, y: "400 40 300 0" is a 400 x 300 widget at (40, 0).
    // Trim drops the space after the last value.
    wxString Shown() const
    {
        wxString fields;
        for (auto field : {CWidgetProPage::FIELD_W, CWidgetProPage::FIELD_X,
                           CWidgetProPage::FIELD_H, CWidgetProPage::FIELD_Y})
            fields += Field(field)->GetValue() + " ";
        return fields.Trim();
    }

    CMapViewerCtrl* m_pViewer = nullptr;
    CMapViewerProPage* m_pPage = nullptr;
};
} // namespace

TEST_F(MapViewerProPageTest, LeavingASizeFieldBoundsTheSizeWithOneMessage)
{
    struct Case
    {
        const char* width;
        const char* height;
        size_t messages;
        wxSize applied;
        const char* shownWidth;
    };
    // A number outside 10 to 10000 is replaced by a fixed default, 400 for the width and 300 for
    // the height, not by the viewer's former size: "5" x "20000" ends as 400 x 300, not 300 x 200.
    // Both limits themselves are accepted. Two bad sizes at once still give a single message.
    const Case cases[] = {
        {"5", "200", 1, wxSize(400, 200), "400"},
        {"5", "20000", 1, wxSize(400, 300), "400"},
        {"10", "10000", 0, wxSize(10, 10000), "10"},
        // No number: the width goes back to the viewer's.
        {"", "200", 0, wxSize(300, 200), "300"},
        {"12-3", "200", 0, wxSize(300, 200), "300"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // The case before may have left another size, so the widget is put back and selected again
        // to refill the fields.
        m_pViewer->SetWidgetRect(wxRect(40, 50, 300, 200));
        Select({m_pViewer});
        ModalAnswerer answers;
        for (size_t i = 0; i < c.messages; ++i)
            answers.Answer(wxID_OK);
        // Changed without an event, so the height is still unapplied when the width field is left
        // and both sizes are checked in one go.
        Field(CWidgetProPage::FIELD_H)->ChangeValue(c.height);
        Type(Field(CWidgetProPage::FIELD_W), c.width);
        // Asserted rather than expected, because the first message is read by index below.
        ASSERT_EQ(answers.GetShown().size(), c.messages);
        if (c.messages)
        {
            EXPECT_EQ(answers.GetShown()[0].m_strMessage, "The range must be 0-10000");
        }
        EXPECT_EQ(m_pViewer->GetNormalWidgetRect(), wxRect(wxPoint(40, 50), c.applied));
        EXPECT_EQ(Field(CWidgetProPage::FIELD_W)->GetValue(), c.shownWidth);
    }

    // Place is not bounded.
    const size_t before = Commands();
    // Waits in its field and is applied together with y, which is why the two changes make one
    // command.
    Field(CWidgetProPage::FIELD_X)->ChangeValue("-50");
    Type(Field(CWidgetProPage::FIELD_Y), "99999");
    EXPECT_EQ(m_pViewer->GetNormalWidgetRect().GetPosition(), wxPoint(-50, 99999));
    // Counted from a baseline, since the cases above have already added commands.
    EXPECT_EQ(Commands(), before + 1);
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(MapViewerProPageTest, OpacityComesFromTheSliderOnly)
{
    Type(m_pPage->GetOpacityText(), "50");
    // Ticking an unrelated box applies the page. The 50 typed before must not slip in with it, so
    // the opacity stays at 100 and the one command belongs to the tick.
    Tick(m_pPage->GetBox(CMapViewerProPage::BOX_HIDE), true);
    EXPECT_TRUE(m_pViewer->m_bInitialHide);
    EXPECT_EQ(m_pViewer->m_nOpacity, 100) << "typing applies nothing";
    EXPECT_EQ(m_pPage->GetOpacityText()->GetValue(), "100") << "the reload shows the widget's";
    EXPECT_EQ(Commands(), 1u);

    m_pPage->GetOpacityText()->ChangeValue("50");
    // Called directly in place of a slider movement; this is the route by which an opacity reaches
    // the widget.
    m_pPage->OperateComplete(0, 50);
    EXPECT_EQ(m_pViewer->m_nOpacity, 50);
    EXPECT_EQ(Commands(), 2u);
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pViewer->m_nOpacity, 100);
    EXPECT_EQ(m_pPage->GetOpacityText()->GetValue(), "100");
}

TEST_F(MapViewerProPageTest, ChecksAndColoursApplyOnceAndUnchangedValuesApplyNothing)
{
    // Leaving an untouched field and setting the colour the widget already has both run the apply
    // path, which must find no difference and record nothing.
    Leave(Field(CWidgetProPage::FIELD_W));
    m_pPage->GetColourPicker(CMapViewerProPage::COLOUR_BG)->SetColour(m_pViewer->m_clrBackground);
    EXPECT_EQ(Commands(), 0u);
    EXPECT_FALSE(m_pDoc->IsModified());

    m_pPage->GetColourPicker(CMapViewerProPage::COLOUR_SCROLL_BAR)->SetColour(wxColour(0, 90, 0));
    Tick(m_pPage->GetBox(CMapViewerProPage::BOX_NEVER_SCROLL_BAR), true);
    // Ticked to the opposite of the current value, so this is a real change whatever the default
    // is.
    Tick(m_pPage->GetBox(CMapViewerProPage::BOX_VISITED), !m_pViewer->m_bDiffVisit);
    EXPECT_EQ(m_pViewer->m_clrScrollBar, wxColour(0, 90, 0));
    EXPECT_TRUE(m_pViewer->m_bNeverShowScrollBar);
    EXPECT_EQ(Commands(), 3u);
    EXPECT_TRUE(m_pDoc->IsModified());
}

TEST_F(MapViewerProPageTest, SizeModeChoiceAppliesAsOneCommandThatUndoes)
{
    // The starting mode must be 1, or choosing item 1 below would be a change and not a repeat.
    ASSERT_EQ(m_pViewer->m_nSizeMode, 1);
    wxChoice* modes = m_pPage->GetSizeModeChoice();
    ASSERT_EQ(modes->GetCount(), 2u);
    EXPECT_EQ(modes->GetString(0), "Best Fit");
    EXPECT_EQ(modes->GetString(1), "Actual Size");
    EXPECT_EQ(modes->GetSelection(), 1);
    Choose(modes, 1);
    EXPECT_EQ(Commands(), 0u) << "the same mode applies nothing";
    Choose(modes, 0);
    EXPECT_EQ(m_pViewer->m_nSizeMode, 0);
    EXPECT_EQ(Commands(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());

    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(m_pViewer->m_nSizeMode, 1);
    EXPECT_EQ(modes->GetSelection(), 1) << "the page follows the undo";
}

TEST_F(MapViewerProPageTest, ScaleToBrowserWindowFillsTheMainWindowAndGivesTheFieldsBack)
{
    CMainWindowModel& window = *m_pDoc->m_pMainWindowModel;
    window.m_bPegOrRate = true;
    window.m_nWidth = 1024;
    window.m_nHeight = 768;
    // Set on the widget and not through the box, so the page has had no chance to remember an
    // unscaled rectangle.
    m_pViewer->m_bScale = true;
    Select({m_pViewer});

    // Nothing remembered yet: the first clear gives the page's starting rectangle.
    Tick(m_pPage->GetScaleBox(), false);
    EXPECT_EQ(m_pViewer->GetNormalWidgetRect(), wxRect(0, 0, 400, 300));
    EXPECT_FALSE(m_pViewer->m_bScale);

    // Gives the fields a place of their own, so that the later restore can be told from the
    // starting rectangle at (0, 0).
    Type(Field(CWidgetProPage::FIELD_X), "40");
    ASSERT_EQ(Shown(), "400 40 300 0");
    Tick(m_pPage->GetScaleBox(), true);
    EXPECT_TRUE(m_pViewer->m_bScale);
    EXPECT_EQ(m_pViewer->GetWidgetRect(), wxRect(0, 0, 1024, 768));
    EXPECT_EQ(Shown(), "1024 0 768 0");
    EXPECT_TRUE(m_pPage->GetScaleBox()->GetValue());

    Tick(m_pPage->GetScaleBox(), false);
    EXPECT_FALSE(m_pViewer->m_bScale);
    EXPECT_EQ(Shown(), "400 40 300 0");
    // The four are the first clear, the x edit, the tick and the second clear; filling the window
    // and giving the fields back add no commands of their own.
    EXPECT_EQ(Commands(), 4u);

    // The box is offered only while the main window is edited, and the page looks at the status
    // when it loads, hence the Select. The status is put back before the fixture is torn down.
    m_pDoc->m_nEditStatus = EDIT_POPUP_WINDOW;
    Select({m_pViewer});
    EXPECT_FALSE(m_pPage->GetScaleBox()->IsShown());
    m_pDoc->m_nEditStatus = EDIT_MAIN_WINDOW;
}

TEST_F(MapViewerProPageTest, HiddenAnchorKeepsTheWidgetsAnchor)
{
    m_pViewer->m_nAnchor = 4;
    Select({m_pViewer});
    EXPECT_FALSE(m_pPage->GetAnchorPicker()->IsShown());
    // Applying x writes the page's values to the widget. With the picker hidden, the anchor must
    // stay the widget's 4 and not be taken from the picker.
    Type(Field(CWidgetProPage::FIELD_X), "60");
    EXPECT_EQ(m_pViewer->GetNormalWidgetRect().x, 60);
    EXPECT_EQ(m_pViewer->m_nAnchor, 4);
}
