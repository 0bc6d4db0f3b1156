#pragma once

#include "actions/CParameterlessBehavior.h"

// "Print page", stored as "PrintAction", published as "print()".
class CPrintPageBehavior : public CParameterlessBehavior
{
public:
    CPrintPageBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
