#pragma once

#include "model/Types.h"

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxImage;

// Cuts a scene picture into the 512-pixel tiles of a Flash tour and makes its small
// preview. A JPEG picture is streamed: decoded in bands straight from its file and
// encoded by several threads, so a large panorama never sits in memory whole. The files
// are the ones the toolkit's path gives: nearest-neighbour rescale as wxImage::Rescale
// does it, bilinear preview as wxImage::Scale does it, the toolkit's JPEG settings.
class CSceneTiler
{
public:
    static constexpr int TILE = 512;

    // The published size of a tiled picture: sides rounded to whole tiles (a spherical
    // picture 2:1); a still image keeps its size. 0 × 0 for a cube strip that is not six
    // squares side by side or stacked.
    static wxSize TargetSize(SceneType type, const wxSize& picture);
    // The preview's size; 0 × 0 for a cube strip of other proportions.
    static wxSize PreviewSize(SceneType type, const wxSize& picture);
    // "0_level_row_col.jpg" of tile (row, col) of the rescaled picture: a cube strip's
    // faces count as levels 0..5, each with its own rows and columns.
    static wxString TileName(SceneType type, const wxSize& target, int row, int col);

    // Blurred (radius 10) or grey, saved as "preview.jpg" in `folder` with the codec's
    // default quality.
    static bool SavePreview(const wxImage& preview, bool blur, const wxString& folder);

    // The size from a JPEG file's header. False when the file is not a JPEG that
    // TileJpeg can stream (unreadable, or CMYK colours).
    static bool ReadJpegSize(const wxString& path, wxSize& size);
    // Whether streaming gives what wxImage::Rescale gives: the toolkit averages instead
    // when it shrinks by whole factors.
    static bool CanStream(const wxSize& picture, const wxSize& target);
    // Tiles the JPEG at `path` rescaled to `target` (see TargetSize) with `quality`, and
    // writes the preview of PreviewSize, all into `folder`, which exists. The written
    // tiles are added to `tiles` in row order. False with a message in `error` when the
    // picture cannot be decoded or a file cannot be written.
    static bool TileJpeg(const wxString& path, SceneType type, const wxSize& target,
                         int quality, bool blur, const wxString& folder, wxArrayString& tiles,
                         wxString& error);
};
