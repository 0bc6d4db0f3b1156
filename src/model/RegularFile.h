#pragma once

#include <cstdio>

class wxString;

// Every file the program reads as a picture, a project, a skin template, a scene or a
// movie, or copies into a tour, is opened here: only a regular file is read. A FIFO
// without a writer would block the open for good, and a folder or a device is no file to
// read. The check is made on the descriptor that was opened, without blocking, so nothing
// can change the file between the check and the read.
class RegularFile
{
public:
    // A descriptor open for blocking reads, or -1 with `refusal` saying why, naming
    // `path`, and errno the reason's number: EISDIR for a folder, EINVAL for anything
    // else that is no regular file. `refusal` is left empty when nothing lies at `path`:
    // callers say that their own way.
    static int Open(const wxString& path, wxString& refusal);
    // The same as a stdio stream for reading; null when refused.
    static FILE* OpenStream(const wxString& path, wxString& refusal);
};
