#include "engine/runtime/units/unit_factories.h"

#include "engine/runtime/units/hosted_module_unit.h"
#include "engine/runtime/units/nested_units.h"

namespace engine::runtime {

using classlib::ComPtr;

namespace {

class CInertUnit final : public CountedObject<CInertUnit, IFragmentUnit> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        return AnswerQuery(IsUnitInterfaceId(id) ? this : nullptr, object);
    }

    void __stdcall SetUserWord(const void* word) override { userWord_ = word; }
    const void* __stdcall GetUserWord() override { return userWord_; }
    void __stdcall ClearUserWord() override { userWord_ = nullptr; }

    compiler::ICompileResult* __stdcall Compile(const wchar_t*, compiler::CompileMode) override {
        return nullptr;
    }
    bool __stdcall Load(const BinaryPayload&) override { return true; }
    std::uint32_t __stdcall Save(CByteHolder*) override { return 0; }
    const Node* __stdcall GetCode() override { return nullptr; }
    ICodeCursor* __stdcall CreateCodeEnumerator(CursorKind) override { return nullptr; }
    void __stdcall SetSourceText(const CountedString*, bool) override {}
    const CountedString* __stdcall GetSourceText() override { return nullptr; }
    CEngineEnvironment* __stdcall GetEngine() override { return nullptr; }
    Unit* __stdcall GetUnit() override { return nullptr; }
    std::int32_t __stdcall Execute() override { return 0; }
    void __stdcall LoadBody(const BinaryPayload&, std::uint32_t) override {}
    std::uint32_t __stdcall SaveBody(CByteHolder*, std::uint32_t, std::uint32_t*) override { return 0; }

private:
    const void* userWord_ = nullptr;
};

}  // namespace

ComPtr<IUnit> CreateModuleUnit(CEngineEnvironment& engine) {
    return MakeObject<CModuleUnit>(NestedCreationFlag(), engine);
}

ComPtr<IUnit> CreateHostedModuleUnit(IUnitHost& host, DISPID memberId, CEngineEnvironment& engine) {
    return MakeObject<CHostedModuleUnit>(host, memberId, engine);
}

ComPtr<IFragmentUnit> CreateStandaloneFragmentUnit(CEngineEnvironment& engine) {
    return MakeObject<CStandaloneFragmentUnit>(NestedCreationFlag(), engine);
}

ComPtr<IModuleData> CreateModuleData(CEngineEnvironment& engine) {
    return MakeObject<CModuleData>(NestedCreationFlag(), engine);
}

ComPtr<IFragmentUnit> CreateFragmentUnit(IModuleData& data) {
    return MakeObject<CFragmentUnit>(ComPtr(data.GetSelf()));
}

ComPtr<IUnit> CreateNestedModuleUnit(CEngineEnvironment& engine) {
    return MakeObject<CNestedModuleUnit>(engine);
}

ComPtr<IFragmentUnit> CreateNestedFragmentUnit(CEngineEnvironment& engine) {
    return MakeObject<CNestedFragmentUnit>(engine);
}

ComPtr<IFragmentUnit> CreateInertUnit() {
    return MakeObject<CInertUnit>();
}

}  // namespace engine::runtime
