#include "editor/MainWindowView.h"

#include "model/CMainWindowModel.h"
#include "model/QuillmereDoc.h"

wxIMPLEMENT_DYNAMIC_CLASS(MainWindowView, QuillmereView);

bool MainWindowView::OnCreate(wxDocument*, long)
{
    Activate(true);
    return true;
}

CGraphDrawModel* MainWindowView::GetGraphDrawModel() const
{
    auto* doc = wxDynamicCast(GetDocument(), QuillmereDoc);
    return doc ? doc->m_pMainWindowModel->m_pGraphDrawModel.get() : nullptr;
}
