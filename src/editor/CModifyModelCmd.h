#pragma once

#include "model/Singleton.h"
#include "model/Subject.h"

#include <wx/cmdproc.h>

#include <memory>

// Replaces the properties of a window model with those of a changed copy. The command
// keeps clones of the model as it was and of the copy; the copy stays the caller's.
// A model's clone and assignment carry its properties only, never its widgets or its
// undo history.
template <class Model>
class CModifyModelCmd : public wxCommand
{
public:
    CModifyModelCmd(Model* model, const Model* changed)
        : wxCommand(true, " "), m_pModel(model), m_pOld(model->Clone()), m_pNew(changed->Clone())
    {
    }

    bool Do() override { return Assign(*m_pNew); }
    bool Undo() override { return Assign(*m_pOld); }

protected:
    // What follows from the model's new values, before observers hear of them.
    virtual void Assigned() {}

    Model* m_pModel;

private:
    bool Assign(const Model& values)
    {
        *m_pModel = values;
        Assigned();
        Singleton<QMSubject>::Get()->Notify(nullptr, EVENT_WINDOW_PROPERTIES);
        return true;
    }

    std::unique_ptr<Model> m_pOld;
    std::unique_ptr<Model> m_pNew;
};
