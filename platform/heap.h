// How the C library's heap is shared between the program's threads.
#pragma once

namespace platform {

// Every thread allocates from the one main heap. The program's few helper threads (the
// display's event reader, the session bus, the font configuration read at start) allocate
// little, and a heap of their own each would keep its pages resident for nothing. Call first
// thing in main(), before any thread starts.
void shareOneHeap();

} // namespace platform
