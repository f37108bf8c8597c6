/*
 * Caps malloc at one arena where the C library offers M_ARENA_MAX.
 */
#include "platform/heap.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace platform {

void shareOneHeap() {
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace platform
