// What macros can do only with a host: its members, its operations, its collections, and the services that
// its members call in turn.
#include <gtest/gtest.h>

#include "classlib/app/application.h"
#include "classlib/scope_exit.h"
#include "engine/runtime/calls/procedure_call.h"
#include "engine/runtime/debugging/debugger_state.h"
#include "engine/runtime/environment/break_key.h"
#include "engine/runtime/evaluation/host_operations.h"
#include "engine/runtime/interpreter/deferred_expression.h"
#include "engine/runtime/macro_engine/macro_engine.h"
#include "engine/runtime/statements/loops.h"
#include "tests/engine/runtime/interpreter/probe.h"
#include "tests/engine/runtime/units/fake_host.h"
#include "tests/support/automation/calls.h"
#include "tests/support/com_apartment.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::runtime;

/// Its standard members are those that it defines by their names.
struct Collection : FakeEngineObject {
    DISPID __stdcall MemberIdByCode(StandardMember member) override {
        return IdOf(StandardMemberName(member));
    }
    bool __stdcall CanActAsNamedObject() override { return true; }

    // The member keeps a reference to the object and hands it out as borrowed, so the object must
    // live as long as the member can be called.
    void Returns(const wchar_t* member, IEngineObject& object) {
        Define(member, [&object](CArgFrame&, ValueRecord& result) { result.SetBorrowedObject(&object); });
    }
};

TEST(HostedUnit, CallsTheMembersOfItsHost) {
    FakeHost host;
    host.object.get = [](ValueRecord& result) { result.SetInt32(5); };
    const UnitPtr unit = host.NewUnit();
    static constexpr StaticCountedString kName{L"Grow"};
    unit->SetUserWord(&kName);
    unit->Compile(L"METHOD Grow()\nDEFAULT(1)\nDEFAULT(2) = Width(3)\nGrow = SELF + DEFAULT()\nEND\n",
                  compiler::CompileModeOf(compiler::ParseMode::Method));

    ValueHolder result;
    RunProcedureGuarded(*unit->GetUnit()->GetSpecialProcedureSlots()->get, CArgFrame{}, result);
    EXPECT_EQ(TextOf(result), L"10");
    // Each entry is member/kind(arguments), with kind 3 for a read or call and 4 for an
    // assignment. Width(3) comes before the assignment that needs its result. SELF is the host
    // object, whose value, member 0, is fetched only for the addition, after DEFAULT() has been
    // called; as each read answers 5, the sum is 10.
    EXPECT_EQ(host.object.calls, L"9/3(1);7/3(3);9/4(2=5);9/3();0/3();");
}

TEST(HostOperations, FailWhenNoServerInstallsThem) {
    // COM must be initialised, or creating an object would fail for that reason and not with
    // REGDB_E_CLASSNOTREG, the answer for a class that isn't registered.
    const ComApartment apartment;
    for (const wchar_t* expression : {L"#[1, 2]", L"MacroEngine : MacroEngine"}) {
        EXPECT_TRUE(RunMain(L"%x = " + std::wstring(expression)).starts_with("error ")) << expression;
        EXPECT_EQ(CurrentError().hresult, REGDB_E_CLASSNOTREG);
    }
}

