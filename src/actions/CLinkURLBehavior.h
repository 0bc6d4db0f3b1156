#pragma once

#include "actions/CBehavior.h"

// Action stored as "LinkURLAction".
class CLinkURLBehavior : public CBehavior
{
public:
    CLinkURLBehavior();

    std::unique_ptr<CBehavior> Clone() const override;

    wxString URL = "http://";
    wxString Target = "_blank";
    bool IsFrame = false;
};
