#pragma once

#include "widgets/CKeptElementWidget.h"

// The combo box widget, kept as its "ComboBox" element until its own class comes.
class CComboBoxCtrl : public CKeptWidget<CComboBoxCtrl>
{
public:
    CComboBoxCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CComboBoxCtrl);
};
