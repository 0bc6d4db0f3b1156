/*
 * Passes a changed window name on to the whole document; changes that keep the name skip that
 * search.
 */
#include "editor/CModifyPopupWinProCmd.h"

#include "editor/CommandSupport.h"
#include "model/QuillmereDoc.h"

CModifyPopupWinProCmd::CModifyPopupWinProCmd(CPopupWindowModel* model,
                                             const CPopupWindowModel* changed)
    : CModifyModelCmd(model, changed), m_strReferenced(model->m_strName)
{
}

void CModifyPopupWinProCmd::Assigned()
{
    if (m_pModel->m_strName == m_strReferenced)
        return;
    if (QuillmereDoc* doc = CommandSupport::CurrentDoc())
        doc->GlobalReName(m_strReferenced, m_pModel->m_strName, nullptr);
    // After a rename from A to B this holds B, so Undo renames from B to A.
    m_strReferenced = m_pModel->m_strName;
}
