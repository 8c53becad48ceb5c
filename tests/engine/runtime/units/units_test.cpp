/*
 * Tests the life of compiled units: modules, units hosted by an object, fragments that share
 * variables, and nested units that run inside a procedure. Compiling fills a unit's tables and
 * code, and compiling again replaces them; most checks read the result through Listing or the
 * tables instead of executing it. Options, the defined objects of the root environment and the
 * running code are shared state, so tests check that it is unchanged or restore it. The
 * NestedUnits fixture keeps a procedure running so that code can be compiled in its context.
 */
#include "classlib/scope_exit.h"
#include "engine/compiler/generator/unit_generator.h"
#include "engine/compiler/syntax/syntax_tree.h"
#include "engine/runtime/units/compile_and_run.h"
#include "engine/runtime/units/nested_units.h"
#include "engine/values/state/unit_word.h"
#include "engine/values/text/name_hash.h"
#include "tests/engine/runtime/units/fake_host.h"
#include "tests/support/allocation/counted_heap.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::compiler;
using namespace engine::runtime;

// The text must already be folded, as the hash is computed from it unchanged.
NameKey KeyOf(const wchar_t* folded) {
    return {HashName(folded), folded};
}

// The variable has to exist in the module, because the result of the lookup is used unchecked.
ValueRecord& VariableOf(const Module& module, const wchar_t* folded) {
    return *module.ValueSlot(module.VariableTable().Find(KeyOf(folded))->Position());
}

TEST(ModuleUnit, AnswersItsInterfacesAndCountsBeyondSixteenBits) {
    const UnitPtr unit = NewModule();
    for (const IID& id : {kIidUnit, kIidUnitBase, IID_IUnknown}) {
        // The three ids must lead to the same pointer, as COM identity demands for IUnknown.
        EXPECT_EQ(classlib::Query<IUnit>(unit.get(), id).get(), unit.get());
    }
    EXPECT_FALSE(classlib::Query<IUnknown>(unit.get(), IID_IDispatch));
    const std::vector<UnitPtr> references(0x10000, unit);
    // The vector holds 0x10000 references and the variable one more, so the next makes 0x10002. A
    // 16-bit counter would have wrapped.
    EXPECT_EQ(unit->AddRef(), 0x10002u);
    EXPECT_EQ(unit->Release(), 0x10001u);
}

TEST(ModuleUnit, InitialisesTypedVariables) {
    const UnitPtr unit = CompiledModule(L"DECLARE VARIABLE n AS INTEGER(2), a(2) AS DATE, u\n$late = 1");
    EXPECT_EQ(VariableOf(*unit->GetUnit(), L"N").type, TypeWord{0x08400004});
    EXPECT_EQ(VariableOf(*unit->GetUnit(), L"A").type, TypeWord{0x88800012});
    EXPECT_TRUE(VariableOf(*unit->GetUnit(), L"U").IsNil());
    // Assigning to a name is enough to create the module variable. Its value is still nil because
    // the module was compiled but not run.
    EXPECT_TRUE(VariableOf(*unit->GetUnit(), L"LATE").IsNil());
}

TEST(ModuleUnit, KeepsItsOptionsAndLeavesTheCallersAlone) {
    const UnitPtr unit = CompiledModule(
        L"OPTION BASE 0\nOPTION TIME 2\nDECLARE STATIC VARIABLE %s AS TIME\nDECLARE VARIABLE g\nSTOP");
    EXPECT_EQ(unit->GetUnit()->GetOptionWord(), 0x06000200u);
    EXPECT_EQ(unit->GetUnit()->LoadEngineOptions().unitWord.Word(), 0x040C010Cu);
    // The options in the source belong to the unit. The shared words must be back at their
    // defaults once compiling is over, and no module may remain marked as running.
    EXPECT_EQ(EngineOptionWord(), kDefaultOptions);
    EXPECT_EQ(dateTimeUnitWord, DateTimeUnitWord{});
    EXPECT_EQ(RunningCode().module, nullptr);
    EXPECT_EQ(RunningCode().compilePosition, kNoCompilePosition);

    unit->Compile(L"%a = {%b}", kCompileModule);
    EXPECT_EQ(Listing(*unit), L"2[40] 156[1] 207[0] 129[B] 136[A]") << "a recompile starts from base 0";
}

