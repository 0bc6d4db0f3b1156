// Recorded guide lines moved and removed on the canvas with synthetic mouse events.
#include "editor/CRulerView.h"
#include "editor/CanvasFixture.h"
#include "model/CMainWindowModel.h"
#include "model/WidgetTestSupport.h"

#include <wx/cmdproc.h>
#include <wx/dcmemory.h>

namespace
{
// A main window with one widget, a vertical guide at client x 200 and a horizontal guide
// at client y 150.
class GuideLineTest : public CanvasFixture
{
protected:
    void SetUp() override
    {
        CanvasFixture::SetUp();
        m_pWidget = new CTestWidget;
        m_pWidget->SetWidgetRect(wxRect(100, 100, 80, 40));
        m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets.push_back(m_pWidget);
        m_pFrame->Show();
        wxYield();
        m_start = m_pCanvas->GetViewStart() * 10;
        AddGuide(wxVERTICAL, 200);
        AddGuide(wxHORIZONTAL, 150);
    }

    void AddGuide(int orientation, int client)
    {
        GuideLine guide;
        guide.orientation = orientation;
        guide.position = orientation == wxVERTICAL ? wxPoint(client + m_start.x, 0)
                                                   : wxPoint(0, client + m_start.y);
        guide.dragPosition = guide.position;
        m_pCanvas->AddGuideLine(guide);
    }
    // Sends a mouse event at a client point of the canvas.
    void Mouse(wxEventType type, wxPoint client, bool leftDown)
    {
        wxMouseEvent event(type);
        event.SetPosition(client);
        event.SetEventObject(m_pCanvas);
        event.m_leftDown = leftDown;
        m_pCanvas->GetEventHandler()->ProcessEvent(event);
    }
    // Hover onto `from`, press, drag in steps to `to`, release there.
    void DragGuide(wxPoint from, wxPoint to)
    {
        Mouse(wxEVT_MOTION, from, false);
        Mouse(wxEVT_LEFT_DOWN, from, true);
        for (int k = 1; k <= 3; ++k)
            Mouse(wxEVT_MOTION, from + wxPoint((to.x - from.x) * k / 3, (to.y - from.y) * k / 3),
                  true);
        Mouse(wxEVT_LEFT_UP, to, false);
    }
    const GuideLine& Guide(size_t i) { return m_pCanvas->GetGuideLines()[i]; }
    static bool Red(const wxImage& image, int x, int y)
    {
        return image.GetRed(x, y) == 255 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 0;
    }

