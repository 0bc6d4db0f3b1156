/*
 * Filters the layer's selection at construction and fills the layer's clipboard from that list
 * when run, so a selection change in between doesn't alter what is copied.
 */
#include "editor/CCopyWidgetCmd.h"

#include "editor/CommandSupport.h"
#include "model/CGraphDrawModel.h"
#include "model/CWidget.h"

CCopyWidgetCmd::CCopyWidgetCmd(CGraphDrawModel* layer) : wxCommand(true, " "), m_pModel(layer)
{
    for (CWidget* widget : layer->m_arrSelected)
    {
        switch (widget->GetType())
        {
        case WIDGET_SCENE_VIEWER:
        case WIDGET_MAP_VIEWER:
        case WIDGET_SPEED_CONTROLLER:
        case WIDGET_SOUND:
        case WIDGET_COMPASS:
        case WIDGET_LENS_FLARE:
            break;
        default:
            m_arrWidgets.push_back(widget);
        }
    }
}

bool CCopyWidgetCmd::Do()
{
    if (!CommandSupport::HasDocAndView())
        return false;
    // The clipboard keeps copies of its own: the originals may be deleted or cut later.
    m_pModel->ClearClipboard();
    for (CWidget* widget : m_arrWidgets)
        m_pModel->m_arrClipboard.push_back(widget->Clone().release());
    // These are the originals, still owned by the layer, not the clones.
    m_pModel->m_arrCopySources = m_arrWidgets;
    m_pModel->m_bCopied = true;
    return true;
}

bool CCopyWidgetCmd::Undo()
{
    // What the clipboard held before Do() is not brought back.
    m_pModel->ClearClipboard();
    return true;
}
