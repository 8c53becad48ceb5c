#include "styleimage/client/invoke/elements.h"
#include "styleimage/client/invoke/global_calls.h"
#include "styleimage/client/invoke/host_objects.h"
#include "tests/styleimage/client/client_fixture.h"
#include "tests/support/served_class.h"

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
        {Projects, L"Projects"}, {Windows, L"Windows"},   {Dialogs, L"Dialogs"},    {Timers, L"Timers"},
        {ToolBars, L"ToolBars"}, {MenuBars, L"MenuBars"}, {StatusBar, L"StatusBar"}};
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

TEST_F(Host, TheEngineDefinesItsOwnObject) {
    const ObjectPtr macroEngine = GetHostObject(HostObject::MacroEngine);
    ASSERT_FALSE(IsNullObject(macroEngine.get()));
    EXPECT_EQ(macroEngine.get(), GetNamedObject(L"MacroEngine").get());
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
    const ServedClass papers{"QV.PaperInformations.1", recorder, CLSCTX_INPROC_SERVER};
    const ServedClass printer{"QV.PrinterSetup.1", other, CLSCTX_INPROC_SERVER};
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

TEST_F(Host, CallsALibrarysMemberByItsName) {
    LocalValue result;
    EXPECT_EQ(ErrorNumberOf([&] { CallGlobalByName(L"size", &result, {Arg::Unknown(&other)}); }), 117);
    EXPECT_GT(CallGlobalByNameChecked(L"size", nullptr), 0);

    LoadLibraryObject();
    recorder.Answer(42);
    EXPECT_EQ(CallGlobalByNameChecked(L"size", &result, {Arg::Int32(1), Arg::String(L"a")}), 0);
    EXPECT_EQ(ValueToInt32(result), 42);

    recorder.Answer(other);
    CArgFrame frame{{Arg::Boolean(true)}};
    CallGlobalWithFrame("Size", nullptr, &frame);
    CallGlobalWithFrame("Size", nullptr);
    EXPECT_EQ(recorder.TakeCalls(), L"either 3(1,'a') either 3(true) either 3() ");
}

TEST_F(Host, CallsAnObjectOrAName) {
    LoadLibraryObject();
    recorder.Answer(42);
    LocalValue callable, name, number, result;
    MarshalArgument(callable, Arg::Object(object.get()));
    MarshalArgument(name, Arg::String(L"size"));
    MakeInt32Value(number, 1);

    EXPECT_EQ(CallValueChecked(&callable, result, {Arg::Int32(1)}), 0);
    EXPECT_EQ(ValueToInt32(result), 42);
    EXPECT_TRUE(
        CallWithValuesChecked(name, Arg::String(L"a"), {Arg::Int32(2), Arg::Int32(3), Arg::Int32(4)}));
    EXPECT_EQ(recorder.TakeCalls(), L"either 0(1) either 3('a',2,3,4) ");

    EXPECT_FALSE(CallWithValuesChecked(number, Arg::Unknown(&other), {Arg::Unknown(&other)}));
    EXPECT_GT(CallValueChecked(&number, result), 0);
    EXPECT_TRUE(result.IsNil());
    EXPECT_EQ(CallValueChecked(nullptr, result), -1);
    EXPECT_EQ(StatusThrownBy([&] { CallValue(nullptr, result); }), E_UNEXPECTED);
}

}  // namespace
}  // namespace test
