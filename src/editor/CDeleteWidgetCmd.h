#pragma once

#include "model/CWidgetArray.h"

#include <wx/cmdproc.h>

class CGraphDrawModel;

// Takes the selected widgets out of their layer (a popup window's frame stays). While the
// deletion is done the command owns the widgets it took out and frees them with itself;
// undone, they are the layer's again.
class CDeleteWidgetCmd : public wxCommand
{
public:
    explicit CDeleteWidgetCmd(CGraphDrawModel* layer);
    ~CDeleteWidgetCmd() override;

    bool Do() override;
    bool Undo() override;

private:
    CWidgetArray m_arrWidgets; // the selection when the command was made
    CGraphDrawModel* m_pModel;
    CWidgetArray m_arrRemoved; // owned while the deletion is done
};
