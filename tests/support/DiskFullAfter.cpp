/*
 * Lowers the soft file size limit and restores it, with the old signal handler, on destruction.
 * The hard limit stays, so raising the soft one again needs no special rights.
 */
#include "support/DiskFullAfter.h"

DiskFullAfter::DiskFullAfter(rlim_t bytes)
{
    getrlimit(RLIMIT_FSIZE, &m_previous);
    // Ignored before the limit drops, because the signal's default action ends the process.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = m_previous;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
}

DiskFullAfter::~DiskFullAfter()
{
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousHandler);
}