TEST(ModuleUnit, ARecompileReleasesAllButAnOwnedSourceText) {
    ScriptedObject object;
    // Taken before the unit exists, so the last check also covers the unit itself and the source
    // text it was given.
    const long before = LiveBlocks();
    UnitPtr unit = CompiledModule(L"$g = 1\nSUB p\nDECLARE STATIC VARIABLE s\nEND");
    unit->SetSourceText(MakeCountedString(L"source"), true);
    // One module variable and one static variable of a procedure, as the two are stored in
    // different places.
    for (ValueRecord* variable :
         {&VariableOf(*unit->GetUnit(), L"G"), FindProcedure(*unit, L"P")->staticValues}) {
        // SetOwnedObject takes over a reference, so one is added for each variable. The recompile
        // must return both to bring the count to 0.
        object.AddRef();
        variable->SetOwnedObject(&object);
    }

    unit->Compile(kEveryConstruct, kCompileModule);
    EXPECT_EQ(object.references, 0u);
    EXPECT_FALSE(FindProcedure(*unit, L"P"));
    EXPECT_EQ(unit->GetSourceText()->View(), L"source");
    // Released by hand before the blocks are counted, as the unit would otherwise live to the end
    // of the test.
    unit.reset();
    EXPECT_EQ(LiveBlocks(), before);
}

TEST(ModuleUnit, AFailedGenerationLeavesNothingCallable) {
    const UnitPtr unit = NewModule();
    const wchar_t* source = L"SUB a\nDECLARE VARIABLE x(-2147483647 TO 2147483647)\nEND\nSUB b\nEND";
    EXPECT_ENGINE_ERROR(BadArrayBounds, unit->Compile(source, kCompileModule));
    EXPECT_EQ(CurrentError().raised.line, 2u);
    EXPECT_FALSE(FindProcedure(*unit, L"B"));
}

TEST(ModuleUnit, ListsItsIncludesOnlyOnRequest) {
    const UnitPtr unit = NewModule();
    EXPECT_EQ(unit->Compile(L"STOP", kCompileModule), nullptr);
    // Asking for the list yields a result object even when nothing is included; then its name
    // block is null. Adopt takes over the reference that Compile returns.
    const auto result = classlib::ComPtr<ICompileResult>::Adopt(unit->Compile(L"STOP", kCompileListIncludes));
    EXPECT_EQ(result->GetNameBlock(), nullptr);
    EXPECT_TRUE(classlib::Query<IUnknown>(result.get(), kIidCompileResult));
}

TEST(ModuleUnit, CanBeParsedWithoutCode) {
    const UnitPtr unit = NewModule();
    ParseEnvironment environment;
    EngineOptions options;
    // The options found in the source go to the caller's variable and not to the shared option
    // word. No code is generated, so P cannot be found afterwards.
    const auto tree =
        ParseModule(*unit->GetUnit(), {L"OPTION MATCH\nSUB p\nEND", kCompileModule, environment}, options);
    EXPECT_EQ(tree->Root().procedures.size(), 2u);
    EXPECT_EQ(options.optionWord, kDefaultOptions | kOptionMatch);
    EXPECT_EQ(EngineOptionWord(), kDefaultOptions);
    EXPECT_FALSE(FindProcedure(*unit, L"P"));
}

