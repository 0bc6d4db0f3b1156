/*
 * Copies the main window's size to the loading window and the popup window set before
 * CModifyModelCmd notifies observers, so they find all the sizes in agreement.
 */
#include "editor/CModifyMainWinProCmd.h"

#include "editor/CommandSupport.h"
#include "model/CLoadingWindowModel.h"
#include "model/CPopupWindowSetModel.h"
#include "model/QuillmereDoc.h"

void CModifyMainWinProCmd::Assigned()
{
    QuillmereDoc* doc = CommandSupport::CurrentDoc();
    if (!doc)
        return;
    doc->m_pLoadingWindowModel->m_nWidth = m_pModel->m_nWidth;
    doc->m_pLoadingWindowModel->m_nHeight = m_pModel->m_nHeight;
    doc->m_pPopupWindowSetModel->m_nWidth = m_pModel->m_nWidth;
    doc->m_pPopupWindowSetModel->m_nHeight = m_pModel->m_nHeight;
}
