#pragma once

#include "actions/CBehavior.h"

// Action stored as "PrintAction".
class CPrintPageBehavior : public CBehavior
{
public:
    CPrintPageBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
