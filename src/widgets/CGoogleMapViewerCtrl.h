#pragma once

#include "widgets/CKeptElementWidget.h"

// The online-map viewer widget, kept as its "GoogleMapViewer" element until its own class comes.
class CGoogleMapViewerCtrl : public CKeptWidget<CGoogleMapViewerCtrl>
{
public:
    CGoogleMapViewerCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CGoogleMapViewerCtrl);
};
