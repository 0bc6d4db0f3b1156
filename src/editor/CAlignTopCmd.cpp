/*
 * Aligns top edges: the smallest y becomes every widget's y, whatever its height.
 */
#include "editor/CAlignTopCmd.h"

CAlignTopCmd::CAlignTopCmd(CGraphDrawModel* layer) : CAlignBaseCmd(layer, true)
{
    SaveCoords();
    m_nReference = Lowest();
}

int CAlignTopCmd::Target(const wxRect& rect, int&) const
{
    return m_nReference;
}
