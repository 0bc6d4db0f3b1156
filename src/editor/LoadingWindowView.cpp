/*
 * Lets the user move and resize the progress bar of the loading window and keeps the bar in step
 * with the window's model. A drag changes the bar's rectangle directly through the base class's
 * MoveSelection; on release the new rectangle goes into a clone of the model and is submitted as
 * one command. In the other direction, OnUpdate copies the model's properties to the canvas and
 * the bar. The mouse handlers and OnDraw do nothing unless ActiveModel finds a bar to edit.
 */
#include "editor/LoadingWindowView.h"

#include "app/QuillmereFrm.h"
#include "editor/CBaseView.h"
#include "editor/CModifyLoadWinProCmd.h"
#include "model/CLoadingWindowModel.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"

#include <cstdlib>

wxIMPLEMENT_DYNAMIC_CLASS(LoadingWindowView, QuillmereView);

// Checks the bound layer as well as the project, so a caller that gets a model may use m_pModel
// and the current project without testing them again.
CLoadingWindowModel* LoadingWindowView::ActiveModel() const
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CLoadingWindowModel* model = doc ? doc->m_pLoadingWindowModel.get() : nullptr;
    return model && model->m_nBarStyle != BAR_STYLE_NONE && m_pModel ? model : nullptr;
}

bool LoadingWindowView::OnCreate(wxDocument* doc, long)
{
    if (QuillmereFrm* frame = QuillmereFrm::Get())
        BindCanvas(frame->GetLoadingWindowCanvas());
    if (m_pCanvas)
        m_pCanvas->SetCenterBgImage(true);
    if (auto* project = wxDynamicCast(doc, QuillmereDoc))
        SetModel(project->m_pLoadingWindowModel->m_pGraphDrawModel.get());
    return true;
}

bool LoadingWindowView::OnClose(bool deleteWindow)
{
    // ResetView comes before the base class closes the view, since BindCanvas gave the canvas a
    // pointer to it.
    if (m_pCanvas)
        m_pCanvas->ResetView();
    return wxView::OnClose(deleteWindow);
}

void LoadingWindowView::OnActivateView(bool activate, wxView*, wxView*)
{
    if (!activate)
        return;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!doc)
        return;
    SetModel(doc->m_pLoadingWindowModel->m_pGraphDrawModel.get());
    // Undo and Redo run on the document's command processor, so activating this view switches them
    // to the loading window's own history.
    doc->SetCommandProcessor(doc->m_pLoadingWindowModel->m_pCommandProcessor.get());
}

// Only a widget that is already selected answers the press; the selection itself is not changed
// here.
void LoadingWindowView::OnLeftDown(wxMouseEvent& event)
{
    if (!ActiveModel())
        return;
    const wxPoint point = CanvasPoint(event);
    m_dragStartPos = point;
    const auto& selected = m_pModel->m_arrSelected;
    if (m_widgetType == 0 && m_dragMode == DRAG_NONE)
    {
        for (CWidget* widget : selected)
        {
            // The test also stores its result: 0 means that a press inside the bar moves it, while
            // 1 to 8 makes MoveSelection resize a resizable bar.
            if (selected.size() == 1 && (m_nHandle = widget->PointInHandle(point)) != 0)
            {
                m_dragMode = DRAG_PRESSED;
                break;
            }
            if (widget->PointInWidget(point))
            {
                m_dragMode = DRAG_PRESSED;
                Singleton<QMSubject>::Get()->Notify(this, EVENT_SELECTION_CHANGED);
                break;
            }
        }
    }
    RefreshCanvas();
}

void LoadingWindowView::OnMouseMove(wxMouseEvent& event)
{
    if (!ActiveModel())
        return;
    const wxPoint point = CanvasPoint(event);
    if (event.Dragging() && event.LeftIsDown())
    {
        // A press that strays up to 2 pixels stays a click: from (100, 100), x = 102 does nothing
        // and x = 103 starts the move. The start point is kept, so the first MoveSelection covers
        // the whole distance.
        if (m_dragMode == DRAG_PRESSED && (std::abs(point.x - m_dragStartPos.x) > 2 ||
                                           std::abs(point.y - m_dragStartPos.y) > 2))
        {
            m_dragMode = DRAG_MOVING;
            m_totalOffset = wxPoint(0, 0);
        }
        else if (m_dragMode == DRAG_MOVING)
        {
            MoveSelection(point, false);
            RefreshCanvas();
        }
        return;
    }
    if (event.ButtonIsDown(wxMOUSE_BTN_ANY))
        return;
    if (m_widgetType != 0)
        SetCursor();
    else
        HoverCursor(point, false);
}

