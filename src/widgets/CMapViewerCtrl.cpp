#include "widgets/CMapViewerCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CMapViewerCtrl, wxDialog);

CMapViewerCtrl::CMapViewerCtrl() : CKeptWidget(WIDGET_MAP_VIEWER, "MapViewer", "MapViewer")
{
}
