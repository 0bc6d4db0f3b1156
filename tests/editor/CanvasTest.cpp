// The editing canvas driven by synthetic mouse and key events on a window of widgets.
#include "editor/CanvasFixture.h"
#include "editor/CRulerView.h"
#include "editor/MainWindowView.h"
#include "editor/PopupWindowView.h"
#include "model/CMainWindowModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/QuillmereDoc.h"
#include "model/WidgetTestSupport.h"
#include "support/CaptureLoss.h"
#include "widgets/CPopupWindowCtrl.h"

#include <gtest/gtest.h>
#include <wx/cmdproc.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include <vector>

namespace
{
// A square that paints itself grey, so handles stand out against it.
class CBoxWidget : public CTestWidget
{
public:
    // The type is left as the base class sets it, so the tests depend only on the rectangle.
    explicit CBoxWidget(const wxRect& rect) { SetWidgetRect(rect); }
    // Without a pen the fill alone covers the rectangle, so a pixel three in from its corner is
    // the plain #C0C0C0 that the painting tests look for.
    void Draw(wxDC& dc) override
    {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxLIGHT_GREY_BRUSH);
        dc.DrawRectangle(GetWidgetRect());
    }
};

// An open project whose main window holds three widgets, shown on a canvas in a frame.
class CanvasTest : public CanvasFixture
{
protected:
    // The base fixture has to run first, because it creates the document whose layer receives the
    // boxes. Tests address the boxes by index: 0 at the top left, 1 to its right, 2 below it. The
    // yield lets the frame handle its show and size events before coordinates are converted.
    void SetUp() override
    {
        CanvasFixture::SetUp();
        auto& layer = Layer();
        for (const wxRect& rect : {wxRect(100, 100, 80, 40), wxRect(300, 100, 80, 40),
                                   wxRect(100, 300, 80, 40)})
            layer.m_arrWidgets.push_back(new CBoxWidget(rect));
        m_pFrame->Show();
        wxYield();
    }

    // SetUp and Widget both reach the widgets through this, so an override would move the boxes
    // and the checks to another layer together.
    virtual CGraphDrawModel& Layer() { return *m_pDoc->m_pMainWindowModel->m_pGraphDrawModel; }
    wxCommandProcessor& History() { return *m_pDoc->GetCommandProcessor(); }
    CWidget* Widget(int i) { return Layer().m_arrWidgets[i]; }

    // The painted colour at a document point, as "#RRGGBB".
    wxString PixelAt(const wxImage& image, wxPoint doc) const
    {
        // The conversion overwrites the by-value copy, so from here `doc` holds client
        // coordinates. They match the image only if the canvas has not scrolled since it was
        // painted.
        m_pCanvas->DocToClient(doc);
        return wxColour(image.GetRed(doc.x, doc.y), image.GetGreen(doc.x, doc.y),
                        image.GetBlue(doc.x, doc.y))
            .GetAsString(wxC2S_HTML_SYNTAX);
    }

