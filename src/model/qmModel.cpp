#include "model/qmModel.h"

#include "model/CGraphDrawModel.h"
#include "model/Singleton.h"
#include "prefs/Config.h"

#include <wx/cmdproc.h>

#include <algorithm>

qmModel::qmModel()
    : m_pCommandProcessor(
          std::make_unique<wxCommandProcessor>(UndoDepth(Singleton<Config>::Get()->UndoLevel))),
      m_pGraphDrawModel(std::make_unique<CGraphDrawModel>()),
      m_nWidth(800),
      m_nHeight(600)
{
}

qmModel::~qmModel()
{
    // Commands may refer to widgets: they go before the widget list.
    m_pCommandProcessor.reset();
    m_pGraphDrawModel.reset();
}

int qmModel::UndoDepth(int undoLevel)
{
    // The toolkit's processor cannot store a command with a depth of 0, and a negative
    // depth would keep every command.
    return std::max(undoLevel, 1);
}
