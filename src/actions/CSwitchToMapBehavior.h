#pragma once

#include "actions/CBehavior.h"

// Action stored as "SwitchToMapAction".
class CSwitchToMapBehavior : public CBehavior
{
public:
    CSwitchToMapBehavior();

    std::unique_ptr<CBehavior> Clone() const override;

    // The target map's name.
    wxString GetDestMapName() const;
    void SetDestMapName(const wxString& name);
};
