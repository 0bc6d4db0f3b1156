#pragma once

#include "editor/CAlignBaseCmd.h"

// Centres the selected widgets horizontally on the middle of their bounding box.
class CCenterHorizontalCmd : public CAlignBaseCmd
{
public:
    explicit CCenterHorizontalCmd(CGraphDrawModel* layer);

protected:
    int Target(const wxRect& rect, int& running) const override;
};
