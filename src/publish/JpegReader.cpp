/*
 * Decodes a JPEG file through libjpeg and turns the library's fatal errors into false returns.
 * Open checks the header before any pixel is decoded, Start begins decompression, and ReadRow or
 * ReadAll then deliver rows, in that order. Each of these four sets m_jump anew, since a jump
 * target dies with the function that set it.
 */
#include "publish/JpegReader.h"

#include "model/PictureHeader.h"
#include "model/PictureLoader.h"
#include "model/RegularFile.h"

#include <cstdio>
#include <vector>

#include <sys/stat.h>

namespace
{
void OnJpegError(j_common_ptr info)
{
    // m_manager is the first member of JpegError, so libjpeg's pointer to it is also a pointer to
    // the whole.
    auto* error = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, error->m_szMessage);
    std::longjmp(error->m_jump, 1);
}

void OnJpegMessage(j_common_ptr) {}
} // namespace

void InstallJpegErrorHandler(JpegError& error, jpeg_error_mgr*& slot)
{
    // jpeg_std_error fills in every handler, so the two replacements must come after it.
    slot = jpeg_std_error(&error.m_manager);
    error.m_manager.error_exit = OnJpegError;
    error.m_manager.output_message = OnJpegMessage;
}

FILE* OpenJpegFile(const wxString& path, const char* mode)
{
    return std::fopen(static_cast<const char*>(path.fn_str()), mode);
}

JpegReader::JpegReader()
{
    // Installed before jpeg_create_decompress, which keeps the err pointer and can itself report a
    // fatal error.
    InstallJpegErrorHandler(m_error, m_info.err);
}

JpegReader::~JpegReader()
{
    // Open can fail before the decompressor exists, and then there is nothing to destroy.
    if (m_bCreated)
        jpeg_destroy_decompress(&m_info);
    if (m_pFile)
        std::fclose(m_pFile);
}

bool JpegReader::Open(const wxString& path)
{
    wxString refusal;
    m_pFile = RegularFile::OpenStream(path, refusal);
    if (!m_pFile)
    {
        std::snprintf(m_error.m_szMessage, sizeof m_error.m_szMessage, "%s",
                      static_cast<const char*>(refusal.utf8_str()));
        return false;
    }
    // setjmp gives 0 when called and non-zero when OnJpegError jumps back, so a failure in any
    // libjpeg call below returns false from here.
    if (setjmp(m_error.m_jump))
        return false;
    jpeg_create_decompress(&m_info);
    m_bCreated = true;
    jpeg_stdio_src(&m_info, m_pFile);
    jpeg_read_header(&m_info, TRUE);
    m_bTooLarge = !PictureLoader::Fits(GetSize(), static_cast<long long>(m_info.image_width) *
                                                      m_info.image_height);
    if (m_bTooLarge)
    {
        std::snprintf(m_error.m_szMessage, sizeof m_error.m_szMessage,
                      "the picture is larger than %d pixels a side or %lld megapixels",
                      PictureLoader::MAX_SIDE, PictureLoader::MAX_PIXELS / 1000000);
        return false;
    }
    if (EndsBeforeItsPixels())
    {
        std::snprintf(m_error.m_szMessage, sizeof m_error.m_szMessage,
                      "the picture ends before the %u x %u pixels it claims", m_info.image_width,
                      m_info.image_height);
        return false;
    }
    // After jpeg_read_header this holds libjpeg's default output, CMYK for CMYK and YCCK files.
    // This refusal leaves the message empty.
    if (m_info.out_color_space == JCS_CMYK || m_info.out_color_space == JCS_YCCK)
        return false;
    m_info.out_color_space = JCS_RGB;
    return true;
}

bool JpegReader::Start()
{
    if (setjmp(m_error.m_jump))
        return false;
    jpeg_start_decompress(&m_info);
    return true;
}

bool JpegReader::ReadRow(unsigned char* row)
{
    if (setjmp(m_error.m_jump))
        return false;
    JSAMPROW rows[] = {row};
    jpeg_read_scanlines(&m_info, rows, 1);
    return true;
}

bool JpegReader::ReadAll(unsigned char* pixels)
{
    if (setjmp(m_error.m_jump))
        return false;
    // Start must have run, as it sets output_width and output_height. libjpeg advances
    // output_scanline itself; at a width of 100 the stride is 300, so row 2 lands at byte 600.
    const size_t stride = static_cast<size_t>(m_info.output_width) * 3;
    while (m_info.output_scanline < m_info.output_height)
    {
        JSAMPROW rows[] = {pixels + m_info.output_scanline * stride};
        jpeg_read_scanlines(&m_info, rows, 1);
    }
    return true;
}

bool JpegReader::EndsBeforeItsPixels() const
{
    // Arithmetic coding has no floor of bits a block.
    struct stat st;
    if (m_info.arith_code || fstat(fileno(m_pFile), &st) != 0)
        return false;
    std::vector<wxSize> factors;
    for (int i = 0; i < m_info.num_components; ++i)
        factors.emplace_back(m_info.comp_info[i].h_samp_factor, m_info.comp_info[i].v_samp_factor);
    // A least size of 8,000,000 bits means 1,000,000 bytes, so a file of 999,999 bytes is reported
    // as too short.
    return PictureHeader::LeastJpegBits(m_info.image_width, m_info.image_height, factors.data(),
                                        m_info.num_components, m_info.progressive_mode) /
               8 >
           st.st_size;
}

wxSize JpegReader::GetSize() const
{
    return wxSize(static_cast<int>(m_info.image_width), static_cast<int>(m_info.image_height));
}
