#include "engine/values/memory/arena.h"

#include <algorithm>

namespace engine {
namespace {

// Blocks grow with the arena, so that a small unit stays small and a large one needs few of them.
constexpr std::size_t kSmallestBlock = 1024;
constexpr std::size_t kLargestRegularBlock = 64 * 1024;

}  // namespace

struct Arena::Block {
    Block* previous;
};

void Arena::Reserve(std::size_t bytes) {
    newest_ = new (AllocBytes(BlockSize(sizeof(Block), bytes, 1))) Block{newest_};
    free_ = reinterpret_cast<std::byte*>(newest_ + 1);
    freeBytes_ = bytes;
}

void Arena::Clear() noexcept {
    while (newest_) FreeBytes(std::exchange(newest_, newest_->previous));
    free_ = nullptr;
    freeBytes_ = 0;
    usedBytes_ = 0;
}

void* ArenaAlloc(Arena& arena, std::uint64_t size) {
    if (size > kMaxBlockSize) ThrowOutOfMemory();
    const std::size_t bytes = RoundUpToWord(static_cast<std::size_t>(size));
    if (bytes > arena.freeBytes_ || !arena.newest_) {
        arena.Reserve(std::max(bytes, std::clamp(arena.usedBytes_, kSmallestBlock, kLargestRegularBlock)));
    }
    arena.freeBytes_ -= bytes;
    arena.usedBytes_ += bytes;
    return std::exchange(arena.free_, arena.free_ + bytes);
}

void TrimArenaBlock(Arena& arena) {
    arena.freeBytes_ = 0;
}

}  // namespace engine
