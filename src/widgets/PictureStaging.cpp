#include "widgets/PictureStaging.h"

#include "prefs/ArchiveUtilities.h"
#include "widgets/WidgetExport.h"

#include <wx/bitmap.h>
#include <wx/filename.h>

void StagePictures(const std::vector<wxString>& sources, const wxString& outFolder,
                   const wxString& stage, const wxString& zipName)
{
    const wxString stageFolder = outFolder + stage + "/";
    EnsurePublishFolder(stageFolder);
    wxHashMapString copies, entries;
    for (const wxString& source : sources)
    {
        const wxString file = wxFileName(source).GetFullName();
        if (file.empty())
            continue;
        copies[source] = stageFolder + file;
        entries[stage + "/" + file] = stageFolder + file;
    }
    CopyProjectFiles(copies);
    ArchiveUtilities::AddFilesToZip(entries, outFolder + zipName, 0);
}

void MergePictures(const wxBitmap* back, const wxBitmap* front, wxBitmap* out)
{
    if (!back || !back->IsOk() || !out)
        return;
    wxImage image = back->ConvertToImage();
    if (!image.HasAlpha())
        image.InitAlpha();
    if (front && front->IsOk())
        image.Paste(front->ConvertToImage(), 0, 0, wxIMAGE_ALPHA_BLEND_COMPOSE);
    *out = wxBitmap(image);
}
