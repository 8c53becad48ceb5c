/*
 * Checks how expressions are grouped, folded and rejected, by parsing a source string and
 * comparing the printed tree with an expected string. A row that must fail expects an error number
 * and position instead, as in `122 at 1:6`. Rows that need declarations are parsed as a module,
 * and the text of its main body is compared. A change to the fixture's options applies to the
 * parses that follow it in the same test, so the order of checks matters there.
 */
#include "engine/values/text/name_hash.h"
#include "tests/engine/compiler/parser/parse_fixture.h"

namespace test {
namespace {

using Expressions = ParseTest;

TEST_F(Expressions, Precedence) {
    // The first row lists operators from weakest to strongest, so its tree nests to the right,
    // while equal strength groups from the left, as in `a - b + c`. A conversion takes in the sign
    // before its operand but not the multiplication on its left. The last two rows fail just past
    // the end of the source, after the right operand of `:`.
    ExpectExpressions({
        {L"a OR b AND NOT c XORB d ORB e ANDB NOTB f IN g = h & i + j * k",
         L"(OR a (AND b (NOT (XORB c (ORB d (ANDB e (NOTB (IN f (= g (& h (+ i (* j k))))))))))))"},
        {L"NOT a AND b OR c", L"(OR (AND (NOT a) b) c)"},
        {L"a LIKE b IN c MATCH d", L"(MATCH (IN (LIKE a b) c) d)"},
        {L"a < b IS c >= d <> e > f", L"(> (<> (>= (IS (< a b) c) d) e) f)"},
        {L"a - b + c", L"(+ (- a b) c)"},
        {L"a / b DIV c MOD d * e", L"(* (MOD (DIV (/ a b) c) d) e)"},
        {L"a * -b AS REAL", L"(* a (as (neg b) real(8)))"},
        {L"+a ^ b ^ c%", L"(plus (^ (^ a b) (/ c 100)))"},
        {L"%a + %b : %c :: %d%", L"(+ %a (/ (:: (: %b %c) %d) 100))"},
        {L"(a) : b", L"(: a b)"},
        {L"a : b", L"122 at 1:6"},
        {L"'a' : b", L"122 at 1:8"},
    });
}

TEST_F(Expressions, Postfixes) {
    // Parentheses after a variable hold its own subscripts, and a further pair indexes the result.
    // A member name in parentheses that folds to a constant, such as `'x' & 1`, becomes the plain
    // member `x1`; otherwise it stays computed. Blank arguments print as nil, and a named argument
    // after a positional one fails at its name, in column 7.
    ExpectExpressions({
        {L"App.b(1).c", L"(. <App>.b(1) c)"},
        {L"Doc.('x' & 1)()", L"<unit Doc>.x1()"},
        {L"App.(a)(1)", L"(.() <App> a)(1)"},
        {L"SELF.a + NOTHING.b", L"(+ <self>.a (. <nothing> b))"},
        {L"App(1)", L"(index <App> [1])"},
        {L"f(1)(2)", L"(index f(1) [2])"},
        {L"%a(1, 2)(3)", L"(index %a[1 2] [3])"},
        {L"(f)(1)", L"f(1)"},
        {L"[a][b].c[d]", L"([] (. ([] ([] _ a) b) c) d)"},
        {L"f(, 1, )", L"f(nil 1 nil)"},
        {L"DEFAULT(1)", L"<default>(1)"},
        {L"IF(a, b) & BINARY(c) & COMPARE", L"(& (& If(a b) Binary(c)) Compare)"},
        {L"f(1, .a = 2)", L"122 at 1:7"},
    });
}

TEST_F(Expressions, AnObjectPathIsHashedByItsFirstSegment) {
    const auto tree = Parse(L"@first!second!third", ParseMode::Expression);
    ASSERT_TRUE(tree);
    const ObjectName& path = tree->Root().expression->As<AstObject>().object;
    EXPECT_EQ(path.name.Folded().View(), L"FIRST\x1CSECOND\x1CTHIRD");
    // The folded name holds all three segments joined by \x1C, so hashing the whole name would
    // give the wrong value here.
    EXPECT_EQ(path.hash, HashName(L"FIRST"));
}

TEST_F(Expressions, FunctionValues) {
    const std::wstring declarations =
        L"DECLARE VARIABLE f AS FUNCTION, table(3) AS FUNCTION\n"
        L"DECLARE FUNCTION Pick() AS FUNCTION\nDECLARE CONST k AS FUNCTION = 'Target'\n";
    // Parentheses after a value of function type call it. When the function is known by name while
    // parsing, as with `k` or `'g'`, the tree holds a direct call; otherwise the value is kept as
    // the callee. For `table(1)(2)` the first pair picks the element and the second one calls it.
    ExpectMain({
        {declarations + L"f(1)", L"(call (function $f)(1))"},
        {declarations + L"table(1)(2)", L"(call (function $table[1])(2))"},
        {declarations + L"Pick()(2)", L"(call (function Pick())(2))"},
        {declarations + L"k(2)", L"(call Target(2))"},
        {L"(%a AS FUNCTION)(1)", L"(call (function %a)(1))"},
        {L"('g' AS FUNCTION)(1)", L"(call g(1))"},
        {L"(g AS FUNCTION)(1)", L"(call g(1))"},
        {L"(g() AS FUNCTION)(1)", L"(call (function g())(1))"},
    });
}

TEST_F(Expressions, Folding) {
    // Integer division drops the fraction towards zero, so -7 DIV 2 is -3, and 7 MOD -2 keeps the
    // sign of 7 and gives 1. `a + 1 + 2` is not reduced to `a + 3`, because it groups as `(a + 1)
    // + 2` and the inner sum is not constant. IS and the conversion of NIL to an object stay in
    // the tree even with constant operands.
    ExpectExpressions({
        {L"1 + 2 * 3 - 4", L"3"},
        {L"2 ^ 10", L"`real(8) 1024`"},
        {L"-7 DIV 2 & ' ' & 7 MOD -2", L"'-3 1'"},
        {L"50%", L"`real(8) 0.5`"},
        {L"1 / 0 > 1e308", L"`boolean TRUE`"},
        {L"{6 ANDB 3, 6 ORB 3, 6 XORB 3, NOTB 0, +'12'}", L"constant{1=2 2=7 3=5 4=-1 5=12}"},
        {L"(1 < 2 AND 2 <= 2 AND 2 >= 2 AND 1 <> 2 AND 'a' = 'a' AND NOT 1 > 1) AS INTEGER", L"1"},
        {L"(0 OR 1 AND 0) AS INTEGER", L"0"},
        {L"'a' & 'bc' LIKE 'a*'", L"`boolean TRUE`"},
        {L"'a' MATCH 'a'", L"`boolean FALSE`"},
        {L"'5' AS INTEGER(2)", L"`integer(2) 5`"},
        {L"&N1.256 AS DECIMAL(5, 2)", L"`decimal 1.26`"},
        {L"-&N12345678901234567890123456789", L"`decimal -12345678901234567890123456789`"},
        {L"vbName & vbTab", L"'Rivo9'"},
        {L"a + 1 + 2", L"(+ (+ a 1) 2)"},
        {L"1 IS 1", L"(IS 1 1)"},
        {L"NIL AS OBJECT", L"(as nil object)"},
    });

    options |= kOptionNoFolding;
    ExpectExpressions({
        {L"-1 + 2", L"(+ (neg 1) 2)"},
        {L"1 AS STRING", L"(as 1 string)"},
        {L"'g' AS FUNCTION", L"(function 'g')"},
    });
}

// Folding must work on a copy of a constant's value. If `s & 'c'` extended the declared value in
// place, the second argument would print 'abc' instead of 'ab', and `-d` would likewise change the
// `d` after it.
TEST_F(Expressions, UsingAConstantLeavesItAsItWas) {
    ExpectMain(
        {{L"DECLARE CONST s = 'a' & 'b', d = &N123456789012345678901234567890, list = {1}\n"
          L"f(s & 'c', s, -d, d, list(1))",
          L"(call f('abc' 'ab' `decimal -123456789012345678901234567890` "
          L"`decimal 123456789012345678901234567890` (index (constant list) [1])))"}});
}

TEST_F(Expressions, ComparisonShorthands) {
    // A comparison with no left operand takes the first argument of the innermost FEXP around it.
    // In the third row `= 1` compares `b`, and after the inner call closes, IN and LIKE compare
    // `a` again. The last row fails at `>`, since the closed FEXP no longer supplies a subject.
    ExpectExpressions({
        {L"FEXP(%x, > 1 AND < 5)", L"(AND (> %x 1) (< %x 5))"},
        {L"FEXP(3, >= 1 AND <= 2)", L"`boolean FALSE`"},
        {L"FEXP(a, FEXP(b, = 1) OR IN c OR LIKE d = e)", L"(OR (OR (= b 1) (IN a c)) (LIKE a (= d e)))"},
        {L"FEXP(a, 1) + > 2", L"122 at 1:14"},
    });

    const std::wstring subject = L"App.m(%v(1), {a, .k = 's' & 1}, #[b, , c]).(d AS REAL)[e](-f)";
    // Parsing the subject alone gives the text that both comparisons must repeat, so any part lost
    // when the subject is repeated shows up as a difference.
    const std::wstring copy = ExpressionText(subject);
    EXPECT_EQ(ExpressionText(L"FEXP(" + subject + L", <> 1 OR MATCH 2)"),
              L"(OR (<> " + copy + L" 1) (MATCH " + copy + L" 2))");
}

TEST_F(Expressions, ArrayLiterals) {
    // Elements without a key are numbered on their own count, which keyed elements do not advance:
    // in the third row 2 and 4 get keys 1 and 2. A list is constant only if its elements all are,
    // so `{1, {a}}` is not.
    ExpectExpressions({
        {L"{}", L"constant{}"},
        {L"{, 2, }", L"constant{1=nil 2=2 3=nil}"},
        {L"{.a = 1, 2, .(5.4) = {.a = 3}, 4}", L"constant{a=1 1=2 5=constant{a=3} 2=4}"},
        {L"{1, {a}}", L"{1=1 2={1=a}}"},
        {L"{.('1') = 1, .(1) = 2}", L"constant{1=1 1=2}"},
    });
    options &= ~kOptionBaseOne;
    EXPECT_EQ(ExpressionText(L"{a, b}"), L"{0=a 1=b}");
}

TEST_F(Expressions, Points) {
    // Components left blank print as `_`, and two commas make three components even when nothing
    // follows the last.
    ExpectExpressions({
        {L"#[1, 2]", L"(# 1 2)"},
        {L"#[, [a], ]", L"(# _ ([] _ a) _)"},
        {L"#[1 POLAR 2, 3]", L"(#polar 1 2 3)"},
        {L"@[]", L"(@ _ _ _)"},
        {L"@[NOT a, 2, 3]", L"(@ (NOT a) 2 3)"},
        {L"@[1 POLAR 2]", L"(@polar 1 2)"},
    });
}

TEST_F(Expressions, ChainsOfAnyLengthNeedNoStack) {
    constexpr int kLength = 60'000;
    // Each tree is a temporary, so destroying it is part of the check as well as building it.
    EXPECT_TRUE(Parse(L"a" + Repeat(L"+a", kLength), ParseMode::Expression));
    EXPECT_TRUE(Parse(L"a" + Repeat(L".b[c]", kLength), ParseMode::Expression));
    EXPECT_TRUE(Parse(L"IF a\n" + Repeat(L"ELSEIF a\n", kLength) + L"END"));

    // Repeating a subject of 240,000 additions may exhaust the stack, and that has to arrive as an
    // ordinary parse error.
    EXPECT_FALSE(Parse(L"FEXP(a" + Repeat(L"+a", 4 * kLength) + L", > 1)", ParseMode::Expression));
    EXPECT_EQ(context.FirstError(), EngineError::StackExhausted);
}

}  // namespace
}  // namespace test
