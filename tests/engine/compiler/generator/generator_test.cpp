/*
 * Compiles short sources and compares the resulting node code with layouts worked out in advance.
 * The table tests turn the code into text with Listing, where a node is its kind number followed
 * by its fields in brackets, and an operator comes before its operands. The others read headers,
 * parameter descriptors, the header chain and the type table directly. Three tests compile
 * kEveryConstruct, so a change to that source affects the node kinds found, the number of
 * assignments and the leak check together.
 */
#include "engine/compiler/code/node_walk.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/units/compiled_units.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::compiler;

struct Row {
    const wchar_t* source;
    const wchar_t* listing;
};

// The offsets are worked out by hand. A variable is 8 bytes and a constant 28.

TEST(Generator, LaysOutExpressions) {
    // Spans count from the start of their own node. In $a AND $b OR $c the inner node takes 8 + 16
    // = 24 bytes and the outer 8 + 24 + 8 = 40. A call lists its end, its argument count and the
    // argument offsets: f($a, $b($c), -$a) has a 24-byte head, then arguments of 8, 24 and 12
    // bytes, which gives the offsets 24, 32 and 56 and the end 68.
    const Row kRows[] = {
        {L"-$a + $b * 2", L"172 164 132[A] 168 132[B] 155[2]"},
        {L"$a AND $b OR $c", L"176[40] 175[24] 132[A] 132[B] 132[C]"},
        {L"$a >= $b", L"186 132[A] 132[B]"},
        {L"$a LIKE 'x*'", L"190 132[A] 155[x*]"},
        {L"$a(1, $b)", L"153[2] 132[A] 155[1] 132[B]"},
        {L"f($a, $b($c), -$a)", L"142[F 213 68 3 24 32 56] 139[A] 154[1] 139[B] 132[C] 164 132[A]"},
        {L"f(1)(2)", L"153[1] 142[F 213 44 1 16] 155[1] 155[2]"},
        {L"($a AS FUNCTION)($b)", L"143[32 1 24] 132[A] 139[B]"},
        {L"DEFAULT($a)", L"146[24 1 16] 139[A]"},
        {L"$a.size($b)", L"144[0 0 32 SIZE] 132[A] 213[24 1 16] 139[B]"},
        {L"SELF.($a)", L"145[3 0 24] 132[A] 213[12 0]"},
        {L"@doc.name", L"144[4 DOC 24 NAME] 213[12 0]"},
        {L"NOTHING", L"150[5 0]"},
        {L"[one][Two]", L"152[2 32] 151 209[one] 209[Two]"},
        {L"$a[x]", L"152[1 28] 132[A] 209[x]"},
        {L"{1, .k = {'x'}}", L"155[{1=1,k={1=x}}]"},
        {L"{$a, .k = 2}", L"156[2] 207[1] 132[A] 208[k] 155[2]"},
        {L"@[, $a, ]", L"157[37] 132[A]"},
        {L"#[$a POLAR 1]", L"157[50] 132[A] 155[1]"},
        {L"$a AS STRING(5, 2)", L"162[24 14/0/1/5] 132[A]"},
        {L"", L""},
    };
    for (const Row& row : kRows) EXPECT_EQ(Listing(*CompiledFragment(row.source)), row.listing) << row.source;
}