TEST(HostOperations, MakePointsCellsAndRanges) {
    // These are static because the operations installed below capture nothing and can reach only
    // static variables.
    static std::wstring calls;
    static IEngineObject* made;
    Collection named, application, sheets;
    named.Define(L"Value", [](CArgFrame&, ValueRecord& result) { result.SetInt32(7); });
    application.Define(L"DefaultCollections", [&](CArgFrame& arguments, ValueRecord& result) {
        calls += L"level " + TextOf(arguments[0]) + L';';
        result.SetBorrowedObject(&sheets);
    });
    sheets.Define(L"Item", [&](CArgFrame& arguments, ValueRecord& result) {
        calls += TextOf(arguments[0]) + L';';
        result.SetBorrowedObject(&application);
    });
    made = &named;
    const classlib::ScopedValue installed{
        InstalledHostOperations(),
        {.application = &application,
         .makePoint =
             [](std::uint32_t flags, const std::array<double, 3>& at) {
                 calls +=
                     std::to_wstring(flags) + L':' + TextOf(Real(at[0] + at[1] * 10 + at[2] * 100)) + L';';
                 return ObjectPtr{made};
             },
         .makeCell =
             [](const compiler::CellReferenceNode& cell) {
                 calls += L"row " + std::to_wstring(cell.row) + L';';
                 return ObjectPtr{made};
             },
         .colon = [](IEngineObject& left, IEngineObject&) { return calls += L"range;", ObjectPtr{&left}; }}};

    EXPECT_EQ(RunMacro(LR"(OPTION SPREADSHEET 1
PUBLIC FUNCTION Main()
  %n = 2
  Main = (@[1, %n, 3]).Value & (B7 : B8).Value
  SET %x = [Book][Sheet]
END FUNCTION
)")
                  .text,
              "77");
    // The point's coordinates 1, 2 and 3 are folded into 1 + 2 * 10 + 3 * 100 = 321, which shows
    // their order. Both cells are made before the range joins them. For [Book][Sheet] the level
    // counts the names still to be resolved, so it is 2 for Book and 1 for Sheet, which is looked
    // up in the object that Book gave.
    EXPECT_EQ(calls, L"117:321;row 7;row 8;range;level 2;Book;level 1;Sheet;");

    made = CreateMacroEngineObject().get();
    EXPECT_EQ(RunMain(L"%x = #[1, 2]"), "error 82 line 2 column 6");
}

/// Steps three times, and counts its steps.
struct Stepper final : IEngineEnumerator {
    int steps = 0;

    // Every fourth step ends a scan, and the count runs on between scans: the first sees 1 to 3
    // and ends at 4, the second sees 5 to 7 and ends at 8, and the third starts at 9.
    int __stdcall ScanNext() override { return ++steps % 4 == 0 ? kEnd : kDelivered; }
    int __stdcall NextValue(ValueRecord&) override { return kEnd; }
    HRESULT __stdcall QueryInterface(REFIID, void** object) override { return AnswerQuery(this, object); }
    // The stepper lives on the test's stack, so references aren't counted and releasing one
    // destroys nothing.
    ULONG __stdcall AddRef() override { return 1; }
    ULONG __stdcall Release() override { return 1; }
    HRESULT __stdcall Next(ULONG, VARIANT*, ULONG*) override { return E_NOTIMPL; }
    HRESULT __stdcall Skip(ULONG) override { return E_NOTIMPL; }
    HRESULT __stdcall Reset() override { return E_NOTIMPL; }
    HRESULT __stdcall Clone(IEnumVARIANT**) override { return E_NOTIMPL; }
};

TEST(Scan, StepsThroughAGivenANamedOrTheCurrentCollection) {
    Stepper stepper;
    Collection pages, collections;
    Probe probe;
    pages.Define(L"Current", [&](CArgFrame&, ValueRecord& result) { result.SetInt32(stepper.steps); });
    pages.Define(L"_NewEnum", [&](CArgFrame&, ValueRecord& result) { result.SetOwnedUnknown(&stepper); });
    collections.Returns(L"Current", pages);
    collections.Returns(L"Item", pages);
    probe.Define(L"All", [&](CArgFrame&, ValueRecord& result) { result.SetBorrowedObject(&collections); });

    // SCAN "pages" finds its collection through Item of ScanObjects, and a bare SCAN through
    // Current. The first loop adds 123, the second adds nothing because CONTINUE SCAN skips its
    // assignment, and the third leaves after adding 9. The last statement makes the engine let go
    // of the collections, which are locals of this test.
    EXPECT_EQ(RunMain(LR"(SET MacroEngine.ScanObjects = Probe.All
SET %pages = MacroEngine.ScanObjects.Current
SCAN %pages
  Main = Main & %pages.Current
NEXT
SCAN "pages"
  CONTINUE SCAN
  Main = "never"
NEXT
SCAN
  Main = Main & " " & %pages.Current
  EXIT SCAN
NEXT
MacroEngine.ScanObjects = NIL)"),
              "123 9");
    // A value that is no collection at all is reported at the operand, column 6, but an object
    // that can't be scanned at the statement, column 1.
    EXPECT_EQ(RunMain(L"SCAN 1\nNEXT"), "error 28 line 2 column 6");
    EXPECT_EQ(RunMain(L"SCAN MacroEngine\nNEXT"), "error 112 line 2 column 1");
}

