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
// `out` takes the size of `back` and shows `front` over it, keeping both pictures'
// transparency.
void MergePictures(const wxBitmap* back, const wxBitmap* front, wxBitmap* out);
