#pragma once

#include "model/CWidgetArray.h"

#include <wx/cmdproc.h>

class CGraphDrawModel;

// Takes the selected widgets out of their layer and puts copies of them on its
// clipboard (a popup window's frame stays; scene and map viewers are left alone). While
// the cut is done the command owns the widgets it took out and frees them with itself.
class CCutWidgetCmd : public wxCommand
{
public:
    explicit CCutWidgetCmd(CGraphDrawModel* layer);
    ~CCutWidgetCmd() override;

    bool Do() override;
    bool Undo() override;

private:
    CGraphDrawModel* m_pModel;
    CWidgetArray m_arrWidgets;
    CWidgetArray m_arrRemoved; // owned while the cut is done
};
