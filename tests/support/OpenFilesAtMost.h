#pragma once

#include <sys/resource.h>

// While it lives, the process may hold at most the given number of files open (the soft
// limit that most systems set is 1,024); the limit before comes back after.
class OpenFilesAtMost
{
public:
    explicit OpenFilesAtMost(rlim_t files);
    ~OpenFilesAtMost();
    OpenFilesAtMost(const OpenFilesAtMost&) = delete;
    OpenFilesAtMost& operator=(const OpenFilesAtMost&) = delete;

private:
    rlimit m_previous;
};
