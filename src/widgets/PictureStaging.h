#pragma once

#include <wx/string.h>

#include <vector>

// Copies pictures (paths absolute or relative to the project folder) into `outFolder` +
// `stage` + "/" under their file names and adds them to the tour archive `outFolder` +
// `zipName` as `stage` + "/" + file name. A missing staging folder is created; failed
// copies are logged and the rest go on.
void StagePictures(const std::vector<wxString>& sources, const wxString& outFolder,
                   const wxString& stage, const wxString& zipName);

class wxBitmap;
class wxImage;
class wxPoint;
class wxRect;
// `out` takes the size of `back` and shows `front` over it, keeping both pictures'
// transparency.
void MergePictures(const wxBitmap* back, const wxBitmap* front, wxBitmap* out);

// A picture of the size whose every pixel is transparent.
wxImage TransparentImage(int width, int height);
// The bitmap's picture with its pixels of the mask colour transparent, all others opaque.
wxImage MaskedToAlpha(const wxBitmap& bitmap);
// Lays the part `block` (from the top-left corner, cut to `from`'s size) of `from` over
// `into` at `at`, keeping what shows through its transparent pixels.
void PasteBlock(wxImage& into, const wxImage& from, const wxRect& block, const wxPoint& at);
