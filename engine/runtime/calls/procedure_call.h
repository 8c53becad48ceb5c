// Running a procedure. Its result variable is the caller's own value, so the result is built where it is
// wanted.
#pragma once

#include "engine/runtime/calls/arguments.h"
#include "engine/runtime/calls/parameters.h"
#include "engine/runtime/statements/driver.h"

namespace engine::runtime {

/// Gives the result, the locals and the static locals that have a declared type their initial values. A
/// static local gets its own only once.
void InitializeTypedVariables(const ActivationFrame& frame, const compiler::ProcedureHeader& procedure);

/// Runs the statements of the current frame's procedure, whose parameters have been prepared.
[[gnu::always_inline]] inline void RunProcedureBody(const ActivationFrame& frame,
                                                    const compiler::ProcedureHeader& procedure) {
    using namespace compiler;
    if (procedure.flags & (kTypedEntryMask & ~kTypedParameters)) InitializeTypedVariables(frame, procedure);
    RunStatementsInline(procedure.Body(), procedure.EndMarker());
    frame.result->type = frame.result->type.Without(kVariableMask);
}

/// Calls a procedure under the options that are in force. The frame holds enough arguments, as a caller
/// passes them, and `result` comes in nil.
[[gnu::always_inline]] inline void RunProcedure(const compiler::ProcedureHeader& procedure,
                                                const CArgFrame& arguments, ValueRecord& result) {
    PrepareParameters(procedure, arguments);
    const ActivationFrame frame(&procedure, UnitOf(procedure), arguments, result);
    RunProcedureBody(frame, procedure);
}

/// The same under the options of the procedure's own unit, which is kept alive meanwhile. Checks the number
/// of arguments.
void RunProcedureInModule(const compiler::ProcedureHeader& procedure, const CArgFrame& arguments,
                          ValueRecord& result);

/// The same for a call that enters the unit from outside. A hardware fault, or an exception of the class
/// library, becomes an engine error with a place in the macro.
void RunProcedureGuarded(const compiler::ProcedureHeader& procedure, const CArgFrame& arguments,
                         ValueRecord& result);

}  // namespace engine::runtime
