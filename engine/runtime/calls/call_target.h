// What the name of a procedure stands for. It is looked for among the procedures of the running module, the
// members of its host, the libraries of the current environment and those of the root, in this order.
//
// A CallTargetRecord remembers the answer. A procedure of the running module and a member of its host stay
// good; a library's member is good until another library is loaded or its own is unloaded; a procedure of
// another module is never remembered.
#pragma once

#include <string_view>

#include "engine/compiler/code/call_nodes.h"
#include "engine/values/conversion/object_conversions.h"
#include "engine/values/memory/heap.h"
#include "engine/values/names/name_pool.h"

namespace engine::runtime {

/// A procedure, or a member of an object, or neither.
struct Callee {
    const compiler::ProcedureHeader* procedure = nullptr;
    ObjectPtr object{};  ///< Held, since the call may unload it.
    DISPID memberId = kNoMember;

    explicit operator bool() const { return procedure || object; }
};

/// What the record remembers, if that is still good.
Callee CachedCallee(const compiler::CallTargetRecord& record);

/// Looks the name up and brings the record up to date. The folded name ends in a NUL.
Callee TryResolveCallTarget(const NameKey& name, compiler::CallTargetRecord& record);
/// The same, but a name that stands for nothing is an error.
Callee ResolveCallTarget(const NameKey& name, compiler::CallTargetRecord& record);

// Records for callers other than call nodes. They carry their name, and are resolved when they are first
// used.

UniqueBlock<compiler::CallTargetRecord> MakeCallTarget(std::wstring_view name);
/// The name is not copied.
UniqueBlock<compiler::CallTargetRecord> MakeCallTargetForText(const wchar_t* foldedName);

/// Calls such a record's target with the arguments as they are. `result` comes in nil.
void InvokeCallTarget(compiler::CallTargetRecord& record, CArgFrame& arguments, ValueRecord& result);

}  // namespace engine::runtime
