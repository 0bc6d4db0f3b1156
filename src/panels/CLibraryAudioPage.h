#pragma once

#include "panels/CLibraryPage.h"

// The library page of reusable sounds.
class CLibraryAudioPage : public CLibraryPage
{
public:
    using CLibraryPage::CLibraryPage;

private:
    wxDECLARE_DYNAMIC_CLASS(CLibraryAudioPage);
};
