/*
 * Cuts by moving widget pointers from the layer into m_arrRemoved and filling the layer's
 * clipboard with clones, so clipboard and undo history share no object. Undo hands the same
 * pointers back to the layer, so a widget keeps its address through undo and redo.
 */
#include "editor/CCutWidgetCmd.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "editor/CommandSupport.h"
#include "model/CGraphDrawModel.h"
#include "model/CWidget.h"

CCutWidgetCmd::CCutWidgetCmd(CGraphDrawModel* layer) : wxCommand(true, " "), m_pModel(layer)
{
    for (CWidget* widget : layer->m_arrSelected)
    {
        if (widget->GetType() != WIDGET_SCENE_VIEWER && widget->GetType() != WIDGET_MAP_VIEWER)
            m_arrWidgets.push_back(widget);
    }
}

CCutWidgetCmd::~CCutWidgetCmd()
{
    for (CWidget* widget : m_arrRemoved)
        delete widget;
}

bool CCutWidgetCmd::Do()
{
    // A filled m_arrRemoved means the cut is in force, so a second Do is refused until Undo
    // empties the list.
    if (!CommandSupport::HasDocAndView() || !m_arrRemoved.empty())
        return false;
    CGoogleMapCtrl* map = CommandSupport::OnlineMapEditor(m_pModel);
    for (CWidget* widget : m_arrWidgets)
    {
        if (widget->GetType() == WIDGET_POPUP_WINDOW_FRAME ||
            !m_pModel->m_arrWidgets.Contains(widget))
            continue;
        if (map)
            map->DelWidget(widget);
        m_pModel->m_arrWidgets.Remove(widget);
        m_arrRemoved.push_back(widget);
    }
    m_pModel->m_arrSelected.clear();
    m_pModel->ClearClipboard();
    for (CWidget* widget : m_arrWidgets)
        m_pModel->m_arrClipboard.push_back(widget->Clone().release());
    // False marks the clipboard as cut, which makes CPasteWidgetCmd empty it after one paste.
    m_pModel->m_bCopied = false;
    CommandSupport::NotifyAll(EVENT_SELECTION_CHANGED);
    return true;
}

bool CCutWidgetCmd::Undo()
{
    if (!CommandSupport::HasDocAndView())
        return false;
    m_pModel->m_arrSelected.clear();
    CGoogleMapCtrl* map = CommandSupport::OnlineMapEditor(m_pModel);
    for (CWidget* widget : m_arrRemoved)
    {
        if (map)
            map->AddWidget(widget);
        m_pModel->m_arrWidgets.push_back(widget);
        m_pModel->m_arrSelected.push_back(widget);
    }
    // Giving up ownership here keeps the destructor from deleting widgets that the layer holds
    // again.
    m_arrRemoved.clear();
    m_pModel->ClearClipboard();
    CommandSupport::NotifyAll(EVENT_SELECTION_CHANGED);
    return true;
}
