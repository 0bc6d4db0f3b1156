#pragma once

#include "widgets/CButtonCtrl.h"

// The look new buttons take on the canvas: a copy of the button last moved or resized.
// Kept for the run of the program only.
class wxConfigRemember
{
public:
    CButtonCtrl m_btnRemember;
};
