#include "widgets/CComboBoxCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CComboBoxCtrl, wxDialog);

CComboBoxCtrl::CComboBoxCtrl() : CKeptWidget(WIDGET_COMBO_BOX, "ComboBox", "ComboBox")
{
}
