/*
 * Feeds the parser sources that must fail and checks the error number together with its line and
 * column. In the table an arrow marks the expected place; MarkedSource separates it from the text
 * that is parsed. The other tests cover what surrounds a parse: the depth limit of its stack, a
 * context used again after a failure, and an environment that cannot deliver its own declarations.
 */
#include "tests/engine/compiler/parser/parse_fixture.h"

namespace test {
namespace {

using CompileErrors = ParseTest;

// The mode matters because the same text can be right in one kind of unit and wrong in another:
// METHOD Macro is error 129 in an event but belongs in a method. Rows that give no mode are parsed
// as modules.
struct ErrorRow {
    int error;
    std::wstring source;
    ParseMode mode = ParseMode::Module;
};

// 256 characters, a length refused with 144 in a plain name, 142 in brackets, 143 between # signs
// and 145 in a quoted member name.
const std::wstring kTooLong(256, L'x');

// The arrow stands at the token to blame, which need not start the statement: 1 DIV 0 is reported
// at DIV. For a clash it marks the later of the two. In {.(2) = 1, 2, 3} the elements without a
// key are numbered 1 and 2, so the 3 meets the explicit key 2. Names clash without regard to case
// or character width, as a full-width A does with a. Where a definition disagrees with its
// DECLARE, the definition is marked.
const ErrorRow kErrorRows[] = {
    // The scanner.
    {136, L"f\n%a = →'abc\n'"},
    {136, L"%a = →\"abc\"\""},
    {140, L"%a = →[abc\n]"},
    {141, L"%a = →#2024/3/5"},
    {142, L"%a = →[" + kTooLong + L"]"},
    {143, L"%a = →#" + kTooLong + L"#"},
    {144, L"%a = →" + kTooLong},
    {146, L"%a = &→H123456789"},
    {52, L"%a = →1e400"},
    {53, L"%a = →1e-400"},
    {54, L"%a = →" + std::wstring(39, L'1')},
    {139, L"%a = →1e+"},
    {204, L"%a = →#D;x#"},
    {205, L"%a = →#T;x#"},
    {206, L"%a = →#X;1#"},
    {207, L"%a = →#I;x#"},

    // The parser.
    {122, L"f\r\n%a = 1 →2"},
    {122, L"%a = 1 +→\nf"},
    {122, L"IF a\nf→"},
    {122, L"%a = 1 + 2 →)"},
    {122, L"%a = →> 1"},
    {122, L"STOP→", ParseMode::Statement},
    {122, L"OPTION MATCH\n→STOP", ParseMode::Declarations},
    {122, L"DECLARE VARIABLE a, →%b", ParseMode::Declarations},
    {122, L"→", static_cast<ParseMode>(9)},

    // Folding.
    {47, L"%a = 1 →DIV 0"},
    {49, L"%a = 1e10 →AS INTEGER"},
    {49, L"%a = →NOTB 1e10"},
    {49, L"DECLARE CONST a = 1, →b AS INTEGER(1) = 1e10"},
    {49, L"DECLARE VARIABLE a(→1e10)"},
    {67, L"%a = 1 →IN 2"},
    {94, L"%a = 1 →AS BINARY"},

    // Expressions.
    {46, L"%a = {.k = 1, →.K = 2}"},
    {46, L"%a = {1, 2, →.(2) = 3}"},
    {46, L"%a = {.(2) = 1, 2, →3}"},
    {46, L"%a = {.(7) = 1, →.(7) = 2}"},
    {132, L"f(.(→a + 1) = 2)"},
    {132, L"DECLARE CONST a = →{1, {b}}"},
    {132, L"DECLARE CONST a = →%b", ParseMode::Declarations},
    {145, L"f(→.'" + kTooLong + L"' = 1)"},
    {155, L"%a = b →AS EXPRESSION"},
    {166, L"WITH a\nEND\n→..b = 1"},
    {166, L"f(→..(b))"},

    // Statements.
    {37, L"WITH a TO w\nWITH b TO →W\nEND\nEND"},
    {74, L"RESIZE →a(1)"},
    {74, L"DECLARE VARIABLE vbTab\nRESIZE →vbTab(1)"},
    {114, L"OPTION EXPLICIT\nf(→$a)"},
    {114, L"OPTION EXPLICIT\nFOR →i = 1 TO 2\nNEXT"},
    {114, L"OPTION EXPLICIT\nRESIZE →%a(1)"},
    {124, L"  →SET f(1)"},
    {125, L"  →CALL %a = 1"},
    {127, L"  →%a(1)"},
    {137, L"f\n→DO WHILE a\nLOOP UNTIL b"},
    {138, L"TRY\n→EXCEPTION\nEND"},
    {132, L"TRY\nEXCEPTION\nCASE →a\nEND"},
    {157, L"DO\nLOOP\n→EXIT DO"},
    {158, L"FOR %i = 1 TO 2\nNEXT\n→CONTINUE FOR"},
    {159, L"FOR %i = 1 TO 2\n→EXIT FOREACH\nNEXT"},
    {159, L"FOREACH %i IN a\nNEXT\n→EXIT FOREACH"},
    {160, L"SCAN\nNEXT\n→CONTINUE SCAN"},
    {161, L"TRY\nEND\n→EXIT TRY"},
    {162, L"SUB a\n→EXIT FUNCTION\nEND"},
    {163, L"SUB a\nEND\n→EXIT SUB"},
    {164, L"EVENT Macro\n→EXIT METHOD\nEND", ParseMode::Event},
    {165, L"FUNCTION a\n→EXIT EVENT\nEND"},
    {167, L"TRY\nEXCEPTION\nCASE ELSE\nEND\n→RESUME"},
    {175, L"TRY\n→RAISE\nEND"},

    // Procedures.
    {40, L"SUB SetProperty\nEND\n→SUB SETPROPERTY\nEND", ParseMode::Property},
    {41, L"METHOD Macro\nEND\n→METHOD Macro\nEND", ParseMode::Method},
    {42, L"SUB a\nEND\n→PUBLIC FUNCTION Ａ\nEND"},
    {42, L"SUB a\nEND\n→TEXT a\nEND"},
    {43, L"SUB a\nEND\nDECLARE →SUB a()"},
    {43, L"DECLARE SUB a()\nDECLARE →FUNCTION A()"},
    {44, L"SUB s(a, b, →%A)\nEND"},
    {71, L"DECLARE SUB a(x AS STRING(1))\n→SUB a(x AS STRING(2))\nEND"},
    {71, L"DECLARE SUB a(x())\n→SUB a(x)\nEND"},
    {71, L"DECLARE SUB a(x)\n→SUB a(x, y)\nEND"},
    {71, L"DECLARE SUB a(x, ...)\n→SUB a(x)\nEND"},
    {71, L"DECLARE PUBLIC SUB a()\n→SUB a\nEND"},
    {71, L"DECLARE SUB a()\n→FUNCTION a\nEND"},
    {71, L"DECLARE FUNCTION a() AS DATE\n→FUNCTION a\nEND"},
    {72, L"DECLARE FUNCTION Macro()\n→EVENT Macro\nEND", ParseMode::Event},
    {126, L"FUNCTION a\n→END SUB"},
    {128, L"DECLARE →METHOD a()"},
    {129, L"→METHOD Macro\nEND", ParseMode::Event},
    {130, L"→EVENT Macro\nEND"},
    {131, L"DECLARE STATIC →SUB a()"},
    {133, L"PRIVATE →METHOD Macro\nEND", ParseMode::Method},
    {134, L"→SUB a() AS INTEGER\nEND"},
    {134, L"DECLARE →SUB a() AS VARIANT"},
    {156, L"FUNCTION a() →AS EXPRESSION\nEND"},
    {172, L"→METHOD Other\nEND", ParseMode::Method},

    // Declarations.
    {19, L"INCLUDE →'Old'"},
    {34, L"INCLUDE 'Lib', →'Missing'"},
    {36, L"DECLARE CONST a = 1, →A = 2"},
    {36, L"f(1, →vbTwice)"},
    {38, L"DECLARE TYPE t\nEND\nDECLARE →TYPE T\nEND"},
    {39, L"DECLARE TYPE t\na\nb\n→A AS REAL\nEND"},
    {45, L"→DECLARE VARIABLE a, $A"},
    {45, L"SUB s(a)\n→DECLARE VARIABLE a\nEND"},
    {68, L"DECLARE VARIABLE a(→0)"},
    {68, L"DECLARE VARIABLE a(1, →3 TO 2)"},
    {118, L"DECLARE TYPE t\na AS →t\nEND"},
    {122, L"DECLARE VARIABLE a AS →CURRENCY()"},
    {147, L"DECLARE PUBLIC VARIABLE →a"},
    {148, L"DECLARE STATIC VARIABLE %a, →b"},
    {149, L"DECLARE STATIC →TYPE t\nEND"},
    {150, L"DECLARE STATIC CONST →a = 1"},
    {151, L"DECLARE PUBLIC CONST →a AS FUNCTION = 'f'"},
    {152, L"DECLARE CONST →a AS VARIANT = {1}"},
    {153, L"DECLARE PUBLIC CONST →a = {1}"},
    {154, L"DECLARE CONST →a AS OBJECT = NIL"},
    {154, L"DECLARE CONST →a AS EXPRESSION = 1"},
    {156, L"DECLARE VARIABLE →a AS EXPRESSION"},
    {156, L"DECLARE TYPE t\n→a AS EXPRESSION\nEND"},
    {173, L"DECLARE VARIABLE a AS →STRING(1, 1, 1)"},
    {173, L"DECLARE VARIABLE a AS →BINARY(1, )"},
    {173, L"DECLARE VARIABLE a AS →REAL(4, 8)"},
    {174, L"DECLARE VARIABLE a AS →INTEGER(3)"},
    {174, L"DECLARE VARIABLE a AS →INTEGER()"},
    {174, L"DECLARE VARIABLE a AS →STRING(1, 3)"},
    {174, L"DECLARE VARIABLE a AS →BINARY(-1)"},
    {174, L"DECLARE VARIABLE a AS →DECIMAL(39)"},
    {174, L"DECLARE VARIABLE a AS →DECIMAL(1, 128)"},

    // Options.
    {49, L"→OPTION BASE 1e10"},
    {122, L"→OPTION Other 1"},
    {168, L"OPTION EXPLICIT\n→OPTION EXPLICIT"},
    {168, L"OPTION COMPARE TEXT\n→OPTION COMPARE TEXT, 1"},
    {168, L"OPTION DATE 1\nOPTION TIME 1\n→OPTION DATE 9"},
    {170, L"→OPTION BASE 2"},
    {170, L"→OPTION BINARY 0"},
    {170, L"→OPTION COMPARE TEXT, 3"},
    {170, L"→OPTION SPREADSHEET 3"},
    {170, L"→OPTION DATE 3"},
    {170, L"→OPTION TIME 6"},
};

TEST_F(CompileErrors, EachAtItsPlace) {
    // The rows share the fixture's context, so state left over from one row could upset the next.
    for (const ErrorRow& row : kErrorRows) {
        const MarkedSource source{row.source};
        EXPECT_FALSE(Parse(source.text, row.mode)) << row.source;
        EXPECT_EQ(ErrorText(), ErrorAt(row.error, source.line, source.column)) << row.source;
        // The parser keeps the error in its context; nothing may stay pending in the engine for a
        // later call to trip over.
        EXPECT_FALSE(IsErrorPending()) << row.source;
    }
}

TEST_F(CompileErrors, TheParseStackHolds500Entries) {
    // Parentheses leave no trace in the tree, so a successful parse gives 1 however deep the
    // nesting.
    const auto nested = [](int depth) { return Repeat(L"(", depth) + L"1" + Repeat(L")", depth); };
    EXPECT_EQ(ExpressionText(nested(490)), L"1");
    // The stack runs out at column 497, so not all of its 500 entries are free for nesting.
    EXPECT_EQ(ExpressionText(nested(500)), L"123 at 1:497");
}

TEST_F(CompileErrors, AContextStartsEachParseClean) {
    // Stops inside an open function, WITH and DO, with a parameter p and a name w in scope. If
    // these survived, the next parse would resolve p and w to them instead of showing plain names.
    EXPECT_FALSE(Parse(L"FUNCTION f(p)\nWITH a TO w\nDO\n%a = FEXP(1, vbTwice)"));
    EXPECT_EQ(context.ErrorName(), L"Twice");

    EXPECT_EQ(MainText(L"t(f, p, w)"), L"(call t(f p w))");
    // This is the text for no error: a successful parse must clear the number, the place and the
    // name.
    EXPECT_EQ(ErrorText(), L"0 at 0:0");
    EXPECT_EQ(context.ErrorName(), L"");

    // A null source yields no tree and no error, so a caller must test the result and not HasError
    // alone.
    EXPECT_FALSE(context.ParseSource(nullptr, ParseMode::Module));
    EXPECT_FALSE(context.HasError());
}

TEST_F(CompileErrors, UnreadableOwnDeclarations) {
    struct BrokenWorld : ParseEnvironment {
        // An empty module is valid in itself, so the failure below can come from this answer
        // alone.
        bool ReadOwnDeclarations(CParseContext&) override { return false; }
    } broken;
    CParseContext parse{broken};
    EXPECT_FALSE(parse.ParseSource(L"", ParseMode::Module));
    EXPECT_EQ(parse.FirstError(), EngineError::Internal);
}

}  // namespace
}  // namespace test
