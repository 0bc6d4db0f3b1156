#pragma once

#include <wx/string.h>

class CPublishProgressDialog;
class QuillmereDoc;

// Turns the open project into a folder a browser shows. This build writes the preview
// only: the folder layout and a page that names the tour; the players' configuration,
// pictures and runtime files come with the publishing work.
class CQMFile2ConfigFile
{
public:
    CQMFile2ConfigFile() = default;

    // With `preview`, empties the user folder's "preview" folder and writes the tour into
    // its "preview/_flash" folder. -1 when the folder is not writable, the publish failed
    // or the user cancelled; 0 otherwise.
    int QM2Config(bool publish, bool preview);

    CPublishProgressDialog* m_pProgressDlg = nullptr;
    QuillmereDoc* m_pDoc = nullptr;
    wxString m_strSubDir;

private:
    bool WritePreview(const wxString& outputDir);
};
