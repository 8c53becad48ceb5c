// The variables and options of fragments. Several fragments may share one, so the names of its variables lie
// in an arena of its own and outlive the fragment that first used them.
#pragma once

#include <forward_list>

#include "classlib/com_ptr.h"
#include "engine/runtime/units/module.h"
#include "engine/values/objects/counted_object.h"

namespace engine::runtime {

class CModuleData final : public Module, public CountedObject<CModuleData, IModuleData> {
public:
    /// `flags` is NestedCreationFlag(), or 0.
    CModuleData(std::uint32_t flags, CEngineEnvironment& engine)
        : Module(&variables_), engine_(engine), optionWord_(flags | kOptionsLocked | kDefaultOptions) {}

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    std::uint32_t __stdcall GetOptionWord() override { return Module::GetOptionWord(); }
    void __stdcall SetOptionWord(std::uint32_t options) override;
    CModuleData* __stdcall GetSelf() override { return this; }

    IModuleData* GetInterface() override { return this; }
    IRunState& GetRunState() const override { return PlainRunState(optionWord_); }
    CEngineEnvironment& Engine() const override { return engine_; }
    EngineOptions LoadEngineOptions() const override { return {optionWord_, {}}; }

    ModuleVariables& Variables() { return variables_; }
    compiler::NameStorage VariableNames() { return {names_, arena_}; }
    /// Room for the types of a module that declares variables here, and may go before they do.
    StructTypeTable& AddTypeTable() { return typeTables_.emplace_front(); }
    /// Only when no fragment's code refers to them any more.
    void ClearVariables() noexcept;

private:
    CEngineEnvironment& engine_;
    std::uint32_t optionWord_;
    std::forward_list<StructTypeTable> typeTables_;
    Arena arena_;
    NamePool names_;
    ModuleVariables variables_;
};

}  // namespace engine::runtime
