/*
 * Orders the selection by left edge in the constructor, then takes each target position from
 * SpacedTarget.
 */
#include "editor/CSpacedHorizontalCmd.h"

CSpacedHorizontalCmd::CSpacedHorizontalCmd(CGraphDrawModel* layer) : CAlignBaseCmd(layer, false)
{
    PrepareSpacing(WidgetArrayLeftCmpFunc);
}

int CSpacedHorizontalCmd::Target(const wxRect& rect, int& running) const
{
    return SpacedTarget(rect, running);
}
