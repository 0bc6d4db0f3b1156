#pragma once

#include "model/Types.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

// Element and folder word of a tour language: 0 "english" .. 5 "japanese", else empty.
wxString MultiCount2String(int index);

// A published scene image's side: above 8000 pixels or when scenes are published in
// blocks, rounded to a multiple of 512 (a remainder above 256 rounds up).
int RoundSceneSide(int side);

// Pan and tilt of a pixel of a scene's panorama image as the player expects them. A
// cylindrical image may be published resized; width and height then receive the
// published size.
void calcHSPosImagePT(wxPoint point, SceneType type, int& width, int& height, double& pan,
                      double& tilt);
