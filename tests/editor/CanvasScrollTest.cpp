// The editing canvas in its notebook page, scrolled by the wheel and the scroll bars as a
// hand does, in each of its modes: the screen, the rulers and the child windows follow.
#include "Http/UiDriving.h"
#include "editor/CBaseView.h"
#include "editor/CanvasFixture.h"
#include "editor/CRulerView.h"
#include "editor/LoadingWindowView.h"
#include "editor/MainWindowView.h"
#include "editor/PopupWindowView.h"
#include "model/CLoadingWindowModel.h"
#include "model/CMap.h"
#include "model/CMapSetModel.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "panels/CLoadingWinPanel.h"
#include "panels/CMainWinPanel.h"
#include "panels/CPopupWinPanel.h"
#include "support/ScreenPixels.h"
#include "support/ScrollInput.h"

#include <wx/uiaction.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using ScrollInput::Wheel;
using std::chrono::milliseconds;

// A picture whose every pixel tells where it lies: red and green are the low eight bits of
// x and y, blue holds their high bits.
wxColour Encoded(wxPoint at)
{
    return wxColour(at.x & 255, at.y & 255, (at.x >> 8) << 4 | (at.y >> 8));
}

wxPoint Decoded(const wxColour& colour)
{
    return wxPoint((colour.Blue() >> 4) << 8 | colour.Red(),
                   (colour.Blue() & 15) << 8 | colour.Green());
}

wxColour ColourIn(const wxImage& image, wxPoint at)
{
    return wxColour(image.GetRed(at.x, at.y), image.GetGreen(at.x, at.y),
                    image.GetBlue(at.x, at.y));
}

wxColour ScreenAt(wxPoint screen)
{
    return ColourIn(ScreenImage(wxRect(screen, wxSize(1, 1))), wxPoint(0, 0));
}

bool Black(const wxColour& colour)
{
    return colour.Red() < 60 && colour.Green() < 60 && colour.Blue() < 60;
}

