#pragma once

#include "editor/CAlignBaseCmd.h"

// Moves the selected widgets' top edges onto the topmost one.
class CAlignTopCmd : public CAlignBaseCmd
{
public:
    explicit CAlignTopCmd(CGraphDrawModel* layer);

protected:
    int Target(const wxRect& rect, int& running) const override;
};
