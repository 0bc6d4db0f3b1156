#include "widgets/CSceneViewerCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CSceneViewerCtrl, wxDialog);

CSceneViewerCtrl::CSceneViewerCtrl() : CKeptWidget(WIDGET_SCENE_VIEWER, "SceneViewer", "SceneViewer")
{
}
