#pragma once

#include "model/CWidgetArray.h"

#include <wx/cmdproc.h>

class CGraphDrawModel;

// Puts copies of the selected widgets on their layer's clipboard. The view runs it once
// without keeping it for undo. Viewers of scenes and maps and the Flash modules that a
// project holds once are left out.
class CCopyWidgetCmd : public wxCommand
{
public:
    explicit CCopyWidgetCmd(CGraphDrawModel* layer);

    bool Do() override;
    bool Undo() override;

private:
    CGraphDrawModel* m_pModel;
    CWidgetArray m_arrWidgets; // owned by the layer
};
