#pragma once

#include "widgets/CKeptElementWidget.h"

// The list box widget, kept as its "ListBox" element until its own class comes.
class CListBoxCtrl : public CKeptWidget<CListBoxCtrl>
{
public:
    CListBoxCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CListBoxCtrl);
};
