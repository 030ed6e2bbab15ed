/*
 * Trims the heap with malloc_trim on glibc; elsewhere does nothing.
 */
#include "engine/base/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

void FreedMemory::giveBack() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

}  // namespace eng
