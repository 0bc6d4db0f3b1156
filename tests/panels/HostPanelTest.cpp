// The canvas pages of the editor notebook and the edit-mode strip above each canvas.
#include "editor/CBaseView.h"
#include "editor/CRulerView.h"
#include "editor/CanvasFixture.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "model/WidgetTestSupport.h"
#include "panels/CMainWinPanel.h"
#include "panels/CPopupWinPanel.h"
#include "panels/CToolBoxPanel.h"
#include "panels/ClickWithMouse.h"
#include "support/ToolkitComplaints.h"
#include "wxWidgetsEx/wxCustomButton.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/sizer.h>

namespace
{
// The strip's buttons as a user sees them.
struct StripState
{
    bool backShown, backEnabled, modesShown, flatLatched, mapShown, mapLatched, grey;
    bool operator==(const StripState& o) const
    {
        return backShown == o.backShown && backEnabled == o.backEnabled &&
               modesShown == o.modesShown && flatLatched == o.flatLatched &&
               mapShown == o.mapShown && mapLatched == o.mapLatched && grey == o.grey;
    }
};

std::ostream& operator<<(std::ostream& out, const StripState& s)
{
    return out << s.backShown << s.backEnabled << s.modesShown << s.flatLatched << s.mapShown
               << s.mapLatched << s.grey;
}

StripState StateOf(const CToolBoxPanel& strip)
{
    return {strip.m_backButton->IsShown(),
            strip.m_backButton->IsEnabled(),
            strip.m_flatButton->IsShown() && strip.m_immersiveButton->IsShown(),
            strip.m_flatButton->GetValue() && !strip.m_immersiveButton->GetValue(),
            strip.m_mapButton->IsShown(),
            strip.m_mapButton->IsShown() && strip.m_mapButton->GetValue(),
            strip.m_modePanel->GetBackgroundColour() == wxColour(128, 128, 128)};
}

class HostPanelTest : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        m_pStrip = new CToolBoxPanel(m_pFrame);
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(m_pStrip, 0, wxEXPAND);
        column->Add(m_pCanvas, 1, wxEXPAND);
        m_pFrame->SetSizer(column);
        m_pFrame->Show();
        m_pFrame->Layout();
        wxYield();
    }
    CToolBoxPanel* m_pStrip = nullptr;
};
} // namespace

TEST_F(HostPanelTest, StripFollowsWhatIsEdited)
{
    const StripState start = StateOf(*m_pStrip);
    EXPECT_EQ(start, (StripState{true, false, true, true, true, false, false}));
    const StripState window{true, false, false, true, false, false, false};
    const StripState scene{true, true, true, true, false, false, true};
    const StripState map{true, true, false, true, true, true, true};
    const struct
    {
        Event_Type event;
        StripState state;
    } cases[] = {
        {EVENT_OPEN_PROJECT, start},          {EVENT_MAIN_WINDOW_ACTIVE, window},
        {EVENT_SCENE_EDITING, scene},         {EVENT_SELECTION_CHANGED, scene},
        {EVENT_MAP_EDITING, map},             {EVENT_LOADING_WINDOW_ACTIVE, window},
        {EVENT_ONLINE_MAP_EDITING, map},      {EVENT_POPUP_WINDOW_ACTIVE, window},
    };
    for (const auto& c : cases)
    {
        Singleton<QMSubject>::Get()->Notify(nullptr, c.event);
        EXPECT_EQ(StateOf(*m_pStrip), c.state) << c.event;
    }
    // A map is edited: pressing the latched indicator changes nothing.
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_MAP_EDITING);
    ClickWithMouse(m_pStrip->m_mapButton);
    EXPECT_EQ(StateOf(*m_pStrip), map);
}

