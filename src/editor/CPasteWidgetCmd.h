#pragma once

#include "model/CWidgetArray.h"

#include <wx/cmdproc.h>
#include <wx/gdicmn.h>

class CGraphDrawModel;

// Adds copies of the clipboard's widgets to the layer, selected. The copies are made
// when the command is; it owns those that are out of the layer.
class CPasteWidgetCmd : public wxCommand
{
public:
    // Each copy's top-left corner lands on `at`; (0, 0) stands for no point, and each
    // copy then lands 5 pixels right of and below its original.
    CPasteWidgetCmd(CGraphDrawModel* layer, wxPoint at);
    ~CPasteWidgetCmd() override;

    bool Do() override;
    bool Undo() override;

    const CWidgetArray& GetCopies() const { return m_arrCopies; }

private:
    CGraphDrawModel* m_pModel;
    CWidgetArray m_arrCopies;
    bool m_bInLayer;
};