TEST(ModuleUnit, BorrowsTheProceduresOfAnother) {
    const UnitPtr unit = CompiledModule(L"SUB both\nEND");
    const UnitPtr lender = CompiledModule(L"SUB both\nEND\nSUB lent\nEND");
    const ProcedureTable& lent = *lender->GetUnit()->GetProcedureTable();
    // Both units have a procedure named both. The unit's own one has to win, while lent resolves
    // to the lender's unit.
    unit->GetUnit()->MergeProcedures(lent);

    CallTargetRecord target{};
    ASSERT_TRUE(unit->GetUnit()->FindProcedure(KeyOf(L"LENT"), target));
    EXPECT_EQ(&UnitOf(*target.procedure), lender->GetUnit());
    // Removes what came from that table and leaves the unit's own procedures in place.
    unit->GetUnit()->ClearProceduresOf(lent);
    EXPECT_FALSE(unit->GetUnit()->FindProcedure(KeyOf(L"LENT"), target));
    EXPECT_EQ(&UnitOf(*FindProcedure(*unit, L"BOTH")), unit->GetUnit());
    // Merging is limited to units such as modules; a fragment refuses it.
    EXPECT_ENGINE_ERROR(CannotExecute, CompiledFragment(L"1")->GetUnit()->MergeProcedures(lent));
}

TEST(ModuleUnit, KnowsItsEnvironment) {
    ScriptedObject project;
    const auto other = CreateNestedEnvironment(project);
    EXPECT_ENGINE_ERROR(None, NewModule()->GetUnit()->CheckEngine());
    // A unit from another environment than the one in use is rejected, whereas one from the root
    // passes.
    EXPECT_ENGINE_ERROR(WrongProject, CreateModuleUnit(*other)->GetUnit()->CheckEngine());
}

TEST(ModuleUnit, NamesTheObjectsOfBothEnvironments) {
    constexpr StaticCountedString kMine{L"Mine"};
    constexpr StaticCountedString kRoots{L"Root"};
    ScriptedObject object;
    const auto project = CreateNestedEnvironment(object);
    project->AddDefinedObject(&kMine, object);
    RootEnvironment().AddDefinedObject(&kRoots, object);
    // The root environment is shared with other tests, so its names are removed even if a check
    // throws. Declared after the object, this runs before the object is destroyed.
    const classlib::ScopeExit forget([] { RootEnvironment().ClearDefinedObjects(); });

    const UnitPtr unit = CreateModuleUnit(*project);
    unit->Compile(L"mine.m = root", kCompileModule);
    EXPECT_EQ(Listing(*unit), L"2[56] 150[1 ROOT] 147[6 MINE 24 M] 213[12 0]");
    // The names of both environments must survive the trip through an image.
    EXPECT_EQ(Listing(*LoadedModule(ImageOf(*unit))), Listing(*unit));
}

TEST(HostedUnit, FilesItsSpecialProceduresWhetherCompiledOrLoaded) {
    FakeHost host;
    const UnitPtr compiled = host.NewUnit();
    compiled->Compile(L"SUB GetProperty\nEND\nSUB SetProperty\nEND\nSUB LetProperty\nEND",
                      CompileModeOf(ParseMode::Property));
    const UnitPtr loaded = host.NewUnit();
    loaded->Load(PayloadOf(ImageOf(*compiled)));
    // Loading has to find the special procedures again from the image, so both units go through
    // the same checks.
    for (const UnitPtr& unit : {compiled, loaded}) {
        const SpecialProcedureSlots& slots = *unit->GetUnit()->GetSpecialProcedureSlots();
        EXPECT_EQ(slots.get, FindProcedure(*unit, L"GETPROPERTY"));
        EXPECT_EQ(slots.set, FindProcedure(*unit, L"SETPROPERTY"));
        EXPECT_EQ(slots.let->flags, 0x3000);
        EXPECT_EQ(slots.methodOrEvent, nullptr);
    }

    constexpr StaticCountedString kName{L"Print"};
    // Supplies the method's name before compiling in method mode; Print and print match regardless
    // of case.
    compiled->SetUserWord(static_cast<const CountedString*>(&kName));
    compiled->Compile(L"METHOD print\nEND", CompileModeOf(ParseMode::Method));
    const SpecialProcedureSlots& slots = *compiled->GetUnit()->GetSpecialProcedureSlots();
    EXPECT_EQ(slots.methodOrEvent, FindProcedure(*compiled, L"PRINT"));
    // In method mode one procedure fills both slots, whereas property mode above left
    // methodOrEvent null. The set slot is empty again, so the recompile did not keep the earlier
    // procedures.
    EXPECT_EQ(slots.get, slots.methodOrEvent);
    EXPECT_EQ(slots.set, nullptr);
}

