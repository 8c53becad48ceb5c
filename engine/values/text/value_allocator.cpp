#include "engine/values/text/value_allocator.h"

#include "engine/values/memory/arena.h"
#include "engine/values/memory/heap.h"
#include "engine/values/text/arena_text.h"
#include "engine/values/text/counted_string.h"

namespace engine {

void* ValueAllocator::AllocateBytes(std::size_t bytes) const {
    return arena_ ? ArenaAlloc(*arena_, bytes) : AllocBytes(bytes);
}

CountedString* ValueAllocator::AllocateText(std::uint32_t count) const {
    return arena_ ? ArenaAllocCountedText(*arena_, count) : AllocCountedString(count);
}

}  // namespace engine
