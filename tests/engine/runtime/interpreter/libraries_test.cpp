// Calls from one module into another, and how their targets are remembered.
#include <gtest/gtest.h>

#include "engine/runtime/environment/library_loader.h"
#include "tests/engine/runtime/interpreter/probe.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::runtime;

/// Every library has the same procedures; Name answers which one it is.
class Libraries : public testing::Test, LibraryLoader {
protected:
    Libraries() { SetLibraryLoader(this); }
    // The libraries are removed while the loader is still installed, and nothing is left behind
    // for later tests to find.
    ~Libraries() override {
        RootEnvironment().RemoveAllLibraries();
        SetLibraryLoader(nullptr);
    }

    void Load(const wchar_t* name, IUnknown& unit) override {
        const std::wstring source = L"OPTION COMPARE TEXT\nPUBLIC FUNCTION Name()\nName = \"" +
                                    std::wstring(name) +
                                    LR"("
END FUNCTION
PUBLIC FUNCTION Equalities(theirs AS EXPRESSION, BYREF word)
  Equalities = theirs & (word = "A")
  word = "changed"
END FUNCTION
PUBLIC FUNCTION Vanish()
  MacroEngine.UnloadLibrary(Name())
  Vanish = Name() & " is still here"
END FUNCTION
PUBLIC FUNCTION Ask()
  Ask = Answer()
END FUNCTION
)";
        classlib::Query<IUnit>(&unit, kIidUnit)->Compile(source.c_str(), compiler::kCompileModule);
    }
};

TEST_F(Libraries, ACallFollowsLoadingAndUnloading) {
    // Who contains a single call of Name, whose target must change with each step: "a" twice, then
    // "b" once the system library is loaded, "a" again after its removal, and a SearchError, shown
    // as "-", when nothing is left. The second "a" in "ba" comes from asking library a directly.
    EXPECT_EQ(
        RunMain(
            LR"(
WITH MacroEngine
  ..LoadLibrary("a")
  Main = Who() & Who()
  ..LoadSystemLibrary("b", 2)
  Main = Main & Who() & ..GetLoadedObject("a").Name()
  ..UnloadSystemLibrary("b")
  Main = Main & Who()
  ..DeleteAllLoadedObject()
  Main = Main & Who()
END WITH)",
            L"FUNCTION Who()\nTRY\nWho = Name()\nEXCEPTION\nCASE \"SearchError\"\nWho = \"-\"\nEND\nEND\n"),
        "aabaa-");
}

TEST_F(Libraries, EachModuleRunsUnderItsOwnOptions) {
    // The deferred comparison runs under the caller's options, where "a" and "A" differ, though
    // the library evaluates it. The library's own comparison ignores case and gives TRUE. The last
    // comparison shows that the caller's options are back after the call.
    EXPECT_EQ(RunMain(LR"(MacroEngine.LoadLibrary("a")
%text = "a"
Main = Equalities(%text = "A", %text) & %text & (%text = "CHANGED"))"),
              "FALSETRUEchangedFALSE");
}

TEST_F(Libraries, OneCanUnloadItself) {
    // Vanish calls Name again after unloading its own library, so the code must stay alive until
    // the running procedure has returned.
    EXPECT_EQ(RunMain(L"MacroEngine.LoadLibrary(\"a\")\nMain = Vanish()"), "a is still here");
}

TEST_F(Libraries, AnErrorHasItsPlaceInTheLibrary) {
    EXPECT_EQ(RunMain(L"MacroEngine.LoadLibrary(\"a\")\nAsk()"), "error 117 line 14 column 9");
}

// In both projects the counters agree, but the slots of their libraries differ.
TEST_F(Libraries, ASharedOneResolvesItsCallsInTheCallersProject) {
    RunMain(L"MacroEngine.LoadLibrary(\"shared\")");
    FakeEngineObject owner, one, two, other;
    one.Define(L"Answer", [](CArgFrame&, ValueRecord& result) { result.SetInt32(1); });
    two.Define(L"Answer", [](CArgFrame&, ValueRecord& result) { result.SetInt32(2); });
    const auto first = CreateNestedEnvironment(owner), second = CreateNestedEnvironment(owner);
    // Answer is in the first library of one project and in the second of the other. A slot
    // remembered from the first project would lead to the object without Answer in the second.
    for (FakeEngineObject* library : {&one, &other}) first->AddLibrary(*library, nullptr);
    for (FakeEngineObject* library : {&other, &two}) second->AddLibrary(*library, nullptr);

    const wchar_t* source = L"PUBLIC FUNCTION Main()\nMain = Ask() & Ask()\nEND\n";
    const MacroPtr inFirst = BuildMacro(source, BuildMode::Compiled, *first);
    const MacroPtr inSecond = BuildMacro(source, BuildMode::Compiled, *second);
    EXPECT_EQ(CallMacro(inFirst->Face()).text, "11");
    EXPECT_EQ(one.lookups, 3) << "once for each of the three calls in the code";
    // Ask is the same compiled code for both callers, so the target that it found for the first
    // project must not be used here, nor this one when the first runs again.
    EXPECT_EQ(CallMacro(inSecond->Face()).text, "22");
    EXPECT_EQ(CallMacro(inFirst->Face()).text, "11");
    EXPECT_TRUE(CurrentEnvironment().IsRoot());
}

