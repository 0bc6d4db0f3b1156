#pragma once

#include "panels/CLibraryPage.h"

// The library page of reusable components.
class CLibraryWidgetPage : public CLibraryPage
{
public:
    using CLibraryPage::CLibraryPage;

private:
    wxDECLARE_DYNAMIC_CLASS(CLibraryWidgetPage);
};
