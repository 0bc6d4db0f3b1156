#include "widgets/CTextCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTextCtrl, wxDialog);

CTextCtrl::CTextCtrl() : CKeptWidget(WIDGET_TEXT, "Text", "Text")
{
}
