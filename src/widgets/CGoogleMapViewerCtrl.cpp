#include "widgets/CGoogleMapViewerCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CGoogleMapViewerCtrl, wxDialog);

CGoogleMapViewerCtrl::CGoogleMapViewerCtrl() : CKeptWidget(WIDGET_ONLINE_MAP_VIEWER, "GoogleMapViewer", "Google/Bing Maps Viewer")
{
}
