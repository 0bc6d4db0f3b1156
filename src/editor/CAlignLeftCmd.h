#pragma once

#include "editor/CAlignBaseCmd.h"

// Moves the selected widgets' left edges onto the leftmost one.
class CAlignLeftCmd : public CAlignBaseCmd
{
public:
    explicit CAlignLeftCmd(CGraphDrawModel* layer);

protected:
    int Target(const wxRect& rect, int& running) const override;
};
