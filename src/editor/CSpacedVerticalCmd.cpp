/*
 * Orders the selection by top edge in the constructor, then takes each target position from
 * SpacedTarget.
 */
#include "editor/CSpacedVerticalCmd.h"

CSpacedVerticalCmd::CSpacedVerticalCmd(CGraphDrawModel* layer) : CAlignBaseCmd(layer, true)
{
    PrepareSpacing(WidgetArrayTopCmpFunc);
}

int CSpacedVerticalCmd::Target(const wxRect& rect, int& running) const
{
    return SpacedTarget(rect, running);
}
