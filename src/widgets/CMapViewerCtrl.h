#pragma once

#include "widgets/CKeptElementWidget.h"

// The map viewer widget, kept as its "MapViewer" element until its own class comes.
class CMapViewerCtrl : public CKeptWidget<CMapViewerCtrl>
{
public:
    CMapViewerCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CMapViewerCtrl);
};
