// A unit that holds a whole module: its procedures and its body, and with them its variables, types,
// constants, options and line table. All of that goes when the unit is released, compiled again or loaded
// again.
#pragma once

#include "engine/runtime/units/unit_base.h"
#include "engine/values/text/counted_string.h"

namespace engine::runtime {

class CModuleUnit : public UnitBase<IUnit> {
public:
    /// `flags` is NestedCreationFlag(), or 0. The unit holds no reference to its environment.
    CModuleUnit(std::uint32_t flags, CEngineEnvironment& engine);
    ~CModuleUnit() override;

    void __stdcall SetSourceText(const CountedString* text, bool owned) override;
    const CountedString* __stdcall GetSourceText() override { return sourceText_; }

    const compiler::ProcedureTable& Procedures() const { return procedures_; }
    /// The procedure whose slot, and so whose dispatch id, that is; null for none.
    const compiler::ProcedureHeader* ProcedureAt(std::int32_t slot) const {
        return static_cast<const compiler::ProcedureHeader*>(procedures_.MemberAt(slot));
    }

    IRunState& GetRunState() const override { return PlainRunState(options_.optionWord); }
    CEngineEnvironment& Engine() const override { return *engine_; }
    bool FindProcedure(const NameKey& name, compiler::CallTargetRecord& target) const override;
    void MergeProcedures(const compiler::ProcedureTable& source) override;
    void ClearProceduresOf(const compiler::ProcedureTable& owner) override;

    bool IsFragment() const final { return false; }
    compiler::UnitStorage BindCompileContext() override;
    void SetCode(const Node* code, compiler::LinkedNode* lastLinkedNode) override;
    const Node* Code() const final { return body_; }
    /// The options go back to the defaults, and of the source text only one that is owned stays.
    void Reset() noexcept override;

    EngineOptions LoadEngineOptions() const override { return options_; }
    void StoreOptions(const EngineOptions& options) override;
    std::optional<EngineOptions> GetStoredOptions() const override { return options_; }

    const LineStartTable& LineStarts() const final { return lineStarts_; }
    LineStartTable* GetLineTableSlot() final { return &lineStarts_; }
    compiler::ProcedureTable* GetProcedureTable() final { return &procedures_; }
    compiler::StorageSizes MeasureStorage() const final { return {arena_.UsedBytes(), code_.UsedBytes()}; }

protected:
    void SetEngine(CEngineEnvironment& engine) { engine_ = &engine; }
    /// Ends a FindProcedure: false for null.
    static bool AimAtProcedure(compiler::CallTargetRecord& target,
                               const compiler::ProcedureHeader* procedure);

private:
    UnitCode CodeToWalk() final { return {.procedures = procedures_.chain}; }
    void ReleaseContents() noexcept;

    CEngineEnvironment* engine_;
    EngineOptions options_;
    bool bound_ = false;  ///< A compile or a load has begun since the unit was last empty.

    Arena arena_;
    NamePool names_;
    compiler::CodeBuffer code_;
    compiler::ProcedureTable procedures_;
    ModuleVariables variables_;
    LineStartTable lineStarts_;
    const Node* body_ = nullptr;

    const CountedString* sourceText_ = nullptr;
    UniqueCountedString ownedSourceText_;
};

/// A module that keeps the records of its public declarations, so that its image can be included.
class CDeclaringModuleUnit : public CModuleUnit {
public:
    using CModuleUnit::CModuleUnit;

    compiler::DeclarationRecords* GetDeclarationSlot() override { return &declarations_; }
    /// Without any of its own, those that the environment has under the unit's object name.
    std::span<const std::uint8_t> GetStoredDeclarations() override;
    void Reset() noexcept override;

private:
    compiler::DeclarationRecords declarations_;
};

}  // namespace engine::runtime
