#pragma once

#include "editor/QuillmereView.h"

// The view of the main window: the document template's view.
class MainWindowView : public QuillmereView
{
public:
    void OnLeftDown(wxMouseEvent& event) override { QuillmereView::OnLeftDown(event); }
    void OnLeftUp(wxMouseEvent& event) override { QuillmereView::OnLeftUp(event); }
    void OnLeftDClick(wxMouseEvent& event) override { QuillmereView::OnLeftDClick(event); }
    void OnMouseMove(wxMouseEvent& event) override { QuillmereView::OnMouseMove(event); }
    void OnRightDown(wxMouseEvent& event) override { QuillmereView::OnRightDown(event); }
    void OnKeyDown(wxKeyEvent& event) override { QuillmereView::OnKeyDown(event); }
    void OnKeyUp(wxKeyEvent& event) override { QuillmereView::OnKeyUp(event); }
    void OnUpdate(Event_Type event) override;

    bool OnCreate(wxDocument* doc, long flags) override;
    bool OnClose(bool deleteWindow) override;
    void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
    void OnDraw(wxDC* dc) override;

private:
    wxDECLARE_DYNAMIC_CLASS(MainWindowView);
};
