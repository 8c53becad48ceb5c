/*
 * Checks the trees built for statements and blocks, by comparing the printed body of the implicit
 * procedure with expected text. Blocks print their statements in square brackets, so a statement
 * attached to the wrong block changes the result. The last test reads source offsets from the
 * nodes directly, since the text does not show them.
 */
#include "tests/engine/compiler/parser/parse_fixture.h"

namespace test {
namespace {

using Statements = ParseTest;

TEST_F(Statements, AssignmentsAndCalls) {
    // Only the first `=` assigns; the second compares, so 1 = 2 folds to FALSE. A RESIZE bound
    // without a lower limit takes the option base in force, which the last row lowers to 0.
    ExpectMain({
        {L"%a, $b(1), (App).c = 1 = 2", L"(assign [%a $b[1] <App>.c] `boolean FALSE`)"},
        {L"LET %a = 1\nSET %a = App", L"(let [%a] 1) (set [%a] <App>)"},
        {L"f\nCALL App.g(1)\n%a.b", L"(call f) (call <App>.g(1)) (call (. %a b))"},
        {L"RESIZE %a(1, 2 TO 3), $b(%n)", L"(resize [%a[base1..1 2..3] $b[base1..%n]])"},
        {L"OPTION BASE 0\nDECLARE VARIABLE a\nRESIZE a(1)", L"(resize [$a[base0..1]])"},
    });
}

TEST_F(Statements, Loops) {
    // FOREACH takes a bare name and makes it a local, so `e` and `%e` in the body are the same
    // item. A plain DO prints as `until` with both conditions missing.
    ExpectMain({
        {L"FOR %i = 1 TO 9 STEP 2\nFOR $j = 1 TO 2\nNEXT\nEXIT FOR\nNEXT",
         L"(for %i 1 9 2 [(for $j 1 2 _ []) (exit FOR)])"},
        {L"FOREACH e IN a\nCONTINUE FOREACH\nf(%e, e)\nNEXT",
         L"(foreach %e a [(continue FOREACH) (call f(%e e))])"},
        {L"SCAN\nSCAN a\nEXIT SCAN\nNEXT\nNEXT", L"(scan _ [(scan a [(exit SCAN)])])"},
        {L"DO\nCONTINUE DO\nLOOP", L"(until _ [(continue DO)] _)"},
        {L"DO WHILE a\nLOOP\nDO UNTIL b\nLOOP", L"(while a [] _) (until b [] _)"},
        {L"DO\nLOOP WHILE a\nDO\nLOOP UNTIL b", L"(while _ [] a) (until _ [] b)"},
    });
}

TEST_F(Statements, Branches) {
    // ELSE IF on one line continues the chain and shares its END. With a line break after ELSE,
    // the IF is a nested statement with its own END, so STOP still belongs to the outer ELSE. In
    // `IS IS b` the second IS is the operator.
    ExpectMain({
        {L"IF a THEN\nw\nELSEIF b\nx\nELSE IF c THEN\ny\nELSE\nz\nEND IF",
         L"(if a [(call w)] (if b [(call x)] (if c [(call y)] [(call z)])))"},
        {L"IF a\nELSE\nIF b\nEND\nSTOP\nEND", L"(if a [] [(if b [] []) stop])"},
        {L"SELECT CASE a\nEND", L"(select a [])"},
        {L"SELECT CASE a\nCASE 1, 2 TO 3, IS >= 4, IS IS b, IS LIKE c\nSTOP\nCASE ELSE\nf\nEND SELECT",
         L"(select a [(case [1 (to 2 3) (is >= 4) (is IS b) (is LIKE c)] [stop]) (case [] [(call f)])])"},
    });
}

TEST_F(Statements, Try) {
    // Labels are kept as text, so 1 + 1 becomes '2'. CASE ELSE prints as an empty label list, and
    // a bare RAISE as `_`.
    ExpectMain({
        {L"TRY\nRAISE e\nEXIT TRY\nEND", L"(try [(raise e) (exit TRY)] [])"},
        {L"TRY\nEXCEPTION\nCASE 'A', 1 + 1\nTRY\nEXCEPTION\nCASE ELSE\nEND\nRESUME\nCASE ELSE\nRAISE\nEND "
         L"TRY",
         L"(try [] [(catch ['A' '2'] [(try [] [(catch [] [])]) resume]) (catch [] [(raise _)])])"},
    });
}

TEST_F(Statements, With) {
    // The number counts outwards from the innermost block, so inside three blocks `w1` is 2 and
    // `w3` is 0, and after the inner END `w1` is 1. A name stops standing for its object once its
    // block ends, and may then be used again.
    ExpectMain({
        {L"WITH a TO w1\nWITH b\nWITH c TO w3\nf(w1.x, W3, ..y, ..('z'), ..(n))\nEND\nf(w1, w3)\nEND\nEND "
         L"WITH\nw1",
         L"(with a [(with b [(with c [(call f(<with 2>.x <with 0> <with 0>.y <with 0>.z (.() <with 0> n)))]) "
         L"(call f(<with 1> w3))])]) (call w1)"},
        {L"WITH a TO w\nEND\nWITH b TO w\n..End = 1\nEND",
         L"(with a []) (with b [(assign [<with 0>.End] 1)])"},
    });
}

TEST_F(Statements, Offsets) {
    const auto tree = Parse(L"TRY\n %a = b + 1\nEXCEPTION\nCASE ELSE\nEND TRY\nEND\n");
    ASSERT_TRUE(tree);
    const AstProc& main = *tree->Root().implicitProcedure;
    const auto& block = main.body.first->As<AstTry>();
    const auto& assignment = block.body.first->As<AstAssign>();

    EXPECT_EQ(assignment.offset, 5);
    // An operation is placed at its operator, the `+` at 12, not at its left operand at 10. The
    // line table also has an entry for the empty line after the final newline, at 48.
    EXPECT_EQ(assignment.value->offset, 12);
    EXPECT_EQ(block.exceptionOffset, 16);
    EXPECT_EQ(block.handlers.first->offset, 26);
    EXPECT_EQ(block.endOffset, 36);
    EXPECT_EQ(main.endOffset, 44);
    EXPECT_EQ(tree->LineStarts(), (LineStartTable{0, 4, 16, 26, 36, 44, 48}));
}

}  // namespace
}  // namespace test
