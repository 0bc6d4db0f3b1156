#pragma once

#include "editor/CAlignBaseCmd.h"

// Centres the selected widgets vertically on the middle of their bounding box.
class CCenterVerticalCmd : public CAlignBaseCmd
{
public:
    explicit CCenterVerticalCmd(CGraphDrawModel* layer);

protected:
    int Target(const wxRect& rect, int& running) const override;
};