std::string Where(const wxPoint& point)
{
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

const wxSize kWindow(1600, 1000);

// A project whose windows are larger than the canvas and show a picture that tells every
// pixel's place; the page of one of them is shown in a frame, its rulers out.
class CanvasScrollTest : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        Picture("window.png", kWindow);
        m_pDoc = new QuillmereDoc;
        m_pDoc->m_strProjectDir = Dir();
        m_manager.AddDocument(m_pDoc);
        for (qmModel* window : {static_cast<qmModel*>(m_pDoc->m_pMainWindowModel.get()),
                                static_cast<qmModel*>(m_pDoc->m_pLoadingWindowModel.get())})
        {
            window->m_nWidth = kWindow.x;
            window->m_nHeight = kWindow.y;
        }
        m_pDoc->m_pMainWindowModel->m_strBgImage = "window.png";
        m_pDoc->m_pLoadingWindowModel->m_strWaitingImage = "window.png";
        m_pDoc->m_pPopupWindowSetModel->m_nWidth = kWindow.x;
        m_pDoc->m_pPopupWindowSetModel->m_nHeight = kWindow.y;
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "canvas", wxPoint(0, 0), wxSize(900, 700));
        m_pFrame->SetSizer(new wxBoxSizer(wxVERTICAL));
    }
    void TearDown() override
    {
        m_pDoc->m_nEditStatus = EDIT_MAIN_WINDOW;
        m_pDoc->Modify(false);
        m_manager.CloseDocuments(true);
        m_pFrame->Destroy();
        wxYield();
        TempDirTest::TearDown();
    }

    void Picture(const wxString& name, wxSize size)
    {
        wxImage picture(size);
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
            {
                const wxColour c = Encoded(wxPoint(x, y));
                picture.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
            }
        ASSERT_TRUE(picture.SaveFile(PathOf(name), wxBITMAP_TYPE_PNG));
    }

    // The page of one window with its view, as the main frame makes them.
    template <typename Page> void ShowPage(QuillmereView* view, Event_Type shown)
    {
        auto* page = new Page(m_pFrame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxTAB_TRAVERSAL | wxBORDER_NONE);
        m_pFrame->GetSizer()->Add(page, 1, wxEXPAND);
        m_pPage = page;
        m_pCanvas = page->GetCanvas();
        m_pView = view;
        view->SetDocument(m_pDoc);
        view->BindCanvas(m_pCanvas);
        view->OnCreate(m_pDoc, 0);
        m_manager.ActivateView(view);
        m_pFrame->Show();
        m_pFrame->Layout();
        // The main window's page can show the rulers.
        if (auto* main = dynamic_cast<CMainWinPanel*>(page))
            main->DoShowOrHideRulers(true);
        Singleton<QMSubject>::Get()->Notify(nullptr, shown);
        UiDriving::Settle(milliseconds(300));
    }
    void ShowMainWindow() { ShowPage<CMainWinPanel>(new MainWindowView, EVENT_WINDOW_PROPERTIES); }
    CGraphDrawModel& MainLayer() { return *m_pDoc->m_pMainWindowModel->m_pGraphDrawModel; }
    CWidget* AddTo(CGraphDrawModel& layer, WidgetType type, const wxRect& rect)
    {
        // Drawn black, the widget stands apart from the picture, which the checks avoid.
        layer.m_arrWidgets.push_back(new CBlackWidget(type, rect));
        return layer.m_arrWidgets.back();
    }
    CScene* SelectScene()
    {
        Picture("pano.png", wxSize(4000, 2000));
        auto* scene = new CScene;
        scene->m_strImage = "pano.png";
        m_pDoc->m_pSceneSetModel->AddScene(scene);
        m_pDoc->m_pSceneSetModel->SetSelectScene(scene, false);
        return scene;
    }

    // The child window over the canvas: the panorama of immersive scene editing, or the
    // online map.
    wxWindow* Child() const
    {
        for (wxWindow* child : m_pCanvas->GetChildren())
            if (child->IsShown())
                return child;
        return nullptr;
    }

    // The place that the canvas says it shows at a client point: in a scene's or map's
    // picture where it shows one, else in the window.
    wxPoint ShownAt(wxPoint client) const
    {
        if (m_pCanvas->GetPictureSize() != wxSize(0, 0))
        {
            m_pCanvas->ClientToDoc(client);
            return client;
        }
        wxRect window(client, wxSize(1, 1));
        m_pCanvas->ClientToDoc(window);
        return window.GetTopLeft();
    }

    // A client point where the canvas shows its picture: on what it shows, beside every
    // widget and child window.
    bool Probe(wxPoint& probe) const
    {
        const wxSize client = m_pCanvas->GetClientSize();
        for (int row = 1; row < 8; ++row)
            for (int column = 1; column < 8; ++column)
            {
                const wxPoint at(client.x * column / 8, client.y * row / 8);
                const wxPoint doc = ShownAt(at);
                bool free = wxRect(m_shown).Contains(doc) &&
                            !(Child() && Child()->GetRect().Inflate(4).Contains(at));
                for (const CWidget* widget : m_pView->GetModel()->m_arrWidgets)
                    free = free && !wxRect(widget->GetWidgetRect()).Inflate(12).Contains(doc);
                if (free)
                {
                    probe = at;
                    return true;
                }
            }
        return false;
    }

    // The document's x (or y) of a canvas client column (or row), as the rulers count.
    int RulerUnitAt(int client, bool horizontal) const
    {
        wxRect at(client, client, 1, 1);
        m_pCanvas->ClientToDoc(at);
        return horizontal ? at.x : at.y;
    }

    // The rulers mark the document's every 50 pixels where the canvas shows them.
    void ExpectRulersFollow(const std::string& what) const
    {
        auto* page = dynamic_cast<CMainWinPanel*>(m_pPage);
        if (!page)
            return;
        for (const bool horizontal : {true, false})
        {
            const CRulerView* ruler = horizontal ? page->GetTopRuler() : page->GetLeftRuler();
            const wxPoint origin = ruler->GetScreenPosition();
            const wxPoint canvas = m_pCanvas->GetScreenPosition();
            const int length = horizontal ? ruler->GetSize().x : ruler->GetSize().y;
            // Across the ruler, below its labels and above its fine ticks, only the
            // marks of the 50s are drawn.
            const wxImage strip = horizontal
                                      ? ScreenImage(wxRect(origin.x, origin.y + 12, length, 1))
                                      : ScreenImage(wxRect(origin.x + 12, origin.y, 1, length));
            std::vector<int> marks;
            for (int i = 0; i < length; ++i)
            {
                const wxPoint at = horizontal ? wxPoint(i, 0) : wxPoint(0, i);
                if (Black(ColourIn(strip, at)))
                    marks.push_back(RulerUnitAt(
                        i + (horizontal ? origin.x - canvas.x : origin.y - canvas.y),
                        horizontal));
            }
            std::string off;
            for (const int unit : marks)
                if (unit % 50 != 0)
                    off += " " + std::to_string(unit);
            EXPECT_GE(marks.size(), 3u) << what << (horizontal ? ": top" : ": left") << " ruler";
            EXPECT_EQ(off, "") << what << (horizontal ? ": top" : ": left")
                               << " ruler marks these units";
        }
    }

    // What the screen shows at a free point is what the canvas says lies there, and the
    // child window lies at its place in the window; so do the rulers.
    void ExpectFollows(const std::string& what)
    {
        UiDriving::Settle(milliseconds(150));
        wxPoint probe;
        ASSERT_TRUE(Probe(probe)) << what << ": the canvas shows nothing of its picture";
        const wxPoint doc = ShownAt(probe);
        const wxColour shown = ScreenAt(m_pCanvas->ClientToScreen(probe));
        if (m_bEncoded)
            EXPECT_EQ(Where(Decoded(shown)), Where(doc)) << what << ", at client " << Where(probe);
        else
            EXPECT_EQ(shown, ColourIn(PaintedImage(*m_pCanvas), probe))
                << what << ", at client " << Where(probe);
        if (Child())
        {
            wxRect place = m_childPlace;
            m_pCanvas->DocToClient(place);
            EXPECT_EQ(Child()->GetRect(), place) << what << ": the child window";
        }
        ExpectRulersFollow(what);
    }

    // Every way a hand scrolls: each moves the canvas the way it should and no other.
    void ExpectScrollsEveryWay()
    {
        ExpectFollows("entered");
        struct Way
        {
            const char* name;
            std::function<void(wxPoint)> act;
            wxPoint direction; // the sign of the move in each axis
        };
        const Way ways[] = {
            {"wheel down", [&](wxPoint at) { TurnWheel(at, Wheel::Down, 8); }, {0, 1}},
            {"wheel up", [&](wxPoint at) { TurnWheel(at, Wheel::Up, 3); }, {0, -1}},
            {"Shift+wheel down", [&](wxPoint at) { TurnWheel(at, Wheel::Down, 5, true); },
             {1, 0}},
            {"Shift+wheel up", [&](wxPoint at) { TurnWheel(at, Wheel::Up, 2, true); }, {-1, 0}},
            {"wheel to the right", [&](wxPoint at) { TurnWheel(at, Wheel::Right, 4); }, {1, 0}},
            {"wheel to the left", [&](wxPoint at) { TurnWheel(at, Wheel::Left, 2); }, {-1, 0}},
            {"vertical bar",
             [&](wxPoint) { ASSERT_TRUE(ScrollInput::DragScrollBar(m_pCanvas, wxVERTICAL, 40)); },
             {0, 1}},
            {"horizontal bar",
             [&](wxPoint) {
                 ASSERT_TRUE(ScrollInput::DragScrollBar(m_pCanvas, wxHORIZONTAL, 40));
             },
             {1, 0}},
        };
        for (const Way& way : ways)
        {
            wxPoint at;
            ASSERT_TRUE(Probe(at)) << way.name;
            const wxPoint before = m_pCanvas->GetViewStart();
            way.act(at);
            const wxPoint moved = m_pCanvas->GetViewStart() - before;
            EXPECT_EQ(Where(wxPoint(moved.x > 0 ? 1 : moved.x < 0 ? -1 : 0,
                                    moved.y > 0 ? 1 : moved.y < 0 ? -1 : 0)),
                      Where(way.direction))
                << way.name << " moved the view by " << Where(moved);
            ExpectFollows(way.name);
        }
    }
    // After the scrolling, a widget of the palette lands where it is clicked, and a drag
    // moves it by as much as the pointer moved.
    void ExpectPlacedAndDraggedUnderThePointer(WidgetType type)
    {
        wxPoint at;
        ASSERT_TRUE(Probe(at));
        const wxPoint under = Decoded(ScreenAt(m_pCanvas->ClientToScreen(at)));
        const auto& made = m_pView->GetModel()->m_arrWidgets;
        const size_t before = made.size();
        m_pView->SetWidgetType(type);
        UiDriving::ClickAt(m_pCanvas, at);
        ASSERT_EQ(made.size(), before + 1);
        const CWidget* placed = made.back();
        EXPECT_EQ(Where(placed->GetWidgetRect().GetTopLeft()), Where(under)) << "placed";
        wxUIActionSimulator hand;
        const wxPoint grab = at + wxPoint(8, 8);
        hand.MouseMove(m_pCanvas->ClientToScreen(grab));
        UiDriving::Settle();
        hand.MouseDown();
        for (int step = 1; step <= 5; ++step)
        {
            hand.MouseMove(m_pCanvas->ClientToScreen(grab + wxPoint(12 * step, 10 * step)));
            UiDriving::Settle(milliseconds(30));
        }
        hand.MouseUp();
        UiDriving::Settle();
        EXPECT_EQ(Where(placed->GetWidgetRect().GetTopLeft()), Where(under + wxPoint(60, 50)))
            << "dragged";
    }
    void TurnWheel(wxPoint at, Wheel wheel, int clicks, bool shift = false)
    {
        ScrollInput::TurnWheel(m_pCanvas, at, wheel, clicks, shift);
    }

    wxDocManager m_manager;
    QuillmereDoc* m_pDoc = nullptr;
    wxFrame* m_pFrame = nullptr;
    wxWindow* m_pPage = nullptr;
    CBaseView* m_pCanvas = nullptr;
    QuillmereView* m_pView = nullptr;
    // The picture the canvas shows, in the layer's coordinates; whether it is the one that
    // tells its pixels' places (a grey backdrop does not).
    wxSize m_shown = kWindow;
    bool m_bEncoded = true;
    // The document place of the child window, where there is one.
    wxRect m_childPlace;
};

