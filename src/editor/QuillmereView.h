#pragma once

#include "model/Types.h"

#include <wx/docview.h>

class CGraphDrawModel;

// Base of the editing views. For now a view edits its window's widget list without a
// canvas; the canvas, the undoable commands and the widget tools come with the editor.
class QuillmereView : public wxView
{
public:
    void OnDraw(wxDC* dc) override;

    // The widget list this view edits now, or null.
    virtual CGraphDrawModel* GetGraphDrawModel() const { return nullptr; }

    // Places a new widget of `type` at `point` in the edited list and marks the document
    // modified. Only the scene viewer can be made so far; other types do nothing.
    void CreateWidget(wxPoint point, WidgetType type);

private:
    wxDECLARE_ABSTRACT_CLASS(QuillmereView);
};
