#include "PanoGLView/CGoogleMapCtrl.h"

CGoogleMapCtrl::CGoogleMapCtrl(wxWindow* parent, int id, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style), m_nCreateKind(0)
{
}

void CGoogleMapCtrl::SetCursor(int kind)
{
    m_nCreateKind = kind >= 1 && kind <= 3 ? kind : 0;
}
