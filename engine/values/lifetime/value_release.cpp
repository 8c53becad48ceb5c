// Releasing cannot raise, so it cannot test the stack limit either. Below a certain depth of nesting it sets
// values aside instead of descending into them, and the outermost release works those off.
#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/errors/fault_guard.h"
#include "engine/values/memory/heap.h"
#include "engine/values/objects/engine_object.h"
#include "engine/values/record/subscript_block.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/text/counted_string.h"

namespace engine {
namespace {

// Counts calls of ReleaseCompound that are under way, not the size of a value.
constexpr int kMaxReleaseDepth = 32;

struct PostponedValue {
    ValueRecord value;
    PostponedValue* next;
};

// A stack linked through its entries: the value set aside last is worked off first.
constinit PostponedValue* postponed = nullptr;
constinit int releaseDepth = 0;
// A fault that cuts through ReleaseCompound skips its decrement. With the count left too high,
// ReleaseValue would not see 0 again and the postponed values would stay on the list.
const RestoredAfterFault depthAfterFault{releaseDepth};

void FreeSubscriptBlock(SubscriptBlock* block) noexcept {
    if (block) ReleaseSubscriptGroups(*block);
    FreeBytes(block);
}

/// For the payloads that can hold further values.
void ReleaseCompound(ValueRecord& value) noexcept {
    ++releaseDepth;
    switch (value.Code()) {
        case TypeCode::Array: FreeArrayValue(ArrayOf(value)); break;
        case TypeCode::AssocArray: FreeAssocArray(AssocOf(value)); break;
        case TypeCode::Reference: FreeSubscriptBlock(value.reference.subscripts); break;
        case TypeCode::MemberReference:
            value.member.object->Release();
            FreeSubscriptBlock(value.member.arguments);
            break;
        default:
            if (value.type.Has(kInterfaceMask) && value.unknown) value.unknown->Release();
    }
    --releaseDepth;
}

// Moves the payload to the list by copying the record. False means there was no memory for the
// entry; the caller then descends in spite of the depth.
bool Postpone(const ValueRecord& value) noexcept {
    void* storage = TryAllocBytes(sizeof(PostponedValue));
    if (storage) postponed = new (storage) PostponedValue{value, postponed};
    return storage != nullptr;
}

void ReleasePostponed() noexcept {
    while (postponed) {
        const UniqueBlock<PostponedValue> entry{postponed};
        // The entry is unlinked before its value is released, since that may put new entries at
        // the front.
        postponed = entry->next;
        // Calling ReleaseValue here, at depth 0, would start this loop again inside itself.
        ReleaseCompound(entry->value);
    }
}

}  // namespace

void ReleaseValue(ValueRecord& value) noexcept {
    // Whether the payload was owned is not tested here, so the caller must know that it was.
    value.type = value.type.Without(kOwnedBit);
    switch (value.Code()) {
        case TypeCode::String: return FreeCountedString(value.string);
        case TypeCode::Binary: return FreeBytes(value.binary.bytes);
        case TypeCode::Decimal:
            if (!value.type.IsInlineDecimal()) FreeBytes(value.decimal);
            return;
        default:
            // With arrays nested 40 deep, the first is met at depth 0 and the 33rd at depth 32,
            // where it is set aside.
            if (releaseDepth >= kMaxReleaseDepth && Postpone(value)) return;
            ReleaseCompound(value);
            if (releaseDepth == 0) ReleasePostponed();
    }
}

}  // namespace engine
