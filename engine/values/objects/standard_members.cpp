#include "engine/values/objects/standard_members.h"

#include "engine/values/errors/raise.h"

namespace engine {

DISPID RequireStandardMember(IEngineObject& object, StandardMember member, EngineError whenMissing) {
    const DISPID id = object.MemberIdByCode(member);
    if (id == kNoMember) RaiseRuntimeError(whenMissing);
    return id;
}

void InvokeStandardMember(IEngineObject& object, StandardMember member, EngineError whenMissing,
                          DispatchKind kind, CArgFrame& arguments, ValueRecord& result) {
    const DISPID id = RequireStandardMember(object, member, whenMissing);
    object.InvokeMember(id, StandardMemberName(member), kind, arguments, result);
}

}  // namespace engine
