/*
 * Places widgets about a midpoint fixed at construction: midpoint 100 and width 31 give 85.
 */
#include "editor/CCenterHorizontalCmd.h"

CCenterHorizontalCmd::CCenterHorizontalCmd(CGraphDrawModel* layer) : CAlignBaseCmd(layer, false)
{
    SaveCoords();
    m_nReference = (Lowest() + Highest()) / 2;
}

int CCenterHorizontalCmd::Target(const wxRect& rect, int&) const
{
    return m_nReference - rect.width / 2;
}
