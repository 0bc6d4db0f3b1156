#pragma once

#include "editor/CAlignBaseCmd.h"

// Spreads the selected widgets evenly from top to bottom, the outer ones in place.
class CSpacedVerticalCmd : public CAlignBaseCmd
{
public:
    // Needs at least two selected widgets.
    explicit CSpacedVerticalCmd(CGraphDrawModel* layer);

protected:
    int Target(const wxRect& rect, int& running) const override;
};
