// Resolving an indirect key or value can run a macro, and that macro can resize or erase the very container
// that is being searched. So no pointer into a container is kept across it: a walk that meets something
// unsettled settles it aside and then starts again from the variable.
//
// Only arrays and associative arrays need this. A collection object takes its subscripts as they are.
#pragma once

#include <cstdint>

#include "engine/values/record/subscript_block.h"
#include "engine/values/record/value_ops.h"

namespace engine {

inline bool AreDirect(Subscripts keys) {
    TypeMask bits = 0;
    for (const ValueRecord& key : keys) bits |= key.type.bits;
    return (bits & kIndirectMask) == 0;
}

/// The same for `groupCount` groups, from `group` on.
inline bool AreDirect(const SubscriptList* group, std::uint32_t groupCount) {
    for (; groupCount > 0; --groupCount, group = group->Next()) {
        if (!AreDirect(group->Values())) return false;
    }
    return true;
}

/// Resolved copies of one group of keys, which depend on no variable.
class DirectKeys {
public:
    explicit DirectKeys(Subscripts keys);

    Subscripts Values() const { return holder_.reference.subscripts->First()->Values(); }

private:
    ValueHolder holder_;
};

/// A copy of the reference in which `groupCount` groups, from `first` on, are resolved. The other groups
/// borrow from the reference.
ValueHolder WithDirectKeys(const ReferencePayload& reference, const SubscriptList* first,
                           std::uint32_t groupCount);

namespace detail {
bool StoringMayRunCode(const ValueRecord& container, const ValueRecord& value);
}

/// Whether the value can be stored into an element or entry of the container without running any code.
inline bool IsSettledFor(const ValueRecord& container, const ValueRecord& value) {
    return !value.type.Has(kPointerBit | kExpressionBit) || !detail::StoringMayRunCode(container, value);
}

/// Fills `settled`, which comes in nil, with an owned form of the value, of the same assignment kind. If that
/// ran code, the container may have changed so that IsSettledFor is still false.
void SettleValue(ValueRecord& settled, ValueRecord& value, const ValueRecord& container);

}  // namespace engine