TEST(ForeachIndex, IsThatOfTheInnermostLoopOfTheProcedure) {
    const ComApartment apartment;
    Probe probe;
    probe.Define(L"Index", [](CArgFrame&, ValueRecord& result) { ForeachIndex(result); });
    // The inner loop gives the array's own indexes 5 and 6, after which the index is again the
    // outer loop's key, "first". The dictionary's only item is numbered 1, not named by its key,
    // and then the outer key 9 follows.
    EXPECT_EQ(RunMain(LR"(DECLARE VARIABLE a(5 TO 6)
SET %names = MacroEngine.CreateObject("Scripting.Dictionary")
%names.Add("only", 0)
FOREACH %source IN {.first = a, .(9) = %names}
  FOREACH %item IN %source
    Main = Main & Probe.Index
  NEXT
  Main = Main & Probe.Index & " "
NEXT)"),
              "56first 19 ");
    // Inner has no loop of its own, and the one that is running in its caller doesn't count.
    EXPECT_TRUE(RunMain(L"FOREACH %x IN {1}\nInner()\nNEXT", L"SUB Inner()\nProbe.Index\nEND\n")
                    .starts_with("error 21 "));
}

/// Every argument of its members is passed unevaluated.
struct LazyProbe : Probe {
    const ParameterRecord* __stdcall MemberKind(DISPID, DispatchKind, bool*) override {
        // The flags must lie directly behind the record, since only the record's address is
        // returned. Static storage keeps that address valid after the call.
        static constexpr struct {
            ParameterRecord record{0, 1};
            std::uint8_t flags = ParameterRecord::kRestDeferred;
        } kLazy;
        return &kLazy.record;
    }

    /// The member answers "y" or "n" for each argument.
    void DefineTest(const wchar_t* name, bool (*test)(ValueRecord&)) {
        Define(name, [test](CArgFrame& arguments, ValueRecord& result) {
            std::wstring answers;
            for (std::uint32_t i = 0; i < arguments.count; ++i) answers += test(arguments[i]) ? L'y' : L'n';
            SetStringValue(result, answers);
        });
    }
};

TEST(DeferredExpression, CanBeAskedWhetherItsCallWouldFindATarget) {
    LazyProbe probe;
    probe.DefineTest(L"Exists", [](ValueRecord& value) { return IsDeferredCallable(value); });
    const std::wstring procedures =
        L"SUB Own()\n$ran = 1\nEND\nFUNCTION Relay(e AS EXPRESSION)\nRelay = Probe.Exists(e)\nEND\n";
    // The direct arguments answer ynyynn: Own, the function named by %own and Probe.Exists can be
    // found, while Missing, Probe.Other and the member called "own" can't. Relay hands its
    // unevaluated argument on and adds y and n. $ran adds nothing, which proves that asking never
    // ran Own.
    EXPECT_EQ(RunMain(LR"(%own = "own"
Main = Probe.Exists(Own(), Missing(), (%own AS FUNCTION)(), Probe.Exists(), Probe.Other(), Probe.(%own)) & \\
       Relay(Own()) & Relay(Missing()) & $ran)",
                      procedures),
              "ynyynnyn");
    // An expression that isn't a call is an error, not an "n". It is placed at the operator, or at
    // the variable if that stands alone.
    EXPECT_EQ(RunMain(L"Probe.Exists(%n + 1)"), "error 67 line 2 column 17");
    EXPECT_EQ(RunMain(L"Probe.Exists(%n)"), "error 67 line 2 column 14");
}

TEST(DeferredExpression, GuardedEvaluationSwallowsOnlySearchAndConstraintErrors) {
    LazyProbe probe;
    probe.DefineTest(L"Works", GuardedEvaluate);
    // An index out of range, an array used as a number and a missing procedure count as "n".
    // Division by zero, below, still reaches the macro as an error.
    EXPECT_EQ(RunMain(L"%t = {1}\nMain = Probe.Works(%t(1), %t(2), %t + 1, Missing(), %t(1) + 1)"), "ynnny");
    EXPECT_EQ(RunMain(L"Probe.Works(1 DIV %zero)"), "error 47 line 2 column 15");
}

