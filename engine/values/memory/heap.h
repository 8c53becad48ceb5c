// The engine's heap. Every block goes through the global operator new and delete, so there is one place where
// memory runs out, and it does so by throwing the class library's memory exception. Sizes are 64 bits wide:
// compute them with BlockSize and they cannot wrap; a size that no block can have is refused the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

namespace engine {

inline constexpr std::uint64_t kMaxBlockSize = 0x7FFF0000;

/// The size of a header that is followed by `count` items.
constexpr std::uint64_t BlockSize(std::size_t header, std::uint64_t count, std::size_t itemSize) {
    return count > kMaxBlockSize ? kMaxBlockSize + 1 : header + count * itemSize;
}

[[noreturn]] void ThrowOutOfMemory();

[[nodiscard]] inline void* AllocBytes(std::uint64_t size) {
    if (size > kMaxBlockSize) ThrowOutOfMemory();
    return ::operator new(static_cast<std::size_t>(size));
}

/// Null instead of the exception.
[[nodiscard]] void* TryAllocBytes(std::uint64_t size) noexcept;

/// Moves the first `usedSize` bytes, or as many as fit, into a new block and frees the old one, which may be
/// null. After a failure the old block is still the caller's.
[[nodiscard]] void* ReallocBytes(void* block, std::size_t usedSize, std::uint64_t newSize);

/// Accepts null.
inline void FreeBytes(const void* block) noexcept {
    ::operator delete(const_cast<void*>(block));
}

/// Uninitialised room for `count` items.
template <class T>
[[nodiscard]] T* AllocItems(std::uint64_t count) {
    return static_cast<T*>(AllocBytes(BlockSize(0, count, sizeof(T))));
}

struct BytesDeleter {
    void operator()(const void* block) const noexcept { FreeBytes(block); }
};

/// Owns a block from AllocBytes; no destructor is run.
template <class T>
using UniqueBlock = std::unique_ptr<T, BytesDeleter>;

}  // namespace engine
