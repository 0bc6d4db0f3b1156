#pragma once

#include "actions/CParameterlessBehavior.h"

// "Stop movie": not stored, published as "stopMovie()".
class CStopMovieBehavior : public CParameterlessBehavior
{
public:
    CStopMovieBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
