#include "platform/Memory.h"

#include <cstdlib>  // defines __GLIBC__ where it is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void keepHeapCompact()
{
#if defined(__GLIBC__)
    // Setting them turns off the raising; the heap's free top goes back
    // from the same size.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace platform
