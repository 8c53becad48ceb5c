#include "engine/values/record/subscript_block.h"

#include <memory>

#include "classlib/scope_exit.h"
#include "engine/values/memory/heap.h"
#include "engine/values/record/value_ops.h"

namespace engine {
namespace {

/// Starts a group of nil values at `list`.
std::span<ValueRecord> StartGroup(SubscriptList* list, std::uint32_t count) {
    list->count = count;
    std::uninitialized_default_construct_n(list->Values().data(), count);
    return list->Values();
}

}  // namespace

std::span<ValueRecord> AppendSubscriptGroup(ValueRecord& reference, std::uint32_t count) {
    MakeValueWritable(reference);

    SubscriptBlock*& block = SubscriptBlockOf(reference);
    const std::uint32_t oldGroups = block ? block->groupCount : 0;
    const std::size_t oldSize = block ? ReferenceBlockSize(*block) : sizeof(SubscriptBlock);
    const std::uint64_t newSize = BlockSize(oldSize + sizeof(SubscriptList), count, sizeof(ValueRecord));
    block = static_cast<SubscriptBlock*>(ReallocBytes(block, oldSize, newSize));
    block->groupCount = oldGroups + 1;

    SubscriptList* list = block->First();
    for (std::uint32_t group = 0; group < oldGroups; ++group, list = list->Next()) {
        for (ValueRecord& value : list->Values()) RepointInlineDecimal(value);
    }
    return StartGroup(list, count);
}

std::span<ValueRecord> AppendBorrowedGroup(ValueRecord& reference, Subscripts values) {
    const std::span<ValueRecord> group = AppendSubscriptGroup(reference, values.size());
    for (std::size_t i = 0; i < group.size(); ++i) CopyValue(group[i], values[i]);
    return group;
}

std::size_t ReferenceBlockSize(const SubscriptBlock& block) noexcept {
    const SubscriptList* end = block.First();
    for (std::uint32_t group = 0; group < block.groupCount; ++group) end = end->Next();
    return reinterpret_cast<const std::byte*>(end) - reinterpret_cast<const std::byte*>(&block);
}

void CopySubscriptBlock(SubscriptBlock& target, const SubscriptBlock& source) {
    target.groupCount = 0;
    classlib::ScopeExit undo{[&] { ReleaseSubscriptGroups(target); }};

    const SubscriptList* from = source.First();
    for (SubscriptList* to = target.First(); target.groupCount < source.groupCount; to = to->Next()) {
        const std::span<ValueRecord> values = StartGroup(to, from->count);
        ++target.groupCount;
        for (std::size_t i = 0; i < values.size(); ++i) DuplicateValue(values[i], from->Values()[i]);
        from = from->Next();
    }
    undo.Dismiss();
}

void ReleaseValueArray(SubscriptList& list) noexcept {
    for (ValueRecord& value : list.Values()) ReleaseValueIfOwned(value);
}

void ReleaseSubscriptGroups(SubscriptBlock& block) noexcept {
    SubscriptList* list = block.First();
    for (std::uint32_t group = 0; group < block.groupCount; ++group, list = list->Next())
        ReleaseValueArray(*list);
}

}  // namespace engine
