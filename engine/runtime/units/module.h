// The engine's own view of what code runs against. A Module has variables, options and an environment; a Unit
// is a Module that also owns code. The defaults are those of a module that serves no host and is attached to
// no running procedure.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/compiler/code/call_nodes.h"
#include "engine/compiler/code/code_owner.h"
#include "engine/runtime/code_access/breakpoints.h"
#include "engine/runtime/objects/run_state.h"
#include "engine/runtime/units/module_variables.h"
#include "engine/runtime/units/unit_interfaces.h"
#include "engine/runtime/units/variable_enumerators.h"

namespace engine::runtime {

class ActivationFrame;

/// In the option word of a unit that was created while code of a nested level was running.
inline constexpr std::uint32_t kOptionNestedCreation = 1u << 30;

/// That bit when the running procedure belongs to a nested level, else 0.
std::uint32_t NestedCreationFlag();

/// Above kTopLevel for the code of a unit that was created while a macro was running.
std::uint32_t GetFrameModuleLevel(const ActivationFrame& frame);

/// The run state of a module that has no other, by the nested bit of its option word.
IRunState& PlainRunState(std::uint32_t optionWord);

inline constexpr std::int32_t kNoSuchProcedure = -1;

class Module {
public:
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    virtual IUnknown* GetInterface() = 0;
    /// Names the module, and tells its level, for the place of an error.
    virtual IRunState& GetRunState() const = 0;

    /// The environment that the module belongs to. The module holds no reference to it.
    virtual CEngineEnvironment& Engine() const = 0;
    /// Raises an error unless that is the current environment.
    void CheckEngine() const;

    virtual EngineOptions LoadEngineOptions() const = 0;
    /// The options alone, without the bits that describe the module.
    std::uint32_t GetOptionWord() const { return LoadEngineOptions().optionWord & ~compiler::kUnitStateMask; }

    const SortedNameTable& VariableTable() const { return variables_->Table(); }
    std::uint32_t ValueCount() const { return values_->ValueCount(); }
    ValueRecord* ValueSlot(std::uint32_t position) const { return values_->ValueAt(position); }

    /// Makes the variables of a nested unit stand for those of this module: each must exist here and agree in
    /// its type, and takes its position from here. After an error nothing has changed.
    void BindModuleVariableDeclarations(Module& nested);

    // For units that are compiled into a running procedure (nested_units.h).
    virtual void SetHostModule(Unit*) {}
    virtual void AttachToFrame(ActivationFrame&) {}
    virtual void DetachFromFrame() noexcept {}

    // Each fills the kind and the target of the record, and says whether the name was found.
    virtual bool FindProcedure(const NameKey&, compiler::CallTargetRecord&) const { return false; }
    virtual bool FindNativeMember(const NameKey&, compiler::CallTargetRecord&) const { return false; }

    /// What SELF means, without a reference; null for nothing.
    IEngineObject* GetHostValue() const { return GetRunState().GetHostValue(); }

    // For a debugger. The defaults are those of a module that has no code.
    VariableEnumeratorPtr CreateModuleVariableEnumerator() const { return EnumerateModuleVariables(*this); }
    /// Of the module's body for a null name. Empty when there is no such procedure.
    virtual VariableEnumeratorPtr CreateStaticEnumerator(const CountedString* procedureName) const;
    /// Counts from 1; 0 without a line table.
    virtual std::int32_t LineOfNode(const Node&) const { return 0; }
    /// Returns the line of the statement that was chosen (StatementOfLine).
    virtual std::int32_t SetLineBreakpoint(std::int32_t line, BreakpointMode mode);
    /// Returns the line of the procedure, or kNoSuchProcedure.
    virtual std::int32_t SetProcedureBreakpoint(const CountedString& name, BreakpointMode mode);

protected:
    /// Only the address is kept, so the variables may be a member that is yet to be constructed.
    explicit Module(ModuleVariables* variables) : variables_(variables), values_(variables) {}
    ~Module() = default;

    /// From now on the module has these variables in place of its own.
    void ShareVariables(ModuleVariables& variables) noexcept { variables_ = values_ = &variables; }
    /// Ends the effect of BindModuleVariableDeclarations.
    void UseOwnValues() noexcept { values_ = variables_; }

private:
    ModuleVariables* variables_;
    ModuleVariables* values_;  ///< Those of the host, once a nested unit has been bound to it.
};

/// The member of its host that a unit implements, and that DEFAULT calls.
struct HostMember {
    IEngineObject* object;  ///< Borrowed.
    DISPID memberId;
    std::uint32_t extra;  ///< For IEngineObject::InvokeMemberEx.
};

class Unit : public compiler::CodeOwner, public Module {
public:
    virtual ~Unit() = default;

    IUnit* GetInterface() override = 0;
    EngineOptions LoadEngineOptions() const override = 0;
    const SortedNameTable& GetModuleVariableTable() const final { return VariableTable(); }

    /// The object that an "@" path names, with a new reference; null when there is none.
    IEngineObject* InvokeHost(const NameEntry& path) const {
        return GetRunState().FindHostObject(path.folded->Units(), path.hash);
    }
    virtual std::optional<HostMember> DescribeHost() const { return std::nullopt; }

    const ValueRecord* ConstantSlot(std::uint32_t index) const { return &GetConstantTable()[index]; }

    /// The call has cached a target outside the unit's own procedures. Only a unit whose surroundings can
    /// change takes note, and forgets those targets when asked to.
    virtual void RegisterCacheRecord(const compiler::ProcedureCallNode&) {}
    virtual void ClearCacheRecords() noexcept {}

    // Lending procedures from table to table; an error for a unit that has none.
    virtual void MergeProcedures(const compiler::ProcedureTable& source);
    virtual void ClearProceduresOf(const compiler::ProcedureTable& owner);

    const CountedString* ErrorObjectName() const override { return GetRunState().GetObjectName(); }
    const CountedString* ErrorMacroName() const override { return GetRunState().GetMacroName(); }
    std::uint32_t ErrorMacroLevel() const override { return GetRunState().GetLevel(); }

    VariableEnumeratorPtr CreateStaticEnumerator(const CountedString* procedureName) const final;
    std::int32_t LineOfNode(const Node& node) const final;
    std::int32_t SetLineBreakpoint(std::int32_t line, BreakpointMode mode) final;
    std::int32_t SetProcedureBreakpoint(const CountedString& name, BreakpointMode mode) final;
    [[nodiscard]] ICodeCursor* CreateProcedureCursor() {
        return CreateCodeCursor(CursorKind::Procedures, CodeToWalk());
    }

protected:
    using Module::Module;

    virtual UnitCode CodeToWalk() = 0;

private:
    /// The name need not be folded. Null when there is no such procedure.
    const compiler::ProcedureHeader* ProcedureNamed(const CountedString& name) const;
};

inline Unit& UnitOf(const compiler::ProcedureHeader& procedure) {
    return static_cast<Unit&>(*procedure.owner);
}

/// Ends a unit's stay in the running procedure.
inline void CallLeaveHook(Module& module) noexcept {
    module.DetachFromFrame();
}

}  // namespace engine::runtime
