/*
 * Adds a widget made from a prototype to a layer, and takes it out again on undo. The widget is
 * built once, in the constructor, and the same object goes in and out with each redo and undo.
 * While it is out of the layer the command owns it, which m_bInLayer records. The document's
 * viewer flags and an open online map are kept in step.
 */
#include "editor/CCreateWidgetCmd.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "editor/CommandSupport.h"
#include "model/CGraphDrawModel.h"
#include "model/CWidget.h"
#include "model/QuillmereDoc.h"

CCreateWidgetCmd::CCreateWidgetCmd(CGraphDrawModel* layer, CWidget* prototype, wxPoint& at)
    : wxCommand(true, " "),
      m_pWidget(prototype->Create(at).release()),
      m_pModel(layer),
      m_bInLayer(false),
      m_bDone(false)
{
    m_pModel->EnsureNameValid(m_pWidget);
}

CCreateWidgetCmd::~CCreateWidgetCmd()
{
    // Once in the layer the widget outlives the command; deleting it here would leave the layer a
    // dangling pointer.
    if (!m_bInLayer)
        delete m_pWidget;
}

bool CCreateWidgetCmd::Do()
{
    if (QuillmereDoc* doc = CommandSupport::CurrentDoc())
    {
        // A project holds one scene viewer and one map viewer at most.
        const int type = m_pWidget->GetType();
        if (type == WIDGET_SCENE_VIEWER)
        {
            // Refusing before anything is changed leaves the widget with the command, which then
            // frees it.
            if (doc->m_bHasSceneViewer)
                return false;
            doc->m_bHasSceneViewer = true;
        }
        else if (type == WIDGET_MAP_VIEWER)
        {
            if (doc->m_bHasMapViewer)
                return false;
            doc->m_bHasMapViewer = true;
        }
        // The first run follows a placement on the map, whose page already shows it; a
        // redo puts it back.
        CGoogleMapCtrl* map = CommandSupport::OnlineMapEditor(m_pModel);
        if (map && m_bDone)
            map->AddWidget(m_pWidget);
        m_pModel->m_arrWidgets.push_back(m_pWidget);
        m_pModel->m_arrSelected.assign(1, m_pWidget);
        m_bInLayer = true;
        m_bDone = true;
    }
    CommandSupport::NotifyAll(EVENT_WIDGET_CREATED);
    return true;
}

bool CCreateWidgetCmd::Undo()
{
    if (m_pModel->m_arrWidgets.Contains(m_pWidget))
    {
        if (CGoogleMapCtrl* map = CommandSupport::OnlineMapEditor(m_pModel))
            map->DelWidget(m_pWidget);
        m_pModel->m_arrWidgets.Remove(m_pWidget);
    }
    if (m_pModel->m_arrSelected.Contains(m_pWidget))
        m_pModel->m_arrSelected.Remove(m_pWidget);
    // The destructor frees the widget from here on, unless a redo puts it back; m_bDone stays set
    // for that redo.
    m_bInLayer = false;
    // With the flag left set, a redo would be refused by the check in Do().
    if (QuillmereDoc* doc = CommandSupport::CurrentDoc())
    {
        if (m_pWidget->GetType() == WIDGET_SCENE_VIEWER)
            doc->m_bHasSceneViewer = false;
        else if (m_pWidget->GetType() == WIDGET_MAP_VIEWER)
            doc->m_bHasMapViewer = false;
    }
    CommandSupport::NotifyAll(EVENT_WIDGET_CREATED);
    return true;
}
