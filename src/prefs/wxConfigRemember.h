#pragma once

#include "widgets/CButtonCtrl.h"
#include "widgets/CTextCtrl.h"

// The looks new buttons and texts take on the canvas: a copy of the button last moved or
// resized and of the text last changed on its property page. Kept for the run of the
// program only.
class wxConfigRemember
{
public:
    CButtonCtrl m_btnRemember;
    CTextCtrl m_txtRemember;
};
