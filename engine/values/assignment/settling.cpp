#include "engine/values/assignment/settling.h"

#include "engine/values/containers/array.h"

namespace engine {
namespace {

void Resolve(std::span<ValueRecord> keys) {
    for (ValueRecord& key : keys) {
        ResolveValueIfFlagged(key, kIndirectMask);
        MakeValueOwned(key);
    }
}

/// Whether converting the value to the container's element type reads an object's default property.
bool NeedsDefaultProperty(const ValueRecord& container, const ValueRecord& value) {
    if (!value.Is(TypeCode::Object) && !value.Is(TypeCode::NamedObject)) return false;
    if (!container.Is(TypeCode::Array) || value.AssignmentKind() == DispatchKind::PutRef) return false;
    const TypeDescriptor* element = ElementTypeOf(ArrayOf(container));
    return element && element->code >= TypeCode::Boolean && element->code <= TypeCode::Binary;
}

/// Owning a named object calls its DUPLICATOR, and a structure or a container may have one inside.
bool OwningMayRunCode(const ValueRecord& value) {
    return value.type.BorrowsPayload() && (value.type.Has(kNamedObjectBit) || value.type.IsContainer());
}

}  // namespace

DirectKeys::DirectKeys(Subscripts keys) {
    holder_.SetReference(nullptr);
    Resolve(AppendBorrowedGroup(holder_, keys));
}

ValueHolder WithDirectKeys(const ReferencePayload& reference, const SubscriptList* first,
                           std::uint32_t groupCount) {
    ValueHolder copy;
    copy.SetReference(reference.target);
    const SubscriptList* group = reference.subscripts->First();
    for (std::uint32_t left = reference.subscripts->groupCount; left > 0; --left, group = group->Next()) {
        const std::span<ValueRecord> keys = AppendBorrowedGroup(copy, group->Values());
        if (group >= first && groupCount > 0) {
            Resolve(keys);
            --groupCount;
        }
    }
    return copy;
}

bool detail::StoringMayRunCode(const ValueRecord& container, const ValueRecord& value) {
    return value.type.IsDeferred() || OwningMayRunCode(value) || NeedsDefaultProperty(container, value);
}

void SettleValue(ValueRecord& settled, ValueRecord& value, const ValueRecord& container) {
    settled.assignKind = value.AssignmentKind();
    MoveValueResolved(settled, value, NeedsDefaultProperty(container, value) ? kIndirectMask : kDeferredMask);
}

}  // namespace engine
