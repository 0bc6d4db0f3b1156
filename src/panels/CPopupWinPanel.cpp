/*
 * Registers the popup-window page with the wxWidgets run-time class system.
 */
#include "panels/CPopupWinPanel.h"

wxIMPLEMENT_DYNAMIC_CLASS(CPopupWinPanel, wxPanel);
