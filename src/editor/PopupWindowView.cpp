/*
 * Adapts the shared editing view to a popup window, whose frame is both a widget in the layer and
 * the window's own position and size. The mouse handlers mark the layer as a popup's and pass the
 * event to the base class, which then converts points by m_popupOffset. CommitFrame writes a moved
 * or resized frame back to the popup's model as a property command, while other widgets go through
 * the base class's move and resize commands. OnUpdate carries the model's properties the other
 * way, to the frame.
 */
#include "editor/PopupWindowView.h"

#include "app/QuillmereFrm.h"
#include "editor/CBaseView.h"
#include "editor/CModifyPopupWinProCmd.h"
#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"
#include "widgets/CPopupWindowCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(PopupWindowView, QuillmereView);

namespace
{
// Looks only at the first widget, where the layer keeps its frame; null for an empty layer or one
// without a frame in front.
CPopupWindowCtrl* Frame(const CGraphDrawModel* layer)
{
    if (!layer || layer->m_arrWidgets.empty() ||
        layer->m_arrWidgets.front()->GetType() != WIDGET_POPUP_WINDOW_FRAME)
        return nullptr;
    return static_cast<CPopupWindowCtrl*>(layer->m_arrWidgets.front());
}

bool IsFrame(const CWidget* widget)
{
    return widget->GetType() == WIDGET_POPUP_WINDOW_FRAME;
}
} // namespace

CPopupWindowModel* PopupWindowView::SelectedPopup() const
{
    const QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    return doc ? doc->m_pPopupWindowSetModel->GetSelectPopupWindow() : nullptr;
}

// Without a frame the previous offset stays.
void PopupWindowView::TakeFrameOffset()
{
    if (const CPopupWindowCtrl* frame = Frame(m_pModel))
        m_popupOffset = frame->GetWidgetRect().GetTopLeft();
}

// SelectedPopup already returns null without a project, so `doc` is valid once `popup` is. The
// offset is taken last, since it is read from the layer that SetModel has just bound.
bool PopupWindowView::BindSelectedPopup()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CPopupWindowModel* popup = SelectedPopup();
    if (!popup)
        return false;
    SetModel(popup->m_pGraphDrawModel.get());
    doc->SetCommandProcessor(popup->m_pCommandProcessor.get());
    TakeFrameOffset();
    return true;
}

bool PopupWindowView::OnCreate(wxDocument*, long)
{
    if (QuillmereFrm* frame = QuillmereFrm::Get())
        BindCanvas(frame->GetPopupWindowCanvas());
    if (CPopupWindowModel* popup = SelectedPopup())
        SetModel(popup->m_pGraphDrawModel.get());
    return true;
}

bool PopupWindowView::OnClose(bool deleteWindow)
{
    if (m_pCanvas)
        m_pCanvas->ResetView();
    return wxView::OnClose(deleteWindow);
}

void PopupWindowView::OnActivateView(bool activate, wxView*, wxView*)
{
    if (!activate)
        return;
    BindSelectedPopup();
}

// Reads m_pModel unchecked, so callers test it first. True also comes back when the rectangle has
// not changed: the caller then clears m_totalOffset, and the base class records no move of the
// frame on top.
bool PopupWindowView::CommitFrame()
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CPopupWindowModel* popup = SelectedPopup();
    const auto& selected = m_pModel->m_arrSelected;
    if (!doc || !popup || selected.size() != 1 || !IsFrame(selected.front()))
        return false;
    const wxRect rect = selected.front()->GetWidgetRect();
    m_popupOffset = rect.GetTopLeft();
    std::unique_ptr<CPopupWindowModel> changed = popup->Clone();
    changed->m_nX = rect.x;
    changed->m_nY = rect.y;
    changed->m_nWinWidth = rect.width;
    changed->m_nWinHeight = rect.height;
    if (*changed != *popup && doc->GetCommandProcessor())
    {
        doc->GetCommandProcessor()->Submit(new CModifyPopupWinProCmd(popup, changed.get()));
        doc->Modify(true);
    }
    return true;
}

