// A test gains control inside a running macro by putting a stand-in in the place of the constant "here".
#include "classlib/scope_exit.h"
#include "engine/compiler/code/node_walk.h"
#include "engine/runtime/calls/procedure_call.h"
#include "engine/runtime/debugging/break_guard.h"
#include "engine/runtime/debugging/frame_inspection.h"
#include "engine/runtime/debugging/running_arguments.h"
#include "engine/runtime/units/module_unit.h"
#include "engine/values/text/name_hash.h"
#include "tests/engine/runtime/debugging/debug_fixtures.h"
#include "tests/support/values/scripted_object.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::compiler;
using namespace engine::runtime;

std::wstring RunMain(IUnit& unit) {
    ValueHolder result;
    RunProcedureInModule(*FindProcedure(unit, FoldedName(L"Main").Text()), CArgFrame(), result);
    return TextOf(result);
}

/// Runs Main, with `action` in the place of "here", which it must reach.
std::wstring RunWithAction(UnitPtr unit, const std::function<void()>& action) {
    bool reached = false;
    StandIn standIn;
    standIn.evaluate = [&](ValueRecord&) {
        reached = true;
        action();
    };
    const UnitPtr owner = std::move(unit);
    const CursorPtr cursor = NodeCursor(*owner);
    while (TextOf(As<ConstantNode>(Seek(*cursor, NodeKind::Constant)).value) != L"here") {
    }
    cursor->Replace(*cursor->Current(), standIn);
    const std::wstring result = RunMain(*owner);
    EXPECT_TRUE(reached);
    return result;
}

constexpr wchar_t kBusyModule[] =
    LR"(FUNCTION Twice(BYREF n, e AS EXPRESSION)
  n = n * 2
  Twice = e & ""
END FUNCTION

PUBLIC FUNCTION Main()
  DECLARE VARIABLE v(3) AS INTEGER, s AS STRING
  FOR %i = 1 TO 2 + v(1) STEP 1
    v(%i) = %i + 1
    s = s & Twice(v(%i), v(%i) + 1) & ","
  NEXT
  RESIZE v(1 TO %i + 1)
  FOREACH %x IN {1, .k = "ab", 5 + v(1)}
    SELECT CASE %x & ""
    CASE IS LIKE "a*"
      s = s & "like,"
      CONTINUE FOREACH
    CASE "0" TO "2", "3"
      s = s & "low,"
    CASE ELSE
      s = s & %x & ","
    END SELECT
  NEXT
  DO WHILE %i < 9 AND NOT (s LIKE "z*")
    %i = %i + 1
    IF %i = 4 THEN
      s = s & "four,"
    ELSEIF %i > 5 OR %i < 0 THEN
      EXIT DO
    ELSE
      Twice(%x, 0)
    END IF
  LOOP
  TRY
    %x = v(9)
  EXCEPTION
  CASE "other"
  CASE ELSE
    s = s & "caught,"
  END TRY
  Main = s & v(2) & (%x AS STRING)
END FUNCTION
)";
constexpr wchar_t kBusyResult[] = L"5,7,low,like,9,four,caught,618";

TEST(DebuggedMacro, RunsAlikeWithABreakpointOnEveryStatement) {
    for (const BreakpointMode mode : {BreakpointMode::Set, BreakpointMode::SetSecondForm}) {
        const UnitPtr unit = CompiledModule(kBusyModule);
        for (const Node* node : Rest(*NodeCursor(*unit))) {
            if (!node->word.IsExpression()) ApplyBreakpointMode(*node, mode);
        }
        EXPECT_EQ(RunMain(*unit), kBusyResult);
        EXPECT_EQ(RunMain(*LoadedModule(ImageOf(*unit))), kBusyResult);
    }
}

