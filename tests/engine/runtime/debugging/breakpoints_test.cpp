#include "engine/compiler/code/node_catalogue.h"
#include "engine/runtime/units/module_data.h"
#include "engine/values/text/name_hash.h"
#include "tests/engine/runtime/debugging/debug_fixtures.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::compiler;
using namespace engine::runtime;
using enum BreakpointMode;

constexpr std::uint8_t kBreakpointBits = NodeWord::kBreakpointBit | NodeWord::kSecondBreakpointBit;

/// The statements that carry a bit of a breakpoint, END markers included.
std::vector<const Node*> MarkedStatements(IUnit& unit) {
    std::vector<const Node*> marked;
    const auto note = [&](const Node* node) {
        if (!node->word.IsExpression() && (node->word.KindByte() & kBreakpointBits)) marked.push_back(node);
    };
    for (const Node* node : Rest(*NodeCursor(unit))) {
        note(node);
        if (ShapeOf(node->word.Kind()) == NodeShape::Header) note(As<BodyHeader>(*node).EndMarker());
    }
    return marked;
}

TEST(LineBreakpoint, LandsOnTheLastStatementThatStartsByTheEndOfTheLine) {
    using enum NodeKind;
    const struct {
        const wchar_t* text;
        std::int32_t line;
        NodeKind kind;
    } kLines[] = {
        {L"!! above all code", 2, Procedure},
        {L"SUB First(e AS EXPRESSION)", 2, Procedure},
        {L"  DECLARE VARIABLE v(2)", 2, Procedure},
        {L"  IF e LIKE \"a*\" THEN", 4, IfBranch},
        {L"    First({1, e}) ", 5, ProcedureCallStatement},
        {L"  ELSEIF e \\\\", 6, IfBranch},
        {L"      OR e[x] THEN", 6, IfBranch},
        {L"    RESIZE v(0 TO e, 3)", 8, Resize},
        {L"  ELSE", 8, Resize},
        {L"    EXIT SUB", 10, Jump},
        {L"  END IF", 10, Jump},
        {L"END SUB", 12, LineMarker},
        {L"", 12, LineMarker},
        {L"WITH %o", 14, With},
        {L"  ..m = 1", 15, Assign},
        {L"END WITH", 16, LineMarker},
        {L"SELECT CASE %o", 17, Select},
        {L"CASE 1, 2 TO 3, IS LIKE \"?\"", 18, CaseClause},
        {L"CASE ELSE", 19, LineMarker},
        {L"  FOREACH %x IN %o", 20, ForEach},
        {L"    STOP", 21, Stop},
        {L"  NEXT", 21, Stop},
        {L"END SELECT", 21, Stop},
        {L"SUB Last", 24, Procedure},
        {L"  TRY", 25, Try},
        {L"    RAISE %e", 26, Raise},
        {L"  EXCEPTION", 27, LineMarker},
        {L"  CASE \"a\", \"b\"", 28, ExceptionClause},
        {L"    RAISE", 29, Raise},
        {L"  END TRY", 30, LineMarker},
        {L"END SUB", 31, LineMarker},
    };
    for (const wchar_t* lineEnd : {L"\n", L"\r\n"}) {
        std::wstring source;
        for (const auto& row : kLines) source += (source.empty() ? L"" : lineEnd) + std::wstring(row.text);
        const Bytes image = ImageOf(*CompiledModule(source));

        for (std::int32_t line = 1; const auto& row : kLines) {
            SCOPED_TRACE(testing::Message() << "line " << line);
            for (const UnitPtr& unit : {CompiledModule(source), LoadedModule(image)}) {
                EXPECT_EQ(unit->GetUnit()->SetLineBreakpoint(line, Set), row.line);
                const auto marked = MarkedStatements(*unit);
                ASSERT_EQ(marked.size(), 1u);
                EXPECT_EQ(marked[0]->word.Kind(), row.kind);
            }
            ++line;
        }
    }
}

