#pragma once

#include "model/CGraphDrawModel.h"

#include <wx/cmdproc.h>

// Drags one resize handle of widgets by an offset; stored once a live resize ends.
class CResizeIrregCmd : public wxCommand
{
public:
    CResizeIrregCmd(const CGraphDrawModel::CWidgetArray& widgets, wxPoint offset, int handle);

    // The rectangle after dragging handle 1..8 (clockwise from top-left) by `offset`;
    // any other handle leaves it as it is. The negated offset undoes it exactly.
    static wxRect ApplyHandle(wxRect rect, int handle, wxPoint offset);

    bool Do() override;
    bool Undo() override;

private:
    void Resize(wxPoint offset);

    CGraphDrawModel::CWidgetArray m_arrWidgets; // owned by their layer
    wxPoint m_offset;
    int m_nHandle;
};
