// Units that are compiled into a running procedure, as a debugger does to evaluate what its user types. Such
// a unit takes its options from the module of that procedure, its host. It only lists the variables that it
// names; attaching it to a frame finds them there.
#pragma once

#include "engine/runtime/frames/activation_frame.h"
#include "engine/runtime/units/call_cache_list.h"
#include "engine/runtime/units/fragment_unit.h"
#include "engine/runtime/units/module_unit.h"

namespace engine::runtime {

/// Finds each variable of the chain among those of the procedure, and gives it that one's place, and its type
/// if it has none. A variable that is missing, or declared with another type, is an error. The frame of a
/// fragment has no procedure, and so no variables.
void BindFrameVariables(NameChainNode* variables, const compiler::BodyHeader* procedure);

template <class Base>
class NestedUnit : public Base {
public:
    explicit NestedUnit(CEngineEnvironment& engine) : Base(NestedCreationFlag(), engine) {}

    /// The host is borrowed, and must outlast the unit's use.
    void SetHostModule(Unit* host) override { host_ = host; }

    void AttachToFrame(ActivationFrame& frame) override {
        BindFrameVariables(FrameVariables(), frame.procedure);
        (host_ ? host_ : frame.module)->BindModuleVariableDeclarations(*this);
        if (frame_) return;
        frame_ = &frame;
        outerUnit_ = std::exchange(frame.attachedUnits, this);
    }

    void DetachFromFrame() noexcept override {
        if (frame_) std::exchange(frame_, nullptr)->attachedUnits = outerUnit_;
    }

    IRunState& GetRunState() const override { return host_ ? host_->GetRunState() : Base::GetRunState(); }

    EngineOptions LoadEngineOptions() const override {
        EngineOptions options = host_ ? host_->LoadEngineOptions() : Base::LoadEngineOptions();
        options.optionWord |= kOptionsLocked;
        return options;
    }

    void StoreOptions(const EngineOptions& options) override {
        if (!host_) Base::StoreOptions(options);
    }

    std::optional<EngineOptions> GetStoredOptions() const override {
        return host_ ? std::nullopt : Base::GetStoredOptions();
    }

    void RegisterCacheRecord(const compiler::ProcedureCallNode& call) override { caches_.Register(call); }
    void ClearCacheRecords() noexcept override { caches_.Clear(); }

    compiler::UnitStorage BindCompileContext() override {
        compiler::UnitStorage storage = Base::BindCompileContext();
        storage.nested = true;
        return storage;
    }

    void Reset() noexcept override {
        caches_.Clear();
        Base::Reset();
        this->UseOwnValues();
    }

protected:
    Unit* Host() const { return host_; }

private:
    /// The variables of the running procedure that the unit's code names.
    virtual NameChainNode* FrameVariables() const = 0;

    Unit* host_ = nullptr;
    ActivationFrame* frame_ = nullptr;
    Unit* outerUnit_ = nullptr;  ///< The unit that headed the frame's list before this one.
    CallCacheList caches_;
};

/// Its body sees the variables of the running procedure; its procedures have their own.
class CNestedModuleUnit final : public NestedUnit<CModuleUnit> {
public:
    using NestedUnit::NestedUnit;

private:
    NameChainNode* FrameVariables() const override;
};

class CNestedFragmentUnit final : public NestedUnit<CStandaloneFragmentUnit> {
public:
    using NestedUnit::NestedUnit;

    CEngineEnvironment& Engine() const override { return Host() ? Host()->Engine() : NestedUnit::Engine(); }
    compiler::UnitStorage BindCompileContext() override;
    void Reset() noexcept override;

private:
    NameChainNode* FrameVariables() const override { return scope_.locals; }

    compiler::VariableScope scope_{};
};

}  // namespace engine::runtime
