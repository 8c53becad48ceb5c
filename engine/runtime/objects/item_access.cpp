#include "engine/runtime/objects/item_access.h"

#include "engine/values/assignment/assignment.h"
#include "engine/values/assignment/element_lookup.h"
#include "engine/values/assignment/settling.h"
#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/conversion/object_conversions.h"
#include "engine/values/errors/raise.h"
#include "engine/values/objects/standard_members.h"

namespace engine::runtime {
namespace {

[[noreturn]] void RaiseUndefinedSubscript() {
    RaiseRuntimeError(EngineError::UndefinedSubscript);
}

ValueRecord& EntryOf(const AssocArrayValue& array, const ValueRecord& key) {
    AssocEntry* entry = LookupAssocEntry(array, key);
    if (!entry) RaiseUndefinedSubscript();
    return entry->value;
}

/// The associative array that all keys but the last lead to.
template <class Assoc>
Assoc& InnermostAssoc(Assoc& array, SlotRange keys) {
    Assoc* level = &array;
    for (std::uint32_t i = 0; i + 1 < keys.count; ++i) {
        ValueRecord& next = EntryOf(*level, keys[i]);
        if (!next.Is(TypeCode::AssocArray)) RaiseUndefinedSubscript();
        level = &AssocOf(next);
    }
    return *level;
}

const ValueRecord& SelectItem(const ValueRecord& value, SlotRange keys) {
    if (keys.count == 0) return value;
    SettleKeys(keys);
    if (value.Is(TypeCode::Array)) return GetArrayItem(ArrayOf(value), keys);
    if (value.Is(TypeCode::AssocArray)) return GetNestedAssocItem(AssocOf(value), keys);
    RaiseRuntimeError(EngineError::NotCollection);
}

void PutItem(ValueRecord& target, SlotRange keys, ValueRecord& value, DispatchKind kind) {
    SettleKeys(keys);
    SettleValue(value);
    value.assignKind = kind;
    if (keys.count == 0) {
        const bool assignsThrough = kind != DispatchKind::PutRef && target.type.IsDeferred();
        return assignsThrough ? AssignThrough(target, value) : StoreValue(target, value);
    }
    if (!IsSettledFor(target, value)) {
        // A typed element wants the object's default property, and reading that may change the target.
        ResolveValue(value, kIndirectMask);
        return PutItem(target, keys, value, kind);
    }
    if (target.Is(TypeCode::Array)) return StoreValue(GetArrayItem(ArrayOf(target), keys), value);
    if (target.type.IsDeclared() && !target.Is(TypeCode::AssocArray)) {
        RaiseRuntimeError(EngineError::NotCollection);
    }
    SetNestedAssocItem(target, keys, value);
}

void InvokeItemWithSlots(IEngineObject& object, DispatchKind kind, SlotRange slots, ValueRecord& result) {
    CArgFrame arguments(slots.count, IsPut(kind) && slots.count != 0 ? slots.count - 1 : slots.count);
    for (std::uint32_t i = 0; i < slots.count; ++i) CopyValue(arguments[i], slots[i]);
    InvokeItem(object, kind, arguments, result);
}

}  // namespace

void SettleKeys(SlotRange keys) {
    for (std::uint32_t i = 0; i < keys.count; ++i) {
        ResolveValueIfFlagged(keys[i], kIndirectMask);
        MakeValueOwned(keys[i]);
    }
}

void SettleValue(ValueRecord& value) {
    ResolveValueIfFlagged(value, kDeferredMask);
    MakeValueOwned(value);
}

ValueRecord& GetArrayItem(const ArrayValue& array, SlotRange subscripts) {
    const std::span<const ArrayBound> bounds = BoundsOf(array);
    if (!array.shape || subscripts.count != bounds.size()) RaiseRuntimeError(EngineError::WrongArgumentCount);
    std::uint32_t index = 0;
    for (std::uint32_t i = 0; i < subscripts.count; ++i) {
        if (!AdvanceFlatIndex(index, bounds[i], ValueAsInt32(subscripts[i]))) RaiseUndefinedSubscript();
    }
    return GetArrayElement(array, index);
}

ValueRecord& GetNestedAssocItem(const AssocArrayValue& array, SlotRange keys) {
    return EntryOf(InnermostAssoc(array, keys), keys.Last());
}

void SetNestedAssocItem(ValueRecord& variable, SlotRange keys, ValueRecord& value) {
    ValueHolder displaced;
    ValueRecord* entry = &variable;
    for (std::uint32_t i = 0; i < keys.count; ++i) entry = &RequireEntry(*entry, {&keys[i], 1}, displaced);
    StoreValue(*entry, value);
}

void RemoveNestedAssocItem(AssocArrayValue& array, SlotRange keys) {
    if (!RemoveAssocEntry(InnermostAssoc(array, keys), keys.Last())) RaiseUndefinedSubscript();
}

void InvokeValueItem(ValueRecord& value, DispatchKind kind, CArgFrame& arguments, ValueRecord& result) {
    const SlotRange slots{arguments};
    const bool isGet = IsGet(kind);
    if (!isGet && slots.count == 0) RaiseRuntimeError(EngineError::WrongArgumentCount);
    const SlotRange keys = isGet ? slots : slots.WithoutLast();

    if (keys.count != 0 && value.Is(TypeCode::Object)) {
        InvokeItem(*ObjectPtr{value.object}, kind, arguments, result);
    } else if (isGet) {
        CopyValue(result, SelectItem(value, keys));
    } else {
        PutItem(value, keys, slots.Last(), kind == DispatchKind::PutRef ? kind : DispatchKind::Put);
    }
}

void GetObjectItem(IEngineObject& object, SlotRange arguments, ValueRecord& result) {
    InvokeItemWithSlots(object, DispatchKind::Get, arguments, result);
}

void PutObjectItem(IEngineObject& object, DispatchKind kind, SlotRange arguments) {
    ValueHolder unused;
    InvokeItemWithSlots(object, kind, arguments, unused);
}

const ValueRecord& GetCallParameter(const CArgFrame& arguments, std::uint32_t index) {
    static constexpr ValueRecord kAbsent{};
    if (arguments.count != 1) return index < arguments.count ? arguments[index] : kAbsent;

    const ValueRecord* only = &arguments[0];
    if (only->Is(TypeCode::Reference) && !only->reference.subscripts) only = only->reference.target;
    if (!only->Is(TypeCode::AssocArray)) return index == 0 ? *only : kAbsent;

    const ArgumentNameList* names = arguments.memberInfo;
    if (!names || index >= names->count) return kAbsent;
    const AssocEntry* entry = LookupAssocEntryByCountedText(AssocOf(*only), names->Name(index + 1));
    return entry ? entry->value : kAbsent;
}

}  // namespace engine::runtime
