#include <algorithm>
#include <deque>
#include <random>

#include "engine/compiler/code/node_walk.h"
#include "tests/engine/runtime/debugging/debug_fixtures.h"
#include "tests/support/allocation/counted_heap.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::compiler;
using namespace engine::runtime;
using enum NodeKind;

std::vector<NodeKind> KindsOfRest(const CursorPtr& cursor) {
    std::vector<NodeKind> kinds;
    for (const Node* node : Rest(*cursor)) kinds.push_back(node->word.Kind());
    return kinds;
}

constexpr wchar_t kThreeBodies[] =
    LR"(SUB Empty(e AS EXPRESSION)
END SUB
Empty(-%a)
SUB Guarded
  TRY
  EXCEPTION
  CASE "x"
    STOP
  END TRY
END SUB
)";

TEST(CodeCursor, VisitsEveryProcedureOrEveryNodeInSourceOrder) {
    const UnitPtr unit = CompiledModule(kThreeBodies);
    const std::vector headers{Procedure, ModuleBody, Procedure};
    EXPECT_EQ(KindsOfRest(CursorPtr(unit->CreateCodeEnumerator(CursorKind{2}))), headers);
    EXPECT_EQ(KindsOfRest(CursorPtr(unit->GetUnit()->CreateProcedureCursor())), headers);
    EXPECT_EQ(KindsOfRest(CursorPtr(unit->CreateCodeEnumerator(CursorKind{7}))),
              (std::vector{Procedure, ModuleBody, ProcedureCallStatement, ProcedureCall, Negate, Local,
                           Procedure, Try, LineMarker, ExceptionClause, Name, Stop, LineMarker}));
}

TEST(CodeCursor, VisitsTheExpressionOfAFragmentOnce) {
    const UnitPtr unit = CompiledFragment(L"$a + 1");
    EXPECT_EQ(Rest(*CursorPtr(unit->GetUnit()->CreateProcedureCursor())), std::vector{unit->GetCode()});
    EXPECT_EQ(KindsOfRest(NodeCursor(*unit)), (std::vector{Add, ModuleVariable, Constant}));
    EXPECT_TRUE(Rest(*NodeCursor(*NewModule())).empty());
}

TEST(CodeCursor, ReleasesItselfWhenAskedForANodeThatItHasNot) {
    const UnitPtr unit = CompiledFragment(L"1");
    const long before = LiveBlocks();
    ICodeCursor* cursor = unit->CreateCodeEnumerator(CursorKind::Nodes);
    cursor->Next();
    EXPECT_EQ(cursor->Current(), unit->GetCode());
    EXPECT_EQ(cursor->Next(), nullptr);
    EXPECT_EQ(cursor->Next(), nullptr);
    EXPECT_EQ(cursor->Current(), nullptr);
    EXPECT_EQ(LiveBlocks(), before);
}

TEST(Replace, CoversTheOperandsAndKeepsThePlace) {
    StandIn first, second;
    UnitPtr unit = CompiledModule(L"%a = %b * %c - %d");
    const CursorPtr cursor = NodeCursor(*unit);
    const Node& product = Seek(*cursor, Multiply);
    const std::uint32_t place = product.word.SourceOffset();
    cursor->Next();

    cursor->Replace(product, first);
    EXPECT_EQ(product.word.Kind(), Replaced);
    EXPECT_EQ(product.word.SourceOffset(), place);
    EXPECT_EQ(As<ReplacedNode>(product).length, 20u);
    EXPECT_EQ(KindsOfRest(cursor), (std::vector{Local, LocalRef})) << "the cursor stood on an operand";

    cursor->Replace(product, second);
    cursor->Replace(product, second);
    EXPECT_EQ(std::pair(first.releases, second.releases), std::pair(1, 0));

    const UnitPtr seven = CompiledFragment(L"7");
    second.substitute = seven->GetCode();
    EXPECT_EQ(Listing(*LoadedModule(ImageOf(*unit))), Listing(*CompiledModule(L"%a = 7 - %d")));
    unit = nullptr;
    EXPECT_EQ(second.releases, 1);
}

