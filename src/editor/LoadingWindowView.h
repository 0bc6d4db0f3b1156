#pragma once

#include "editor/QuillmereView.h"

class CLoadingWindowModel;

// The view of the loading window, whose only widget is its progress bar. The bar can be
// moved and resized; nothing else is edited here.
class LoadingWindowView : public QuillmereView
{
public:
    void OnLeftDown(wxMouseEvent& event) override;
    void OnLeftUp(wxMouseEvent& event) override;
    void OnLeftDClick(wxMouseEvent&) override {}
    void OnMouseMove(wxMouseEvent& event) override;
    void OnRightDown(wxMouseEvent&) override {}
    void OnKeyDown(wxKeyEvent&) override {}
    void OnKeyUp(wxKeyEvent&) override {}
    QM_DECLARE_VIEW_OVERRIDES();

private:
    // The loading window while it shows a bar; null otherwise.
    CLoadingWindowModel* ActiveModel() const;

    wxDECLARE_DYNAMIC_CLASS(LoadingWindowView);
};