TEST(HostedUnit, NeedsASpecialProcedureOnlyWhenTheEngineChecksForOne) {
    FakeHost host;
    const UnitPtr unit = host.NewUnit();
    const auto compile = [&](const wchar_t* source) {
        unit->Compile(source, CompileModeOf(ParseMode::Property));
    };
    EXPECT_ENGINE_ERROR(None, compile(L"SUB Other\nEND"));

    // Switches the shared flag on for the rest of the test and restores it afterwards. Without it
    // the same source compiled above.
    const classlib::ScopedValue checking(checkMethodUndefined, true);
    // One of the special procedures is enough to satisfy the check.
    EXPECT_ENGINE_ERROR(None, compile(L"SUB LetProperty\nEND"));
    EXPECT_ENGINE_ERROR(UndefinedMethod, compile(L"SUB Other\nEND"));
    // The error concerns the unit as a whole, so no source line is given.
    EXPECT_EQ(CurrentError().first.line, 0u);
}

TEST(HostedUnit, AnswersFromItsHost) {
    FakeHost host;
    const UnitPtr face = host.NewUnit();
    const Unit& unit = *face->GetUnit();
    CallTargetRecord target{};
    // The host knows WIDTH alone, so another name reports no member instead of raising an error.
    EXPECT_FALSE(unit.FindNativeMember(KeyOf(L"HEIGHT"), target));
    ASSERT_TRUE(unit.FindNativeMember(KeyOf(L"WIDTH"), target));
    EXPECT_TRUE(target.kind == CallTargetKind::NativeMember);
    EXPECT_EQ(target.memberId, FakeHost::kWidth);
    EXPECT_EQ(unit.DescribeHost()->memberId, FakeHost::kImplementedMember);
    EXPECT_EQ(unit.GetHostValue(), &host.object);

    EXPECT_EQ(ErrorOf([&] { face->Compile(L"\n)", kCompileModule); }), EngineError{122});
    // The place of a syntax error takes its object name and level from the host.
    EXPECT_EQ(CurrentError().first.objectName->View(), L"Sheet");
    EXPECT_EQ(CurrentError().first.level, kNestedLevel);
}

TEST(FragmentUnit, SharesVariablesThatOutliveTheFragmentThatNamedThem) {
    const auto data = CreateModuleData(RootEnvironment());
    // Sets bits that the module data must filter out: of this word just kOptionMatch remains.
    data->SetOptionWord(0xF0000000 | kOptionMatch);
    EXPECT_EQ(data->GetOptionWord(), kOptionMatch);

    // The fragment is released at the end of this statement, but the variable it named lives on in
    // the shared module data.
    CreateFragmentUnit(*data)->Compile(L"shared + $shared", kCompileExpression);
    ValueHolder text = String(L"kept");
    MoveValue(VariableOf(*data->GetSelf(), L"SHARED"), text);

    const auto second = CreateFragmentUnit(*data);
    second->Compile(L"$new & $SHARED LIKE 'k*'", kCompileExpression);
    EXPECT_EQ(Listing(*second), L"192[k*] 174 132[NEW] 132[SHARED]");
    EXPECT_EQ(TextOf(VariableOf(*second->GetUnit(), L"SHARED")), L"kept");

    const long before = LiveBlocks();
    // The name was already added by the second fragment, so the shared data does not grow. The
    // code and both patterns must be freed with this temporary unit.
    CreateFragmentUnit(*data)->Compile(L"$new LIKE 'a' OR $new LIKE 'b'", kCompileExpression);
    EXPECT_EQ(LiveBlocks(), before);
}

