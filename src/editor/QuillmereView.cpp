#include "editor/QuillmereView.h"

#include "model/CGraphDrawModel.h"
#include "model/CWidget.h"
#include "model/QuillmereDoc.h"
#include "widgets/CSceneViewerCtrl.h"

wxIMPLEMENT_ABSTRACT_CLASS(QuillmereView, wxView);

void QuillmereView::OnDraw(wxDC*)
{
}

void QuillmereView::CreateWidget(wxPoint point, WidgetType type)
{
    CGraphDrawModel* layer = GetGraphDrawModel();
    auto* doc = wxDynamicCast(GetDocument(), QuillmereDoc);
    // A project holds one scene viewer at most.
    if (!layer || !doc || type != WIDGET_SCENE_VIEWER || doc->m_bHasSceneViewer)
        return;
    std::unique_ptr<CWidget> widget = CSceneViewerCtrl().Create(point);
    layer->EnsureNameValid(widget.get());
    layer->m_arrWidgets.push_back(widget.release());
    doc->UpdateViewerFlags();
    doc->Modify(true);
}
