#pragma once

#include <wx/cmdproc.h>
#include <wx/gdicmn.h>

class CGraphDrawModel;
class CWidget;

// Puts a new widget on top of a layer and selects it alone. The command owns the widget
// whenever it is out of the layer (before Do, after Undo, after a refused Do).
class CCreateWidgetCmd : public wxCommand
{
public:
    // The widget is made from `prototype` at `at` with a name unique in the project; the
    // prototype stays the caller's.
    CCreateWidgetCmd(CGraphDrawModel* layer, CWidget* prototype, wxPoint& at);
    ~CCreateWidgetCmd() override;

    bool Do() override;
    bool Undo() override;

    CWidget* GetWidget() const { return m_pWidget; }

private:
    CWidget* m_pWidget;
    CGraphDrawModel* m_pModel;
    bool m_bInLayer;
    bool m_bDone;
};