TEST(DebuggedMacro, RunsAlikeWithAnyExpressionReplacedByItsTwin) {
    const std::size_t nodeCount = Rest(*NodeCursor(*CompiledModule(kBusyModule))).size();
    int replacedCount = 0;
    for (std::size_t index = 0; index < nodeCount; ++index) {
        StandIn standIn;
        const UnitPtr unit = CompiledModule(kBusyModule);
        const UnitPtr twin = CompiledModule(kBusyModule);
        standIn.substitute = Rest(*NodeCursor(*twin))[index];
        standIn.evaluate = [&](ValueRecord& result) { EvaluateNode(*standIn.substitute, result); };

        const CursorPtr cursor = NodeCursor(*unit);
        for (std::size_t step = 0; step <= index; ++step) cursor->Next();
        if (ErrorOf([&] { cursor->Replace(*cursor->Current(), standIn); }) != EngineError::None) continue;
        ++replacedCount;
        SCOPED_TRACE(testing::Message() << "node " << index);
        EXPECT_EQ(RunMain(*unit), kBusyResult);
        EXPECT_EQ(ImageOf(*unit), ImageOf(*twin));
    }
    EXPECT_GT(replacedCount, 50);
}

TEST(FrameInspection, ShowsAndChangesTheVariablesOfEachFrame) {
    const UnitPtr source = CompiledModule(
        LR"(PUBLIC FUNCTION Main()
  %Outer = "o"
  Main = inner(1, %outer)
END FUNCTION

FUNCTION Inner(First, BYREF second)
  DECLARE STATIC VARIABLE Calls AS INTEGER, kept
  calls, kept = 7
  %a = "x"
  Inner = "so far"
  %b = "here"
  Inner = %a
END FUNCTION
)");
    UnitPtr unit = LoadedModule(ImageOf(*source));
    Unit& module = *unit->GetUnit();
    const auto inspect = [&] {
        ActivationFrame& frame = CurrentFrame();
        EXPECT_EQ(GetProcedureName(frame)->View(), L"Inner");
        EXPECT_EQ(GetModule(frame), &module);
        EXPECT_EQ(TextOf(*GetResultSlot(frame)), L"so far");
        EXPECT_EQ(Listed(CreateParameterEnumerator(frame)), L"second=o First=1");
        EXPECT_EQ(Listed(CreateLocalEnumerator(frame)), L"b= a=x");
        EXPECT_EQ(Listed(CreateStaticLocalEnumerator(frame)), L"kept=7 Calls=7");
        EXPECT_EQ(Listed(module.CreateStaticEnumerator(Counted(L"INNER").get())), L"kept=7 Calls=7");

        const ActivationFrame& caller = *GetCallerFrame(frame);
        EXPECT_EQ(Listed(CreateLocalEnumerator(caller)), L"Outer=o");
        EXPECT_EQ(module.LineOfNode(*GetCallSiteNode(frame)), 3);
        EXPECT_EQ(GetCallerFrame(caller), nullptr);

        const VariableEnumeratorPtr locals = CreateLocalEnumerator(frame);
        ValueHolder changed = String(L"changed");
        NamedVariable local;
        while (locals->Next(&local) == 0 && local.name->View() != L"a") {
        }
        StoreValue(*local.value, changed);
    };
    EXPECT_EQ(RunWithAction(std::move(unit), inspect), L"changed");
}

TEST(FrameInspection, OfABodyOrAFragmentFindsNoNameAndNoParameters) {
    const UnitPtr unit = CompiledModule(L"%a = 1");
    for (const Node* body : {unit->GetCode(), static_cast<const Node*>(nullptr)}) {
        ValueHolder result;
        const ActivationFrame frame(static_cast<const BodyHeader*>(body), *unit->GetUnit(), CArgFrame(),
                                    result);
        EXPECT_EQ(GetProcedureName(frame), nullptr);
        EXPECT_EQ(Listed(CreateParameterEnumerator(frame)), L"");
        EXPECT_EQ(Listed(CreateStaticLocalEnumerator(frame)), L"");
        EXPECT_EQ(Listed(CreateLocalEnumerator(frame)), body ? L"a=" : L"");
    }
}

