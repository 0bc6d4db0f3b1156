#pragma once

#include "widgets/CKeptElementWidget.h"

// The text area widget, kept as its "TextArea" element until its own class comes.
class CTextAreaCtrl : public CKeptWidget<CTextAreaCtrl>
{
public:
    CTextAreaCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CTextAreaCtrl);
};
