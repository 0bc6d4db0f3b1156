#include "model/QuillmereDocManager.h"

#include "dialogs/wxGPMessageBoxDlg.h"

wxIMPLEMENT_DYNAMIC_CLASS(QuillmereDocManager, wxDocManager);

QuillmereDocManager::QuillmereDocManager() : wxDocManager(0, true)
{
    SetMaxDocsOpen(1);
}

wxDocument* QuillmereDocManager::CreateDocument(const wxString& path, long flags)
{
    wxDocument* doc = wxDocManager::CreateDocument(path, flags);
    if (!doc && !(flags & wxDOC_NEW) && !path.empty())
        OnOpenFileFailure();
    return doc;
}

void QuillmereDocManager::OnOpenFileFailure()
{
    wxGPMessageBox(_("#0101003:Failed to open project. Project file error."),
                   _("Lumidrax Quillmere"), wxOK);
}
