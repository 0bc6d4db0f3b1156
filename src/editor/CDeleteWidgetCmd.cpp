/*
 * Deletes by moving the selected widgets from the layer into m_arrRemoved; Undo moves the same
 * objects back. With each move it keeps other records in step: the online map editor if there is
 * one, the document's flags for its scene and map viewer, and the radar mark on a linked scene.
 * Undo checks the viewer flags for the whole list first, so it restores all the widgets or none.
 */
#include "editor/CDeleteWidgetCmd.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "editor/CommandSupport.h"
#include "model/CGraphDrawModel.h"
#include "model/CWidget.h"
#include "model/CScene.h"
#include "model/CSceneSetModel.h"
#include "model/QuillmereDoc.h"
#include "widgets/CRadarCtrl.h"

namespace
{
// A radar bound to a scene marks it; deleting the radar frees the scene, undo binds it
// again. The first scene of that name is meant.
void SetLinkedSceneFlag(QuillmereDoc* doc, CWidget* widget, bool linked)
{
    // For a widget of another class the cast gives null and the name stays empty, so callers can
    // pass any widget.
    const auto* radar = dynamic_cast<const CRadarCtrl*>(widget);
    const wxString name = radar ? radar->m_strLinkScene : wxString();
    if (name.empty())
        return;
    if (CScene* scene = doc->m_pSceneSetModel->SceneNamed(name))
        scene->m_bRadarLinked = linked;
}
} // namespace

CDeleteWidgetCmd::CDeleteWidgetCmd(CGraphDrawModel* layer)
    : wxCommand(true, " "), m_arrWidgets(layer->m_arrSelected), m_pModel(layer)
{
}

CDeleteWidgetCmd::~CDeleteWidgetCmd()
{
    for (CWidget* widget : m_arrRemoved)
        delete widget;
}

bool CDeleteWidgetCmd::Do()
{
    if (!CommandSupport::HasDocAndView() || !m_arrRemoved.empty())
        return false;
    QuillmereDoc* doc = CommandSupport::CurrentDoc();
    CGoogleMapCtrl* map = CommandSupport::OnlineMapEditor(m_pModel);
    for (CWidget* widget : m_arrWidgets)
    {
        // A widget that is no longer in the layer is skipped, since taking it would make the
        // command free an object it does not own.
        const int type = widget->GetType();
        if (type == WIDGET_POPUP_WINDOW_FRAME || !m_pModel->m_arrWidgets.Contains(widget))
            continue;
        if (map)
            map->DelWidget(widget);
        SetLinkedSceneFlag(doc, widget, false);
        if (type == WIDGET_SCENE_VIEWER)
            doc->m_bHasSceneViewer = false;
        else if (type == WIDGET_MAP_VIEWER)
            doc->m_bHasMapViewer = false;
        m_pModel->m_arrWidgets.Remove(widget);
        m_arrRemoved.push_back(widget);
    }
    m_pModel->m_arrSelected.clear();
    CommandSupport::NotifyAll(EVENT_SELECTION_CHANGED);
    return true;
}

bool CDeleteWidgetCmd::Undo()
{
    if (!CommandSupport::HasDocAndView())
        return false;
    QuillmereDoc* doc = CommandSupport::CurrentDoc();
    // Refused before anything changes: a project holds one scene and one map viewer.
    for (CWidget* widget : m_arrRemoved)
    {
        // Do cleared the flag when it took the viewer out. If it is set again by now, another
        // viewer holds the place.
        if ((widget->GetType() == WIDGET_SCENE_VIEWER && doc->m_bHasSceneViewer) ||
            (widget->GetType() == WIDGET_MAP_VIEWER && doc->m_bHasMapViewer))
            return false;
    }
    CGoogleMapCtrl* map = CommandSupport::OnlineMapEditor(m_pModel);
    for (CWidget* widget : m_arrRemoved)
    {
        if (map)
            map->AddWidget(widget);
        if (widget->GetType() == WIDGET_SCENE_VIEWER)
            doc->m_bHasSceneViewer = true;
        else if (widget->GetType() == WIDGET_MAP_VIEWER)
            doc->m_bHasMapViewer = true;
        SetLinkedSceneFlag(doc, widget, true);
        m_pModel->m_arrWidgets.push_back(widget);
    }
    // The layer owns the widgets again, so the destructor must find this list empty; it also lets
    // Do run once more.
    m_arrRemoved.clear();
    m_pModel->m_arrSelected = m_pModel->m_arrWidgets;
    CommandSupport::NotifyAll(EVENT_SELECTION_CHANGED);
    return true;
}
