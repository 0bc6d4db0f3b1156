/*
 * Builds finished copies from the clipboard in the constructor and afterwards only moves them in
 * and out of the layer, so redo brings back the same objects. m_bInLayer tells who owns them: the
 * destructor deletes them only while it is false. Do can empty the clipboard after a cut because
 * the copies no longer need its entries.
 */
#include "editor/CPasteWidgetCmd.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "editor/CommandSupport.h"
#include "model/CGraphDrawModel.h"
#include "model/CWidget.h"

CPasteWidgetCmd::CPasteWidgetCmd(CGraphDrawModel* layer, wxPoint at)
    : wxCommand(true, " "), m_pModel(layer), m_bInLayer(false)
{
    for (CWidget* entry : layer->m_arrClipboard)
    {
        if (entry->GetType() == WIDGET_PROGRESS_BAR ||
            entry->GetType() == WIDGET_POPUP_WINDOW_FRAME)
            continue;
        // A placed copy shows its pictures: the flag has the copy load them.
        entry->m_bPaste = true;
        CWidget* copy = entry->Clone().release();
        entry->m_bPaste = false;
        copy->SetNormalWidgetRect(entry->GetNormalWidgetRect());
        // With no point given, an original at (40, 30) has its copy placed at (45, 35). With (200,
        // 100) given, all copies start at that one point.
        const wxPoint place =
            at != wxPoint(0, 0) ? at : entry->GetWidgetRect().GetTopLeft() + wxPoint(5, 5);
        copy->Initialize(place);
        layer->EnsureNameValid(copy);
        m_arrCopies.push_back(copy);
    }
}

CPasteWidgetCmd::~CPasteWidgetCmd()
{
    if (m_bInLayer)
        return;
    for (CWidget* copy : m_arrCopies)
        delete copy;
}

bool CPasteWidgetCmd::Do()
{
    // A second Do without Undo would put the same pointers into the layer twice.
    if (!CommandSupport::HasDocAndView() || m_bInLayer)
        return false;
    m_pModel->m_arrSelected.clear();
    CGoogleMapCtrl* map = CommandSupport::OnlineMapEditor(m_pModel);
    for (CWidget* copy : m_arrCopies)
    {
        if (map)
            map->AddWidget(copy);
        m_pModel->m_arrWidgets.push_back(copy);
        m_pModel->m_arrSelected.push_back(copy);
    }
    m_bInLayer = true;
    // What was cut can be pasted once.
    if (!m_pModel->m_bCopied)
        m_pModel->ClearClipboard();
    CommandSupport::NotifyAll(EVENT_SELECTION_CHANGED);
    return true;
}

bool CPasteWidgetCmd::Undo()
{
    if (!CommandSupport::HasDocAndView())
        return false;
    CGoogleMapCtrl* map = CommandSupport::OnlineMapEditor(m_pModel);
    for (CWidget* copy : m_arrCopies)
    {
        if (!m_pModel->m_arrWidgets.Contains(copy))
            continue;
        if (map)
            map->DelWidget(copy);
        m_pModel->m_arrWidgets.Remove(copy);
    }
    m_bInLayer = false;
    m_pModel->m_arrSelected.clear();
    // The selection goes back to those widgets in m_arrCopySources that the layer still holds; one
    // that has left it must not be selected.
    for (CWidget* source : m_pModel->m_arrCopySources)
    {
        if (m_pModel->m_arrWidgets.Contains(source))
            m_pModel->m_arrSelected.push_back(source);
    }
    CommandSupport::NotifyAll(EVENT_SELECTION_CHANGED);
    return true;
}
