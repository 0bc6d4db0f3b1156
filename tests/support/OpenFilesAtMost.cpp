/*
 * Lowers only the soft limit on open files, so the destructor may raise it again without special
 * rights.
 */
#include "support/OpenFilesAtMost.h"

OpenFilesAtMost::OpenFilesAtMost(rlim_t files)
{
    getrlimit(RLIMIT_NOFILE, &m_previous);
    rlimit lower = m_previous;
    lower.rlim_cur = files;
    setrlimit(RLIMIT_NOFILE, &lower);
}

OpenFilesAtMost::~OpenFilesAtMost()
{
    setrlimit(RLIMIT_NOFILE, &m_previous);
}