TEST(InertUnit, AcceptsAnything) {
    const auto unit = CreateInertUnit();
    // The text would be a syntax error in a real module; here it is ignored and yields neither a
    // result nor code.
    EXPECT_EQ(unit->Compile(L")", kCompileModule), nullptr);
    EXPECT_TRUE(unit->Load({}));
    EXPECT_EQ(unit->GetCode(), nullptr);
}

TEST(CompileAndRun, OnlyCompiles) {
    constexpr StaticCountedString kText{L"STOP"};
    EXPECT_EQ(RunModuleText(kText, nullptr), 0);
    // Succeeds although no such procedure exists, since nothing is executed and the call is not
    // resolved.
    EXPECT_EQ(RunFragment(L"NoSuchProcedure(1)", nullptr), 0);
    EXPECT_EQ(RunAnsiModuleText("%変数 = 1", nullptr), 0);
    EXPECT_EQ(ErrorOf([] { RunPlainModuleText(L"1 + 1", nullptr); }), EngineError{122});
    // The in-procedure variants need a running frame to look names up in, and this test has none.
    EXPECT_ENGINE_ERROR(NoRunningMacro, RunFragmentInProcedure(L"1", nullptr));
    EXPECT_ENGINE_ERROR(NoRunningMacro, RunModuleTextInProcedure(kText, nullptr));
}

/// A procedure is running, as far as a nested unit can tell.
class NestedUnits : public testing::Test {
protected:
    const UnitPtr host = CompiledModule(
        L"OPTION BASE 0\nDECLARE VARIABLE $first, $g AS DATE\n"
        L"SUB p(a, b)\nDECLARE VARIABLE k AS TIME, l AS TIME\nDECLARE STATIC VARIABLE s\nEND");
    const CArgFrame frameArguments{2, 2};
    ValueHolder result;
    // Stands last because it refers to the members above. While it exists it is the running frame,
    // so the nested units find the variables of procedure p in it.
    ActivationFrame frame{FindProcedure(*host, L"P"), *host->GetUnit(), frameArguments, result};
};

TEST_F(NestedUnits, FindTheVariablesOfTheRunningProcedure) {
    const auto fragment = CreateNestedFragmentUnit(RootEnvironment());
    Unit& unit = *fragment->GetUnit();
    // Set before compiling, so that names starting with $ are looked up in the module of the
    // running procedure.
    unit.SetHostModule(frame.module);
    fragment->Compile(L"f(%b, %s, %l, $g, {%b})", kCompileExpression);
    // The same %b is listed as 140 when it is an argument and as 133 inside the braces.
    EXPECT_EQ(Listing(*fragment),
              L"142[F 213 88 5 32 40 48 56 64] 140[B] 140[S] 140[L] 141[G] 156[1] 207[0] 133[B]");

    // Ties the variables to places in this frame; the places checked below are read after this
    // step.
    unit.AttachToFrame(frame);
    EXPECT_EQ(frame.attachedUnits, &unit);
    const ArgumentListNode& arguments = As<ProcedureCallNode>(*fragment->GetCode()).arguments;
    const auto placeOf = [&](std::uint32_t index) {
        const auto& variable = As<VariableNode>(*arguments.Argument(index));
        return std::pair{variable.AreaInFrame(), variable.PositionInFrame()};
    };
    // Places count from 0 within their area: b is the second parameter, s the first static and l
    // the second local.
    EXPECT_EQ(placeOf(0), std::pair(FrameArea::Parameters, 1u));
    EXPECT_EQ(placeOf(1), std::pair(FrameArea::Statics, 0u));
    EXPECT_EQ(placeOf(2), std::pair(FrameArea::Locals, 1u));
    // Compares addresses, as the nested unit must use the module's own variable and not a copy.
    EXPECT_EQ(&VariableOf(unit, L"G"), &VariableOf(*frame.module, L"G"));
    // Detaches the unit again, so the frame is not left pointing to a unit that is about to be
    // released.
    CallLeaveHook(unit);
    EXPECT_EQ(frame.attachedUnits, nullptr);
}