TEST_F(CanvasScrollTest, MainWindow)
{
    ShowMainWindow();
    ExpectScrollsEveryWay();
    ExpectPlacedAndDraggedUnderThePointer(WIDGET_BUTTON);
}

TEST_F(CanvasScrollTest, PopupWindow)
{
    auto* popup = new CPopupWindowModel;
    popup->m_nX = 1400;
    popup->m_nY = 850;
    m_pDoc->m_pPopupWindowSetModel->AddPopupWindow(popup, false);
    m_pDoc->m_pPopupWindowSetModel->SetSelectPopupWindow(popup, false);
    m_pDoc->m_nEditStatus = EDIT_POPUP_WINDOW;
    ShowPage<CPopupWinPanel>(new PopupWindowView, EVENT_POPUP_SELECTED);
    // The main window lies behind a popup window, as the main frame gives it (here in
    // colour, so that its pixels tell their places).
    m_pCanvas->SetBackdrop(wxBitmap(wxImage(PathOf("window.png"))));
    m_pCanvas->Refresh();
    ExpectScrollsEveryWay();
}

TEST_F(CanvasScrollTest, LoadingWindow)
{
    ShowPage<CLoadingWinPanel>(new LoadingWindowView, EVENT_OPEN_PROJECT);
    ExpectScrollsEveryWay();
}