void LoadingWindowView::OnLeftUp(wxMouseEvent&)
{
    CLoadingWindowModel* model = ActiveModel();
    if (!model)
        return;
    m_widgetType = static_cast<WidgetType>(0);
    m_dragMode = DRAG_NONE;
    const auto& selected = m_pModel->m_arrSelected;
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (m_totalOffset != wxPoint(0, 0) && selected.size() == 1 &&
        selected.front()->GetType() == WIDGET_PROGRESS_BAR && doc->GetCommandProcessor())
    {
        const wxRect rect = selected.front()->GetWidgetRect();
        // The model still holds the old place, as the drag moved only the widget. `changed` is
        // destroyed at the end of this block, so the command must take over its values, not the
        // pointer.
        std::unique_ptr<CLoadingWindowModel> changed = model->Clone();
        changed->m_nBarX = rect.x;
        changed->m_nBarY = rect.y;
        changed->m_nBarWidth = rect.width;
        changed->m_nBarHeight = rect.height;
        if (*changed != *model)
        {
            doc->GetCommandProcessor()->Submit(new CModifyLoadWinProCmd(model, changed.get()));
            doc->Modify(true);
        }
    }
    m_totalOffset = wxPoint(0, 0);
    m_nHandle = 0;
}

void LoadingWindowView::OnDraw(wxDC* dc)
{
    if (!ActiveModel())
        return;
    for (CWidget* widget : m_pModel->m_arrWidgets)
    {
        widget->Draw(*dc);
        widget->DrawHandle(*dc);
    }
}

void LoadingWindowView::OnUpdate(Event_Type event)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    if (!m_pCanvas || !doc || !m_pModel)
        return;
    CLoadingWindowModel& model = *doc->m_pLoadingWindowModel;
    const auto& widgets = m_pModel->m_arrWidgets;
    // The cast relies on the type test before it. A layer with anything but one progress bar gives
    // null, and only the canvas is updated then.
    auto* bar = widgets.size() == 1 && widgets.front()->GetType() == WIDGET_PROGRESS_BAR
                    ? static_cast<CProgressBarCtrl*>(widgets.front())
                    : nullptr;
    switch (event)
    {
    case EVENT_NEW_PROJECT:
    case EVENT_SKIN_APPLIED:
        if (bar && !model.GetSWF().empty() && model.m_nSWFWidth == 0 && model.m_nSWFHeight == 0)
            bar->SetSWF(model.GetSWF(), true);
        [[fallthrough]];
    case EVENT_OPEN_PROJECT:
        m_pCanvas->ChangeCanvasSize(model.m_nWidth, model.m_nHeight);
        m_pCanvas->SetBgColour(model.m_clrBg);
        m_pCanvas->SetImagePath(model.m_strWaitingImage);
        m_pCanvas->Refresh(true);
        break;
    case EVENT_WINDOW_PROPERTIES:
        m_pCanvas->SetImagePath(model.m_strWaitingImage);
        m_pCanvas->SetBgColour(model.m_clrBg);
        m_pCanvas->ChangeCanvasSize(model.m_nWidth, model.m_nHeight);
        if (bar)
        {
            bar->SetWidgetRect(
                wxRect(model.m_nBarX, model.m_nBarY, model.m_nBarWidth, model.m_nBarHeight));
            bar->SetBarStyle(model.m_nBarStyle);
            bar->m_bShowPercent = model.m_bShowPerLoaded;
            bar->m_clrLoadingText = model.m_clrLoadingText;
            bar->m_clrTrack = model.m_clrTrack;
            bar->m_clrBar = model.m_clrBar;
            // One stored side is enough: 320 x 0 counts as sized. The second argument of SetSWF is
            // true only for a named movie without a stored size; in every other case the stored
            // size is set through SetMovieSize.
            const bool sized = model.m_nSWFWidth != 0 || model.m_nSWFHeight != 0;
            bar->SetSWF(model.GetSWF(), !(model.GetSWF().empty() || sized) );
            if (model.GetSWF().empty() || sized)
            {
                bar->SetMovieSize(wxSize(model.m_nSWFWidth, model.m_nSWFHeight));
            }
            bar->m_nAnchor = model.m_nAnchor;
        }
        m_pCanvas->Refresh(true);
        break;
    default:
        break;
    }
}
