#pragma once

#include "editor/CBaseView.h"
#include "editor/MainWindowView.h"
#include "model/CGraphDrawModel.h"
#include "model/CMainWindowModel.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/QuillmereDoc.h"
#include "model/WidgetTestSupport.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <memory>

// A scene viewer that draws nothing.
class CViewerWidget : public CTestWidget
{
public:
    CViewerWidget() { m_nType = WIDGET_SCENE_VIEWER; }
};

// A widget of a given type that paints itself black.
class CBlackWidget : public CTestWidget
{
public:
    CBlackWidget(WidgetType type, const wxRect& rect)
    {
        m_nType = type;
        SetWidgetRect(rect);
    }
    void Draw(wxDC& dc) override
    {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawRectangle(GetWidgetRect());
    }
};

// The canvas as it paints itself, at its client's size.
inline wxImage PaintedImage(CBaseView& canvas)
{
    const wxSize client = canvas.GetClientSize();
    wxBitmap bitmap(client.x, client.y, 24);
    {
        wxMemoryDC dc(bitmap);
        canvas.PaintTo(dc);
    }
    return bitmap.ConvertToImage();
}

// An open project in its own folder whose main window view is bound to a canvas shown in
// a frame.
class CanvasFixture : public TempDirTest
{
protected:
    void SetUp() override
    {
        TempDirTest::SetUp();
        m_pDoc = new QuillmereDoc;
        m_pDoc->m_strProjectDir = Dir();
        m_manager.AddDocument(m_pDoc);
        m_pFrame = new wxFrame(nullptr, wxID_ANY, "canvas", wxDefaultPosition, wxSize(900, 700));
        m_pCanvas = new CBaseView(m_pFrame, wxID_ANY, wxDefaultPosition, wxSize(900, 700));
        m_pView = new MainWindowView;
        m_pView->SetDocument(m_pDoc);
        m_pView->BindCanvas(m_pCanvas);
        m_pView->OnCreate(m_pDoc, 0);
        m_manager.ActivateView(m_pView);
    }
    void TearDown() override
    {
        // Closing asks to save a modified project; these tests keep nothing.
        m_pDoc->Modify(false);
        m_manager.CloseDocuments(true);
        m_pFrame->Destroy();
        wxYield();
        TempDirTest::TearDown();
    }
    // Flat editing of a selected white panorama behind the main window's scene viewer;
    // returns the scene.
    CScene* EditScene()
    {
        wxImage picture(400, 200);
        picture.SetRGB(wxRect(0, 0, 400, 200), 255, 255, 255);
        picture.SaveFile(PathOf("pano.png"), wxBITMAP_TYPE_PNG);
        auto viewer = std::make_unique<CViewerWidget>();
        viewer->SetWidgetRect(wxRect(100, 50, 400, 300));
        m_pDoc->m_pMainWindowModel->m_pGraphDrawModel->m_arrWidgets.push_back(viewer.release());
        auto* scene = new CScene;
        scene->m_strImage = "pano.png";
        m_pDoc->m_pSceneSetModel->AddScene(scene);
        m_pDoc->m_pSceneSetModel->SetSelectScene(scene, false);
        EXPECT_EQ(m_pCanvas->EnterSceneEditStatus(), 1);
        return scene;
    }

    wxImage Painted() { return PaintedImage(*m_pCanvas); }

    wxDocManager m_manager;
    QuillmereDoc* m_pDoc = nullptr;
    wxFrame* m_pFrame = nullptr;
    CBaseView* m_pCanvas = nullptr;
    QuillmereView* m_pView = nullptr;
};
