#pragma once

#include "editor/CAlignBaseCmd.h"

// Spreads the selected widgets evenly from left to right, the outer ones in place.
class CSpacedHorizontalCmd : public CAlignBaseCmd
{
public:
    // Needs at least two selected widgets.
    explicit CSpacedHorizontalCmd(CGraphDrawModel* layer);

protected:
    int Target(const wxRect& rect, int& running) const override;
};
