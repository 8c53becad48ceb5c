// The host of a hosted unit, with one member, WIDTH.
#pragma once

#include "engine/runtime/units/hosted_module_unit.h"
#include "tests/support/units/compiled_units.h"
#include "tests/support/values/scripted_object.h"

namespace test {

// Lives on the stack of a test. Its reference counting does nothing, so units that point to it do
// not keep it alive, and it has to outlive them.
struct FakeHost final : engine::runtime::IUnitHost {
    static constexpr engine::StaticCountedString kObjectName{L"Sheet"};
    static constexpr DISPID kWidth = 7;
    static constexpr DISPID kImplementedMember = 9;

    ScriptedObject object;
    // Must be filled before the unit compiles and left alone while the unit reads it, since
    // GetDeclarationBlock hands out a pointer into this vector.
    Bytes declarationBlock;

    // Units are created in the root environment with this host; several may share it, as when a
    // compiled and a loaded unit are compared.
    UnitPtr NewUnit() {
        return engine::runtime::CreateHostedModuleUnit(*this, kImplementedMember,
                                                       engine::runtime::RootEnvironment());
    }

    HRESULT __stdcall QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    ULONG __stdcall AddRef() override { return 1; }
    ULONG __stdcall Release() override { return 1; }
    const engine::CountedString* __stdcall GetObjectName() override { return &kObjectName; }
    const engine::CountedString* __stdcall GetMacroName() override { return nullptr; }
    std::uint32_t __stdcall GetLevel() override { return engine::runtime::kNestedLevel; }
    engine::IEngineObject* __stdcall FindHostObject(const wchar_t*, std::uint32_t) override {
        return nullptr;
    }
    engine::IEngineObject* __stdcall GetHostValue() override { return &object; }
    const engine::compiler::ProcedureHeader* __stdcall FindProcedure(const engine::NameKey&) override {
        return nullptr;
    }
    DISPID __stdcall FindMemberId(const engine::NameKey& name) override {
        // Compares the folded spelling, so source text may write the name in either case.
        return name.folded == L"WIDTH" ? kWidth : engine::kNoMember;
    }
    engine::IEngineObject* __stdcall GetMemberObject() override { return &object; }
    std::uint32_t __stdcall GetMemberCount() override { return 1; }
    const void* __stdcall GetDeclarationBlock() override {
        // An empty vector is reported as null, which stands for a host without declarations,
        // rather than as a block of length zero.
        return declarationBlock.empty() ? nullptr : declarationBlock.data();
    }
};

}  // namespace test