TEST(Replace, RefusesWhatIsNoExpressionOrHasNoRoom) {
    const std::pair<const wchar_t*, NodeKind> kRefused[] = {
        {L"%a = -%b", Negate},
        {L"%a = %b", Local},
        {L"%a = 1", Assign},
        {L"%a = 1", ModuleBody},
        {L"Work(1)", ProcedureCall},
        {L"%a.Work(1)", MemberCall},
        {L"%a = %b.Work(1)", ArgumentList},
        {L"%a = {.k = %b + 1}", TextKey},
        {L"RESIZE %a(3)", ResizeItem},
        {L"SELECT CASE %a\nCASE 1\nEND SELECT", CaseEqual},
    };
    for (const auto& [source, kind] : kRefused) {
        SCOPED_TRACE(source);
        StandIn object;
        UnitPtr unit = CompiledModule(source + std::wstring(L"\nSTOP"));
        const std::wstring listing = Listing(*unit);
        const CursorPtr cursor = NodeCursor(*unit);
        const Node& node = Seek(*cursor, kind);
        EXPECT_ENGINE_ERROR(CannotExecute, cursor->Replace(node, object));
        Seek(*cursor, Stop);
        EXPECT_ENGINE_ERROR(CannotExecute, cursor->Replace(node, object));
        EXPECT_EQ(Listing(*unit), listing);
        unit = nullptr;
        EXPECT_EQ(object.releases, 0);
    }
}

TEST(Replace, RefusesNodesOutOfItsReach) {
    StandIn object, sum;
    const UnitPtr unit = CompiledModule(L"%a = %b + %c + 1\nSUB Later\nEND SUB");
    const Node& constant = Seek(*NodeCursor(*unit), Constant);
    const auto refuses = [&](ICodeCursor& cursor) {
        return ErrorOf([&] { cursor.Replace(constant, object); }) == EngineError::CannotExecute;
    };

    const CursorPtr procedures(unit->GetUnit()->CreateProcedureCursor());
    procedures->Next();
    EXPECT_TRUE(refuses(*procedures));

    const CursorPtr cursor = NodeCursor(*unit);
    EXPECT_TRUE(refuses(*cursor)) << "before the first procedure";
    const CursorPtr ahead = NodeCursor(*unit);
    Seek(*ahead, Procedure);
    EXPECT_TRUE(refuses(*ahead)) << "in another procedure";
    cursor->Replace(Seek(*cursor, Add), sum);
    EXPECT_TRUE(refuses(*cursor)) << "in what has been replaced";
}

TEST(Replace, RefusesAReplacedNodeThatAnotherHasSwallowed) {
    StandIn inner, outer, late;
    const UnitPtr unit = CompiledModule(L"%a = 1 + %b * %c");
    const CursorPtr cursor = NodeCursor(*unit);
    const Node& sum = Seek(*cursor, Add);
    const Node& product = Seek(*cursor, Multiply);
    cursor->Replace(product, inner);
    cursor->Replace(sum, outer);
    EXPECT_EQ(inner.releases, 1);
    EXPECT_ENGINE_ERROR(CannotExecute, cursor->Replace(product, late));
    EXPECT_ENGINE_ERROR(CannotExecute, NodeCursor(*unit)->Replace(product, late));

    NodeCursor(*unit)->Replace(sum, late);
    EXPECT_EQ(outer.releases, 1) << "one that is still in use is within the reach of any node cursor";
}

/// Tries all nodes of the unit's only body in a random order. Every object that was taken must be released
/// exactly once, as must every pattern, whether an outer replacement or the end of the unit takes it.
void ReplaceAtRandom(UnitPtr unit, unsigned seed) {
    std::deque<StandIn> taken;
    std::vector<const Node*> nodes = Rest(*NodeCursor(*unit));
    std::ranges::shuffle(nodes, std::minstd_rand(seed));
    nodes.resize(nodes.size() / 2);

    const CursorPtr cursor = NodeCursor(*unit);
    cursor->Next();
    for (const Node* node : nodes) {
        if (std::ranges::count(Rest(*NodeCursor(*unit)), node) == 0) continue;
        if (ErrorOf([&] { cursor->Replace(*node, taken.emplace_back()); }) != EngineError::None)
            taken.pop_back();
    }
    const auto stillThere = std::ranges::count(KindsOfRest(NodeCursor(*unit)), Replaced);
    EXPECT_EQ(std::ranges::count(taken, 0, &StandIn::releases), stillThere);
    unit = nullptr;
    EXPECT_EQ(std::ranges::count(taken, 1, &StandIn::releases), std::ssize(taken));
}

TEST(Replace, KeepsTheChainOfOwnersWholeInAnyOrder) {
    const std::wstring tests = LR"(($a LIKE "a*") & (($a & 1 LIKE "b*") LIKE "c*") & 2 & ($a LIKE "d*"))";
    const std::wstring body =
        L"$a = " + tests + L"\nSELECT CASE 3\nCASE IS LIKE \"e*\", " + tests + L"\nEND SELECT";
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        const long before = LiveBlocks();
        ReplaceAtRandom(CompiledModule(body), seed);
        ReplaceAtRandom(CompiledFragment(tests), seed);
        EXPECT_EQ(LiveBlocks(), before);
    }
}

}  // namespace
}  // namespace test
