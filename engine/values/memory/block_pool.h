// Small blocks for one owner that needs very many of them, at a fraction of the heap's cost. A block that is
// given back serves the next request of its size class; the memory itself goes only with the pool.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>

#include "engine/values/memory/arena.h"

namespace engine {

class BlockPool {
public:
    using SizeClass = std::uint8_t;

    /// The class of a block that is too large for a pool.
    static constexpr SizeClass kUnpooled = 0;

    static constexpr SizeClass ClassOf(std::size_t bytes) {
        return bytes <= kMaxBytes ? static_cast<SizeClass>((bytes + kStep - 1) / kStep) : kUnpooled;
    }

    /// Throws the memory exception.
    void* Allocate(SizeClass sizeClass) {
        FreeBlock* block = free_[sizeClass];
        if (!block) return ArenaAlloc(arena_, sizeClass * kStep);
        free_[sizeClass] = block->next;
        return block;
    }

    void Recycle(void* block, SizeClass sizeClass) noexcept {
        free_[sizeClass] = new (block) FreeBlock{free_[sizeClass]};
    }

private:
    static constexpr std::size_t kStep = 8;
    static constexpr std::size_t kMaxBytes = 256;

    struct FreeBlock {
        FreeBlock* next;
    };

    Arena arena_;
    std::array<FreeBlock*, kMaxBytes / kStep + 1> free_{};
};

}  // namespace engine
