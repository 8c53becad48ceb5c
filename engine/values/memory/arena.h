// An arena hands out the small, long-lived pieces of one compiled unit: names, texts, type descriptors and
// constant payloads. Pieces are 4-byte aligned, never move and are never freed one by one; they all go with
// the arena, and no destructor runs for them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>

#include "engine/values/memory/heap.h"

namespace engine {

inline constexpr std::size_t kArenaAlignment = 4;

constexpr std::size_t RoundUpToWord(std::size_t bytes) {
    return (bytes + kArenaAlignment - 1) & ~(kArenaAlignment - 1);
}

class Arena {
public:
    Arena() = default;
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena() { Clear(); }

    /// Starts a block of exactly `bytes`, for an owner that knows how much it is about to need.
    void Reserve(std::size_t bytes);
    /// Frees every piece.
    void Clear() noexcept;
    /// The bytes handed out so far.
    std::size_t UsedBytes() const { return usedBytes_; }

    friend void* ArenaAlloc(Arena& arena, std::uint64_t size);
    friend void TrimArenaBlock(Arena& arena);

private:
    struct Block;

    Block* newest_ = nullptr;
    std::byte* free_ = nullptr;  ///< The unused tail of the newest block.
    std::size_t freeBytes_ = 0;
    std::size_t usedBytes_ = 0;
};

/// Uninitialised room for `size` bytes, rounded up to whole words. Throws the memory exception.
void* ArenaAlloc(Arena& arena, std::uint64_t size);

/// Ends the current block at its used size. Nothing moves; a later piece starts a new block.
void TrimArenaBlock(Arena& arena);

template <class T, class... Args>
T* ArenaNew(Arena& arena, Args&&... args) {
    static_assert(alignof(T) <= kArenaAlignment);
    return new (ArenaAlloc(arena, sizeof(T))) T{std::forward<Args>(args)...};
}

/// `count` items in their default state.
template <class T>
std::span<T> ArenaNewArray(Arena& arena, std::size_t count) {
    static_assert(alignof(T) <= kArenaAlignment);
    auto* items = static_cast<T*>(ArenaAlloc(arena, BlockSize(0, count, sizeof(T))));
    std::uninitialized_value_construct_n(items, count);
    return {items, count};
}

}  // namespace engine
