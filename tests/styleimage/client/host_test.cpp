#include "styleimage/client/invoke/elements.h"
#include "styleimage/client/invoke/global_calls.h"
#include "styleimage/client/invoke/host_objects.h"
#include "tests/styleimage/client/client_fixture.h"

namespace test {
namespace {

constexpr engine::StaticCountedString kAppLib{L"AppLib"};

class Host : public ClientTest {
protected:
    void Define(const wchar_t* name) {
        ASSERT_TRUE(kAddDefinedObject(*GetEngineGlobalObject(), CStrHolder{name}.block, object.get()));
    }
    void LoadLibraryObject() { kAddLibrary(*GetEngineGlobalObject(), object.get(), &kAppLib); }
};

/// Serves one object in this process under a programmatic id.
class InProcessClass final : public IClassFactory {
public:
    InProcessClass(const std::wstring& programmaticId, Recorder& object)
        : key_(programmaticId), object_(object) {
        CLSID classId;
        wchar_t text[39];
        CoCreateGuid(&classId);
        StringFromGUID2(classId, text, std::size(text));
        RegSetValueW(HKEY_CLASSES_ROOT, (key_ + L"\\CLSID").c_str(), REG_SZ, text, 0);
        CoRegisterClassObject(classId, this, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_);
    }
    ~InProcessClass() {
        CoRevokeClassObject(cookie_);
        RegDeleteTreeW(HKEY_CLASSES_ROOT, key_.c_str());
    }

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        *object = id == IID_IUnknown || id == IID_IClassFactory ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    ULONG __stdcall AddRef() override { return 1; }
    ULONG __stdcall Release() override { return 1; }
    HRESULT __stdcall CreateInstance(IUnknown*, REFIID id, void** object) override {
        return object_.QueryInterface(id, object);
    }
    HRESULT __stdcall LockServer(BOOL) override { return S_OK; }

private:
    std::wstring key_;
    Recorder& object_;
    DWORD cookie_ = 0;
};

TEST_F(Host, ANamedObjectIsNullUntilItIsDefined) {
    ObjectPtr found = object;
    EXPECT_FALSE(GetNamedObject(L"Sheet"));
    EXPECT_GT(GetNamedObjectChecked(L"Sheet", found), 0);
    EXPECT_FALSE(found);

    Define(L"Sheet");
    EXPECT_EQ(GetNamedObject(L"sheet").get(), object.get());
    EXPECT_EQ(GetNamedObjectChecked(CStrHolder{L"Sheet"}, found), 0);
    EXPECT_EQ(found.get(), object.get());
}

TEST_F(Host, CachesEachWellKnownObjectUntilTheyAreReleased) {
    using enum HostObject;
    const std::pair<HostObject, const wchar_t*> rows[] = {
        {Projects, L"Projects"},   {Windows, L"Windows"},        {Dialogs, L"Dialogs"},
        {Timers, L"Timers"},       {ToolBars, L"ToolBars"},      {MenuBars, L"MenuBars"},
        {StatusBar, L"StatusBar"}, {MacroEngine, L"MacroEngine"}};
    for (const auto& [which, name] : rows) {
        SCOPED_TRACE(testing::Message() << name);
        EXPECT_FALSE(GetHostObject(which));
        Define(name);
        EXPECT_EQ(GetHostObject(which).get(), object.get());
        kClearDefinedObjects(*GetEngineGlobalObject());
        EXPECT_EQ(GetHostObject(which).get(), object.get());
    }
    ReleaseCachedObjects();
    for (const auto& row : rows) EXPECT_FALSE(GetHostObject(row.first));
}

TEST_F(Host, FindsTheWorkPlaceAsAMemberAndTheLibraryAsLoaded) {
    EXPECT_FALSE(GetHostObject(HostObject::AppLib));
    LoadLibraryObject();
    EXPECT_EQ(GetHostObject(HostObject::AppLib).get(), object.get());

    Define(L"WorkPlace");
    EXPECT_FALSE(GetHostObject(HostObject::WorkPlace));
    recorder.members[L"WorkPlace"] = 6;
    recorder.Answer(other);
    EXPECT_EQ(GetHostObject(HostObject::WorkPlace).get(), DispatchToObject(&other).get());
}

TEST_F(Host, CreatesThePaperAndPrinterObjectsOnce) {
    EXPECT_FALSE(GetHostObject(HostObject::PrinterSetup));
    const InProcessClass papers{L"QV.PaperInformations.1", recorder};
    const InProcessClass printer{L"QV.PrinterSetup.1", other};
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(GetHostObject(HostObject::PaperInformations).get(), object.get());
        EXPECT_EQ(GetHostObject(HostObject::PrinterSetup).get(), DispatchToObject(&other).get());
    }
    EXPECT_EQ(recorder.TakeCalls(), L"method 4(29) ");
    EXPECT_EQ(other.TakeCalls(), L"");
}

TEST_F(Host, ReadsTheElementsOfNestedAssociativeArrays) {
    LoadLibraryObject();
    LocalValue rows, copy, element;
    kListLibraries(*GetEngineGlobalObject(), rows);
    MarshalArgument(copy, Arg::AssocArray(&rows.Payload<engine::AssocArrayValue>()));
    ResetValue(rows);
    EXPECT_EQ(copy.type.bits, 0x80800013u);

    const Arg one = Arg::Int32(1);
    EXPECT_TRUE(HasElement(copy, {one}));
    EXPECT_TRUE(HasElement(copy, {one, Arg::Int32(2)}));
    EXPECT_FALSE(HasElement(copy, {one, Arg::String(L"none")}));
    EXPECT_FALSE(HasElement(copy, {one, one, one}));

    EXPECT_FALSE(GetElement(GetEmptyValue(), element, {one}));
    EXPECT_EQ(GetElementChecked(copy, element, {Arg::Int32(9)}), ElementOutcome::NotFound);
    EXPECT_EQ(GetElementChecked(copy, element, {one, one}), ElementOutcome::Found);
    ResetValue(copy);
    EXPECT_EQ(TextOf(element), L"AppLib");
}

TEST_F(Host, OnlyABreakPassesThroughGetElement) {
    static constexpr int kUserBreak = 177;
    const auto leaveBreakPending = [] {
        classlib::CatchAll(false,
                           [] { return qvlaz::RaiseDescribedError(engine::EngineError{kUserBreak}), true; });
    };
    const engine::AssocArrayValue none{};
    LocalValue empty, element;
    MarshalArgument(empty, Arg::AssocArray(&none));

    leaveBreakPending();
    EXPECT_EQ(ErrorNumberOf([&] { GetElement(empty, element, {Arg::Int32(1)}); }), kUserBreak);
    leaveBreakPending();
    EXPECT_EQ(GetElementChecked(empty, element, {Arg::Int32(1)}), ElementOutcome::Failed);
}

}  // namespace
}  // namespace test
