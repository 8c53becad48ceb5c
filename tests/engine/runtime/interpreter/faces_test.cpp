// Modules as automation objects, for outside clients.
#include <gtest/gtest.h>

#include "engine/runtime/objects/type_info.h"
#include "engine/runtime/units/unit_factories.h"
#include "tests/engine/runtime/interpreter/probe.h"
#include "tests/support/automation/calls.h"
#include "tests/support/automation/script_client.h"
#include "tests/support/com_apartment.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::runtime;
using classlib::Query;

constexpr wchar_t kSource[] =
    LR"(
FUNCTION Hidden()
END FUNCTION
PUBLIC FUNCTION Divide(Dividend AS INTEGER, Divisor AS INTEGER) AS INTEGER
  Divide = Dividend DIV Divisor
END FUNCTION
PUBLIC SUB Swap(BYREF a, BYREF b, copy)
  copy = a
  a = b
  b = copy
END SUB
PUBLIC SUB Complain(what, ...)
  SET %error = MacroEngine.CreateErrorObject()
  %error.Message = what
  %error.Code = -2147221000
  RAISE %error
END SUB
PUBLIC FUNCTION Endless()
  Endless = Endless()
END FUNCTION
)";

VARIANT Number(LONG number) {
    return Variant(VT_I4, number);
}

// Each entry starts as 99, which no test expects, so one that GetIDsOfNames leaves untouched can't
// pass for -1, the ID of an unknown name.
std::vector<DISPID> IdsOf(IDispatch& object, std::vector<const wchar_t*> names, HRESULT expected = S_OK) {
    std::vector<DISPID> ids(names.size(), 99);
    EXPECT_EQ(
        object.GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(names.data()), names.size(), 0, ids.data()),
        expected);
    return ids;
}

// By COM's identity rule, asking either interface for IUnknown must give the same pointer, so the
// dispatch face and the unit must lead to each other through QueryInterface.
TEST(UnitFace, IsOneObjectWithItsUnit) {
    const MacroPtr macro = BuildMacro(kSource);
    const auto identity = Query<IUnknown>(&macro->Face(), IID_IUnknown);
    EXPECT_EQ(identity.get(), macro->GetInterface());
    EXPECT_EQ(Query<IDispatch>(identity.get(), IID_IDispatch).get(), &macro->Face());
    EXPECT_EQ(Query<IUnit>(&macro->Face(), kIidUnitFace).get(), macro->GetInterface());
    EXPECT_FALSE(Query<IUnknown>(&macro->Face(), IID_IEnumVARIANT));
}

TEST(UnitFace, KnowsPublicProceduresAndTheirParameters) {
    const MacroPtr macro = BuildMacro(kSource);
    // Only the first name is looked up as a member; those after it are taken as its parameters,
    // numbered from 0. An unknown member fails the whole call, while an unknown parameter gets -1
    // and the call still answers S_OK.
    EXPECT_EQ(IdsOf(macro->Face(), {L"Hidden", L"a"}, DISP_E_UNKNOWNNAME), (std::vector<DISPID>{-1, -1}));
    const std::vector<DISPID> ids = IdsOf(macro->Face(), {L"divide", L"DIVISOR", L"other", L"dividend"});
    EXPECT_EQ(ids, (std::vector<DISPID>{ids[0], 1, -1, 0}));
    // Named arguments carry parameter positions: 2 goes to position 1, Divisor, and 12 to position
    // 0, Dividend, so the result is 6. The 3 before it is the type, VT_I4.
    EXPECT_EQ(Show(Dispatch(macro->Face(), L"Divide", {Number(2), Number(12)}, {1, 0}).result), L"3 6");
}

TEST(UnitFace, ReportsFailuresAndKeepsTheLast) {
    const MacroPtr macro = BuildMacro(kSource);
    const auto keptNumber = [] { return TextOf(Call(*CreateMacroEngineObject()->lastError, L"InnerCode")); };

    const DispatchOutcome division = Dispatch(macro->Face(), L"Divide", {Number(1), Number(0)});
    EXPECT_EQ(division.status, DISP_E_EXCEPTION);
    EXPECT_EQ(division.description, L"0 で除算しました。");
    EXPECT_EQ(keptNumber(), L"47");

    // 1e20 doesn't fit an INTEGER. COM numbers arguments from the last one, so the first of two is
    // reported as 1.
    EXPECT_EQ(Dispatch(macro->Face(), L"Divide", {Variant(VT_R8, 1e20), Number(1)}).badArgument, 1u);
    Dispatch(macro->Face(), L"Divide", {Number(1)});
    EXPECT_EQ(keptNumber(), L"76");
    Dispatch(macro->Face(), L"Divide", {Number(1), Number(1)}, {}, DISPATCH_PROPERTYPUT);
    EXPECT_EQ(keptNumber(), L"113");
    // Neither this macro nor its success clears the kept error.
    EXPECT_EQ(RunMain(L"Main = MacroEngine.LastLantidaeError.InnerCode"), "113");

    ClearLastErrorObject();
    EXPECT_EQ(RunMain(L"Main = MacroEngine.LastLantidaeError IS NOTHING"), "TRUE");
}

TEST(UnitFace, PlacesEndlessRecursionInTheMacro) {
    EXPECT_TRUE(CallMacro(BuildMacro(kSource)->Face(), L"Endless").text.starts_with("error 3 line 19 "));
}

