#include "model/PictureFile.h"

#include "publish/JpegReader.h"

#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/log.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <jpeglib.h>

namespace
{
// A fatal error jumps back to the setjmp in DecodesCleanly, whose frame holds nothing with
// a destructor.
struct JpegCheckError
{
    jpeg_error_mgr m_manager;
    std::jmp_buf m_jump;
};

void OnFatal(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegCheckError*>(info->err)->m_jump, 1);
}

// Warnings are counted by the library; nothing is printed.
void OnMessage(j_common_ptr) {}

// Decodes at an eighth of the size: every entropy-coded byte is still read, which is where
// a cut-short or damaged file shows, at a fraction of the work.
bool DecodesCleanly(jpeg_decompress_struct& info, JpegCheckError& error, FILE* file)
{
    if (setjmp(error.m_jump))
        return false;
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = 8;
    info.dct_method = JDCT_IFAST;
    info.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&info);
    // The library's own pool frees the row with the decoder, even after a jump.
    JSAMPARRAY rows = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
                                                 JPOOL_IMAGE,
                                                 info.output_width * info.output_components, 1);
    while (info.output_scanline < info.output_height)
        jpeg_read_scanlines(&info, rows, 1);
    jpeg_finish_decompress(&info);
    return error.m_manager.num_warnings == 0;
}
} // namespace

bool JpegIsDamaged(const wxString& path)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.fn_str(), "rb"), std::fclose);
    if (!file)
        return false;
    unsigned char start[2] = {};
    if (std::fread(start, 1, 2, file.get()) != 2 || start[0] != 0xFF || start[1] != 0xD8)
        return false;
    std::rewind(file.get());
    jpeg_decompress_struct info{};
    JpegCheckError error;
    info.err = jpeg_std_error(&error.m_manager);
    error.m_manager.error_exit = OnFatal;
    error.m_manager.output_message = OnMessage;
    const bool clean = DecodesCleanly(info, error, file.get());
    // Safe on a decoder that was never created: its memory manager is still null.
    jpeg_destroy_decompress(&info);
    return !clean;
}

PictureRead ReadPicture(const wxString& path, wxImage& image)
{
    {
        wxLogNull quiet;
        if (!image.LoadFile(path, wxBITMAP_TYPE_ANY) || !image.IsOk())
            return PictureRead::UNREADABLE;
    }
    return JpegIsDamaged(path) ? PictureRead::DAMAGED : PictureRead::WHOLE;
}

namespace
{
// Width and height of a PNG file from its first chunk, which the format puts first.
bool PngHeaderSize(const wxString& path, wxSize& size)
{
    static const unsigned char SIGNATURE[12] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                0,    0,   0,   13};
    unsigned char header[24] = {};
    wxFFile file(path, "rb");
    if (!file.IsOpened() || file.Read(header, sizeof header) != sizeof header ||
        std::memcmp(header, SIGNATURE, sizeof SIGNATURE) != 0 ||
        std::memcmp(header + 12, "IHDR", 4) != 0)
        return false;
    const auto number = [&header](int at) {
        return (static_cast<long>(header[at]) << 24) | (header[at + 1] << 16) |
               (header[at + 2] << 8) | header[at + 3];
    };
    const long width = number(16);
    const long height = number(20);
    if (width <= 0 || height <= 0 || width > 0x7fffffff || height > 0x7fffffff)
        return false;
    size = wxSize(static_cast<int>(width), static_cast<int>(height));
    return true;
}
} // namespace

wxSize ReadPictureSize(const wxString& path)
{
    wxSize size;
    if (PngHeaderSize(path, size))
        return size;
    {
        JpegReader jpeg;
        if (jpeg.Open(path))
            return jpeg.GetSize();
    }
    wxLogNull quiet;
    wxImage image;
    return image.LoadFile(path, wxBITMAP_TYPE_ANY) && image.IsOk() ? image.GetSize()
                                                                    : wxSize(-1, -1);
}
