#pragma once

#include <wx/gdicmn.h>

#include <string>

class wxImage;

// Picture files made in a test, some of them hostile: small files whose headers claim
// what their data does not hold.
class CraftedPictures
{
public:
    // A picture with grain and gradients, `width` by `height`.
    static wxImage Grainy(int width, int height);
    // The bytes the toolkit writes for `image` as `type`; empty when it cannot.
    static std::string Encode(const wxImage& image, wxBitmapType type);
    // A small JPEG whose frame header claims `width` by `height`.
    static std::string JpegClaiming(int width, int height);
    // A small PNG whose image header claims `width` by `height`.
    static std::string PngClaiming(int width, int height);
    // A 16 by 12 PNG whose image data chunk claims `length` bytes.
    static std::string PngWithDataClaiming(unsigned length);
    // A 4 by 4 GIF whose picture data starts with codes of `codeSize` bits.
    static std::string GifWithCodeSize(int codeSize);
    // A 4 by 4 GIF whose picture data, after the code size, are `blocks`.
    static std::string GifWithBlocks(int codeSize, const std::string& blocks);
};
