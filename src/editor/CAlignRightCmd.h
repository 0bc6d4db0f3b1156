#pragma once

#include "editor/CAlignBaseCmd.h"

// Moves the selected widgets' right edges onto the rightmost one.
class CAlignRightCmd : public CAlignBaseCmd
{
public:
    explicit CAlignRightCmd(CGraphDrawModel* layer);

protected:
    int Target(const wxRect& rect, int& running) const override;
};
