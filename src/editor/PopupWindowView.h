#pragma once

#include "editor/QuillmereView.h"

class CPopupWindowModel;

// The view of the popup window selected in the project's popup window set. The window's
// frame widget comes first in its layer and keeps canvas coordinates; the other widgets
// are relative to the frame.
class PopupWindowView : public QuillmereView
{
public:
    void OnLeftDown(wxMouseEvent& event) override;
    void OnLeftUp(wxMouseEvent& event) override;
    void OnLeftDClick(wxMouseEvent& event) override;
    void OnMouseMove(wxMouseEvent& event) override;
    void OnKeyDown(wxKeyEvent& event) override;
    void OnKeyUp(wxKeyEvent& event) override;
    QM_DECLARE_VIEW_OVERRIDES();

private:
    CPopupWindowModel* SelectedPopup() const;
    // Follows the selected popup window: its layer, its undo history and its offset.
    bool BindSelectedPopup();
    void TakeFrameOffset();
    // When the selection is the frame alone: its new place becomes one property change
    // of the popup window. False when the selection is something else.
    bool CommitFrame();

    wxDECLARE_DYNAMIC_CLASS(PopupWindowView);
};
