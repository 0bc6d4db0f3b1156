#pragma once

#include "actions/CParameterlessBehavior.h"

// "Show help": not stored, published as "showHelp()".
class CShowHelpBehavior : public CParameterlessBehavior
{
public:
    CShowHelpBehavior();

    std::unique_ptr<CBehavior> Clone() const override;
};
