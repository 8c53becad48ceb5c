// The three kinds of module that have a dispatch face. Make one with MakeObject, then compile or load it.
#pragma once

#include "engine/runtime/faces/dispatch_module_unit.h"
#include "engine/runtime/units/call_cache_list.h"
#include "engine/runtime/units/module_data.h"

namespace engine::runtime {

/// A module that is an object of its project, and runs in that project's environment.
class CObjectModuleUnit final : public CDispatchModuleUnit {
public:
    /// The name is borrowed, and may be null.
    CObjectModuleUnit(const CountedString* name, bool nested, CEngineEnvironment& engine)
        : CDispatchModuleUnit(name, nested ? kOptionNestedCreation : 0, engine) {}
};

/// The same, with the module variables of a module data, which it keeps alive.
class CDataModuleUnit final : public CDispatchModuleUnit {
public:
    CDataModuleUnit(const CountedString* name, IModuleData& data, CEngineEnvironment& engine);
    ~CDataModuleUnit() override { HandOverTypes(); }

    IRunState& GetRunState() const override { return data_->GetRunState(); }
    compiler::UnitStorage BindCompileContext() override;
    void SetCode(const Node* code, compiler::LinkedNode* lastLinkedNode) override;
    void Reset() noexcept override;

private:
    void HandOverTypes() noexcept;

    classlib::ComPtr<CModuleData> data_;
    StructTypeTable* typesInData_ = nullptr;  ///< Where the unit's types go, since its variables outlive it.
};

/// A library, which runs in the environment of whoever calls it. What its calls have resolved to in one
/// environment means nothing in another.
class CLibraryModuleUnit final : public CDispatchModuleUnit {
public:
    /// The name is copied. It belongs to the current environment at first.
    CLibraryModuleUnit(const CountedString& name, bool nested);

    void __stdcall SetUserWord(const void*) override;

    void RegisterCacheRecord(const compiler::ProcedureCallNode& call) override { caches_.Register(call); }
    void ClearCacheRecords() noexcept override { caches_.Clear(); }
    void Reset() noexcept override;

private:
    CLibraryModuleUnit(UniqueCountedString name, bool nested);

    void Call(const compiler::ProcedureHeader& procedure, const CArgFrame& arguments,
              ValueRecord& result) override;
    void BindTo(CEngineEnvironment& environment) noexcept;

    UniqueCountedString ownName_;
    CallCacheList caches_;
    std::uint32_t boundSerial_ = 0;  ///< Of the environment that the caches hold for, which may have ended.
    bool isRunning_ = false;
};

}  // namespace engine::runtime
