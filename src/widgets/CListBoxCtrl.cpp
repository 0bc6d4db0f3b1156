#include "widgets/CListBoxCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CListBoxCtrl, wxDialog);

CListBoxCtrl::CListBoxCtrl() : CKeptWidget(WIDGET_LIST_BOX, "ListBox", "ListBox")
{
}
