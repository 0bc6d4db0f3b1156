#pragma once

#include "actions/CBehavior.h"

// Action stored as "SwitchToSceneAction".
class CSwitchToSceneBehavior : public CBehavior
{
public:
    CSwitchToSceneBehavior();

    std::unique_ptr<CBehavior> Clone() const override;

    // The target scene's name.
    wxString GetDestSceneName() const;
    void SetDestSceneName(const wxString& name);
};
