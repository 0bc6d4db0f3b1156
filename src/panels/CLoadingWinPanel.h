#pragma once

#include "panels/CWinHostPanel.h"

// The notebook page that edits the loading window.
class CLoadingWinPanel : public CWinHostPanel
{
public:
    using CWinHostPanel::CWinHostPanel;
};
