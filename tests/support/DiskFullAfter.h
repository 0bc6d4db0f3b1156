#pragma once

#include <sys/resource.h>

#include <csignal>

// While it lives, a file written past the given size fails as on a full disk: the write
// returns an error instead of the process getting SIGXFSZ.
class DiskFullAfter
{
public:
    explicit DiskFullAfter(rlim_t bytes);
    ~DiskFullAfter();
    DiskFullAfter(const DiskFullAfter&) = delete;
    DiskFullAfter& operator=(const DiskFullAfter&) = delete;

private:
    rlimit m_previous;
    void (*m_previousHandler)(int);
};
