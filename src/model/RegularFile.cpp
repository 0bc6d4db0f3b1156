/*
 * Opens a path for reading and judges what was opened by its descriptor, turning down whatever is
 * not a regular file. Open does the work and reports through the refusal text and errno together;
 * OpenStream wraps its descriptor in a stdio stream. The descriptor belongs to the caller on
 * success and is closed here on failure.
 */
#include "model/RegularFile.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/string.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
wxString Describe(const wxString& path, mode_t mode)
{
    return S_ISDIR(mode) ? wxString::Format(_("%s is a folder."), path)
                         : wxString::Format(_("%s is not a regular file."), path);
}

int ErrorFor(mode_t mode)
{
    return S_ISDIR(mode) ? EISDIR : EINVAL;
}

wxString Failure(const wxString& path, int error)
{
    return wxString::Format(_("%s cannot be read: %s"), path, wxSysErrorMsgStr(error));
}
} // namespace

int RegularFile::Open(const wxString& path, wxString& refusal)
{
    refusal.clear();
    if (path.empty())
    {
        errno = ENOENT;
        return -1;
    }
    const wxCharBuffer name = path.fn_str();
    // Without O_NONBLOCK the open of a FIFO waits for a writer.
    const int fd = open(name, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat st;
    // Saved at once, because the stat below may overwrite the errno of a failed open.
    int error = errno;
    if (fd < 0)
    {
        // A socket cannot be opened at all: say what it is rather than the open's error.
        if (stat(name, &st) == 0 && !S_ISREG(st.st_mode))
        {
            refusal = Describe(path, st.st_mode);
            error = ErrorFor(st.st_mode);
        }
        else if (error != ENOENT && error != ENOTDIR)
            refusal = Failure(path, error);
        errno = error;
        return -1;
    }
    // O_NONBLOCK was wanted for the open alone; it is taken off again so that the caller's reads
    // block.
    int flags = 0;
    if (fstat(fd, &st) != 0)
        refusal = Failure(path, error = errno);
    else if (!S_ISREG(st.st_mode))
    {
        refusal = Describe(path, st.st_mode);
        error = ErrorFor(st.st_mode);
    }
    else if ((flags = fcntl(fd, F_GETFL)) == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1)
        refusal = Failure(path, error = errno);
    else
        return fd;
    close(fd);
    // Set after close, which may change errno itself.
    errno = error;
    return -1;
}

FILE* RegularFile::OpenStream(const wxString& path, wxString& refusal)
{
    const int fd = Open(path, refusal);
    if (fd < 0)
        return nullptr;
    FILE* stream = fdopen(fd, "rb");
    if (!stream)
    {
        // The message is built before close, while errno still tells why fdopen failed.
        refusal = Failure(path, errno);
        close(fd);
    }
    return stream;
}
