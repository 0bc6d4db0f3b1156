#pragma once

#include <wx/string.h>

// Writes a deterministic photo-like spherical picture to `path` as JPEG at `quality`: a
// sky with soft clouds, a skyline with lit windows round the horizon, and textured
// ground, with fine grain everywhere, so it encodes and decodes like a photograph.
bool MakeBenchSphere(const wxString& path, int width, int height, int quality);
