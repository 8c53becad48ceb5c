/*
 * Sets up everything a procedure needs when it is called from beyond its own unit, then runs its
 * body. Both entry points go through EnterModule and differ only in the body they hand it: the
 * guarded one also turns faults and foreign exceptions into the current error.
 */
#include "engine/runtime/calls/procedure_call.h"

#include "classlib/com_ptr.h"
#include "classlib/scope_exit.h"
#include "engine/values/errors/current_error.h"
#include "engine/values/errors/fault_guard.h"
#include "engine/values/state/eval_globals.h"

namespace engine::runtime {

using namespace compiler;

namespace {

template <class VariableAt>
void InitializeChain(const NameChainNode* chain, VariableAt variableAt) {
    for (; chain; chain = chain->next) {
        const TypeDescriptor* type = chain->descriptor;
        if (type && type->code != TypeCode::Variant) InitDeclaredValue(variableAt(chain->Position()), type);
    }
}

/// Enters the procedure's unit and its frame, and leaves the body to `runBody`.
template <class RunBody>
void EnterModule(const ProcedureHeader& procedure, const CArgFrame& arguments, ValueRecord& result,
                 RunBody runBody) {
    // Must come first, since preparing the parameters indexes a slot for each of them.
    RequireArguments(procedure.parameters, arguments.count);
    Unit& unit = UnitOf(procedure);
    const classlib::ComPtr keepAlive{unit.GetInterface()};
    const EvalGlobalsScope options(unit.LoadEngineOptions());
    // Clears the caller's argument position for the length of the call, so that an error in the
    // body is not blamed on an argument being evaluated outside.
    const classlib::ScopedValue noArgument{CurrentArgumentContext(), {}};

    // Runs under the unit's options but before its frame exists.
    PrepareParameters(procedure, arguments);
    const ActivationFrame frame(&procedure, unit, arguments, result);
    MarkRunning(procedure);
    runBody(frame);
}

}  // namespace

void InitializeTypedVariables(const ActivationFrame& frame, const ProcedureHeader& procedure) {
    MarkRunning(procedure);
    if (procedure.resultType && procedure.resultType->code != TypeCode::Variant) {
        InitDeclaredValue(*frame.result, procedure.resultType);
    }
    // Locals are walked only when the flag says that some have a type; the statics are walked on
    // each call of this function.
    if (procedure.flags & kTypedLocals) {
        InitializeChain(
            procedure.variables.locals, [&](std::uint32_t i) -> auto& { return frame.Local(i); });
    }
    InitializeChain(
        procedure.variables.statics, [&](std::uint32_t i) -> auto& { return frame.StaticLocal(i); });
}

void RunProcedureInModule(const ProcedureHeader& procedure, const CArgFrame& arguments, ValueRecord& result) {
    EnterModule(procedure, arguments, result,
                [&](const ActivationFrame& frame) { RunProcedureBody(frame, procedure); });
}

void RunProcedureGuarded(const ProcedureHeader& procedure, const CArgFrame& arguments, ValueRecord& result) {
    EnterModule(procedure, arguments, result, [&](const ActivationFrame& frame) {
        try {
            return CallGuarded([&] { RunProcedureBody(frame, procedure); });
        } catch (...) {
            // An exception that cannot be recorded passes on unchanged.
            if (!TryRecordCaughtException()) throw;
        }
        // Done after the handler has ended and the stack is unwound. A stack overflow uses up the
        // guard page, and a later one could not be caught without it.
        RestoreStackGuardPage();
        RethrowCurrentError();
    });
}

}  // namespace engine::runtime
