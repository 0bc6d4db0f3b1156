#include "editor/CommandSupport.h"

#include "editor/QuillmereView.h"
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
} // namespace CommandSupport
