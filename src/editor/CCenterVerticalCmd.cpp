/*
 * Places widgets about a midpoint fixed at construction: midpoint 60 and height 25 give 48.
 */
#include "editor/CCenterVerticalCmd.h"

CCenterVerticalCmd::CCenterVerticalCmd(CGraphDrawModel* layer) : CAlignBaseCmd(layer, true)
{
    SaveCoords();
    m_nReference = (Lowest() + Highest()) / 2;
}

int CCenterVerticalCmd::Target(const wxRect& rect, int&) const
{
    return m_nReference - rect.height / 2;
}