// The mark is set before the base handler runs, because LayerPoint and CalCurrentWidget read it
// there to convert the mouse position.
void PopupWindowView::OnLeftDown(wxMouseEvent& event)
{
    if (m_pModel)
        m_pModel->m_nInPopup = EDIT_WIN_POPUP;
    QuillmereView::OnLeftDown(event);
}

void PopupWindowView::OnLeftUp(wxMouseEvent& event)
{
    if (m_pModel)
    {
        m_pModel->m_nInPopup = EDIT_WIN_POPUP;
        const wxPoint point = CanvasPoint(event) - m_popupOffset;
        if (m_dragMode == DRAG_RUBBER_BAND && point != m_dragStartPos)
        {
            // The band lies in canvas points; the base selects again in layer points.
            RectSelect(m_dragRect, event.ShiftDown());
            CPopupWindowCtrl* frame = Frame(m_pModel);
            if (m_pModel->m_arrSelected.empty() && frame)
                m_pModel->m_arrSelected.push_back(frame);
        }
        // The frame's move or resize is the popup window's property change, and nothing
        // else: one gesture, one history entry.
        if (m_totalOffset != wxPoint(0, 0) && CommitFrame())
        {
            m_totalOffset = wxPoint(0, 0);
            Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_WIDGET_CHANGED);
        }
    }
    QuillmereView::OnLeftUp(event);
}

void PopupWindowView::OnLeftDClick(wxMouseEvent& event)
{
    if (m_pModel)
        m_pModel->m_nInPopup = EDIT_WIN_POPUP;
    QuillmereView::OnLeftDClick(event);
}

void PopupWindowView::OnMouseMove(wxMouseEvent& event)
{
    if (!m_pModel)
        return;
    m_pModel->m_nInPopup = EDIT_WIN_POPUP;
    QuillmereView::OnMouseMove(event);
}

void PopupWindowView::OnKeyDown(wxKeyEvent& event)
{
    const wxPoint offset = ArrowOffset(event);
    // Keys the canvas does not use go on to the frame: the menu bar's mnemonics and F10.
    if (!m_pModel || offset == wxPoint(0, 0))
    {
        event.Skip();
        return;
    }
    // The steps add up over key repeats, and OnKeyUp turns the sum into one history entry: five
    // presses of Right at a step of 1 give (5, 0).
    m_totalOffset += offset;
    for (CWidget* widget : m_pModel->m_arrSelected)
    {
        // The frame moves with the arrow keys only together with Ctrl.
        if (IsFrame(widget) && !event.ControlDown())
            continue;
        wxRect rect = widget->GetWidgetRect();
        rect.Offset(offset);
        widget->SetWidgetRect(rect);
    }
    RefreshCanvas();
}

void PopupWindowView::OnKeyUp(wxKeyEvent& event)
{
    if (!m_pModel || m_totalOffset == wxPoint(0, 0))
        return;
    const auto& selected = m_pModel->m_arrSelected;
    // For the frame alone the result belongs in the popup's model, so CommitFrame records it; the
    // base class would store a widget move instead.
    if (selected.size() == 1 && IsFrame(selected.front()))
    {
        CommitFrame();
        m_totalOffset = wxPoint(0, 0);
        return;
    }
    QuillmereView::OnKeyUp(event);
}