TEST_F(CanvasScrollTest, Map)
{
    Picture("floor.png", wxSize(1200, 900));
    auto* map = new CMap;
    map->m_strImage = "floor.png";
    m_pDoc->m_pMapSetModel->AddMap(map);
    m_pDoc->m_pMapSetModel->SetSelectMap(map, false);
    ShowMainWindow();
    ASSERT_EQ(m_pCanvas->EnterMapEditStatus(), 1);
    m_shown = wxSize(1200, 900);
    ExpectScrollsEveryWay();
    ExpectPlacedAndDraggedUnderThePointer(WIDGET_HOTSPOT);
}

// A new size keeps where the canvas was scrolled to.
TEST_F(CanvasScrollTest, FlatScene)
{
    SelectScene();
    ShowMainWindow();
    ASSERT_EQ(m_pCanvas->EnterSceneEditStatus(), 1);
    m_shown = wxSize(4000, 2000);
    ExpectScrollsEveryWay();
    const wxPoint corner = ShownAt(wxPoint(0, 0));
    m_pFrame->SetSize(wxSize(800, 640));
    UiDriving::Settle(milliseconds(300));
    EXPECT_EQ(Where(ShownAt(wxPoint(0, 0))), Where(corner));
    ExpectFollows("resized");

    ExpectPlacedAndDraggedUnderThePointer(WIDGET_HOTSPOT);
}

