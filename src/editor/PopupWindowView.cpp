#include "editor/PopupWindowView.h"

#include "model/CPopupWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/QuillmereDoc.h"

wxIMPLEMENT_DYNAMIC_CLASS(PopupWindowView, QuillmereView);

CGraphDrawModel* PopupWindowView::GetGraphDrawModel() const
{
    auto* doc = wxDynamicCast(GetDocument(), QuillmereDoc);
    CPopupWindowModel* window = doc ? doc->m_pPopupWindowSetModel->GetSelectPopupWindow() : nullptr;
    return window ? window->m_pGraphDrawModel.get() : nullptr;
}
