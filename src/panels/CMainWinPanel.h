#pragma once

#include "panels/CWinHostPanel.h"

// The notebook page that edits the main window.
class CMainWinPanel : public CWinHostPanel
{
public:
    using CWinHostPanel::CWinHostPanel;
};
