#pragma once

#include "panels/CLibraryPage.h"

// The library page of reusable images.
class CLibraryImagePage : public CLibraryPage
{
public:
    using CLibraryPage::CLibraryPage;

private:
    wxDECLARE_DYNAMIC_CLASS(CLibraryImagePage);
};
