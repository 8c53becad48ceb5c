/*
 * Finds what a procedure name stands for and keeps the answer in a CallTargetRecord. CachedCallee
 * reads the record back, and an empty answer from it means that the name must be looked up again,
 * which fills the record anew. InvokeCallTarget joins both steps for records that carry their own
 * name, then runs the procedure or invokes the member.
 */
#include "engine/runtime/calls/call_target.h"

#include <algorithm>

#include "engine/runtime/calls/procedure_call.h"
#include "engine/runtime/environment/engine_environment.h"
#include "engine/values/text/name_hash.h"

namespace engine::runtime {

using namespace compiler;

namespace {

CEngineEnvironment& EnvironmentOf(CallTargetKind library) {
    return library == CallTargetKind::ProjectLibrary ? CurrentEnvironment() : RootEnvironment();
}

// Both counts come from the current environment, although a system library itself is fetched from
// the root.
std::uint32_t CounterOf(CallTargetKind library) {
    const CEngineEnvironment& current = CurrentEnvironment();
    return library == CallTargetKind::ProjectLibrary ? current.ProjectLibraryCount()
                                                     : current.SystemLibraryCount();
}

bool FindInLibraries(CallTargetKind library, const NameKey& name, CallTargetRecord& record) {
    LibraryMember found;
    if (!EnvironmentOf(library).FindMemberFolded(found, name.folded.data(), name.hash)) return false;
    record.kind = library;
    // Kept so that CachedCallee can tell when the slot is out of date: a record made at count 3 is
    // ignored once the count reads 4.
    record.libraryCounter = CounterOf(library);
    record.librarySlot = found.slot;
    record.libraryMemberId = found.id;
    return true;
}

// A Procedure record with a null pointer yields an empty Callee, so the next call searches again.
void Forget(CallTargetRecord& record) {
    record.kind = CallTargetKind::Procedure;
    record.procedure = nullptr;
}

UniqueBlock<CallTargetRecord> NewRecord(std::size_t nameUnits) {
    void* block = AllocBytes(BlockSize(sizeof(CallTargetRecord), nameUnits, sizeof(wchar_t)));
    return UniqueBlock<CallTargetRecord>{new (block) CallTargetRecord{}};
}

}  // namespace

Callee CachedCallee(const CallTargetRecord& record) {
    if (record.kind == CallTargetKind::Procedure) return {record.procedure};
    if (record.kind == CallTargetKind::NativeMember)
        return {nullptr, ObjectPtr{record.object}, record.memberId};
    if (record.libraryCounter != CounterOf(record.kind)) return {};
    return {nullptr, ObjectPtr{EnvironmentOf(record.kind).GetLibrary(record.librarySlot)},
            record.libraryMemberId};
}

Callee TryResolveCallTarget(const NameKey& name, CallTargetRecord& record) {
    const Unit* module = RunningCode().frame ? CurrentFrame().module : nullptr;
    // Cleared first, so that a failed search leaves no earlier target behind.
    Forget(record);
    const bool found =
        (module && (module->FindProcedure(name, record) || module->FindNativeMember(name, record))) ||
        FindInLibraries(CallTargetKind::ProjectLibrary, name, record) ||
        FindInLibraries(CallTargetKind::SystemLibrary, name, record);
    if (!found) return {};

    Callee callee = CachedCallee(record);
    // The callee was read out beforehand and remains usable; only the record loses a procedure
    // that belongs to another module.
    if (callee.procedure && &UnitOf(*callee.procedure) != module) Forget(record);
    return callee;
}

Callee ResolveCallTarget(const NameKey& name, CallTargetRecord& record) {
    Callee callee = TryResolveCallTarget(name, record);
    if (!callee) RaiseRuntimeError(EngineError::UndefinedFunction);
    return callee;
}

UniqueBlock<CallTargetRecord> MakeCallTarget(std::wstring_view name) {
    const FoldedName folded{name};
    // The name sits in the same block behind the record, with its NUL: five characters take six
    // units.
    UniqueBlock<CallTargetRecord> record = NewRecord(folded.Length() + 1);
    wchar_t* text = ItemsBehind<wchar_t>(*record);
    std::copy_n(folded.Text(), folded.Length() + 1, text);
    record->foldedName = text;
    return record;
}

// The record keeps only the pointer, so the text must already be folded and must outlive the
// record.
UniqueBlock<CallTargetRecord> MakeCallTargetForText(const wchar_t* foldedName) {
    UniqueBlock<CallTargetRecord> record = NewRecord(0);
    record->foldedName = foldedName;
    return record;
}

void InvokeCallTarget(CallTargetRecord& record, CArgFrame& arguments, ValueRecord& result) {
    Callee callee = CachedCallee(record);
    // The name is hashed only when the record has no good answer.
    if (!callee) callee = ResolveCallTarget({HashName(record.foldedName), record.foldedName}, record);
    if (callee.procedure) return RunProcedureInModule(*callee.procedure, arguments, result);
    callee.object->InvokeMember(callee.memberId, record.foldedName, DispatchKind::Get, arguments, result);
    MakeValueOwned(result);
}

}  // namespace engine::runtime
