#pragma once

#include "widgets/CKeptElementWidget.h"

// The scene viewer widget, kept as its "SceneViewer" element until its own class comes.
class CSceneViewerCtrl : public CKeptWidget<CSceneViewerCtrl>
{
public:
    CSceneViewerCtrl();

private:
    wxDECLARE_DYNAMIC_CLASS(CSceneViewerCtrl);
};
