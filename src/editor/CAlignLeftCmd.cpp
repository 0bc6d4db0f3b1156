/*
 * Aligns left edges: the smallest x becomes every widget's x, whatever its width.
 */
#include "editor/CAlignLeftCmd.h"

CAlignLeftCmd::CAlignLeftCmd(CGraphDrawModel* layer) : CAlignBaseCmd(layer, false)
{
    SaveCoords();
    m_nReference = Lowest();
}

int CAlignLeftCmd::Target(const wxRect& rect, int&) const
{
    return m_nReference;
}