// Entered from a popup window, the picture lies at the popup window's place.
TEST_F(CanvasScrollTest, FlatSceneOfAPopupWindow)
{
    SelectScene();
    auto* popup = new CPopupWindowModel;
    popup->m_nX = 300;
    popup->m_nY = 200;
    m_pDoc->m_pPopupWindowSetModel->AddPopupWindow(popup, false);
    m_pDoc->m_pPopupWindowSetModel->SetSelectPopupWindow(popup, false);
    m_pDoc->m_nEditStatus = EDIT_POPUP_WINDOW;
    ShowPage<CPopupWinPanel>(new PopupWindowView, EVENT_POPUP_SELECTED);
    ASSERT_EQ(m_pCanvas->EnterSceneEditStatus(), 1);
    m_shown = wxSize(4000, 2000);
    ExpectScrollsEveryWay();
}

TEST_F(CanvasScrollTest, ImmersiveScene)
{
    SelectScene();
    m_childPlace = wxRect(700, 400, 400, 300);
    AddTo(MainLayer(), WIDGET_SCENE_VIEWER, m_childPlace);
    ShowMainWindow();
    ASSERT_EQ(m_pCanvas->EnterSceneEditStatus(), 1);
    m_pCanvas->SwitchToImmersiveSceneEditMode();
    ASSERT_NE(Child(), nullptr);
    ExpectScrollsEveryWay();
}

// The online map lies over its viewer; the window behind it is a grey picture.
TEST_F(CanvasScrollTest, OnlineMap)
{
    m_childPlace = wxRect(700, 400, 400, 300);
    MainLayer().m_arrSelected = {AddTo(MainLayer(), WIDGET_ONLINE_MAP_VIEWER, m_childPlace)};
    ShowMainWindow();
    ASSERT_EQ(m_pCanvas->EnterGoogleMapEditStatus(), 1);
    // Its window shows from the top-left corner, as every mode shows what it edits.
    wxRect window(kWindow);
    m_pCanvas->DocToClient(window);
    EXPECT_TRUE(wxRect(1, 1, 20, 20).Contains(window.GetTopLeft()))
        << "the window's corner at " << Where(window.GetTopLeft());
    m_bEncoded = false;
    ExpectScrollsEveryWay();
}
} // namespace
