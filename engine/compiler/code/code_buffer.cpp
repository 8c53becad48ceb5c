#include "engine/compiler/code/code_buffer.h"

#include <algorithm>
#include <utility>

#include "engine/values/memory/heap.h"

namespace engine::compiler {
namespace {

constexpr std::uint32_t kSmallestChunk = 256;
constexpr std::uint32_t kLargestRegularChunk = 64 * 1024;

}  // namespace

void CodeBuffer::Reserve(std::uint32_t bytes) {
    if (bytes > capacity_) MoveSegmentToNewChunk(bytes);
}

std::byte* CodeBuffer::CloseCodeSegment() {
    const std::uint32_t size = std::exchange(size_, 0);
    usedBytes_ += size;
    capacity_ -= size;
    return std::exchange(segment_, segment_ + size);
}

std::byte* CodeBuffer::TakeCodeChunk() {
    std::byte* segment = CloseCodeSegment();
    capacity_ = 0;
    return segment;
}

void CodeBuffer::EnsureCodeChunk(std::uint64_t bytes) {
    // Doubling the segment keeps the copying linear in one huge procedure; following the code so far keeps
    // the chunks few when there are many small ones.
    const std::uint64_t regular = std::clamp(usedBytes_, kSmallestChunk, kLargestRegularChunk);
    MoveSegmentToNewChunk(std::max(regular, 2 * std::uint64_t{size_} + bytes));
}

void CodeBuffer::MoveSegmentToNewChunk(std::uint64_t capacity) {
    if (capacity > kMaxBlockSize) ThrowOutOfMemory();
    auto chunk = std::make_unique_for_overwrite<std::byte[]>(static_cast<std::size_t>(capacity));
    std::byte* segment = chunk.get();
    std::copy_n(segment_, size_, segment);

    const bool oldChunkHoldsNothingElse = !chunks_.empty() && chunks_.back().get() == segment_;
    if (oldChunkHoldsNothingElse) {
        chunks_.back() = std::move(chunk);
    } else {
        chunks_.push_back(std::move(chunk));
    }
    segment_ = segment;
    capacity_ = static_cast<std::uint32_t>(capacity);
}

}  // namespace engine::compiler
