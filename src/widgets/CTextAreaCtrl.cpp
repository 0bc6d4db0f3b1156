#include "widgets/CTextAreaCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CTextAreaCtrl, wxDialog);

CTextAreaCtrl::CTextAreaCtrl() : CKeptWidget(WIDGET_TEXT_AREA, "TextArea", "TextArea")
{
}
