// A unit that holds one expression. It has no procedures, no line table and no options of its own; its
// variables and options are those of a CModuleData.
#pragma once

#include "engine/runtime/units/module_data.h"
#include "engine/runtime/units/unit_base.h"

namespace engine::runtime {

class CFragmentUnit : public UnitBase<IFragmentUnit> {
public:
    explicit CFragmentUnit(classlib::ComPtr<CModuleData> data)
        : UnitBase(&data->Variables()), data_(std::move(data)) {}
    ~CFragmentUnit() override { ReleaseCode(); }

    /// A fragment keeps no source, and does not take over an owned one.
    void __stdcall SetSourceText(const CountedString*, bool) override {}
    const CountedString* __stdcall GetSourceText() override { return nullptr; }
    void __stdcall LoadBody(const BinaryPayload& image, std::uint32_t version) override;
    std::uint32_t __stdcall SaveBody(CByteHolder* buffer, std::uint32_t version,
                                     std::uint32_t* usedVersion) override;

    IRunState& GetRunState() const override { return data_->GetRunState(); }
    CEngineEnvironment& Engine() const override { return data_->Engine(); }
    EngineOptions LoadEngineOptions() const override { return data_->LoadEngineOptions(); }
    const LineStartTable& LineStarts() const final;

    bool IsFragment() const final { return true; }
    compiler::UnitStorage BindCompileContext() override;
    void SetCode(const Node* code, compiler::LinkedNode* lastLinkedNode) override;
    const Node* Code() const final { return expression_; }
    void Reset() noexcept override { ReleaseCode(); }

protected:
    CModuleData& Data() const { return *data_; }

private:
    UnitCode CodeToWalk() final { return {.expression = expression_, .lastLinkedNode = &lastLinkedNode_}; }
    void ReleaseCode() noexcept;

    classlib::ComPtr<CModuleData> data_;
    Arena arena_;
    NamePool names_;  ///< Needed only while code is being emitted.
    compiler::CodeBuffer code_;
    const Node* expression_ = nullptr;
    compiler::LinkedNode* lastLinkedNode_ = nullptr;
};

/// A fragment that shares its variables with no other, so that they go with its code.
class CStandaloneFragmentUnit : public CFragmentUnit {
public:
    /// `flags` is NestedCreationFlag(), or 0.
    CStandaloneFragmentUnit(std::uint32_t flags, CEngineEnvironment& engine)
        : CFragmentUnit(MakeObject<CModuleData>(flags, engine)) {}

    void Reset() noexcept override {
        CFragmentUnit::Reset();
        Data().ClearVariables();
    }
};

}  // namespace engine::runtime
