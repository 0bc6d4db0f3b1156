#pragma once

#include "editor/CAlignBaseCmd.h"

// Moves the selected widgets' bottom edges onto the lowest one.
class CAlignBottomCmd : public CAlignBaseCmd
{
public:
    explicit CAlignBottomCmd(CGraphDrawModel* layer);

protected:
    int Target(const wxRect& rect, int& running) const override;
};
