#include "platform/system/Memory.h"

// Before the test below, which a header of the C library makes true.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace brakmoor {

void giveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace brakmoor
