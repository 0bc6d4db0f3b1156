#pragma once

#include "model/qmObject.h"

#include <memory>

class wxCommandProcessor;
class CGraphDrawModel;

// Base of every model edited as a window of widgets. Each has an undo history and a
// widget list of its own, so undo and redo act only on the window being edited.
class qmModel : public qmObject
{
public:
    // The undo history keeps as many commands as the preference "UndoLevel" says now.
    qmModel();
    ~qmModel() override;
    qmModel(const qmModel&) = delete;
    qmModel& operator=(const qmModel&) = delete;

    // The undo depth for a preference value: a history must keep at least one command.
    static int UndoDepth(int undoLevel);

    std::unique_ptr<wxCommandProcessor> m_pCommandProcessor;
    std::unique_ptr<CGraphDrawModel> m_pGraphDrawModel;
    int m_nWidth;
    int m_nHeight;
};
