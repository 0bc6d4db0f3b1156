/*
 * Aligns bottom edges: with the reference at 30, a widget 5 high goes to y 25.
 */
#include "editor/CAlignBottomCmd.h"

CAlignBottomCmd::CAlignBottomCmd(CGraphDrawModel* layer) : CAlignBaseCmd(layer, true)
{
    SaveCoords();
    m_nReference = Highest();
}

int CAlignBottomCmd::Target(const wxRect& rect, int&) const
{
    return m_nReference - rect.height;
}
