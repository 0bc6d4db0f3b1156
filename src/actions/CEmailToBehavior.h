#pragma once

#include "actions/CBehavior.h"

// Action stored as "EmailAction".
class CEmailToBehavior : public CBehavior
{
public:
    CEmailToBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
