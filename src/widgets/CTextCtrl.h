#pragma once

#include "widgets/CKeptElementWidget.h"

// The text widget, kept as its "Text" element until its own class comes.
class CTextCtrl : public CKeptWidget<CTextCtrl>
{
public:
    CTextCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CTextCtrl);
};