TEST(Generator, LaysOutStatements) {
    // An assignment holds its value before its targets: %a, $b(1) = %c takes 8 for the head, 8 for
    // %c, 8 for %a and 8 + 8 + 28 for $b(1), 68 together. A loop's condition stands before the
    // body even when the source has it last, as LOOP UNTIL %a shows. In the IF row a 12-byte head
    // and branches of 20 and 16 put the ELSE part at 48 and the end at 52.
    const Row kRows[] = {
        {L"%a, $b(1) = %c", L"2[68] 129[C] 136[A] 154[1] 139[B] 155[1]"},
        {L"SET %a.m, DEFAULT = %c", L"3[72] 129[C] 147[0 0 32 M] 129[A] 213[12 0] 149[12 0]"},
        {L"f\nCALL %a.(%b)", L"4 142[F 213 12 0] 7 145[0 0 32] 129[A] 129[B] 213[12 0]"},
        {L"DO\nEXIT DO\nLOOP", L"9[16] 24[1]"},
        {L"DO WHILE %a\nSTOP\nLOOP", L"10[24 20] 129[A] 1"},
        {L"DO\nCONTINUE DO\nLOOP UNTIL %a", L"13[28 20] 129[A] 24[7]"},
        {L"FOR %i = %a TO %b STEP %c\nEXIT FOR\nNEXT", L"14[52 44] 129[A] 136[I] 129[B] 129[C] 24[2]"},
        {L"FOREACH $e IN %a\nCONTINUE FOREACH\nNEXT", L"15[32] 129[A] 139[E] 24[9]"},
        {L"SCAN\nEXIT SCAN\nNEXT", L"16[20 12] 24[4]"},
        {L"WITH %a TO w\nWITH w\nw.m\nEND\nEND",
         L"17[80] 129[A] 17[60] 150[2 0] 6 144[2 1 24 M] 213[12 0] 0 0"},
        {L"IF %a\nSTOP\nELSEIF %b\nELSE\nSTOP\nEND", L"19[52 48] 20[20] 129[A] 1 20[16] 129[B] 1"},
        {L"SELECT CASE %a\nCASE %b TO %c, IS > %b\nSTOP\nEND",
         L"21[72 72] 129[A] 22[52 48] 194[24] 129[B] 129[C] 200 129[B] 1"},
        {L"SELECT CASE %a\nCASE ELSE\nSTOP\nEND", L"21[28 20] 129[A] 0 1"},
        {L"TRY\nEXIT TRY\nEND", L"18[20 20] 24[5] 0"},
        {L"TRY\nRAISE %a\nEXCEPTION\nCASE 'x', 1\nRESUME\nCASE ELSE\nRAISE\nEND",
         L"18[88 28] 23[16] 129[A] 0 26[36 2] 209[X] 209[1] 24[11] 26[20 0] 23[8] 0"},
        {L"RESIZE %a(%b, %c TO %b)", L"25[60] 210[2 136 A] 212[1] 129[B] 211 129[C] 129[B]"},
        {L"DECLARE STATIC VARIABLE %s\n%s = %s", L"2[24] 130[S] 137[S]"},
        {L"DECLARE CONST a = {1}, b = {2}\n%x = b", L"2[24] 160[1] 136[X]"},
        {L"OPTION MATCH\n%a = %b LIKE 12", L"2[36] 192[12] 129[B] 136[A]"},
        {L"OPTION MATCH\nSELECT CASE %a\nCASE IS LIKE '?', IS MATCH 'x'\nEND",
         L"21[56 56] 129[A] 22[36 36] 205[?] 206[-]"},
        {L"OPTION SPREADSHEET 1\n%a = [bk]sh!B$3", L"2[44] 158[98 196610 - bk sh -] 136[A]"},
    };
    for (const Row& row : kRows) EXPECT_EQ(Listing(*CompiledModule(row.source)), row.listing) << row.source;
}

TEST(Generator, MarksHowAConstantHoldsItsPayload) {
    const std::pair<const wchar_t*, std::uint32_t> kRows[] = {{L"''", 0x4080000E},
                                                              {L"'a'", 0x0080000E},
                                                              {L"&N1.5", 0x00C00009},
                                                              {L"'a' AS BINARY", 0x0080000F},
                                                              {L"{1}", 0x00800013}};
    for (const auto& [source, word] : kRows) {
        const auto unit = CompiledFragment(source);
        // The cast needs the code to start with a constant, so a source here must fold to a single
        // one, as 'a' AS BINARY does.
        EXPECT_EQ(As<ConstantNode>(*unit->GetCode()).value.type, TypeWord{word}) << source;
    }
}

TEST(Generator, DescribesProceduresInTheirHeaders) {
    // The flag list stops after the last parameter that has a flag. In p(a, b AS EXPRESSION, c)
    // the c adds nothing, so three parameters leave the two bytes 0 and 1.
    const struct {
        const wchar_t* source;
        ProcedureFlags flags;
        std::uint16_t parameters;
        Bytes parameterFlags;
    } kRows[] = {
        {L"SUB p\nEND", 0, 0, {}},
        {L"PUBLIC FUNCTION p(a, b AS EXPRESSION, c) AS DATE\np = 1\nEND", 0x0205, 3, {0, 1}},
        {L"FUNCTION p(a AS EXPRESSION, ...)\nSET p = a\nEND", 0x0C00, 1, {3}},
        {L"FUNCTION p(a AS EXPRESSION, BYREF b, ...)\nf(p)\nEND", 0x0E10, 2, {1}},
        {L"SUB p\nDECLARE VARIABLE a AS TIME\nDECLARE STATIC VARIABLE b AS TIME\nEND", 0x00E0, 0, {}},
        {L"TEXT p\n>a\nEND", 0x0302, 0, {}},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(testing::Message() << row.source);
        const UnitPtr unit = CompiledModule(row.source);
        const ProcedureHeader& header = *FindProcedure(*unit, L"P");
        EXPECT_EQ(header.flags, row.flags);
        EXPECT_EQ(header.parameters.minimumCount, row.parameters);
        EXPECT_EQ(Bytes(header.ParameterFlags().begin(), header.ParameterFlags().end()), row.parameterFlags);
        // A header without parameter flags is 56 bytes. One or two flag bytes are padded to 4,
        // which makes 60.
        EXPECT_EQ(NodeSize(header), row.parameterFlags.empty() ? 56u : 60u);
        EXPECT_EQ(&runtime::UnitOf(header), unit->GetUnit());
        EXPECT_EQ(header.staticValues != nullptr, (row.flags & kTypedStatics) != 0);
    }
}

