#pragma once

#include "actions/CParameterlessBehavior.h"

// "Stop", stored as "StopAction", published as "stop()".
class CStopBehavior : public CParameterlessBehavior
{
public:
    CStopBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
