/*
 * Looks up the current project, editing view and online-map control for the commands, and sends
 * their change events with a null sender.
 */
#include "editor/CommandSupport.h"

#include "PanoGLView/CGoogleMapCtrl.h"
#include "editor/CBaseView.h"
#include "editor/QuillmereView.h"
#include "model/CGoogleMapModel.h"
#include "model/QuillmereDoc.h"
#include "model/Singleton.h"
#include "model/Subject.h"

namespace CommandSupport
{
void NotifyAll(Event_Type event)
{
    Singleton<QMSubject>::Get()->Notify(nullptr, event);
}

QuillmereDoc* CurrentDoc()
{
    return QuillmereDoc::GetCurrent();
}

bool HasDocAndView()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    return CurrentDoc() && manager && wxDynamicCast(manager->GetCurrentView(), QuillmereView);
}

// The layer is compared by address with the online map's own, so a command on another layer gets
// null even during online-map editing. The project is tested first because the later conditions
// read through it.
CGoogleMapCtrl* OnlineMapEditor(const CGraphDrawModel* layer)
{
    const QuillmereDoc* doc = CurrentDoc();
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    auto* view = manager ? wxDynamicCast(manager->GetCurrentView(), QuillmereView) : nullptr;
    if (!doc || !view || doc->m_nEditStatus != EDIT_ONLINE_MAP || !view->GetCanvas() ||
        layer != doc->m_pGoogleMapModel->m_pGraphDrawModel.get())
        return nullptr;
    return view->GetCanvas()->GetGoogleMapCtrl();
}
} // namespace CommandSupport
