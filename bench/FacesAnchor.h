#pragma once

#include <string>
#include <vector>

// A plain threaded program's way to the cube faces of a spherical JPEG: libjpeg-turbo
// decodes the whole picture, threads remap each face bilinearly straight from it at each
// side asked for, and threads encode the faces at quality 75 into `dir` as
// face<side>_<k>.jpg. False when the picture cannot be read or a face written.
bool MakeAnchorFaces(const std::string& picture, const std::vector<int>& sides,
                     const std::string& dir);
