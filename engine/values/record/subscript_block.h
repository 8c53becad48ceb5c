// A reference such as `a(i, j)(k)` carries the subscripts that are still to be applied to its target, one
// group for each pair of brackets, in a single heap block: the number of groups, then for each group its
// count and its values. A member reference carries its arguments the same way, as one group.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/values/record/value_record.h"

namespace engine {

using Subscripts = std::span<const ValueRecord>;

/// The head of one group; its values follow it.
struct SubscriptList {
    std::uint32_t count;

    std::span<ValueRecord> Values() { return {reinterpret_cast<ValueRecord*>(this + 1), count}; }
    Subscripts Values() const { return {reinterpret_cast<const ValueRecord*>(this + 1), count}; }

    /// Where the following group begins.
    SubscriptList* Next() { return reinterpret_cast<SubscriptList*>(Values().data() + count); }
    const SubscriptList* Next() const { return const_cast<SubscriptList*>(this)->Next(); }
};

/// The head of the block; at least one group follows it.
struct SubscriptBlock {
    std::uint32_t groupCount;

    SubscriptList* First() { return reinterpret_cast<SubscriptList*>(this + 1); }
    const SubscriptList* First() const { return reinterpret_cast<const SubscriptList*>(this + 1); }
};

/// The block of a reference or a member reference; null when it has none.
inline SubscriptBlock*& SubscriptBlockOf(ValueRecord& reference) {
    return reference.Is(TypeCode::Reference) ? reference.reference.subscripts : reference.member.arguments;
}

/// Gives a reference or a member reference one more group of `count` nil values, for the caller to fill. The
/// value owns its payload afterwards.
std::span<ValueRecord> AppendSubscriptGroup(ValueRecord& reference, std::uint32_t count);
/// The same, filled with shallow copies of the values.
std::span<ValueRecord> AppendBorrowedGroup(ValueRecord& reference, Subscripts values);

std::size_t ReferenceBlockSize(const SubscriptBlock& block) noexcept;

/// Fills ReferenceBlockSize bytes with duplicates of the source's groups. After a failure they own nothing.
void CopySubscriptBlock(SubscriptBlock& target, const SubscriptBlock& source);

void ReleaseValueArray(SubscriptList& list) noexcept;
void ReleaseSubscriptGroups(SubscriptBlock& block) noexcept;

}  // namespace engine