    // Sends a mouse event at a document point.
    void Mouse(wxEventType type, wxPoint doc, bool ctrl = false, bool shift = false)
    {
        // `doc` is a copy and holds client coordinates from here on. The event goes straight to
        // the handler and is processed before this returns; the real pointer is not moved.
        m_pCanvas->DocToClient(doc);
        wxMouseEvent event(type);
        event.SetPosition(doc);
        event.SetEventObject(m_pCanvas);
        // && binds tighter than ||: the button counts as down for a press, or for a motion between
        // Press and Release. A motion outside such a pair is a plain hover.
        event.m_leftDown = type == wxEVT_LEFT_DOWN || type == wxEVT_MOTION && m_bDown;
        event.SetControlDown(ctrl);
        event.SetShiftDown(shift);
        m_pCanvas->GetEventHandler()->ProcessEvent(event);
    }
    void Press(wxPoint doc, bool ctrl = false)
    {
        m_bDown = true;
        Mouse(wxEVT_LEFT_DOWN, doc, ctrl);
    }
    void Move(wxPoint doc, bool ctrl = false) { Mouse(wxEVT_MOTION, doc, ctrl); }
    // Ctrl is never passed on release, so a Ctrl gesture carries the key only on its press and
    // motions.
    void Release(wxPoint doc, bool shift = false)
    {
        m_bDown = false;
        Mouse(wxEVT_LEFT_UP, doc, false, shift);
    }
    // Several motions are needed because the one that starts a move does not yet shift anything. A
    // step of (50, 30) gives offsets (12, 7), (25, 15), (37, 22) and (50, 30): the division
    // truncates, but the last motion lands exactly on `to`.
    void Drag(wxPoint from, wxPoint to, bool ctrl = false)
    {
        Press(from, ctrl);
        const wxPoint step = (to - from);
        for (int k = 1; k <= 4; ++k)
            Move(from + wxPoint(step.x * k / 4, step.y * k / 4), ctrl);
        Release(to);
    }
    // A vertical guide through document x `docX`; returns it as recorded.
    GuideLine AddVerticalGuide(int docX)
    {
        // Guides are kept in scrolled pixels, not document units: the client x plus the view
        // start, which counts in units of 10 pixels. With the view start at 3, a client x of 172
        // is recorded as 202.
        wxPoint at(docX, 0);
        m_pCanvas->DocToClient(at);
        GuideLine guide;
        guide.orientation = wxVERTICAL;
        guide.position = guide.dragPosition =
            wxPoint(at.x + m_pCanvas->GetViewStart().x * 10, 0);
        m_pCanvas->AddGuideLine(guide);
        return guide;
    }
    // Whether the canvas kept the key for itself.
    bool Key(wxEventType type, int code, bool ctrl = false, bool alt = false)
    {
        wxKeyEvent event(type);
        event.m_keyCode = code;
        event.SetControlDown(ctrl);
        event.SetAltDown(alt);
        event.SetEventObject(m_pCanvas);
        // ProcessEvent returns false when no handler takes the event or the handler skips it,
        // which is how a key is left for others.
        return m_pCanvas->GetEventHandler()->ProcessEvent(event);
    }

    // Whether the simulated left button is held; Mouse reads it for motions only.
    bool m_bDown = false;
};

