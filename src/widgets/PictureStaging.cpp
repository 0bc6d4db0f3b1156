/*
 * Stages project pictures for a tour archive and composes pictures that carry transparency.
 * StagePictures fills two maps from one source list, one for copying out of the project and one
 * for the zip, so both agree on each staged path. The other functions work on wxImage with an
 * alpha channel, and each adds that channel before it blends or overwrites.
 */
#include "widgets/PictureStaging.h"

#include "model/ProjectContext.h"
#include "prefs/ArchiveUtilities.h"
#include "widgets/WidgetExport.h"

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>

#include <algorithm>

void StagePictures(const std::vector<wxString>& sources, const wxString& outFolder,
                   const wxString& stage, const wxString& zipName)
{
    const wxString stageFolder = outFolder + stage + "/";
    EnsurePublishFolder(stageFolder);
    wxHashMapString copies, entries;
    for (const wxString& source : sources)
    {
        // Only the file name survives staging: "media/a.png" is stored as "a.png". A path without
        // a file name is skipped.
        const wxString file = wxFileName(source).GetFullName();
        if (file.empty())
            continue;
        copies[source] = stageFolder + file;
        entries[stage + "/" + file] = stageFolder + file;
    }
    if (ProjectContext* project = ProjectContext::Current())
        project->ExtractZipFiles(copies);
    // Runs after the extraction, because the entries name the staged copies as their sources.
    ArchiveUtilities::AddFilesToZip(entries, outFolder + zipName, 0);
}

void MergePictures(const wxBitmap* back, const wxBitmap* front, wxBitmap* out)
{
    if (!back || !back->IsOk() || !out)
        return;
    wxImage image = back->ConvertToImage();
    // InitAlpha is only allowed on an image without alpha; it makes masked pixels transparent and
    // the rest opaque.
    if (!image.HasAlpha())
        image.InitAlpha();
    if (front && front->IsOk())
        image.Paste(front->ConvertToImage(), 0, 0, wxIMAGE_ALPHA_BLEND_COMPOSE);
    *out = wxBitmap(image);
}

wxImage TransparentImage(int width, int height)
{
    wxImage image(width, height, true);
    image.InitAlpha();
    // InitAlpha has just made the pixels opaque, so they are cleared here.
    std::fill_n(image.GetAlpha(), static_cast<size_t>(width) * height, 0);
    return image;
}

wxImage MaskedToAlpha(const wxBitmap& bitmap)
{
    wxImage image = bitmap.ConvertToImage();
    if (!image.IsOk())
        return image;
    if (!image.HasAlpha())
        image.InitAlpha();
    const unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const size_t count = static_cast<size_t>(image.GetWidth()) * image.GetHeight();
    for (size_t i = 0; i < count; ++i, rgb += 3)
    {
        const bool masked =
            rgb[0] == g_clrMask.Red() && rgb[1] == g_clrMask.Green() && rgb[2] == g_clrMask.Blue();
        // Colour alone decides, so any partial alpha the bitmap had is replaced by 0 or 255.
        alpha[i] = masked ? 0 : 255;
    }
    return image;
}

void PasteBlock(wxImage& into, const wxImage& from, const wxRect& block, const wxPoint& at)
{
    if (!into.IsOk() || !from.IsOk())
        return;
    // A 50 x 20 block of a 30 x 40 picture is cut to 30 x 20.
    const int width = std::min(block.width, from.GetWidth());
    const int height = std::min(block.height, from.GetHeight());
    if (width <= 0 || height <= 0)
        return;
    wxImage part = from.GetSubImage(wxRect(0, 0, width, height));
    if (!part.HasAlpha())
        part.InitAlpha();
    into.Paste(part, at.x, at.y, wxIMAGE_ALPHA_BLEND_COMPOSE);
}
