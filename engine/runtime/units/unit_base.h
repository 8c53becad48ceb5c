// The part of the public interface that is the same for modules and fragments. A class that gives a unit a
// further face overrides QueryInterface, and hands that face's AddRef and Release on to these.
#pragma once

#include "engine/compiler/image/image_writer.h"
#include "engine/runtime/loader/module_loader.h"
#include "engine/runtime/units/module.h"
#include "engine/runtime/units/unit_environment.h"
#include "engine/values/objects/counted_object.h"
#include "engine/values/objects/interface_ids.h"

namespace engine::runtime {

/// What every unit answers with its public interface.
inline bool IsUnitInterfaceId(REFIID id) {
    return id == kIidUnit || id == kIidUnitBase || id == IID_IUnknown;
}

template <class Interface>
class UnitBase : public Unit, public CountedObject<UnitBase<Interface>, Interface> {
public:
    Interface* GetInterface() final { return this; }

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        return AnswerQuery(IsUnitInterfaceId(id) ? GetInterface() : nullptr, object);
    }

    void __stdcall SetUserWord(const void* word) override { userWord_ = word; }
    const void* __stdcall GetUserWord() override { return userWord_; }
    void __stdcall ClearUserWord() override { userWord_ = nullptr; }

    compiler::ICompileResult* __stdcall Compile(const wchar_t* text, compiler::CompileMode mode) override {
        UnitParseEnvironment environment(*this);
        const auto* memberName = static_cast<const CountedString*>(GetUserWord());
        return compiler::CompileModule(*this, {text, mode, environment, memberName}).release();
    }

    bool __stdcall Load(const BinaryPayload& image) override {
        LoadModuleImage(*this, image.View());
        return true;
    }

    std::uint32_t __stdcall Save(CByteHolder* buffer) override {
        return compiler::WriteModuleImage(*this, buffer);
    }

    const Node* __stdcall GetCode() override { return Code(); }
    ICodeCursor* __stdcall CreateCodeEnumerator(CursorKind kind) override {
        return CreateCodeCursor(kind, CodeToWalk());
    }
    CEngineEnvironment* __stdcall GetEngine() override { return &Engine(); }
    Unit* __stdcall GetUnit() override { return this; }
    std::int32_t __stdcall Execute() override { return 0; }

protected:
    using Unit::Unit;

private:
    const void* userWord_ = nullptr;
};

}  // namespace engine::runtime