TEST(FrameInspection, StepsOverNestedUnitsOnlyWhenAsked) {
    constexpr wchar_t kPlain[] = L"PUBLIC FUNCTION Main()\n%a = \"here\"\nEND FUNCTION";
    UnitPtr nested = MakeObject<CModuleUnit>(kOptionNestedCreation, RootEnvironment());
    nested->Compile(L"PUBLIC FUNCTION Main()\nDeeper()\nEND FUNCTION\nSUB Deeper\n%a = \"here\"\nEND SUB",
                    kCompileModule);
    UnitPtr innermost = CompiledModule(kPlain);

    const auto inspect = [] {
        const ActivationFrame& frame = CurrentFrame();
        EXPECT_EQ(GetProcedureName(*GetCallerFrame(frame))->View(), L"Deeper");
        EXPECT_EQ(GetCallSiteNode(frame), frame.savedNode);

        const classlib::ScopedValue skipping(debugger.activation, DebuggerState::kSkipNestedUnits);
        const ActivationFrame& firstNested = *frame.previous->previous;
        EXPECT_EQ(GetCallerFrame(frame), firstNested.previous);
        EXPECT_EQ(GetCallSiteNode(frame), firstNested.savedNode);
        EXPECT_NE(GetCallSiteNode(frame), frame.savedNode);
    };
    RunWithAction(CompiledModule(kPlain), [&] {
        RunWithAction(std::move(nested), [&] { RunWithAction(std::move(innermost), inspect); });
    });
}

TEST(RunningArguments, ReachThoseBeyondTheParameters) {
    EXPECT_ENGINE_ERROR(CannotExecute, RunningArgumentCount());

    UnitPtr unit = CompiledModule(
        LR"(SUB Work(plain, BYREF held, e AS EXPRESSION, other, ...)
  %a = "here"
END SUB

PUBLIC FUNCTION Main()
  %a, %b, %c = 1
  Work(%a, %b, %c + 1, 0, %c)
  Main = %a & %b & %c
END FUNCTION
)");
    ScriptedObject object;
    const auto argument = [](std::uint32_t index) {
        ValueHolder value = Integer(-1);
        GetRunningArgument(index, value);
        return value;
    };
    const auto assign = [](auto& operation, std::uint32_t index, ValueHolder value) {
        return ErrorOf([&] { operation(index, value); });
    };
    const auto inspect = [&] {
        EXPECT_EQ(RunningArgumentCount(), 5u);
        EXPECT_EQ(Describe(argument(2)), L"integer(4) 2");
        EXPECT_EQ(Describe(argument(4)), L"integer(4) 1");
        EXPECT_TRUE(argument(5).IsNil());
        EXPECT_EQ(assign(LetRunningArgument, 0, Integer(9)), EngineError::NotReference);
        EXPECT_EQ(assign(SetRunningArgument, 5, Integer(9)), EngineError::NotReference);

        // LET goes to the default property of an object that the variable holds, and SET replaces it.
        assign(SetRunningArgument, 1, object.Value());
        assign(LetRunningArgument, 1, Integer(8));
        EXPECT_EQ(object.calls, L"0/4(=8);");
        assign(SetRunningArgument, 1, String(L"b"));
        assign(LetRunningArgument, 4, String(L"c"));
    };
    EXPECT_EQ(RunWithAction(std::move(unit), inspect), L"1bc");
}

TEST(DebuggerBreakGuard, HidesTheStoppedMacroAndLetsItGoOn) {
    ScriptedObject registered;
    debugger.object = ObjectPtr(&registered);
    const classlib::ScopeExit unregister([] { debugger.object = nullptr; });
    const classlib::ScopedValue active(debugger.activation, std::uint8_t{1});

    const auto stop = [] {
        const DebuggerBreakGuard guard(RootEnvironment());
        EXPECT_TRUE(debugger.debugFlag);
        EXPECT_ENGINE_ERROR(CannotExecute, RunningArgumentCount());
        EXPECT_EQ(RunMain(*CompiledModule(kBusyModule)), kBusyResult);
    };
    constexpr wchar_t kStopped[] = L"PUBLIC FUNCTION Main()\n%a = 5\n%b = \"here\"\nMain = %a\nEND FUNCTION";
    EXPECT_EQ(RunWithAction(CompiledModule(kStopped), stop), L"5");
    EXPECT_FALSE(debugger.debugFlag);
}

}  // namespace
}  // namespace test