void PopupWindowView::OnDraw(wxDC* dc)
{
    const wxPoint offset = m_popupOffset;
    if (const CPopupWindowModel* popup = SelectedPopup())
        m_popupOffset = wxPoint(popup->m_nX, popup->m_nY);
    if (!m_pModel)
        return;
    // Widgets keep their frame-relative rectangles and the device origin is moved instead: at a
    // scale of 1, a widget at (10, 20) in a popup at (100, 50) appears at (110, 70). The frame is
    // drawn without the shift, and the origin is put back each time.
    const wxPoint origin = dc->GetDeviceOrigin();
    for (CWidget* widget : m_pModel->m_arrWidgets)
    {
        if (IsFrame(widget))
        {
            widget->Draw(*dc);
            widget->DrawHandle(*dc);
            continue;
        }
        dc->SetDeviceOrigin(origin.x + offset.x, origin.y + offset.y);
        widget->Draw(*dc);
        dc->SetDeviceOrigin(origin.x, origin.y);
    }
    // Handles come in a second pass, so later widgets do not cover them.
    dc->SetDeviceOrigin(origin.x + offset.x, origin.y + offset.y);
    for (CWidget* widget : m_pModel->m_arrSelected)
    {
        if (!widget->IsLocked() && !IsFrame(widget))
            widget->DrawHandle(*dc);
    }
    dc->SetDeviceOrigin(origin.x, origin.y);
    if (m_dragMode == DRAG_RUBBER_BAND)
    {
        // The band is in canvas points, so it is shifted by the picture's place on the canvas and
        // not by the popup's.
        const wxPoint picture = m_pCanvas ? m_pCanvas->GetPictureOffset() : wxPoint(0, 0);
        dc->SetDeviceOrigin(origin.x + picture.x, origin.y + picture.y);
        DrawDragRect(dc, m_dragRect);
        dc->SetDeviceOrigin(origin.x, origin.y);
    }
    else if (m_dragMode == DRAG_POLYGON)
    {
        DrawPolygonPreview(*dc, offset);
    }
}

void PopupWindowView::OnUpdate(Event_Type event)
{
    QuillmereDoc* doc = QuillmereDoc::GetCurrent();
    CPopupWindowModel* popup = SelectedPopup();
    if (!m_pCanvas || !doc || !popup)
        return;
    const CPopupWindowSetModel& set = *doc->m_pPopupWindowSetModel;
    switch (event)
    {
    case EVENT_NEW_PROJECT:
    case EVENT_OPEN_PROJECT:
    case EVENT_SKIN_APPLIED:
        m_pCanvas->ChangeCanvasSize(set.m_nWidth, set.m_nHeight);
        m_pCanvas->Refresh(true);
        break;
    case EVENT_WINDOW_PROPERTIES:
        m_pCanvas->ChangeCanvasSize(set.m_nWidth, set.m_nHeight);
        if (CPopupWindowCtrl* frame = Frame(m_pModel))
        {
            frame->SetWidgetName(popup->GetName());
            frame->SetWidgetRect(
                wxRect(popup->m_nX, popup->m_nY, popup->m_nWinWidth, popup->m_nWinHeight));
            frame->m_clrBG = popup->m_clrBg;
            frame->SetBGImage(popup->m_strBgImage, true, true);
            frame->SetOpacity(popup->m_nAlpha);
            frame->m_bInitialHide = popup->m_bInitialHide;
            // The rectangle is read back once all setters have run, so the model and m_popupOffset
            // follow the frame should a setter have adjusted it.
            const wxRect rect = frame->GetWidgetRect();
            popup->m_nX = rect.x;
            popup->m_nY = rect.y;
            popup->m_nWinWidth = rect.width;
            popup->m_nWinHeight = rect.height;
            m_popupOffset = rect.GetTopLeft();
        }
        m_pCanvas->Refresh(true);
        break;
    case EVENT_POPUP_SELECTED:
        // The new layer and history are bound before the repaint and before observers hear of the
        // change, so they find the new popup in place.
        BindSelectedPopup();
        m_pCanvas->ChangeCanvasSize(set.m_nWidth, set.m_nHeight);
        m_pCanvas->Refresh(true);
        Singleton<QMSubject>::Get()->Notify(this, EVENT_POPUP_WINDOW_ACTIVE);
        break;
    default:
        FollowEditing(event, *doc, EDIT_POPUP_WINDOW);
        break;
    }
}
