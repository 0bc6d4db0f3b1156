#pragma once

#include "panels/CWinHostPanel.h"

// The notebook page that edits the popup windows.
class CPopupWinPanel : public CWinHostPanel
{
public:
    using CWinHostPanel::CWinHostPanel;
};
