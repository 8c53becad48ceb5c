// Where the payloads of values that are read from a stream or built as constants come from: the heap, so
// that each value owns its payload, or an arena, so that the values only borrow theirs and never free them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class Arena;
struct CountedString;

class ValueAllocator {
public:
    /// The heap.
    constexpr ValueAllocator() = default;
    constexpr explicit ValueAllocator(Arena& arena) : arena_(&arena) {}

    /// Throws the memory exception.
    void* AllocateBytes(std::size_t bytes) const;
    /// Room for `count` units, the NUL included; only the count is set. Throws the memory exception.
    CountedString* AllocateText(std::uint32_t count) const;

    /// Whether values own, and so must free, what they get from here.
    constexpr bool GivesOwnership() const { return arena_ == nullptr; }

private:
    Arena* arena_ = nullptr;
};

}  // namespace engine
