/*
 * Binds the main window's layer, canvas and command history to the shared editing view, then draws
 * the layer and follows project events. OnCreate calls ReplaceWindow(false) on the frame and
 * OnClose answers with ReplaceWindow(true), so the two calls must stay paired. Mouse and keyboard
 * handling is left to the base class.
 */
#include "editor/MainWindowView.h"

#include "app/AppCore.h"
#include "app/QuillmereFrm.h"
#include "editor/CBaseView.h"
#include "model/CMainWindowModel.h"
#include "model/CWidget.h"
#include "model/QuillmereDoc.h"

#include <wx/cmdproc.h>
#include <wx/log.h>

wxIMPLEMENT_DYNAMIC_CLASS(MainWindowView, QuillmereView);

bool MainWindowView::OnCreate(wxDocument* doc, long)
{
    if (QuillmereFrm* frame = QuillmereFrm::Get())
    {
        SetFrame(frame);
        frame->ReplaceWindow(false);
        BindCanvas(frame->GetMainWindowCanvas());
    }
    if (auto* project = wxDynamicCast(doc, QuillmereDoc))
        SetModel(project->m_pMainWindowModel->m_pGraphDrawModel.get());
    // Activation comes before the history is fetched: with a current project, OnActivateView
    // installs the main window's own command processor, and that is the one that gets the Edit
    // menu.
    Activate(true);
    if (wxCommandProcessor* history = doc ? doc->GetCommandProcessor() : nullptr)
    {
        // The shared Edit menu names the command that Undo and Redo would run.
        if (AppCore* core = AppCore::Get())
            history->SetEditMenu(core->GetMenuEidt());
        history->Initialize();
    }
    return true;
}

bool MainWindowView::OnClose(bool deleteWindow)
{
    if (m_pCanvas)
        m_pCanvas->ResetView();
    if (QuillmereFrm* frame = QuillmereFrm::Get())
        frame->ReplaceWindow(true);
    return wxView::OnClose(deleteWindow);
}

void MainWindowView::OnActivateView(bool activate, wxView*, wxView*)
{
    if (!activate)
        return;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    SetModel(doc->m_pMainWindowModel->m_pGraphDrawModel.get());
    doc->SetCommandProcessor(doc->m_pMainWindowModel->m_pCommandProcessor.get());
}

void MainWindowView::OnDraw(wxDC* dc)
{
    wxLogDebug("MainWindowView::OnDraw start draw widgets ------\n");
    if (!m_pModel)
        return;
    for (CWidget* widget : m_pModel->m_arrWidgets)
        widget->Draw(*dc);
    // The handles form a second pass, so no widget drawn later covers them; a locked widget gets
    // none.
    for (CWidget* widget : m_pModel->m_arrSelected)
    {
        if (!widget->IsLocked())
            widget->DrawHandle(*dc);
    }
    if (m_dragMode == DRAG_RUBBER_BAND)
        DrawDragRect(dc, m_dragRect);
    else if (m_dragMode == DRAG_POLYGON)
        DrawPolygonPreview(*dc, wxPoint(0, 0));
}

void MainWindowView::OnUpdate(Event_Type event)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!m_pCanvas || !doc)
        return;
    const CMainWindowModel& model = *doc->m_pMainWindowModel;
    switch (event)
    {
    case EVENT_NEW_PROJECT:
    case EVENT_OPEN_PROJECT:
    case EVENT_SKIN_APPLIED:
    case EVENT_MAIN_WINDOW_SETTINGS:
    case EVENT_WINDOW_PROPERTIES:
        m_pCanvas->SetBgColour(model.m_clrBg);
        m_pCanvas->ChangeCanvasSize(model.m_nWidth, model.m_nHeight);
        m_pCanvas->SetImagePath(model.m_strBgImage);
        m_pCanvas->Refresh(true);
        break;
    // Selection, widget and scene or map events mean the same to the main and popup windows, so
    // the base class handles them. EDIT_MAIN_WINDOW tells it which window scene or map editing has
    // to have been entered from.
    default:
        FollowEditing(event, *doc, EDIT_MAIN_WINDOW);
        break;
    }
}
