/*
 * Checks how characters become tokens, seen mostly through the parsed tree: line ends, comments,
 * character width, literals, names and cell references. The same text can scan differently by
 * context or by option bits, so several tests pair a special reading with a plain one. The last
 * test calls the identifier functions directly and needs no parse.
 */
#include "engine/compiler/scanner/identifier_text.h"
#include "tests/engine/compiler/parser/parse_fixture.h"

namespace test {
namespace {

using Scanning = ParseTest;

TEST_F(Scanning, LinesCommentsAndContinuations) {
    // Two backslashes join the next line to the statement, skipping comment lines in between, but
    // an empty line still ends it. REM starts a comment only as a whole word, so `remark` is a
    // name. The character \x1A ends the source, whatever follows.
    ExpectMain({
        {L"\n\r\n  \t\u3000\nSTOP\n\n\nSTOP", L"stop stop"},
        {L"%a = 1 !! remark\nrem \"unclosed\nSTOP REM more", L"(assign [%a] 1) stop"},
        {L"%a = 1 + \\\\ remark\n  !! a whole line\n REM another\n 2", L"(assign [%a] 3)"},
        {L"%a = 1 \\\\\n\nSTOP", L"(assign [%a] 1) stop"},
        {L"%a = 1 \\ 2", L"122 at 1:8"},
        {L"ST\r\fOP\x1A garbage", L"stop"},
        {L"remark", L"(call remark)"},
    });
    // When a lone expression is parsed, line ends do not finish it: this reads as 1 + 2 * 3.
    EXPECT_EQ(ExpressionText(L"\n1 +\n\n2 !! two\n* 3\n"), L"7");
}

TEST_F(Scanning, CaseAndWidthDoNotMatter) {
    // Variables that differ only in width share one item, which prints with the spelling met
    // first. Half-width and full-width katakana therefore match, but hiragana is a different name.
    ExpectMain({
        {L"ｉｆ　％ａ＝＜１２　Ｔｈｅｎ\nｆ（１、２）\nend", L"(if (<= %ａ 12) [(call ｆ(1 2))] [])"},
        {L"%ｶﾞｽ = %ガス + %カ゛ス + %がす", L"(assign [%ｶﾞｽ] (+ (+ %ｶﾞｽ %ｶﾞｽ) %がす))"},
        {L"%a = 1 + ￥￥\n2", L"(assign [%a] 3)"},
    });
}

TEST_F(Scanning, OperatorSpellings) {
    ExpectExpressions({
        {L"a =< b", L"(<= a b)"},
        {L"a => b", L"(>= a b)"},
        {L"a >< b", L"(<> a b)"},
        {L"a == b", L"122 at 1:4"},
        {L"a ; b", L"122 at 1:3"},
        {L"a \u00E9", L"122 at 1:3"},
    });
}

TEST_F(Scanning, Literals) {
    const std::wstring longText(300, L'x');
    // 2147483648 is one more than a 32-bit integer can hold, so it becomes a real, while
    // &HffFFffFF fills all 32 bits and reads as -1. After an operand, `&` is concatenation, so `a
    // &H1` joins `a` and the name `H1`.
    ExpectExpressions({
        {L"'it''s'", L"'it's'"},
        {L"\"a\"\"'b\"", L"'a\"'b'"},
        {L"”全角””　”", L"'全角”　'"},
        {L"\"\"", L"''"},
        {L"'" + longText + L"'", L"'" + longText + L"'"},
        {L"1e3", L"1000"},
        {L".5", L"`real(8) 0.5`"},
        {L"2147483648", L"`real(8) 2147483648`"},
        {L"&HffFFffFF", L"-1"},
        {L"&H", L"0"},
        {L"&H1f + h", L"(+ 31 h)"},
        {L"a &H1", L"(& a H1)"},
        {L"&N1234567890123456789.012345", L"`decimal 1234567890123456789.012345`"},
        {L"&Nx", L"122 at 1:2"},
        {L"[a 'b]", L"([] _ a 'b)"},
        {L"{NIL, ON, OFF, TRUE, FALSE}(1)",
         L"(index constant{1=nil 2=`boolean TRUE` 3=`boolean FALSE` 4=`boolean TRUE` 5=`boolean FALSE`} "
         L"[1])"},
    });
}

TEST_F(Scanning, DateLiterals) {
    // Copies the value out because the tree that holds it is destroyed on return. If the parse
    // fails, the untouched record comes back and the type check reports it.
    const auto valueOf = [&](const wchar_t* source) {
        ValueRecord value;
        if (const auto tree = Parse(source, ParseMode::Expression)) {
            CopyValue(value, tree->Root().expression->As<AstConstant>().value);
        }
        return value;
    };
    constexpr DateValue kDate{5, 3, 2024};
    // Hour, minute and second are each stored one higher than written, in reverse order after a
    // leading 0: 1:02:03 becomes 4, 3, 2. Intervals below hold plain numbers.
    constexpr TimeValue kTime{0, 4, 3, 2};

    for (const wchar_t* source : {L"#2024/3/5#", L"＃ｄ；２０２４年３月５日＃"}) {
        EXPECT_EQ(valueOf(source).Code(), TypeCode::Date) << source;
        EXPECT_EQ(valueOf(source).Payload<DateValue>(), kDate) << source;
    }
    for (const wchar_t* source : {L"#1:02:03#", L"#T;1:02:03#"}) {
        EXPECT_EQ(valueOf(source).Code(), TypeCode::Time) << source;
        EXPECT_EQ(valueOf(source).Payload<TimeValue>(), kTime) << source;
    }
    for (const wchar_t* source : {L"#2024/3/5 1:02:03#", L"#S;2024/3/5 1:02:03#"}) {
        EXPECT_EQ(valueOf(source).Code(), TypeCode::DateTime) << source;
        EXPECT_EQ(valueOf(source).Payload<DateTimeValue>(), (DateTimeValue{kTime, kDate})) << source;
    }
    EXPECT_EQ(valueOf(L"#I;1日2時間#").Code(), TypeCode::Interval);
    EXPECT_EQ(valueOf(L"#I;1日2時間#").Payload<IntervalValue>(), (IntervalValue{0, 0, 0, 2, 1}));
}

TEST_F(Scanning, MemberNamesAreNeverSpecial) {
    // After a dot, a sigil or `!`, reserved words are ordinary names. The expected object path is
    // split into two literals because \x1C followed by E would be read as one longer hex escape.
    ExpectExpressions({
        {L"a.End.Rem.App", L"(. (. (. a End) Rem) App)"},
        {L"%if + $end", L"(+ %if $end)"},
        {L"@If!End.x",
         L"<@If\x1C"
         L"End>.x"},
        {L"f(.Then = TRUE AND a)", L"f({Then=(AND `boolean TRUE` a)})"},
        {L"a.(NOT b)", L"(.() a (NOT b))"},
        {L"f(.'k' = NIL, .(NOT 1 AS INTEGER) = NIL)", L"f({k=nil 0=nil})"},
        {L"Integer + Date(1)", L"(+ Integer Date(1))"},
    });
}

TEST_F(Scanning, TokensOfTheLongestLength) {
    const std::wstring name(255, L'n');
    ExpectExpressions({{name, name}, {L"[" + name + L"]", L"([] _ " + name + L")"}});
}

TEST_F(Scanning, CellReferences) {
    EXPECT_EQ(ExpressionText(L"B7"), L"B7");

    options |= kOptionCellReferences;
    // Column IV is 9 * 26 + 22 = 256, the last one accepted, so IW1 stays a name, as do rows 0 and
    // 32768. A dollar sign makes a coordinate absolute; `~` marks the relative ones.
    ExpectExpressions({
        {L"B7", L"(cell r~7c~2)"},
        {L"$iv$32767", L"(cell r32767c256)"},
        {L"Ｂ$7", L"(cell r7c~2)"},
        {L"R1", L"(cell r~1c~18)"},
        {L"R2C3", L"(r1c1 r2c3)"},
        {L"IW1 + A0 + A32768 + A1x + R", L"(+ (+ (+ (+ IW1 A0) A32768) A1x) R)"},
        {L"$A1x", L"$A1x"},
        {L"a.B7", L"(. a B7)"},
        {L"A1:B2", L"(: (cell r~1c~1) (cell r~2c~2))"},
        {L"Sheet!A1", L"(cell _ Sheet _ r~1c~1)"},
        {L"[Book]'S 1':Last!Total", L"(cell Book S 1 Last Total)"},
        {L"[Book]![a b]", L"(cell Book _ _ a b)"},
    });

    options |= kOptionR1C1;
    // With this option too, R1 means row 1 instead of column 18, and a missing number means an
    // offset of 0. CA1 still reads as column 3 * 26 + 1 = 79.
    ExpectExpressions({
        {L"R[ - 1 ]C[2]", L"(r1c1 r~-1c~2)"},
        {L"RC", L"(r1c1 r~0c~0)"},
        {L"R1", L"(r1c1 r1c~0)"},
        {L"C[3]", L"(r1c1 r~0c~3)"},
        {L"CA1", L"(cell r~1c~79)"},
        {L"R0 + R1x + RCx + Rate", L"(+ (+ (+ R0 R1x) RCx) Rate)"},
        {L"R[x]", L"([] R x)"},
    });
}

// Full-width `ａ１` is a valid identifier but also reads as cell A1, so only the stricter function
// refuses it. Reserved words pass both kinds of check as far as form goes.
TEST(IdentifierText, Forms) {
    for (const wchar_t* text : {L"a", L"_1?", L"名前", L"If"}) EXPECT_TRUE(IsIdentifierNotCell(text)) << text;
    EXPECT_TRUE(IsIdentifierText(L"ａ１"));
    EXPECT_FALSE(IsIdentifierNotCell(L"ａ１"));
    for (const wchar_t* text : {L"", L"1a", L"１a", L"a b", L"a\u3000", L"\u00E9"})
        EXPECT_FALSE(IsIdentifierText(text)) << text;
}

}  // namespace
}  // namespace test
