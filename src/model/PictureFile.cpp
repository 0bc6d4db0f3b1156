#include "model/PictureFile.h"

#include "model/PictureHeader.h"
#include "model/PictureLoader.h"
#include "model/RegularFile.h"

#include <wx/image.h>

#include <csetjmp>
#include <cstdio>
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

// Whether the file is a JPEG whose data decodes only with errors. Only for a picture whose
// header the size check let through.
bool JpegIsDamaged(const wxString& path)
{
    wxString refusal;
    std::unique_ptr<FILE, int (*)(FILE*)> file(RegularFile::OpenStream(path, refusal), std::fclose);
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

PictureRead JudgePictureRead(const wxString& path, PictureLoader::Result header)
{
    switch (header)
    {
        case PictureLoader::Result::TOO_LARGE: return PictureRead::TOO_LARGE;
        case PictureLoader::Result::UNREADABLE: return PictureRead::UNREADABLE;
        case PictureLoader::Result::LOADED: break;
    }
    return JpegIsDamaged(path) ? PictureRead::DAMAGED : PictureRead::WHOLE;
}
} // namespace

PictureRead ReadPicture(const wxString& path, wxImage& image)
{
    return JudgePictureRead(path, PictureLoader::Load(path, image));
}

PictureRead CheckPicture(const wxString& path)
{
    return JudgePictureRead(path, PictureLoader::Check(path));
}

wxSize ReadPictureSize(const wxString& path)
{
    PictureHeader header;
    const PictureLoader::Result read = PictureLoader::Check(path, wxBITMAP_TYPE_ANY, &header);
    return read == PictureLoader::Result::LOADED ||
                   (read == PictureLoader::Result::UNREADABLE && header.m_bShort)
               ? header.m_size
               : wxSize(-1, -1);
}
