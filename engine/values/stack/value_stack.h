// Arguments and locals live on one process-wide stack of value slots. The slots lie in blocks that are never
// moved or freed, so a slot's address holds while the stack grows, though consecutive slots need not be
// neighbours in memory. Every slot from the top on is nil, which makes reserving a mere addition.
#pragma once

#include <cstdint>

#include "engine/values/record/value_ops.h"
#include "engine/values/stack/stack_layout.h"

namespace engine {

inline ValueStack& EngineValueStack() noexcept {
    static constinit ValueStack stack;
    return stack;
}

/// Adds blocks until the top can be `newTop`, and puts it there. Returns the top as it was.
std::uint32_t GrowValueStack(ValueStack& stack, std::uint64_t newTop);

/// Returns the index of the first of `count` nil slots.
inline std::uint32_t ReserveValueSlots(ValueStack& stack, std::uint32_t count) {
    const std::uint32_t base = stack.top;
    if (count > stack.capacity - base) [[unlikely]]
        return GrowValueStack(stack, std::uint64_t{base} + count);
    stack.top = base + count;
    return base;
}

/// Leaves the slot as a new record: nil, and with nothing of its last use in its second word.
inline void ClearSlot(ValueRecord& slot) noexcept {
    ClearValue(slot);
    slot.descriptor = nullptr;
}

/// Releases the slots from the top down to the mark. Returns the new top.
inline std::uint32_t TruncateValueStack(ValueStack& stack, std::uint32_t mark) noexcept {
    // Releasing an object can run code that uses the stack, so a slot stays in use until it is clear.
    std::uint32_t top = stack.top;
    while (top > mark) {
        ClearSlot(stack[--top]);
        stack.top = top;
    }
    return top;
}

/// Releases the first `count` slots of a block, from the last down, and leaves them nil.
void ReleaseBlockSlots(ValueRecord* block, std::uint32_t count) noexcept;

/// A flat run of records on the heap. Unlike the stack's slots, they move when it grows.
struct ValueVector {
    ValueRecord* values = nullptr;
    std::uint32_t count = 0;
};

/// Adds `extra` nil records behind the first `count`; the caller then raises the count.
void GrowValueVector(ValueVector& vector, std::uint32_t extra);

}  // namespace engine
