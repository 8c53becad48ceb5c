#include "engine/values/stack/value_stack.h"

#include <bit>
#include <memory>
#include <span>
#include <utility>

#include "engine/values/memory/heap.h"

namespace engine {
namespace {

void AddBlock(ValueStack& stack) {
    UniqueBlock<ValueRecord> block{AllocItems<ValueRecord>(ValueStack::kBlockSlots)};
    std::uninitialized_default_construct_n(block.get(), ValueStack::kBlockSlots);

    // The list of blocks doubles, so it is full exactly when their number is a power of two.
    const std::uint32_t count = stack.capacity / ValueStack::kBlockSlots;
    if (count == 0 || std::has_single_bit(count)) {
        constexpr std::size_t kEntrySize = sizeof(ValueRecord*);
        const std::uint64_t size = BlockSize(0, std::bit_ceil(count + 1), kEntrySize);
        stack.blocks = static_cast<ValueRecord**>(ReallocBytes(stack.blocks, count * kEntrySize, size));
    }
    stack.blocks[count] = block.release();
    stack.capacity += ValueStack::kBlockSlots;
}

}  // namespace

std::uint32_t GrowValueStack(ValueStack& stack, std::uint64_t newTop) {
    if (BlockSize(0, newTop, sizeof(ValueRecord)) > kMaxBlockSize) ThrowOutOfMemory();
    while (stack.capacity < newTop) AddBlock(stack);
    return std::exchange(stack.top, static_cast<std::uint32_t>(newTop));
}

void ReleaseBlockSlots(ValueRecord* block, std::uint32_t count) noexcept {
    while (count > 0) ClearSlot(block[--count]);
}

void GrowValueVector(ValueVector& vector, std::uint32_t extra) {
    const std::uint64_t size = BlockSize(0, std::uint64_t{vector.count} + extra, sizeof(ValueRecord));
    vector.values =
        static_cast<ValueRecord*>(ReallocBytes(vector.values, vector.count * sizeof(ValueRecord), size));
    for (ValueRecord& value : std::span{vector.values, vector.count}) RepointInlineDecimal(value);
    std::uninitialized_default_construct_n(vector.values + vector.count, extra);
}

}  // namespace engine