    CWidget* m_pWidget = nullptr;
    wxPoint m_start;
};

TEST_F(GuideLineTest, DraggingAGuideMovesItAndLeavesTheProjectAlone)
{
    // Hovering within one pixel of the guide picks it; the press does not reach the
    // widget below.
    DragGuide(wxPoint(201, 400), wxPoint(260, 380));
    ASSERT_EQ(m_pCanvas->GetGuideLines().GetCount(), 2u);
    EXPECT_EQ(Guide(0).position.x, 260 + m_start.x);
    EXPECT_EQ(Guide(0).dragPosition, Guide(0).position);
    EXPECT_EQ(Guide(1).position.y, 150 + m_start.y);

    DragGuide(wxPoint(500, 149), wxPoint(480, 90));
    EXPECT_EQ(Guide(1).position.y, 90 + m_start.y);
    EXPECT_EQ(Guide(0).position.x, 260 + m_start.x);

    // Guides are not project data: no history entry, the project stays unmodified.
    EXPECT_EQ(m_pDoc->GetCommandProcessor()->GetCommands().GetCount(), 0u);
    EXPECT_FALSE(m_pDoc->IsModified());
    EXPECT_FALSE(m_pCanvas->HasCapture());

    const wxImage image = Painted();
    EXPECT_TRUE(Red(image, 260, 300));
    EXPECT_FALSE(Red(image, 200, 300));
    EXPECT_TRUE(Red(image, 700, 90));
    EXPECT_FALSE(Red(image, 700, 150));
}

TEST_F(GuideLineTest, ReleasingOutsideTheCanvasRemovesTheGuide)
{
    DragGuide(wxPoint(200, 400), wxPoint(-40, 400));
    ASSERT_EQ(m_pCanvas->GetGuideLines().GetCount(), 1u);
    EXPECT_EQ(Guide(0).orientation, wxHORIZONTAL);
    EXPECT_FALSE(m_pCanvas->HasCapture());
    EXPECT_FALSE(Red(Painted(), 200, 300));

    DragGuide(wxPoint(500, 151), wxPoint(500, 5000));
    EXPECT_EQ(m_pCanvas->GetGuideLines().GetCount(), 0u);
}

TEST_F(GuideLineTest, WhileDraggedTheOldLineStaysUntilTheRelease)
{
    Mouse(wxEVT_MOTION, wxPoint(200, 400), false);
    Mouse(wxEVT_LEFT_DOWN, wxPoint(200, 400), true);
    Mouse(wxEVT_MOTION, wxPoint(320, 400), true);
    EXPECT_EQ(Guide(0).dragPosition.x, 320 + m_start.x);
    EXPECT_EQ(Guide(0).position.x, 200 + m_start.x);
    const wxImage image = Painted();
    EXPECT_TRUE(Red(image, 200, 300));
    EXPECT_EQ(image.GetRed(320, 300) + image.GetGreen(320, 300) + image.GetBlue(320, 300), 0);
    // A drag outside the canvas leaves the drag position where it was.
    Mouse(wxEVT_MOTION, wxPoint(2000, 400), true);
    EXPECT_EQ(Guide(0).dragPosition.x, 320 + m_start.x);
    Mouse(wxEVT_LEFT_UP, wxPoint(320, 400), false);
    EXPECT_EQ(Guide(0).position.x, 320 + m_start.x);
}

TEST_F(GuideLineTest, AwayFromTheGuidesTheViewGetsTheMouse)
{
    // Two pixels off the guide: a plain click on the widget selects it.
    wxPoint onWidget(120, 110);
    m_pCanvas->DocToClient(onWidget);
    Mouse(wxEVT_MOTION, onWidget, false);
    Mouse(wxEVT_LEFT_DOWN, onWidget, true);
    Mouse(wxEVT_LEFT_UP, onWidget, false);
    EXPECT_EQ(m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrSelected,
              CGraphDrawModel::CWidgetArray{m_pWidget});
    // Off by two pixels is not on the guide: the press goes to the view (a rubber band).
    Mouse(wxEVT_MOTION, wxPoint(202, 600), false);
    Mouse(wxEVT_LEFT_DOWN, wxPoint(202, 600), true);
    EXPECT_EQ(m_pView->GetDragMode(), DRAG_RUBBER_BAND);
    Mouse(wxEVT_LEFT_UP, wxPoint(202, 600), false);
    EXPECT_EQ(Guide(0).position.x, 200 + m_start.x);
}
TEST_F(GuideLineTest, DraggingOutOfARulerShowsTheLineUntilTheRelease)
{
    auto* ruler = new CRulerView(m_pFrame, wxID_ANY, wxDefaultPosition, wxSize(400, 25));
    ruler->m_pCanvas = m_pCanvas;
    auto send = [&](wxEventType type, wxPoint canvasClient, bool leftDown) {
        wxMouseEvent event(type);
        event.SetPosition(ruler->ScreenToClient(m_pCanvas->ClientToScreen(canvasClient)));
        event.m_leftDown = leftDown;
        ruler->GetEventHandler()->ProcessEvent(event);
    };
    auto black = [](const wxImage& image, int x, int y) {
        return image.GetRed(x, y) + image.GetGreen(x, y) + image.GetBlue(x, y) == 0;
    };
    send(wxEVT_LEFT_DOWN, wxPoint(300, -10), true);
    send(wxEVT_MOTION, wxPoint(300, 260), true);
    wxImage image = Painted();
    EXPECT_TRUE(black(image, 700, 260));
    EXPECT_TRUE(black(image, 20, 260));
    // Off the canvas the line goes away.
    send(wxEVT_MOTION, wxPoint(300, -5), true);
    EXPECT_FALSE(black(Painted(), 700, 260));
    send(wxEVT_MOTION, wxPoint(300, 420), true);
    send(wxEVT_LEFT_UP, wxPoint(300, 420), false);
    ASSERT_EQ(m_pCanvas->GetGuideLines().GetCount(), 3u);
    EXPECT_EQ(Guide(2).orientation, wxHORIZONTAL);
    EXPECT_EQ(Guide(2).position.y, 420 + m_start.y);
    image = Painted();
    EXPECT_TRUE(Red(image, 700, 420));
    EXPECT_FALSE(black(image, 700, 260));
}
} // namespace
