/*
 * Aligns right edges: with the reference at 200, a widget 50 wide gets x 150.
 */
#include "editor/CAlignRightCmd.h"

CAlignRightCmd::CAlignRightCmd(CGraphDrawModel* layer) : CAlignBaseCmd(layer, false)
{
    SaveCoords();
    m_nReference = Highest();
}

int CAlignRightCmd::Target(const wxRect& rect, int&) const
{
    return m_nReference - rect.width;
}
