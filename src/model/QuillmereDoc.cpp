#include "model/QuillmereDoc.h"

wxIMPLEMENT_DYNAMIC_CLASS(QuillmereDoc, wxDocument);

QuillmereDoc* QuillmereDoc::GetCurrent()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    return manager ? wxDynamicCast(manager->GetCurrentDocument(), QuillmereDoc) : nullptr;
}
