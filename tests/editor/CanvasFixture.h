#pragma once

#include "editor/CBaseView.h"
#include "editor/MainWindowView.h"
#include "model/QuillmereDoc.h"
#include "support/TempDirTest.h"

#include <gtest/gtest.h>
#include <wx/docview.h>
#include <wx/frame.h>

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

    wxDocManager m_manager;
    QuillmereDoc* m_pDoc = nullptr;
    wxFrame* m_pFrame = nullptr;
    CBaseView* m_pCanvas = nullptr;
    QuillmereView* m_pView = nullptr;
};
