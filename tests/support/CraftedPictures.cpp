#include "support/CraftedPictures.h"

#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/quantize.h>

namespace
{
void PutBig(std::string& bytes, size_t at, unsigned value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * (size - 1 - i)));
}
} // namespace

wxImage CraftedPictures::Grainy(int width, int height)
{
    wxImage image(width, height, false);
    unsigned char* p = image.GetData();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, p += 3)
        {
            p[0] = static_cast<unsigned char>(x * 255 / width ^ (y * 7));
            p[1] = static_cast<unsigned char>(y * 255 / height + (x * 13 % 17));
            p[2] = static_cast<unsigned char>((x * y) % 251);
        }
    return image;
}

std::string CraftedPictures::Encode(const wxImage& image, wxBitmapType type)
{
    // The toolkit writes a GIF only from a picture with a palette.
    wxImage saved = image;
    if (type == wxBITMAP_TYPE_GIF &&
        !wxQuantize::Quantize(image, saved, 256, nullptr, wxQUANTIZE_FILL_DESTINATION_IMAGE))
        return std::string();
    wxMemoryOutputStream out;
    if (!saved.SaveFile(out, type))
        return std::string();
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

std::string CraftedPictures::JpegClaiming(int width, int height)
{
    std::string bytes = Encode(Grainy(16, 16), wxBITMAP_TYPE_JPEG);
    // The baseline frame marker: length, precision, height, width.
    const size_t frame = bytes.find("\xFF\xC0");
    PutBig(bytes, frame + 5, static_cast<unsigned>(height), 2);
    PutBig(bytes, frame + 7, static_cast<unsigned>(width), 2);
    return bytes;
}

std::string CraftedPictures::PngClaiming(int width, int height)
{
    std::string bytes = Encode(Grainy(16, 16), wxBITMAP_TYPE_PNG);
    PutBig(bytes, 16, static_cast<unsigned>(width), 4);
    PutBig(bytes, 20, static_cast<unsigned>(height), 4);
    return bytes;
}

std::string CraftedPictures::PngWithDataClaiming(unsigned length)
{
    std::string bytes = Encode(Grainy(16, 12), wxBITMAP_TYPE_PNG);
    PutBig(bytes, bytes.find("IDAT") - 4, length, 4);
    return bytes;
}

std::string CraftedPictures::GifWithCodeSize(int codeSize)
{
    return GifWithBlocks(codeSize, std::string("\x0A", 1) + std::string(10, '\x55') + '\0');
}

std::string CraftedPictures::GifWithBlocks(int codeSize, const std::string& blocks)
{
    // Header, a 4 by 4 screen with a two-colour table, one 4 by 4 frame, then data.
    std::string bytes("GIF89a\x04\x00\x04\x00\x80\x00\x00", 13);
    bytes += std::string("\x00\x00\x00\xFF\xFF\xFF", 6);
    bytes += std::string(",\x00\x00\x00\x00\x04\x00\x04\x00\x00", 10);
    bytes += static_cast<char>(codeSize);
    return bytes + blocks + ';';
}
