// A small process-wide pool of buffers for text on its way to and from the system. A slot keeps its
// memory after release, so steady use allocates nothing. The pool is for one thread.
#pragma once

#include "classlib/owners.h"

namespace syslayer {

inline constexpr int kScratchSlots = 16;

/// Forgets all slots.
BOOL InitScratchPool();
/// Frees the memory of all slots, in use or not.
BOOL FreeScratchPool();

/// Null when all slots are in use or memory runs out.
char* AcquireScratchBuffer(DWORD bytes);
/// False when the pool did not give out `buffer`.
BOOL ReleaseScratchBuffer(const char* buffer);

using ScratchBuffer = classlib::Unique<char*, ReleaseScratchBuffer>;

/// Text from `fill(capacity, buffer)`, a call that answers 0 on failure, else the text's length or, when
/// it does not fit, the size needed; it is then asked again. Empty on failure.
template <typename Fill>
ScratchBuffer FillScratchText(Fill fill) {
    for (DWORD capacity = MAX_PATH;;) {
        ScratchBuffer buffer{AcquireScratchBuffer(capacity)};
        const DWORD length = buffer ? fill(capacity, buffer.get()) : 0;
        if (length == 0) return {};
        if (length < capacity) return buffer;
        capacity = length + 1;
    }
}

}  // namespace syslayer
