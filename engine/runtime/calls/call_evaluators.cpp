/*
 * Evaluates call nodes: procedures named in the source or by a computed string, and members of
 * objects. A procedure call first tries the target stored in its node and otherwise resolves the
 * name; a member call fills a Member, checks it against the object's parameter record, binds the
 * arguments and invokes it. The evaluators return the node after the call's argument list, where
 * evaluation goes on. MarkRunning is repeated after steps that run other code, so that an error is
 * laid to the right call.
 */
#include "engine/runtime/calls/call_evaluators.h"

#include <optional>

#include "engine/compiler/code/node_walk.h"
#include "engine/runtime/calls/call_target.h"
#include "engine/runtime/calls/procedure_call.h"
#include "engine/runtime/evaluation/object_evaluators.h"
#include "engine/runtime/structures/structure_object.h"
#include "engine/values/text/name_hash.h"

namespace engine::runtime {

using namespace compiler;

namespace {

/// A member reference gives its object this word unless it stands for DEFAULT.
constexpr std::uint32_t kPlainMemberExtra = 1;

/// The member that a node names.
struct Member {
    ObjectPtr object{};
    DISPID id = kNoMember;
    const wchar_t* name = nullptr;
    std::optional<std::uint32_t> hostExtra{};  ///< For DEFAULT.
    // Has to live as long as `name`, which then points into its string.
    ValueHolder nameOwner{};                   ///< Of a name that has been computed.
};

/// Evaluates the expression that names a procedure or a member.
void EvaluateName(const Node* cursor, ValueRecord& name) {
    EvaluateResolved(cursor, name);
    if (!name.Is(TypeCode::String)) RaiseRuntimeError(EngineError::NotFunctionName);
    // Callers keep a pointer to this text while arguments are evaluated, and those could change
    // the variable that the string was borrowed from.
    MakeValueOwned(name);
}

// Each of these leaves the id at kNoMember when there is no such member.

void FindNamedMember(const MemberCallNode& call, Member& member) {
    const Node* cursor = Behind(call);
    member.object = EvaluateDesignator(call, cursor);
    member.name = call.member->folded->Units();
    MarkRunning(call);
    member.id = call.cachedMemberId;
    // The same node may meet an object of another class next time, so a cached id is used only if
    // the object confirms it with 0. Otherwise the name is looked up afresh, and a failed lookup
    // leaves kNoMember in the cache, which forces another try.
    if (member.id != kNoMember && member.object->IsMember(member.id, member.name) == 0) return;
    call.cachedMemberId = member.id = member.object->MemberIdByFoldedName(member.name, call.member->hash);
}

void FindComputedMember(const ObjectCallNode& call, Member& member) {
    const Node* cursor = Behind(call);
    member.object = EvaluateDesignator(call, cursor);
    // The cursor has moved past the object's designator and now stands at the expression for the
    // name.
    EvaluateName(cursor, member.nameOwner);
    member.name = member.nameOwner.string->Units();
    MarkRunning(call);
    member.id = member.object->MemberIdByName(member.name);
}

void FindHostMember(Member& member) {
    const std::optional<HostMember> host = CurrentFrame().module->DescribeHost();
    // The object stays null, which ParametersOf reports as DEFAULT outside a method and HasCallee
    // as no callee.
    if (!host || !host->object) return;
    member.object = ObjectPtr{host->object};
    member.id = host->memberId;
    member.hostExtra = host->extra;
}

void FindMember(const Node& call, Member& member) {
    MarkRunning(call);
    switch (ShapeOf(call.word.ExpressionKind())) {
        case NodeShape::MemberCall: return FindNamedMember(As<MemberCallNode>(call), member);
        case NodeShape::ComputedMemberCall: return FindComputedMember(As<ObjectCallNode>(call), member);
        case NodeShape::DefaultCall: return FindHostMember(member);
        default:
            // Object and id are stored in the node itself, so there is nothing to look up.
            member.object = ObjectPtr{As<NativeCallNode>(call).member.object};
            member.id = As<NativeCallNode>(call).member.memberId;
    }
}

const ParameterRecord& ParametersOf(const Member& member, DispatchKind kind) {
    // Comes first, because a missing object has an error of its own and the next step calls
    // through the pointer.
    if (!member.object) RaiseRuntimeError(EngineError::DefaultOutsideMethod);
    bool isMethod = false;
    const ParameterRecord* parameters =
        member.id == kNoMember ? nullptr : member.object->MemberKind(member.id, kind, &isMethod);
    if (!parameters) RaiseRuntimeError(EngineError::UndefinedMethod);
    return *parameters;
}

/// A field stays a part of its structure, so that `a.b.c = 1` changes `a`, as long as that outlives the call.
bool MayLendResult(IEngineObject& object) {
    const CStructureObject* structure = AsStructure(object);
    return structure && structure->IsShared();
}

void CallNativeMember(const Node& call, const ArgumentListNode& list, const Member& member,
                      ValueRecord& out) {
    const ParameterRecord& parameters = ParametersOf(member, DispatchKind::Get);
    // Too few arguments are refused before any of them is evaluated, so their side effects do not
    // happen.
    RequireArguments(parameters, list.count);
    CArgFrame arguments(list.count);
    BindMemberArguments(list, arguments, parameters);

    MarkRunning(call);
    if (member.hostExtra) {
        member.object->InvokeMemberEx(member.id, member.name, DispatchKind::Get, arguments, out,
                                      *member.hostExtra);
    } else {
        member.object->InvokeMember(member.id, member.name, DispatchKind::Get, arguments, out);
    }
    // A borrowed result points into storage that it does not own, and the object may be gone once
    // `member` is released, so it is copied unless the structure has other owners.
    if (out.type.BorrowsPayload() && !MayLendResult(*member.object)) MakeValueOwned(out);
}

/// `run` is RunProcedure or RunProcedureInModule.
template <auto Run>
[[gnu::always_inline]] inline void BindAndRun(const Node& call, const ArgumentListNode& list,
                                              const ProcedureHeader& procedure, ValueRecord& out) {
    MarkRunning(call);
    RequireArguments(procedure.parameters, list.count);
    const CArgFrame arguments(list.count);
    BindArguments(list, arguments, procedure);
    // Evaluating the arguments may have marked nodes of their own, so the call is marked again
    // before it runs.
    MarkRunning(call);
    Run(procedure, arguments, out);
}

/// For a procedure of the running module.
[[gnu::always_inline]] inline void CallProcedure(const Node& call, const ArgumentListNode& list,
                                                 const ProcedureHeader& procedure, ValueRecord& out) {
    BindAndRun<RunProcedure>(call, list, procedure, out);
}

void CallProcedureInModule(const Node& call, const ArgumentListNode& list, const ProcedureHeader& procedure,
                           ValueRecord& out) {
    // An argument may unload the unit.
    const classlib::ComPtr keepAlive{UnitOf(procedure).GetInterface()};
    BindAndRun<RunProcedureInModule>(call, list, procedure, out);
}

void Call(const Node& call, const ArgumentListNode& list, Callee callee, const wchar_t* name,
          ValueRecord& out) {
    if (!callee) RaiseRuntimeError(EngineError::UndefinedFunction);
    if (callee.procedure) return CallProcedureInModule(call, list, *callee.procedure, out);
    // hostExtra stays empty here, so CallNativeMember uses the plain InvokeMember.
    CallNativeMember(call, list, {std::move(callee.object), callee.memberId, name}, out);
}

Callee FindCallee(const ProcedureCallNode& call) {
    MarkRunning(call);
    // A hit needs no registration. On a miss the node is registered with the running unit before
    // its record is handed to the resolver.
    if (Callee cached = CachedCallee(call.target)) return cached;
    // While a nested unit is attached to the frame, it is that unit's code that runs.
    const ActivationFrame& frame = CurrentFrame();
    (frame.attachedUnits ? frame.attachedUnits : frame.module)->RegisterCacheRecord(call);
    // Resolves into the node's own record, which EvaluateProcedureCall tests first on the next
    // run.
    return TryResolveCallTarget(call.name->Key(), call.target);
}

/// Evaluates the callee of a ValueCall, and hands what that names to `use`, with its folded name.
template <class Use>
auto WithComputedCallee(const ArgumentListNode& call, Use use) {
    ValueHolder text;
    EvaluateName(call.FirstOperand(), text);
    MarkRunning(call);
    const FoldedName name{text.string->View()};
    // The name may differ on each run, so the target goes into a throwaway record and nothing is
    // cached in the node.
    CallTargetRecord record{};
    // `use` runs inside this function because the folded name dies with it.
    return use(TryResolveCallTarget({name.Hash(), name.View()}, record), name.Text());
}

[[gnu::noinline]] void FindAndCall(const ProcedureCallNode& call, ValueRecord& out) {
    Call(call, call.arguments, FindCallee(call), call.name->folded->Units(), out);
}

}  // namespace

const Node* __fastcall EvaluateProcedureCall(const Node& node, ValueRecord& out) {
    const auto& call = As<ProcedureCallNode>(node);
    // The quick path for a resolved procedure of the running module; it spares the lookup and the
    // reference that CallProcedureInModule takes on the unit.
    if (call.target.kind == CallTargetKind::Procedure && call.target.procedure) [[likely]] {
        CallProcedure(call, call.arguments, *call.target.procedure, out);
    } else {
        FindAndCall(call, out);
    }
    return call.arguments.End();
}

const Node* __fastcall EvaluateValueCall(const Node& node, ValueRecord& out) {
    const auto& call = As<ArgumentListNode>(node);
    WithComputedCallee(
        call, [&](Callee callee, const wchar_t* name) { Call(call, call, std::move(callee), name, out); });
    return call.End();
}

const Node* __fastcall EvaluateMemberCall(const Node& node, ValueRecord& out) {
    const ArgumentListNode& list = *ArgumentListOf(node);
    Member member;
    FindMember(node, member);
    CallNativeMember(node, list, member, out);
    return list.End();
}

const Node* __fastcall EvaluateMemberTarget(const Node& node, ValueRecord& out) {
    const ArgumentListNode& list = *ArgumentListOf(node);
    Member member;
    FindMember(node, member);
    // Fetched before the object is released into `out`, since afterwards `member.object` is null.
    const ParameterRecord& parameters = ParametersOf(member, DispatchKind::Any);
    // `out` takes over the reference to the object and must be a member reference before the
    // arguments are captured, because they are appended to it. The name is not kept; the id stands
    // for the member from now on.
    out.Set(OwnedTypeWord(TypeCode::MemberReference),
            MemberReferencePayload{member.object.release(), nullptr, member.id,
                                   member.hostExtra.value_or(kPlainMemberExtra)});
    CaptureMemberArguments(list, out, parameters);
    MarkRunning(node);
    return list.End();
}

// Looks the callee up without calling it or evaluating its arguments. The expressions for the
// object and for a computed name do run, with their side effects, and errors in them are raised
// and not answered with false.
bool HasCallee(const Node& call) {
    if (call.word.Kind() == NodeKind::ProcedureCall) return bool{FindCallee(As<ProcedureCallNode>(call))};
    if (call.word.Kind() == NodeKind::ValueCall) {
        return WithComputedCallee(As<ArgumentListNode>(call),
                                  [](Callee callee, const wchar_t*) { return bool{callee}; });
    }
    Member member;
    FindMember(call, member);
    return member.id != kNoMember;
}

}  // namespace engine::runtime
