#pragma once

#include "actions/CBehavior.h"

// Action stored as "ExecuteScriptAction".
class CExecuteScriptBehavior : public CBehavior
{
public:
    CExecuteScriptBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
