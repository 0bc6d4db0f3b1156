/*
 * Registers the loading window's page for creation by class name; CWinHostPanel supplies its
 * behaviour.
 */
#include "panels/CLoadingWinPanel.h"

wxIMPLEMENT_DYNAMIC_CLASS(CLoadingWinPanel, wxPanel);
