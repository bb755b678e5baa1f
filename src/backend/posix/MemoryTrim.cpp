#include "backend/posix/MemoryTrim.h"

#include <malloc.h>

namespace orrinet::posix {

void trimMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace orrinet::posix
