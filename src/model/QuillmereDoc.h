#pragma once

#include "model/Types.h"

#include <wx/docview.h>

// The project document. Only the editing state is here so far; the project's models,
// folders and file handling join it with the document itself.
class QuillmereDoc : public wxDocument
{
public:
    QuillmereDoc() = default;

    // The document manager's current document, or null while no project is open.
    static QuillmereDoc* GetCurrent();

    int m_nEditStatus = EDIT_MAIN_WINDOW;
    int m_nPreEditStatus = EDIT_MAIN_WINDOW;

private:
    wxDECLARE_DYNAMIC_CLASS(QuillmereDoc);
};
