/*
 * Raises glibc's heap trim threshold to 512 MiB; elsewhere does nothing.
 */
#include "model/MemoryReuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
}