TEST_F(NestedUnits, MustAgreeWithWhatTheyFind) {
    // Error 0 means the source is accepted. The first row repeats declarations with matching types
    // and has a procedure with locals of its own; later rows use unknown names, other types, or a
    // base that differs from the host's 0.
    const std::pair<const wchar_t*, int> kRows[] = {
        {L"DECLARE VARIABLE %k AS TIME, $g AS DATE\n%a = 1\nSUB own(x)\n%y = x\nEND", 0},
        {L"%nowhere = 1", 115},
        {L"$nowhere = 1", 116},
        {L"DECLARE VARIABLE %k AS DATE\nSTOP", 73},
        {L"DECLARE VARIABLE $first AS DATE", 73},
        {L"OPTION BASE 1", 169},
    };
    for (const auto& [source, error] : kRows) {
        const UniqueCountedString text(MakeCountedString(source));
        EXPECT_EQ(ErrorOf([&] { RunModuleTextInProcedure(*text, nullptr); }), static_cast<EngineError>(error))
            << source;
        // Must hold after a failure too: the nested unit is detached and the fixture's frame is
        // the running one again.
        EXPECT_EQ(frame.attachedUnits, nullptr);
        EXPECT_EQ(RunningCode().frame, &frame);
    }
    EXPECT_ENGINE_ERROR(UndefinedLocal, RunFragmentInProcedure(L"%Missing", nullptr, 0));
    // The message keeps the spelling of the source, not the folded name.
    EXPECT_TRUE(std::wstring_view(CurrentError().message).ends_with(L":Missing"));
}

TEST_F(NestedUnits, FindOnlyModuleVariablesInAFrameWithoutAProcedure) {
    // Covers the fixture's frame until the end of the test. The variable k belongs to procedure p
    // in the frame below and must not be found through this one.
    const ActivationFrame fragmentFrame{nullptr, *host->GetUnit(), frameArguments, result};
    EXPECT_EQ(ErrorOf([] { RunFragmentInProcedure(L"$g", nullptr); }), EngineError::None);
    EXPECT_ENGINE_ERROR(UndefinedLocal, RunFragmentInProcedure(L"%k", nullptr));
}

TEST_F(NestedUnits, ForgetTheTargetsThatTheirCallsHaveCached) {
    const auto fragment = CreateNestedFragmentUnit(RootEnvironment());
    fragment->Compile(L"f", kCompileExpression);
    const auto& call = As<ProcedureCallNode>(*fragment->GetCode());
    // A second round shows that a call can be registered afresh after its record was cleared.
    for (int round = 0; round < 2; ++round) {
        call.target.kind = CallTargetKind::ProjectLibrary;
        call.target.librarySlot = 3;
        fragment->GetUnit()->RegisterCacheRecord(call);
        // The same call is registered twice, which clearing has to tolerate.
        fragment->GetUnit()->RegisterCacheRecord(call);
        fragment->GetUnit()->ClearCacheRecords();
        EXPECT_TRUE(call.target.kind == CallTargetKind::Procedure && !call.target.procedure);
    }
}

TEST_F(NestedUnits, MakeUnitsThatAreCreatedUnderThemNested) {
    // A running procedure of an ordinary module does not make new units nested; the level follows
    // the unit that is running.
    EXPECT_EQ(NewModule()->GetUnit()->ErrorMacroLevel(), kTopLevel);
    FakeHost nestedHost;
    const UnitPtr hosted = nestedHost.NewUnit();
    // Now the running unit is one whose host reports the nested level, and units created from here
    // on take that level over.
    const ActivationFrame hostedFrame{nullptr, *hosted->GetUnit(), frameArguments, result};
    const UnitPtr unit = CompiledModule(L"STOP");
    // Compiled once more to show that the level survives a recompile.
    unit->Compile(L"STOP", kCompileModule);
    EXPECT_EQ(unit->GetUnit()->ErrorMacroLevel(), kNestedLevel);
    EXPECT_EQ(unit->GetUnit()->GetOptionWord(), kDefaultOptions);
}

}  // namespace
}  // namespace test