TEST_F(CanvasTest, ClickSelectsCtrlClickAddsAndTogglesBandSelects)
{
    // Press and release at the same point with no motion between them: a pure click, which must
    // only select.
    Press(wxPoint(120, 110));
    Release(wxPoint(120, 110));
    EXPECT_EQ(Layer().m_arrSelected, CGraphDrawModel::CWidgetArray{Widget(0)});

    Press(wxPoint(320, 110), true);
    Release(wxPoint(320, 110));
    EXPECT_EQ(Layer().m_arrSelected, (CGraphDrawModel::CWidgetArray{Widget(0), Widget(1)}));

    // Ctrl-click on a selected widget takes it out and starts no drag.
    Press(wxPoint(120, 110), true);
    // This travels 40 pixels each way, far more than a move needs to start, so an unmoved widget
    // shows that the press began no drag.
    Move(wxPoint(160, 150), true);
    Release(wxPoint(160, 150));
    EXPECT_EQ(Layer().m_arrSelected, CGraphDrawModel::CWidgetArray{Widget(1)});
    EXPECT_EQ(Widget(0)->GetWidgetRect(), wxRect(100, 100, 80, 40));
    // Selecting and unselecting are not edits, so nothing has reached the undo history so far.
    EXPECT_EQ(History().GetCommands().GetCount(), 0u);

    // A click on empty canvas clears; a band selects exactly the enclosed widgets.
    Drag(wxPoint(50, 50), wxPoint(450, 200));
    // The band spans y 50 to 200, which takes in the two upper boxes and misses the third at y
    // 300. The earlier selection of box 1 alone is replaced.
    EXPECT_EQ(Layer().m_arrSelected, (CGraphDrawModel::CWidgetArray{Widget(0), Widget(1)}));
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(CanvasTest, DragMovesAsOneUndoEntry)
{
    Drag(wxPoint(120, 110), wxPoint(170, 140));
    // The travel of (50, 30) is added to the corner: 100 + 50 and 100 + 30. The drag's four
    // motions still make a single history entry.
    EXPECT_EQ(Widget(0)->GetWidgetRect(), wxRect(150, 130, 80, 40));
    EXPECT_EQ(History().GetCommands().GetCount(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());

    History().Undo();
    EXPECT_EQ(Widget(0)->GetWidgetRect(), wxRect(100, 100, 80, 40));
    History().Redo();
    EXPECT_EQ(Widget(0)->GetWidgetRect(), wxRect(150, 130, 80, 40));
}

TEST_F(CanvasTest, MovesStartPastTheThreshold)
{
    // The motion is sent twice because the first one past the threshold moves nothing either. Only
    // a second one shows that 2 pixels each way did not start a move.
    Press(wxPoint(120, 110));
    Move(wxPoint(122, 112));
    Move(wxPoint(122, 112));
    Release(wxPoint(122, 112));
    EXPECT_EQ(Widget(0)->GetWidgetRect(), wxRect(100, 100, 80, 40));
    EXPECT_EQ(History().GetCommands().GetCount(), 0u);
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(CanvasTest, HandleDragResizesAndRefusesTinySizes)
{
    // The widget is selected first, since the handles belong to the selection.
    Press(wxPoint(120, 110));
    Release(wxPoint(120, 110));
    // The bottom-right handle (5) is found by hovering over it.
    const wxPoint corner = Widget(0)->GetHandleRect(5).GetPosition() + wxPoint(3, 3);
    // A motion with the button up comes before the press, because the press acts on the handle the
    // hover has found.
    Move(corner);
    Drag(corner, corner + wxPoint(40, 20));
    // The bottom-right handle leaves the corner in place and adds the travel to the size: 80 + 40
    // by 40 + 20.
    EXPECT_EQ(Widget(0)->GetWidgetRect(), wxRect(100, 100, 120, 60));
    ASSERT_EQ(History().GetCommands().GetCount(), 1u);

    // A resize to 3 pixels or less is refused.
    const wxPoint again = Widget(0)->GetHandleRect(5).GetPosition() + wxPoint(3, 3);
    // The handle went along with the new size, so its place is read again and hovered again.
    Move(again);
    Press(again);
    Move(again + wxPoint(-10, -10)); // starts the resize, changes nothing yet
    Move(again + wxPoint(-10, -10));
    Move(again + wxPoint(-118, -10));
    // From 120 by 60, the offset (-10, -10) gives 110 by 50. The next offset of -118 would leave a
    // width of 2, so the last accepted size stays.
    EXPECT_EQ(Widget(0)->GetWidgetRect(), wxRect(100, 100, 110, 50));
    Release(again + wxPoint(-118, -10));
    // The part of the drag accepted before the refusal is still recorded, as the second entry.
    EXPECT_EQ(History().GetCommands().GetCount(), 2u);

    // The first undo goes from 110 by 50 back to 120 by 60, the second to the original 80 by 40.
    History().Undo();
    History().Undo();
    EXPECT_EQ(Widget(0)->GetWidgetRect(), wxRect(100, 100, 80, 40));
}

TEST_F(CanvasTest, ArrowKeysMoveAsOneEntryPerRun)
{
    Press(wxPoint(120, 110));
    Release(wxPoint(120, 110));
    // Repeated key-downs with no key-up between them, as a held key sends. Each one moves the
    // widget by one pixel.
    for (int k = 0; k < 3; ++k)
        Key(wxEVT_KEY_DOWN, WXK_RIGHT);
    Key(wxEVT_KEY_DOWN, WXK_DOWN);
    // The key-up ends the run, so the three steps right and the one down are counted as one entry
    // below.
    Key(wxEVT_KEY_UP, WXK_DOWN);
    EXPECT_EQ(Widget(0)->GetWidgetRect(), wxRect(103, 101, 80, 40));
    EXPECT_EQ(History().GetCommands().GetCount(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());
    History().Undo();
    EXPECT_EQ(Widget(0)->GetWidgetRect(), wxRect(100, 100, 80, 40));
}

// A user on the canvas opens the Edit menu with Alt+E or F10: the canvas keeps only the
// keys it uses.
TEST_F(CanvasTest, KeysTheCanvasDoesNotUseReachTheMenuBar)
{
    Press(wxPoint(120, 110));
    Release(wxPoint(120, 110));
    // A widget is selected here, so the canvas has something its keys could act on and still lets
    // Alt+E go.
    EXPECT_FALSE(Key(wxEVT_KEY_DOWN, 'E', false, true));
    EXPECT_FALSE(Key(wxEVT_KEY_DOWN, WXK_F10));
    EXPECT_TRUE(Key(wxEVT_KEY_DOWN, WXK_LEFT));
    Key(wxEVT_KEY_UP, WXK_LEFT);
    EXPECT_EQ(Widget(0)->GetWidgetRect(), wxRect(99, 100, 80, 40));
}

TEST_F(CanvasTest, SelectedWidgetsAllTakeEveryStepAndGuidesDoNotPullThem)
{
    // A vertical guide 2 pixels beside where the first widget's left edge passes.
    AddVerticalGuide(142);

    struct Case
    {
        size_t count;
        wxPoint step;
    };
    // In the first case the left edge passes 110, 120, 130 and ends at 140, two pixels from the
    // guide at 142; a pull would show as 142. The second case takes all three boxes and moves them
    // up as well as right.
    for (const Case& c : {Case{2, wxPoint(40, 20)}, Case{3, wxPoint(32, -8)}})
    {
        const std::vector<wxPoint> centres = {wxPoint(120, 110), wxPoint(320, 110),
                                              wxPoint(120, 310)};
        // A selection left from the previous case would turn the Ctrl-clicks below around: on a
        // selected widget they take it out.
        Layer().m_arrSelected.clear();
        for (size_t i = 0; i < c.count; ++i)
        {
            // The first click carries no Ctrl and starts the selection; the following ones add to
            // it.
            Press(centres[i], i > 0);
            Release(centres[i]);
        }
        ASSERT_EQ(Layer().m_arrSelected.size(), c.count);
        std::vector<wxRect> start;
        for (CWidget* widget : Layer().m_arrSelected)
            start.push_back(widget->GetWidgetRect());

        // The first motion past the threshold starts the move; each later one moves every
        // selected widget to where the pointer has taken it since the press.
        Press(centres[0]);
        // The press before this loop has no Ctrl and falls on a selected widget, which must keep
        // the others selected.
        for (int k = 1; k <= 4; ++k)
        {
            // The travel is measured from the press, not from the previous motion, so rounding
            // does not add up. For (40, 20) it is (10, 5), (20, 10), (30, 15), (40, 20).
            const wxPoint travel(c.step.x * k / 4, c.step.y * k / 4);
            Move(centres[0] + travel);
            for (size_t i = 0; i < c.count; ++i)
            {
                wxRect expected = start[i];
                if (k > 1)
                    expected.Offset(travel);
                EXPECT_EQ(Layer().m_arrSelected[i]->GetWidgetRect(), expected)
                    << c.count << " widgets, motion " << k << ", widget " << i;
            }
        }
        Release(centres[0] + c.step);
        ASSERT_EQ(History().GetCommands().GetCount(), 1u);
        History().Undo();
        for (size_t i = 0; i < c.count; ++i)
            EXPECT_EQ(Layer().m_arrSelected[i]->GetWidgetRect(), start[i]) << "after undo";
        // An undone command stays in the list for redo and would still be counted, so the list is
        // emptied before the next case.
        History().ClearCommands();
    }
}

TEST_F(CanvasTest, PerspectiveDragIsOneEntry)
{
    // The corners have to be set up before the gesture, as corner 1 is read from them to find
    // where to press.
    Widget(0)->m_bCanPersp = true;
    Widget(0)->InitPointPersp();
    Press(wxPoint(120, 110));
    Release(wxPoint(120, 110));
    const wxPoint corner = Widget(0)->GetPtPersp(1);
    Move(corner);
    Drag(corner, corner + wxPoint(-20, -10));
    // The corner follows the pointer by exactly its travel, unlike a size handle, which changes
    // the rectangle.
    EXPECT_EQ(Widget(0)->GetPtPersp(1), corner + wxPoint(-20, -10));
    EXPECT_EQ(History().GetCommands().GetCount(), 1u);
    EXPECT_TRUE(m_pDoc->IsModified());
    History().Undo();
    EXPECT_EQ(Widget(0)->GetPtPersp(1), corner);
    History().Redo();
    EXPECT_EQ(Widget(0)->GetPtPersp(1), corner + wxPoint(-20, -10));
}

// A menu, a dialog or the window manager takes the pointer in the middle of a gesture: the
// release never comes, so the gesture ends there, undone, with nothing in the history.
TEST_F(CanvasTest, GesturesWhosePointerIsTakenEndWithNothingHalfDone)
{
    const wxRect home(100, 100, 80, 40);
    Press(wxPoint(120, 110));
    // The first motion only starts the move; the second displaces the widget, so there is
    // something to take back.
    Move(wxPoint(140, 120));
    Move(wxPoint(170, 140));
    ASSERT_NE(Widget(0)->GetWidgetRect(), home);
    ASSERT_TRUE(m_pCanvas->HasCapture());
    CaptureLoss::Happen();
    EXPECT_EQ(Widget(0)->GetWidgetRect(), home) << "the move goes back";
    EXPECT_EQ(m_pView->GetDragMode(), DRAG_NONE);
    // A release that still arrives after the loss must not finish the gesture that was undone.
    Release(wxPoint(170, 140));
    EXPECT_EQ(Widget(0)->GetWidgetRect(), home);

    // Read only now, when the widget is back at its home rectangle, so the handle is where the
    // hover will look for it.
    const wxPoint corner = Widget(0)->GetHandleRect(5).GetPosition() + wxPoint(3, 3);
    Move(corner);
    Press(corner);
    Move(corner + wxPoint(10, 10));
    Move(corner + wxPoint(40, 20));
    ASSERT_NE(Widget(0)->GetWidgetRect(), home);
    CaptureLoss::Happen();
    EXPECT_EQ(Widget(0)->GetWidgetRect(), home) << "the resize goes back";
    Release(corner + wxPoint(40, 20));

    Widget(0)->m_bCanPersp = true;
    Widget(0)->InitPointPersp();
    const wxPoint persp = Widget(0)->GetPtPersp(1);
    Move(persp);
    Press(persp);
    Move(persp + wxPoint(-10, -5));
    Move(persp + wxPoint(-20, -10));
    ASSERT_NE(Widget(0)->GetPtPersp(1), persp);
    CaptureLoss::Happen();
    EXPECT_EQ(Widget(0)->GetPtPersp(1), persp) << "the corner goes back";
    Release(persp + wxPoint(-20, -10));

    // This point lies below all three boxes, so the press starts a band and not a move.
    Press(wxPoint(50, 450));
    Move(wxPoint(450, 600));
    CaptureLoss::Happen();
    EXPECT_EQ(m_pView->GetDragMode(), DRAG_NONE) << "the band ends";

    // Checked once at the end, this covers all four gestures: move, resize, perspective corner and
    // band.
    EXPECT_EQ(History().GetCommands().GetCount(), 0u);
    EXPECT_FALSE(m_pDoc->IsModified());
}

TEST_F(CanvasTest, GuideAndRulerDragsWhosePointerIsTakenChangeNoGuide)
{
    const GuideLine guide = AddVerticalGuide(200);
    // x 200 lies between the boxes that end at 180 and the one that starts at 300, so the hover
    // finds the guide and no widget.
    Move(wxPoint(200, 250));
    Press(wxPoint(200, 250));
    Move(wxPoint(230, 250));
    ASSERT_TRUE(m_pCanvas->HasCapture());
    CaptureLoss::Happen();
    Release(wxPoint(230, 250));
    ASSERT_EQ(m_pCanvas->GetGuideLines().GetCount(), 1u);
    EXPECT_EQ(m_pCanvas->GetGuideLines()[0].position, guide.position);
    // Both fields are compared with the recorded position, so neither may keep the 30 pixels of
    // the broken drag.
    EXPECT_EQ(m_pCanvas->GetGuideLines()[0].dragPosition, guide.position);

    auto* ruler = new CRulerView(m_pFrame, wxID_ANY, wxDefaultPosition, wxSize(400, 25));
    ruler->m_nOrientation = 0;
    ruler->m_pCanvas = m_pCanvas;
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    ruler->GetEventHandler()->ProcessEvent(down);
    ASSERT_TRUE(ruler->HasCapture());
    CaptureLoss::Happen();
    wxMouseEvent up(wxEVT_LEFT_UP);
    // The ruler gets the release in its own client coordinates, so the canvas point goes through
    // the screen. Without the loss, a release at this place would record a second guide.
    up.SetPosition(ruler->ScreenToClient(m_pCanvas->ClientToScreen(wxPoint(150, 40))));
    ruler->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(m_pCanvas->GetGuideLines().GetCount(), 1u);
    EXPECT_EQ(History().GetCommands().GetCount(), 0u);
}

// A click beside the picture of a scene places the widget on the picture's nearest edge;
// a click on the picture places it where it was.
TEST_F(CanvasTest, WidgetsPlacedOnAPictureLieOnIt)
{
    CScene* scene = EditScene();
    const wxRect picture(0, 0, 400, 200);
    // One point left of the picture, one beyond its bottom-right corner, one beyond its top-left
    // corner, and last one on it.
    const wxPoint clicks[] = {wxPoint(-150, 20), wxPoint(450, 250), wxPoint(-30, -40),
                              wxPoint(120, 60)};
    for (const WidgetType type : {WIDGET_HOTSPOT, WIDGET_RADAR})
    {
        for (const wxPoint& at : clicks)
        {
            // The type is chosen anew before each press, so that every click places a widget of
            // this type.
            m_pView->SetWidgetType(type);
            Press(at);
            Release(at);
            const auto& made = scene->m_pGraphDrawModel->m_arrWidgets;
            ASSERT_FALSE(made.empty());
            const wxRect rect = made.back()->GetWidgetRect();
            EXPECT_TRUE(picture.Contains(rect)) << type << " at " << at.x << "," << at.y
                                                << ": " << rect.x << "," << rect.y;
        }
        // The last click fell on the picture, so the newest widget has its corner at (120, 60)
        // unchanged.
        EXPECT_EQ(scene->m_pGraphDrawModel->m_arrWidgets.back()->GetWidgetRect().GetTopLeft(),
                  clicks[3]);
    }
    m_pDoc->m_nEditStatus = EDIT_MAIN_WINDOW;
}

TEST_F(CanvasTest, PolygonDrawingHasNoCornerLimit)
{
    m_pDoc->m_nEditStatus = EDIT_SCENE;
    m_pView->SetWidgetType(WIDGET_POLYGON_HOTSPOT);
    // The x repeats every 700 steps and the y every 500, so a point could recur only after 3500:
    // all 1500 corners differ, and none can be dropped as a duplicate.
    for (int k = 0; k < 1500; ++k)
    {
        Press(wxPoint(10 + k % 700, 10 + (k * 7) % 500));
        Release(wxPoint(10 + k % 700, 10 + (k * 7) % 500));
    }
    EXPECT_EQ(m_pView->GetPolyPoints().size(), 1500u);
    // No pixel is checked here; the painting only has to get through a polygon with this many
    // corners.
    wxBitmap bitmap(900, 700);
    wxMemoryDC dc(bitmap);
    m_pCanvas->PaintTo(dc);
    m_pDoc->m_nEditStatus = EDIT_MAIN_WINDOW;
}

// Pixels of the painted canvas: the selected widget's eight handles.
TEST_F(CanvasTest, PaintedCanvasShowsSelectionHandles)
{
    Press(wxPoint(120, 110));
    Release(wxPoint(120, 110));
    const wxImage image = Painted();
    auto pixel = [&](wxPoint doc) { return PixelAt(image, doc); };
    // The handle's outline may be drawn a shade off pure blue.
    auto blue = [&](wxPoint doc) {
        // The lambda takes its point by value, so the conversion does not disturb the caller's
        // rectangle.
        m_pCanvas->DocToClient(doc);
        return image.GetBlue(doc.x, doc.y) > 200 && image.GetRed(doc.x, doc.y) < 64 &&
               image.GetGreen(doc.x, doc.y) < 64;
    };
    for (int n = 1; n <= 8; ++n)
    {
        const wxRect handle = Widget(0)->GetHandleRect(n);
        EXPECT_TRUE(blue(handle.GetTopLeft())) << "handle " << n << " " << pixel(handle.GetTopLeft());
        // Three pixels in from its corner the handle shows its white filling, inside the blue
        // outline.
        EXPECT_EQ(pixel(handle.GetTopLeft() + wxPoint(3, 3)), "#FFFFFF") << "handle " << n;
    }
    // The unselected widget has none; the document area is white, the margin grey.
    EXPECT_EQ(pixel(Widget(1)->GetHandleRect(1).GetTopLeft()), "#FFFFFF");
    EXPECT_EQ(pixel(Widget(1)->GetWidgetRect().GetTopLeft() + wxPoint(3, 3)),
              "#C0C0C0");
    EXPECT_EQ(pixel(wxPoint(-5, -5)), "#D0D0D0");
}

// The backdrop (the main window behind a popup window) fills the document's place under
// the widgets: nothing of it shows in the margin at the canvas's edge.
TEST_F(CanvasTest, BackdropLiesUnderTheDocumentNotAtTheCanvasEdge)
{
    const wxSize doc(m_pDoc->m_pMainWindowModel->m_nWidth, m_pDoc->m_pMainWindowModel->m_nHeight);
    // The picture is as large as the window, so it should reach from corner to corner; its green
    // of 200 reads as C8 in the expected colours.
    wxImage green(doc.x, doc.y);
    green.SetRGB(wxRect(doc), 0, 200, 0);
    m_pCanvas->SetBackdrop(wxBitmap(green));
    const wxImage image = Painted();
    // The parameter hides the size of the same name outside, so `doc` is a point in here and the
    // window's size in the checks below.
    auto pixel = [&](wxPoint doc) { return PixelAt(image, doc); };
    EXPECT_EQ(pixel(wxPoint(-3, 10)), "#D0D0D0") << "left margin";
    EXPECT_EQ(pixel(wxPoint(10, -3)), "#D0D0D0") << "top margin";
    EXPECT_EQ(pixel(wxPoint(2, 2)), "#00C800") << "document's corner";
    EXPECT_EQ(pixel(wxPoint(doc.x - 3, doc.y - 3)), "#00C800") << "document's far corner";
    EXPECT_EQ(pixel(Widget(0)->GetWidgetRect().GetTopLeft() + wxPoint(3, 3)), "#C0C0C0")
        << "a widget over the backdrop";
}

TEST(RulerView, StepFollowsTheZoom)
{
    // The pairs sit on the edges of the zoom ranges. The upper edge belongs to its range: 0.25
    // still gives 500 and 0.2501 already 100. Zooms outside the supported span, such as 0.07 and
    // 8.01, give 0.
    EXPECT_EQ(CRulerView::DoDrawTicker(0.25f), 500);
    EXPECT_EQ(CRulerView::DoDrawTicker(0.2501f), 100);
    EXPECT_EQ(CRulerView::DoDrawTicker(1.0f), 50);
    EXPECT_EQ(CRulerView::DoDrawTicker(2.0f), 20);
    EXPECT_EQ(CRulerView::DoDrawTicker(8.0f), 10);
    EXPECT_EQ(CRulerView::DoDrawTicker(8.01f), 0);
    EXPECT_EQ(CRulerView::DoDrawTicker(0.07f), 0);
}

// Pixels of a horizontal ruler at zoom 1 with the origin scrolled to the left edge: a
// major tick every 50 pixels from x = 0, fine ticks every 5 pixels from 16 down.
TEST(RulerView, PaintedTicks)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "ruler");
    auto* ruler = new CRulerView(frame, wxID_ANY, wxDefaultPosition, wxSize(400, 25));
    ruler->SetSize(400, 25);
    ruler->UpdateRulersInfo(wxSize(1400, 1200), 1.0f, wxPoint(30, 30), wxPoint(300, 300));
    wxBitmap bitmap(400, 25, 24);
    {
        // The inner scope ends the memory DC before the bitmap is converted, since a bitmap should
        // not be read while a DC has it selected.
        wxMemoryDC dc(bitmap);
        ruler->Draw(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    auto black = [&](int x, int y) {
        return image.GetRed(x, y) == 0 && image.GetGreen(x, y) == 0 && image.GetBlue(x, y) == 0;
    };
    const wxColour background(235, 233, 237);
    // Row 14 lies above the fine ticks, which begin at 16, so black there can only be a major
    // tick.
    for (int x : {0, 50, 100, 350})
        EXPECT_TRUE(black(x, 22) && black(x, 14)) << x; // major ticks run the full height
    // Multiples of 5 that are not multiples of 50: black in row 20, but not as high as row 14.
    for (int x : {5, 10, 45, 55})
    {
        EXPECT_TRUE(black(x, 20)) << x;
        EXPECT_FALSE(black(x, 14)) << x;
    }
    // 27 is no multiple of 5, so no tick of either kind covers it.
    EXPECT_EQ(wxColour(image.GetRed(27, 22), image.GetGreen(27, 22), image.GetBlue(27, 22)),
              background);
    frame->Destroy();
}

TEST_F(CanvasTest, RulerReleaseInsideTheCanvasRecordsAGuide)
{
    auto* ruler = new CRulerView(m_pFrame, wxID_ANY, wxDefaultPosition, wxSize(400, 25));
    ruler->m_nOrientation = 0;
    ruler->m_pCanvas = m_pCanvas;
    wxMouseEvent down(wxEVT_LEFT_DOWN);
    ruler->GetEventHandler()->ProcessEvent(down);
    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetPosition(ruler->ScreenToClient(m_pCanvas->ClientToScreen(wxPoint(150, 40))));
    ruler->GetEventHandler()->ProcessEvent(up);
    ASSERT_EQ(m_pCanvas->GetGuideLines().GetCount(), 1u);
    EXPECT_EQ(m_pCanvas->GetGuideLines()[0].orientation, wxVERTICAL);
    // The guide is stored in scrolled pixels, so the view start is added to the client x of 150 in
    // the same units of 10.
    EXPECT_EQ(m_pCanvas->GetGuideLines()[0].position.x,
              150 + m_pCanvas->GetViewStart().x * 10);
    EXPECT_FALSE(ruler->HasCapture());

    // Released outside the canvas: nothing is recorded.
    ruler->GetEventHandler()->ProcessEvent(down);
    // The same event object is sent again with a new place, above and left of the canvas. The
    // count of 1 below is the guide from the first release.
    up.SetPosition(ruler->ScreenToClient(m_pCanvas->ClientToScreen(wxPoint(-50, -50))));
    ruler->GetEventHandler()->ProcessEvent(up);
    EXPECT_EQ(m_pCanvas->GetGuideLines().GetCount(), 1u);
}
} // namespace