TEST_F(HostPanelTest, StripSwitchesSceneModesAndGoesBack)
{
    EditScene();
    ASSERT_EQ(m_pDoc->m_nEditStatus, EDIT_SCENE);
    Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_SCENE_EDITING);
    ASSERT_TRUE(m_pCanvas->IsFlat());

    ClickWithMouse(m_pStrip->m_immersiveButton);
    EXPECT_FALSE(m_pCanvas->IsFlat());
    EXPECT_TRUE(m_pStrip->m_immersiveButton->GetValue());
    EXPECT_FALSE(m_pStrip->m_flatButton->GetValue());
    // Pressed again it stays as it is.
    const auto* pano = m_pCanvas->GetPanoCanvas();
    ClickWithMouse(m_pStrip->m_immersiveButton);
    EXPECT_FALSE(m_pCanvas->IsFlat());
    EXPECT_EQ(m_pCanvas->GetPanoCanvas(), pano);

    ClickWithMouse(m_pStrip->m_flatButton);
    EXPECT_TRUE(m_pCanvas->IsFlat());
    EXPECT_TRUE(m_pStrip->m_flatButton->GetValue());

    ClickWithMouse(m_pStrip->m_backButton);
    EXPECT_EQ(m_pDoc->m_nEditStatus, EDIT_MAIN_WINDOW);
    EXPECT_FALSE(m_pStrip->m_backButton->IsEnabled());
    EXPECT_FALSE(m_pStrip->m_flatButton->IsShown());
}

TEST(HostPanel, RulersTakeTheirSpaceFromTheCanvasAndGiveItBack)
{
    ToolkitComplaints complaints;
    // The frame holds two panels in turn, so it sizes neither: each is given the size the
    // frame would give it.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "host", wxDefaultPosition, wxSize(800, 600));
    auto* panel = new CMainWinPanel(frame, wxID_ANY, wxDefaultPosition, frame->GetClientSize(),
                                    wxTAB_TRAVERSAL | wxBORDER_NONE);
    frame->Show();
    frame->Layout();
    wxYield();
    CBaseView* canvas = panel->GetCanvas();
    EXPECT_EQ(canvas->GetId(), 6299);
    EXPECT_EQ(canvas->m_pHorzRuler, panel->GetTopRuler());
    EXPECT_EQ(canvas->m_pVertRuler, panel->GetLeftRuler());
    EXPECT_EQ(panel->GetTopRuler()->m_pCanvas, canvas);
    EXPECT_EQ(panel->GetLeftRuler()->m_pCanvas, canvas);
    EXPECT_EQ(panel->GetTopRuler()->m_nOrientation, 1);
    EXPECT_EQ(panel->GetLeftRuler()->m_nOrientation, 0);
    for (wxWindow* hidden : {static_cast<wxWindow*>(panel->GetCorner()),
                             static_cast<wxWindow*>(panel->GetTopRuler()),
                             static_cast<wxWindow*>(panel->GetLeftRuler())})
        EXPECT_FALSE(hidden->IsShown());

    const wxRect alone = canvas->GetRect();
    panel->DoShowOrHideRulers(true);
    const wxRect ruled = canvas->GetRect();
    const wxSize ruler(panel->GetLeftRuler()->GetSize().x, panel->GetTopRuler()->GetSize().y);
    EXPECT_GT(ruler.x, 0);
    EXPECT_GT(ruler.y, 0);
    EXPECT_EQ(ruled, wxRect(alone.x + ruler.x, alone.y + ruler.y, alone.width - ruler.x,
                            alone.height - ruler.y));
    EXPECT_TRUE(panel->GetCorner()->IsShown());

    // The menu command that nothing in the program sends hides them again.
    wxCommandEvent command(wxEVT_MENU, CMainWinPanel::ID_SHOW_RULERS);
    command.SetInt(0);
    panel->GetEventHandler()->ProcessEvent(command);
    EXPECT_EQ(canvas->GetRect(), alone);
    EXPECT_FALSE(panel->GetTopRuler()->IsShown());

    // The other pages are built the same way.
    auto* popup = new CPopupWinPanel(frame, wxID_ANY, wxDefaultPosition, frame->GetClientSize(),
                                     0);
    EXPECT_EQ(popup->GetCanvas()->GetId(), 6299);
    EXPECT_TRUE(popup->GetToolBox());
    // Destroyed while the toolkit has yet to place the new panel, a shown frame gives its
    // scroll bars a size below their least on the way out.
    frame->Hide();
    frame->Destroy();
    wxYield();
    EXPECT_EQ(complaints.Lines(), "");
}
