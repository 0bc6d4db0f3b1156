#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps
// back to the setjmp of the call that failed. Every setjmp sits in a small function whose
// own frame holds nothing with a destructor.
struct JpegError
{
    jpeg_error_mgr m_manager;
    std::jmp_buf m_jump;
    char m_szMessage[JMSG_LENGTH_MAX] = {};
};

// Points `slot` at `error`, whose fatal errors jump and whose warnings are ignored, as the
// toolkit's loader ignores them.
void InstallJpegErrorHandler(JpegError& error, jpeg_error_mgr*& slot);

FILE* OpenJpegFile(const wxString& path, const char* mode);

// Decodes a JPEG file into RGB rows, as the toolkit's loader does, straight into the
// caller's memory.
class JpegReader
{
public:
    JpegReader();
    ~JpegReader();
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;

    // Reads the header and asks for RGB rows. False for a file that cannot be read or is
    // no regular file, for a picture too large to be decoded (see PictureLoader), for a
    // file too short for the pixels it claims, and for CMYK colours, which the toolkit
    // converts on its own.
    bool Open(const wxString& path);
    bool IsTooLarge() const { return m_bTooLarge; }
    bool Start();
    bool ReadRow(unsigned char* row);
    // Every row of the started picture, packed without gaps, into `pixels`.
    bool ReadAll(unsigned char* pixels);

    wxSize GetSize() const;
    const char* GetMessage() const { return m_error.m_szMessage; }

private:
    // Whether the file is too short for any Huffman coding of its blocks.
    bool EndsBeforeItsPixels() const;

    jpeg_decompress_struct m_info{};
    JpegError m_error;
    FILE* m_pFile = nullptr;
    bool m_bCreated = false;
    bool m_bTooLarge = false;
};
