#include "engine/runtime/objects/member_table.h"

#include "engine/values/errors/raise.h"

namespace engine::runtime {

const MemberRow* MemberById(const TypeDescription& type, DISPID id) {
    const auto row = std::ranges::lower_bound(type.members, id, {}, &MemberRow::id);
    return row != type.members.end() && row->id == id ? &*row : nullptr;
}

const MemberRow* MemberByFoldedName(const TypeDescription& type, std::wstring_view folded,
                                    std::uint32_t hash) {
    const NameKey sought{hash, folded};
    const auto keyOf = [&](std::uint8_t row) { return type.members[row].Key(); };
    const auto row = std::ranges::lower_bound(type.nameIndex, sought, {}, keyOf);
    return row != type.nameIndex.end() && keyOf(*row) == sought ? &type.members[*row] : nullptr;
}

const Accessor& GetAccessor(const MemberRow& member, DispatchKind kind) {
    if (IsGet(kind) && member.getter.handler) return member.getter;
    if (IsPut(kind) && member.setter.handler) return member.setter;
    RaiseMemberAccessError(member, kind);
}

void RaiseMemberAccessError(const MemberRow& member, DispatchKind kind) {
    if (IsPut(kind) && member.getter.handler) RaiseRuntimeError(EngineError::PropertyNotWritable);
    if (IsGet(kind) && member.setter.handler) RaiseRuntimeError(EngineError::PropertyNotReadable);
    RaiseRuntimeError(EngineError::UndefinedMethod);
}

void RaiseInternalError(CYmrAutomationObject&, CArgFrame&, ValueRecord&) {
    RaiseRuntimeError(EngineError::Internal);
}

}  // namespace engine::runtime
