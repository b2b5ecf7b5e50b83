#include "platform/OneShotMemory.h"

#include <malloc.h>

void KeepFreedMemoryForThisRun()
{
    // Large blocks from the heap rather than mappings of their own (32 MiB is the allocator's
    // ceiling), and the top of the heap never given back during the run.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}
