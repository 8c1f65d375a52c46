#include "engine/core/Memory.h"

#include <cstdlib>  // defines __GLIBC__ where it applies

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::memory {

void tune() {
#if defined(__GLIBC__)
    // A fixed threshold: glibc would otherwise raise it to the size of each large block freed, up to 32 MB.
    static const bool tuned = mallopt(M_MMAP_THRESHOLD, int(kOwnMappingBytes)) == 1;
    (void)tuned;
#endif
}

void releaseFreed() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace engine::memory
