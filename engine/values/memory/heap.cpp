/*
 * Supplies the heap's failure path, an allocation that answers null instead of throwing, and a
 * reallocation that always moves.
 */
#include "engine/values/memory/heap.h"

#include <algorithm>
#include <cstring>

#include "classlib/exception.h"

namespace engine {

void ThrowOutOfMemory() {
    classlib::ThrowMemoryException();
}

void* TryAllocBytes(std::uint64_t size) noexcept {
    return classlib::CatchAll<void*>(nullptr, [size] { return AllocBytes(size); });
}

void* ReallocBytes(void* block, std::size_t usedSize, std::uint64_t newSize) {
    void* moved = AllocBytes(newSize);
    // When shrinking from 100 used bytes to 40, only 40 are copied.
    if (block) std::memcpy(moved, block, std::min(usedSize, static_cast<std::size_t>(newSize)));
    FreeBytes(block);
    return moved;
}

}  // namespace engine
