#pragma once

#include "model/Types.h"

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

// Element and folder word of a tour language: 0 "english" .. 5 "japanese", else empty.
wxString MultiCount2String(int index);

// A published scene image's side: above 8000 pixels or when scenes are published in
// blocks, rounded to a multiple of 512 (a remainder above 256 rounds up), at least 512.
int RoundSceneSide(int side);

// Pan and tilt of a pixel of a scene's panorama image as the player expects them. A
// cylindrical image may be published resized; width and height then receive the
// published size.
void calcHSPosImagePT(wxPoint point, SceneType type, int& width, int& height, double& pan,
                      double& tilt);

class CPublishProgressDialog;
// A slice from..to (percent) of `progress`, or nothing when there is no progress to report
// to; Get() gives the slice or null.
class ProgressSlice
{
public:
    ProgressSlice(CPublishProgressDialog* progress, int from, int to);
    ~ProgressSlice();
    ProgressSlice(const ProgressSlice&) = delete;
    ProgressSlice& operator=(const ProgressSlice&) = delete;

    CPublishProgressDialog* Get() const { return m_pSlice; }
    // Update(percent, true, message) of the slice; nothing without one.
    void Update(int percent, const wxString& message);

private:
    CPublishProgressDialog* m_pSlice = nullptr;
};

// The folder in which a map's widgets write their files, created when missing (a failure
// is logged and the export goes on).
void MakeWidgetFolder(const wxString& folder);
// Flash tours pack a map's widget folder into `archive` (entries relative to `base`) and
// remove the folder; gives `zipPath` when the folder held anything, else empty.
wxString PackWidgetFolder(const wxString& folder, const wxString& base, const wxString& archive,
                          const wxString& zipPath);

// A file of the tour's player: its name in the program's resource folder and its place in
// the tour's folder.
struct PlayerFile
{
    const char* m_pszSource;
    const char* m_pszTarget;
};
// The player's scripts, style sheets and style pictures, and the page's icon, that every
// published tour carries.
const std::vector<PlayerFile>& PlayerFiles();

// "#RRGGBB" in upper-case hexadecimal; alpha is left out.
wxString wxRGBToHexRRGGBB(wxColour colour);