// The counters and the slots agree in both projects, so a cached target would pass for good in either.
TEST(DeferredArgument, CallsTheLibrariesOfItsOwnProject) {
    FakeEngineObject owner, one, two;
    one.Define(L"Answer", [](CArgFrame&, ValueRecord& result) { result.SetInt32(1); });
    two.Define(L"Answer", [](CArgFrame&, ValueRecord& result) { result.SetInt32(2); });
    const auto first = CreateNestedEnvironment(owner), second = CreateNestedEnvironment(owner);
    first->AddLibrary(one, nullptr);
    second->AddLibrary(two, nullptr);

    // Use evaluates x, which was written in the first project, and then calls Answer itself. The
    // argument must find library one and the direct call library two, hence "1" and "2".
    const MacroPtr callee = BuildMacro(L"PUBLIC FUNCTION Use(x AS EXPRESSION)\nUse = x & Answer()\nEND\n",
                                       BuildMode::Compiled, *second);
    static constexpr StaticCountedString kName{L"Other"};
    first->AddDefinedObject(&kName, callee->Face());
    const MacroPtr caller =
        BuildMacro(L"PUBLIC FUNCTION Main()\nMain = Other.Use(Answer())\nEND\n", BuildMode::Compiled, *first);
    EXPECT_EQ(CallMacro(caller->Face()).text, "12");
}

// The default property of a library is its last procedure, which here drops the array that is being filled.
TEST(DefaultProperty, IsReadBeforeATypedElementIsFound) {
    // Reading the library's value runs Value, which sets both arrays to NIL. If the element were
    // found first, the assignment would go to an INTEGER element of an array that is gone. Read
    // first, the 2.5 lands in a new element without a type and isn't rounded.
    for (const std::wstring target : {L"$array(1)", L"$record.array(1)"}) {
        const MacroPtr macro = BuildMacro(
            LR"(
DECLARE BEGIN
  TYPE Record
    array
  END TYPE
  VARIABLE $record AS Record
END DECLARE
PUBLIC FUNCTION Main()
  DECLARE VARIABLE integers(3) AS INTEGER
  $array, $record.array = integers
)" + target +
            L" = MacroEngine.GetLoadedObject(\"me\")\nMain = " + target +
            LR"(
END FUNCTION
PUBLIC FUNCTION Value()
  $array, $record.array = NIL
  Value = 2.5
END FUNCTION
)");
        static constexpr StaticCountedString kName{L"me"};
        RootEnvironment().AddLibrary(macro->Face(), &kName);
        EXPECT_EQ(CallMacro(macro->Face()).text, "2.5") << ToUtf8(target);
        // Taken out before the macro goes, and so that the next pass can add its own macro under
        // the same name.
        RootEnvironment().RemoveAllLibraries();
    }
}

TEST(LentProcedure, IsLookedUpOnEveryCall) {
    const MacroPtr lender = BuildMacro(L"FUNCTION Lent()\n$n = $n + 1\nLent = $n\nEND\n");
    const MacroPtr macro = BuildMacro(L"PUBLIC FUNCTION Main()\n$n = 10\nMain = Lent() + $n\nEND\n");
    macro->MergeProcedures(lender->Procedures());
    // Lent counts in the lender's own $n, so it returns 1 and leaves the 10 here alone. Once its
    // procedures are withdrawn, the same compiled call must fail and not use a remembered target.
    EXPECT_EQ(CallMacro(macro->Face()).text, "11");
    macro->ClearProceduresOf(lender->Procedures());
    EXPECT_EQ(CallMacro(macro->Face()).text, "error 117 line 3 column 8");
}

}  // namespace
}  // namespace test
