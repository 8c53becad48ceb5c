// The exports that call a procedure by its name, or a value.
#include "engine/runtime/calls/call_target.h"
#include "engine/values/stack/arg_frame.h"
#include "standins/qvlaz/qvlaz.h"

namespace qvlaz {
namespace {

using engine::CArgFrame;
using engine::compiler::CallTargetRecord;

/// The engine's frame adds nothing to the layout, and the caller's slots lie on the engine's stack.
CArgFrame& AsEngineFrame(ArgFrameLayout& frame) {
    static_assert(sizeof(CArgFrame) == sizeof(ArgFrameLayout));
    return reinterpret_cast<CArgFrame&>(frame);
}

}  // namespace

CallTarget* NewCallTarget(const wchar_t* name) {
    return reinterpret_cast<CallTarget*>(engine::runtime::MakeCallTarget(name).release());
}

void CallNamedTarget(CallTarget& target, const CallRecord& call) {
    engine::runtime::InvokeCallTarget(reinterpret_cast<CallTargetRecord&>(target),
                                      AsEngineFrame(*call.arguments), *call.result);
    engine::MakeValueOwned(*call.result);
}

void CallWithFrame(const ValueRecord& callee, ArgFrameLayout& arguments, ValueRecord& result) {
    const engine::ValueHolder resolved = engine::ResolvedCopy(callee, engine::kDeferredMask);
    if (resolved.Is(engine::TypeCode::String)) {
        const auto target = engine::runtime::MakeCallTarget(resolved.string->View());
        engine::runtime::InvokeCallTarget(*target, AsEngineFrame(arguments), result);
    } else {
        engine::GetValueObject(resolved)->InvokeMember(
            engine::kDefaultMember, nullptr, engine::DispatchKind::Get, AsEngineFrame(arguments), result);
    }
    engine::MakeValueOwned(result);
}

void CallWithRecords(const ValueRecord& callee, std::uint32_t count, const ValueRecord* values,
                     const ValueRecord& first) {
    CArgFrame arguments{count + 1};
    engine::DuplicateValue(arguments[0], first);
    for (std::uint32_t i = 0; i < count; ++i) engine::DuplicateValue(arguments[i + 1], values[i]);
    engine::ValueHolder dropped;
    CallWithFrame(callee, arguments, dropped);
}

}  // namespace qvlaz