TEST(LineBreakpoint, ReachesTheEndOfTheBodyOnlyWhereItIsWritten) {
    EXPECT_EQ(CompiledModule(L"STOP\n\nEND\n")->GetUnit()->SetLineBreakpoint(4, Set), 3);
    EXPECT_EQ(CompiledModule(L"STOP\n\n\n")->GetUnit()->SetLineBreakpoint(4, Set), 1);
}

TEST(Breakpoint, ModesChangeOnlyTheirBits) {
    const UnitPtr unit = CompiledModule(L"\nSUB Work\nEND SUB\n");
    const Node& header = *FindProcedure(*unit, FoldedName(L"Work").Text());
    const std::pair<BreakpointMode, unsigned> kSteps[] = {
        {Set, 0x20}, {Clear, 0}, {SetSecondForm, 0x60}, {Clear, 0x40}, {Set, 0x20}};
    for (const auto& [mode, bits] : kSteps) {
        EXPECT_EQ(unit->GetUnit()->SetProcedureBreakpoint(*Counted(L"ｗORK"), mode), 2);
        EXPECT_EQ(header.word.KindByte(), 27 | bits);
    }
    EXPECT_ENGINE_ERROR(InvalidValue, unit->GetUnit()->SetLineBreakpoint(2, BreakpointMode{3}));
    EXPECT_EQ(header.word.KindByte(), 27 | 0x20);
}

TEST(Breakpoint, OfABorrowedProcedureHasTheLineOfItsOwnSource) {
    const UnitPtr lender = CompiledModule(L"\n\nSUB Lent\nEND SUB\n");
    const UnitPtr borrower = CompiledModule(L"STOP");
    borrower->GetUnit()->MergeProcedures(*lender->GetUnit()->GetProcedureTable());
    EXPECT_EQ(borrower->GetUnit()->SetProcedureBreakpoint(*Counted(L"Lent"), Set), 3);
}

TEST(Breakpoint, NeedsCodeAndALineOfIt) {
    const UnitPtr unit = CompiledModule(L"STOP\nSTOP");
    for (const std::int32_t line : {INT32_MIN, -1, 0, 3}) {
        EXPECT_ENGINE_ERROR(InvalidValue, unit->GetUnit()->SetLineBreakpoint(line, Set)) << line;
    }
    EXPECT_EQ(unit->GetUnit()->SetProcedureBreakpoint(*Counted(L"None"), Set), -1);

    const UnitPtr fragment = CompiledFragment(L"1");
    for (const UnitPtr& codeless : {NewModule(), CompiledModule(L"DECLARE VARIABLE $a\n"), fragment}) {
        EXPECT_ENGINE_ERROR(InvalidBreakpointLine, codeless->GetUnit()->SetLineBreakpoint(1, Set));
    }
    EXPECT_EQ(fragment->GetUnit()->LineOfNode(*fragment->GetCode()), 0);

    const auto data = CreateModuleData(RootEnvironment());
    EXPECT_ENGINE_ERROR(InvalidBreakpointLine, data->GetSelf()->SetLineBreakpoint(1, Set));
    EXPECT_ENGINE_ERROR(InvalidBreakpointLine, data->GetSelf()->SetProcedureBreakpoint(*Counted(L"a"), Set));
}

TEST(Breakpoint, IsNotSaved) {
    const UnitPtr unit = CompiledModule(kEveryConstruct);
    const Bytes unmarked = ImageOf(*unit);
    for (const Node* node : Rest(*NodeCursor(*unit))) {
        if (!node->word.IsExpression()) ApplyBreakpointMode(*node, SetSecondForm);
    }
    for (std::size_t line = 1; line <= unit->GetUnit()->LineStarts().size(); ++line) {
        unit->GetUnit()->SetLineBreakpoint(line, SetSecondForm);
    }
    EXPECT_EQ(ImageOf(*unit), unmarked);
    EXPECT_TRUE(MarkedStatements(*LoadedModule(ImageOf(*unit))).empty());
}

}  // namespace
}  // namespace test
