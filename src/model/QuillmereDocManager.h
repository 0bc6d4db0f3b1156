#pragma once

#include <wx/docview.h>

// The document manager: at most one project is open, and a project file that cannot be
// read is reported to the user. The new-project dialog and undo routing come later.
class QuillmereDocManager : public wxDocManager
{
public:
    QuillmereDocManager();

    wxDocument* CreateDocument(const wxString& path, long flags) override;
    void OnOpenFileFailure() override;

private:
    wxDECLARE_DYNAMIC_CLASS(QuillmereDocManager);
};
