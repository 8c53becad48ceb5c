// The memory of a unit's code: a few chunks, filled one segment at a time. A segment is one procedure, or the
// expression of a fragment. Closed segments never move; the open one moves whenever it outgrows its chunk, so
// it is addressed by offsets from its start.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::compiler {

class CodeBuffer {
public:
    /// Starts a chunk of exactly `bytes`, for an owner that knows how much code there will be.
    void Reserve(std::uint32_t bytes);

    /// Adds room to the open segment and returns its offset. After a failure the buffer is as it was.
    std::uint32_t Append(std::uint64_t bytes) {
        if (bytes > capacity_ - size_) EnsureCodeChunk(bytes);
        const std::uint32_t offset = size_;
        size_ += static_cast<std::uint32_t>(bytes);
        return offset;
    }

    std::uint32_t SegmentSize() const { return size_; }
    /// Valid until the next Append.
    std::byte* At(std::uint32_t offset) const { return segment_ + offset; }

    /// Returns the final address of the open segment, and opens the next one behind it.
    std::byte* CloseCodeSegment();
    /// Closes the segment and writes nothing more into its chunk.
    std::byte* TakeCodeChunk();

    /// The bytes of the closed segments.
    std::uint32_t UsedBytes() const { return usedBytes_; }
    void Clear() noexcept { *this = {}; }

private:
    /// Makes room for `bytes` more, in the first chunk or in a larger one.
    void EnsureCodeChunk(std::uint64_t bytes);
    void MoveSegmentToNewChunk(std::uint64_t capacity);

    std::vector<std::unique_ptr<std::byte[]>> chunks_;
    std::byte* segment_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;  ///< From the start of the open segment to the end of its chunk.
    std::uint32_t usedBytes_ = 0;
};

}  // namespace engine::compiler
