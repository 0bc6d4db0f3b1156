#pragma once

#include "actions/CParameterlessBehavior.h"

// "Close window", stored as "CloseWindowAction", published as "closeWindow()".
class CCloseWindowBehavior : public CParameterlessBehavior
{
public:
    CCloseWindowBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