TEST(Generator, KeepsByRefOnEveryKindOfParameter) {
    const UnitPtr unit = CompiledModule(
        L"DECLARE TYPE t\nEND\nSUB p(a, BYREF b, BYREF c() AS DATE, d() AS t, BYREF e AS FUNCTION)\nEND");
    const NameChainNode* parameter = FindProcedure(*unit, L"P")->variables.parameters;
    // The chain starts at the last parameter, so these rows run from e back to b. The middle
    // number is 1 for BYREF; the last gives the element type of c, an array of DATE.
    const std::tuple<TypeCode, int, int> kNewestFirst[] = {{TypeCode::String, 1, 0},
                                                           {TypeCode::StructureAssocArray, 0, 0},
                                                           {TypeCode::AssocArray, 1, 10},
                                                           {TypeCode::Variant, 1, 0}};
    for (const auto& expected : kNewestFirst) {
        const TypeDescriptor& type = *std::exchange(parameter, parameter->next)->descriptor;
        EXPECT_EQ((std::tuple<TypeCode, int, int>(type.code, type.flags, type.second)), expected);
    }
    // The parameter a has neither a type nor BYREF, so it gets no descriptor.
    EXPECT_EQ(parameter->descriptor, nullptr);
}

TEST(Generator, ChainsHeadersInSourceOrderAndMakesOnlyUsedTypes) {
    const UnitPtr unit = CompiledModule(
        L"DECLARE TYPE unused\nEND\nDECLARE TYPE used\nEND\nSUB a(x AS used)\nEND\nSTOP\nSUB b\nEND");
    const BodyHeader* first = unit->GetUnit()->GetProcedureTable()->chain;
    EXPECT_EQ(first, FindProcedure(*unit, L"A"));
    // The statements between the two procedures form a body of their own, which stands in the
    // chain where STOP stands in the source.
    EXPECT_EQ(first->next, unit->GetCode());
    // No END closes the module's own statements here, so their end marker has no place in the
    // source to point at.
    EXPECT_EQ(first->next->EndMarker()->word.SourceOffset(), kNoSourceOffset);
    EXPECT_EQ(first->next->next, FindProcedure(*unit, L"B"));

    const StructTypeTable& types = unit->GetUnit()->GetTypeTable();
    // Asserted because the next line reads the first element. The type named used is declared
    // second but comes first here, since the other gets no entry.
    ASSERT_EQ(types.size(), 1u);
    EXPECT_EQ(types[0]->name->View(), L"used");
}

TEST(Generator, ProducesEveryKindThatAPlainModuleCanHold) {
    UnitPtr unit;
    ASSERT_EQ(ErrorOf([&] { unit = CompiledModule(kEveryConstruct); }), EngineError::None)
        << CurrentError().raised.line << ':' << CurrentError().raised.column;

    // The others belong to nested units, to debuggers, to the resolver and to registered objects.
    const std::set<unsigned> kElsewhere{133, 134, 140, 141, 159, 161};
    const std::set<unsigned> kinds = KindsIn(*unit);
    // Covers the 256 values of a byte, so numbers outside the two ranges are checked to have no
    // shape. A new kind must extend a range here and appear in kEveryConstruct or kElsewhere, or
    // the test fails.
    for (unsigned kind = 0; kind < 256; ++kind) {
        const bool exists = kind <= 28 || (kind >= 128 && kind <= 213);
        EXPECT_EQ(ShapeOf(static_cast<NodeKind>(kind)) != NodeShape::None, exists) << kind;
        EXPECT_EQ(kinds.contains(kind), exists && !kElsewhere.contains(kind)) << kind;
    }
}

TEST(Generator, SkipNodeAgreesWithTheEndsOfAssignments) {
    const UnitPtr unit = CompiledModule(kEveryConstruct);
    const ProcedureHeader& procedure = *FindProcedure(*unit, L"CALC");
    int checked = 0;
    for (const Node* node = procedure.Body(); node < procedure.EndMarker(); node = NextNodeAddress(*node)) {
        if (ShapeOf(node->word.Kind()) != NodeShape::Assignment) continue;
        const auto& assignment = As<SpanNode>(*node);
        // The first skip passes the assigned value, and at least one target must follow it.
        // Skipping the targets must then land exactly on the end that the assignment stores.
        const Node* operand = SkipNode(*Behind(assignment));
        ASSERT_LT(operand, assignment.End());
        while (operand < assignment.End()) operand = SkipNode(*operand);
        EXPECT_EQ(operand, assignment.End());
        ++checked;
    }
    // Keeps the loop from passing without having met an assignment. The number changes when CALC
    // gains or loses one.
    EXPECT_EQ(checked, 7);
}

TEST(Generator, LeaksNothingWhenMemoryRunsOut) {
    ExpectNoLeakUnderFailure([] {
        // The parser reports exhaustion as an engine error, the generator as the memory exception.
        const EngineError error = ErrorOf([] { CompiledModule(kEveryConstruct); });
        // Turns the parser's form of the failure into the generator's, so the helper sees one kind
        // of exception wherever the allocation failed.
        if (error == EngineError::OutOfMemory) classlib::ThrowMemoryException();
        EXPECT_EQ(error, EngineError::None);
    });
}

}  // namespace
}  // namespace test
