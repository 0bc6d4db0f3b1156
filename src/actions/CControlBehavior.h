#pragma once

#include "actions/CBehavior.h"

// A motion of the scene viewer or the map viewer, running at a speed while the visitor
// acts on the widget. One class serves both viewers; DestViewer tells which.
class CControlBehavior : public CBehavior
{
public:
    // "Index", "Speed" and, when present, "DestViewer": "SceneViewer" selects the scene
    // viewer, any other text the map viewer.
    QM_DECLARE_OBJECT_OVERRIDES();

    // Stores the viewer; for the two viewers also the category and the description of
    // that form.
    virtual void SetTargetViewer(TargetViewer target);

    int Speed = 10;
    TargetViewer DestViewer = TARGET_SCENE_VIEWER;

protected:
    // `element` is the project element, `call` the scene viewer's call name; the map
    // viewer's is "m" followed by it with a capital.
    CControlBehavior(const wxString& element, const wxString& call);
    CControlBehavior(const CControlBehavior& other) = default;

    std::vector<Field> Fields() override;

private:
    wxString m_strElement;
    wxString m_strCall;
};
