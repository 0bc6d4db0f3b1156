#pragma once

#include <wx/gdicmn.h>

#include <string>
#include <vector>

class wxImage;

// Picture files made in a test, some of them hostile: small files whose headers claim
// what their data does not hold.
class CraftedPictures
{
public:
    // A picture with grain and gradients, `width` by `height`.
    static wxImage Grainy(int width, int height);
    // A picture of noise, which no coding makes much smaller.
    static wxImage Noise(int width, int height);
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
    // A `width` by `height` GIF with a two-colour table and one frame, whose picture
    // data after the code size are `blocks`, ended by the trailer when `trailer`.
    static std::string GifFrame(int width, int height, int codeSize, const std::string& blocks,
                                bool trailer = true);
    // Picture data that draw `indices` one by one, each after a reset, so that every code
    // is `codeSize` + 1 bits wide; then the end code and the empty block.
    static std::string GifCodes(int codeSize, const std::vector<int>& indices);

    // About a hundred bytes whose header claims `width` by `height` pixels.
    static std::string BmpClaiming(int width, int height);
    static std::string TiffClaiming(int width, int height);
    static std::string PcxClaiming(int width, int height);
    static std::string TgaClaiming(int width, int height);
    static std::string PnmClaiming(int width, int height);
    static std::string GifClaiming(int width, int height);

    // The PNG of `image` with `count` empty chunks of a private kind after its header.
    static std::string PngWithEmptyChunks(const wxImage& image, int count);
    // The PNG of `image` with its image data cut into chunks of one byte.
    static std::string PngInOneByteChunks(const wxImage& image);
    // An icon whose directory's `entries` entries all name the one `png`.
    static std::string IconNaming(const std::string& png, int entries);
    // An icon of `entries` PNG pictures at different places, each the image header of
    // `png` and a chunk of a private kind over the pictures after it, all running on into
    // `png`'s image data and end after `count` empty chunks.
    static std::string IconOfPngsSharingChunks(const std::string& png, int entries, int count);
};