TEST(UnitFace, TurnsAFaultIntoAnError) {
    Probe probe;
    probe.Define(L"Crash",
                 [](CArgFrame&, ValueRecord&) { RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, nullptr); });
    EXPECT_TRUE(RunMain(L"WITH MacroEngine\nProbe.Crash(1)\nEND WITH").starts_with("error 1 line "));
    probe.references = 1;  // What the abandoned frames held is lost.
    // The fault bypassed the frames' own cleanup, so the engine has to empty its value stack
    // itself; the next run shows that macros still work.
    EXPECT_EQ(EngineValueStack().top, 0u);
    EXPECT_EQ(RunMain(L"WITH MacroEngine\nMain = ..CheckIdentifier(\"a\")\nEND WITH"), "TRUE");
}

TEST(UnitFace, ServesTheScriptHost) {
    const ComApartment apartment;
    const MacroPtr macro = BuildMacro(kSource);
    // Swap exchanges a and b through BYREF, while c arrives by value and stays "kept"; "9" is
    // converted, and 9 DIV 2 gives 4. The code -2147221000 is 800401F8 in hexadecimal. For
    // division by zero the script sees VBScript's own number, 11, not the engine's 47.
    EXPECT_EQ(RunScript(macro->Face(), R"(
a = "left" : b = 2 : c = "kept"
server.Swap a, b, c
Say a & " " & b & " " & c & " " & server.Divide("9", 2)
On Error Resume Next
server.Complain "No paper"
Say Hex(Err.Number) & " " & Err.Description
Err.Clear
server.Divide 1, 0
Say Err.Number
)"),
              "2 left kept 4\n800401F8 No paper\n11\n");
}

TEST(UnitFace, DescribesItsPublicProcedures) {
    classlib::ComPtr<IEngineTypeInfo> info;
    // The pointer to the macro is a temporary, so after this statement the test holds only the
    // type info, which must stay usable by itself.
    ASSERT_EQ(BuildMacro(kSource)->Face().GetEngineTypeInfo(0, 0, info.put()), S_OK);
    AttributeRecord type;
    ASSERT_EQ(info->BuildAttributeRecord(type), S_OK);
    EXPECT_EQ(type.attributes->cFuncs, 4);
    EXPECT_EQ(type.memberCount, 5u);
    info->FreeAttributeRecord(type);

    // The names, the result's type, each parameter's type and the call flags.
    std::set<std::wstring> functions;
    FunctionRecord record;
    for (UINT index = 0; SUCCEEDED(info->BuildFunctionRecord(index, record)); ++index) {
        // Room for the procedure's name and two parameters. Swap has three, so the name of its
        // last is cut off although its type still appears below.
        BSTR names[3];
        UINT count = 0;
        ASSERT_EQ(info->GetNames(record.function->memid, names, std::size(names), &count), S_OK);
        std::wstring text;
        for (BSTR name : std::span(names, count))
            text += std::wstring(classlib::UniqueBstr{name}.get()) + L' ';
        text += std::to_wstring(record.function->elemdescFunc.tdesc.vt);
        for (const ELEMDESC& parameter :
             std::span(record.function->lprgelemdescParam, record.function->cParams)) {
            text += L',' + std::to_wstring(parameter.tdesc.vt);
        }
        functions.insert(text + L' ' + std::to_wstring(record.callFlags));
        info->FreeFunctionRecord(record);
    }
    // The result's type comes first: 24 is VT_VOID, 12 VT_VARIANT and 3 VT_I4.
    EXPECT_EQ(functions,
              (std::set<std::wstring>{L"Complain what 24,12 2048", L"Divide Dividend Divisor 3,3,3 0",
                                      L"Endless 12 0", L"Swap a b 24,12,12,12 0"}));
    EXPECT_EQ(info->GetDocumentation(5, nullptr, nullptr, nullptr, nullptr), TYPE_E_ELEMENTNOTFOUND);
}

// Put holds a reference to $n while another unit adds three variables to the same module data. The
// reference must survive that, or the 5 would miss $n.
TEST(DataModuleUnit, MayRunWhileAnotherAddsVariables) {
    const auto data = CreateModuleData(RootEnvironment());
    const auto build = [&](const wchar_t* source) {
        auto unit = MakeObject<CDataModuleUnit>(nullptr, *data, RootEnvironment());
        unit->Compile(source, compiler::kCompileModule);
        return unit;
    };
    Probe probe;
    probe.Define(L"Compile", [&](CArgFrame&, ValueRecord&) { build(L"DECLARE VARIABLE $a, $b, $c\n"); });
    const auto unit = build(
        LR"(
SUB Put(BYREF target)
  Probe.Compile()
  target = 5
END SUB
PUBLIC FUNCTION Main()
  Put($n)
  Main = $n
END FUNCTION
)");
    EXPECT_EQ(CallMacro(unit->Face()).text, "5");
}

TEST(DataModuleUnit, KeepsItsVariablesInTheModuleData) {
    const auto data = CreateModuleData(RootEnvironment());
    const auto run = [&](const std::wstring& declarations, const std::wstring& statement) {
        const auto unit = MakeObject<CDataModuleUnit>(nullptr, *data, RootEnvironment());
        unit->Compile((declarations + L"PUBLIC FUNCTION Main()\n" + statement + L"\nEND\n").c_str(),
                      compiler::kCompileModule);
        return CallMacro(unit->Face()).text;
    };
    EXPECT_EQ(run(L"DECLARE BEGIN\nTYPE T\nx AS INTEGER\nEND\nVARIABLE $p AS T\nEND\n", L"$p.x, $n = 1.5"),
              "");
    // The unit of the first run is gone, but its variables remain: 1.5 became 2 in the INTEGER
    // field and stayed 1.5 in $n. Setting $p to NIL blanks its x to 0 without touching the value
    // already given to $q.
    EXPECT_EQ(run(L"", L"$q = NIL\n$q = $p\n$p = NIL\nMain = $q.x & $p.x & $n"), "201.5");
}

}  // namespace
}  // namespace test
