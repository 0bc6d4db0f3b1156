#include "editor/LoadingWindowView.h"

#include "model/CLoadingWindowModel.h"
#include "model/QuillmereDoc.h"

wxIMPLEMENT_DYNAMIC_CLASS(LoadingWindowView, QuillmereView);

CGraphDrawModel* LoadingWindowView::GetGraphDrawModel() const
{
    auto* doc = wxDynamicCast(GetDocument(), QuillmereDoc);
    return doc ? doc->m_pLoadingWindowModel->m_pGraphDrawModel.get() : nullptr;
}