TEST(NestedFragment, ReadsTheVariablesOfTheRunningProcedure) {
    Probe probe;
    probe.Define(L"Watch", [](CArgFrame& arguments, ValueRecord& result) {
        const auto fragment = CreateNestedFragmentUnit(RootEnvironment());
        // The host module is set before compiling, so that the fragment can find s and Twice of
        // the running macro. Its variables can be read only between attaching to the frame and
        // detaching from it.
        fragment->GetUnit()->SetHostModule(CurrentFrame().module);
        fragment->Compile(TextOf(arguments[0]).c_str(), compiler::kCompileExpression);
        fragment->GetUnit()->AttachToFrame(CurrentFrame());
        EvaluateNode(*fragment->GetCode(), result);
        fragment->GetUnit()->DetachFromFrame();
    });
    // The fragment yields 1, 2, 3 and 4, and nothing for the two calls, as Twice sets no result.
    // But Twice doubles its argument in place, so the %l and $m read afterwards by Inner are 6 and
    // 8.
    EXPECT_EQ(RunMain(L"$m = 4\nMain = Inner(1)",
                      LR"macro(FUNCTION Inner(p)
  DECLARE STATIC VARIABLE s
  s = 2
  %l = 3
  Inner = Probe.Watch("%p & %s & %l & $m & Twice(%l) & Twice($m)") & %l & $m
END FUNCTION
FUNCTION Twice(BYREF n)
  n = n * 2
END FUNCTION
)macro"),
              "123468");
}

TEST(Debugger, OnlyTheFirstIsRegistered) {
    Probe probe;
    // Starts without a debugger and restores the former state. Being declared after the probe, it
    // is undone before the probe is destroyed.
    const classlib::ScopedValue none{debugger, {}};
    RunMain(L"WITH MacroEngine\n..RegisterDebuggerObject(Probe)\n..RegisterDebuggerObject(MacroEngine)\nEND");
    EXPECT_EQ(debugger.object.get(), &probe);
    EXPECT_FALSE(debugger.debugFlag);
    RunMain(L"MacroEngine.DeleteDebuggerObject()\nMacroEngine.DebuggerActivation = 1");
    EXPECT_TRUE(debugger.debugFlag);
}

TEST(MacroEngine, IsOneObjectHoweverItIsMade) {
    const auto* runtimeClass = classlib::ClassRegistration::Find("CYmrObject");
    ASSERT_TRUE(runtimeClass);
    // createObject hands over a reference, which Adopt takes without adding another.
    const auto first = ObjectPtr::Adopt(static_cast<CYmrObject*>(runtimeClass->createObject()));
    const auto second = ObjectPtr::Adopt(static_cast<CYmrObject*>(runtimeClass->createObject()));
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first.get(), CreateMacroEngineObject().get());
    Probe probe;
    probe.Define(L"IsMade", [&](CArgFrame& arguments, ValueRecord& result) {
        result.SetBoolean(arguments[0].object == first.get());
    });
    EXPECT_EQ(RunMain(L"Main = Probe.IsMade(MacroEngine) & Probe.IsMade(macroengine)"), "TRUETRUE");
}

TEST(BreakKey, TicksWhileItIsOnAndAMacroRuns) {
    const classlib::CWinApp application;
    const classlib::ScopeExit stop{StopBreakPollTicker};
    Probe probe;
    probe.Define(L"Ticks", [](CArgFrame& arguments, ValueRecord& result) {
        breakPollFlag = false;
        // The argument is only an upper limit in milliseconds: the wait ends at the first tick, so
        // a generous 9000 costs no time when the ticker works.
        for (int waited = 0; waited < ValueAsInt32(arguments[0]) && !breakPollFlag; waited += 10) Sleep(10);
        result.SetBoolean(breakPollFlag);
    });
    EXPECT_EQ(RunMain(L"Main = Probe.Ticks(100)\nMacroEngine.BreakKey = ON\nMain = Main & Probe.Ticks(9000)"),
              "FALSETRUE");
    // BreakKey was left on by the macro before, and the ticker serves this one too. The flag is
    // cleared before each wait, so two TRUEs need two separate ticks.
    EXPECT_EQ(RunMain(L"Main = Probe.Ticks(9000) & Probe.Ticks(9000)\nMacroEngine.BreakKey = OFF"),
              "TRUETRUE");
    RunMain(L"Probe.Ticks(100)");  // A tick may have been under way.
    EXPECT_EQ(RunMain(L"Main = Probe.Ticks(150)"), "FALSE");
}

}  // namespace
}  // namespace test
