#pragma once

#include "model/CGraphDrawModel.h"

#include <wx/cmdproc.h>

// Shifts widgets by an offset. The canvas moves them live and stores this command once
// the gesture ends, so Do first runs on Redo.
class CMoveWidgetCmd : public wxCommand
{
public:
    CMoveWidgetCmd(const CGraphDrawModel::CWidgetArray& widgets, wxPoint offset);

    bool Do() override;
    bool Undo() override;

private:
    void Shift(wxPoint offset);

    CGraphDrawModel::CWidgetArray m_arrWidgets; // owned by their layer
    wxPoint m_offset;
};
