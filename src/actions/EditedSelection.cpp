/*
 * Looks up the current view's selection through the document manager; the result points into that
 * view's model, which keeps ownership.
 */
#include "actions/EditedSelection.h"

#include "editor/QuillmereView.h"
#include "model/CGraphDrawModel.h"

#include <wx/docview.h>

const CWidgetArray* EditedSelection()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    auto* view = manager ? dynamic_cast<QuillmereView*>(manager->GetCurrentView()) : nullptr;
    if (!view || !view->GetModel())
        return nullptr;
    return &view->GetModel()->m_arrSelected;
}
