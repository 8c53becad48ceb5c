/*
 * Parses declarations and checks the syntax tree they leave: which list an item lands in, its
 * order, scope, type and flags. Names and TreeText turn lists and bodies into short strings, and
 * Procedure finds one procedure by name. Named procedures, variables, locals and constants are
 * listed newest first, parameters and type members in source order. Options are checked in words
 * of the engine that lie outside the tree.
 */
#include "engine/values/state/unit_word.h"
#include "tests/engine/compiler/parser/parse_fixture.h"

namespace test {
namespace {

using Declarations = ParseTest;

template <class Node>
std::wstring Names(const AstList<Node>& list) {
    std::wstring names;
    // A space follows the last name too, so expected strings end in one. An item without a name,
    // such as the implicit procedure, shows as _.
    for (const Node& node : list) names += (node.name ? std::wstring{node.name.text->View()} : L"_") + L" ";
    return names;
}

const AstProc& Procedure(SyntaxTree& tree, const wchar_t* name) {
    return *UnitScope::LookupProcedure(tree.MakeName(name));
}

TEST_F(Declarations, ModuleLayouts) {
    const std::wstring a = L"SUB a\nEND\n";
    const std::wstring b = L"FUNCTION b\nEND FUNCTION\n";
    // The module's own statements may come after, before or between the procedures, and an END may
    // close them. In these three layouts the unnamed procedure comes first in the list.
    for (const std::wstring& source : {a + b + L"STOP", L"STOP\n" + a + b, a + L"STOP\nEND\n" + b}) {
        const auto tree = Parse(source);
        ASSERT_TRUE(tree) << source;
        EXPECT_EQ(Names(tree->Root().procedures), L"_ b a ") << source;
        EXPECT_EQ(TreeText(tree->Root().procedures.first->body), L"stop") << source;
    }
    ExpectMain({
        {L"", L""},
        {L"END\n" + a, L""},
        {L"STOP\n" + a + L"STOP", L"122 at 4:1"},
        {L"END\nSTOP", L"122 at 2:1"},
        {L"SUB a\nSTOP\nDECLARE VARIABLE x\nEND", L"122 at 3:1"},
    });
}

TEST_F(Declarations, Modes) {
    // Blank lines and a comment are accepted in these modes, and no implicit procedure is made for
    // them.
    for (const ParseMode mode : {ParseMode::Expression, ParseMode::Statement, ParseMode::Declarations}) {
        const auto tree = Parse(L"\n!! nothing\n", mode);
        ASSERT_TRUE(tree);
        EXPECT_TRUE(tree->Root().procedures.empty());
    }

    auto tree = Parse(L"DECLARE VARIABLE a\nOPTION EXPLICIT\nINCLUDE 'Lib'", ParseMode::Declarations);
    ASSERT_TRUE(tree);
    EXPECT_EQ(Names(tree->Root().variables), L"a ");

    const std::wstring procedures = L"DECLARE SUB d()\nSUB a\nEND\nPRIVATE SUB b\nEND";
    // PublicModule changes the default scope and leaves an explicit PRIVATE alone. In a plain
    // module the same SUB a is private.
    tree = Parse(procedures, ParseMode::PublicModule);
    EXPECT_EQ(Procedure(*tree, L"d").scope, DeclScope::Public);
    EXPECT_EQ(Procedure(*tree, L"a").scope, DeclScope::Public);
    EXPECT_EQ(Procedure(*tree, L"b").scope, DeclScope::Private);
    tree = Parse(procedures);
    EXPECT_EQ(Procedure(*tree, L"a").scope, DeclScope::Private);

    // The full-width name counts as Macro, so the assignment in the body goes to the method's
    // result.
    tree = Parse(L"METHOD ＭＡＣＲＯ\nMacro = 1\nEXIT METHOD\nEND METHOD", ParseMode::Method);
    EXPECT_EQ(TreeText(tree->Root().methodOrEvent->body), L"(assign [result] 1) (exit METHOD)");
    tree = Parse(L"EVENT macro\nEXIT EVENT\nEND", ParseMode::Event);
    EXPECT_EQ(tree->Root().methodOrEvent->procKind, ProcKind::Event);

    const std::wstring properties = L"FUNCTION GetProperty\nEND\nSUB LetProperty(v)\nEND";
    tree = Parse(properties, ParseMode::Property);
    EXPECT_EQ(tree->Root().getProperty, &Procedure(*tree, L"GetProperty"));
    EXPECT_EQ(tree->Root().letProperty, &Procedure(*tree, L"LetProperty"));
    EXPECT_EQ(tree->Root().setProperty, nullptr);
    // In a plain module the same procedures are ordinary ones and do not fill the property slots.
    EXPECT_EQ(Parse(properties)->Root().getProperty, nullptr);
}

TEST_F(Declarations, NamesResolveThroughTheScopes) {
    const auto tree = Parse(
        L"DECLARE VARIABLE g, p, $s, %m\n"
        L"FUNCTION f(p, %q)\n"
        L"  DECLARE STATIC VARIABLE g\n"
        L"  f = t(g, $g, p, $p, q, %q, s, %m, f (1), f)\n"
        L"END\n"
        L"SUB u\n  t(g, p, %q, f, u)\nEND\n"
        L"t(g, %m, %new)");
    ASSERT_TRUE(tree);
    const AstProc& f = Procedure(*tree, L"f");
    const AstProc& main = *tree->Root().implicitProcedure;

    // The static g hides the module's g, which $g still reaches, and a bare p is the parameter,
    // shown as ^p. The parameter %q answers to %q and not to q. With arguments f (1) is a call,
    // while f alone is the function's result.
    EXPECT_EQ(TreeText(f.body), L"(assign [result] t(%g $g ^p $p q ^q s %m f(1) result))");
    EXPECT_EQ(TreeText(Procedure(*tree, L"u").body), L"(call t($g $p %q f u))");
    EXPECT_EQ(TreeText(main.body), L"(call t($g %m %new))");
    EXPECT_EQ(Names(f.locals), L"m g ");
    EXPECT_EQ(f.locals.last->scope, DeclScope::Static);
    // The %m declared at the top belongs to the implicit procedure, so it is listed here and not
    // among the module's variables. In f, %m made a separate local.
    EXPECT_EQ(Names(main.locals), L"new m ");
    EXPECT_EQ(Names(tree->Root().variables), L"s p g ");
    // A bare s does not reach the variable declared as $s, so it stays unreferenced; g is marked
    // through $g.
    EXPECT_FALSE(tree->Root().variables.first->referenced);
    EXPECT_TRUE(tree->Root().variables.last->referenced);
}

TEST_F(Declarations, Types) {
    // Sizes and flags follow the type name after slashes. Arguments are constant expressions, 2 *
    // 5 giving 10, and the first may be left out: NUMBER(, 2) keeps precision 38.
    const Row rows[] = {
        {L"", L"variant"},
        {L"AS STRING", L"string"},
        {L"AS STRING()", L"string"},
        {L"AS STRING(2 * 5, 2)", L"string/10/1"},
        {L"AS STRING(, 2)", L"string/1"},
        {L"AS BINARY()", L"binary"},
        {L"AS BINARY(8)", L"binary/8"},
        {L"AS INTEGER", L"integer(4)"},
        {L"AS INTEGER(1)", L"integer(1)"},
        {L"AS REAL", L"real(8)"},
        {L"AS REAL(4)", L"real(4)"},
        {L"AS DECIMAL", L"decimal"},
        {L"AS DECIMAL()", L"decimal/38"},
        {L"AS NUMBER(, 2)", L"decimal/38/2"},
        {L"AS DECIMAL(1, -84)", L"decimal/1/-84"},
        {L"AS CURRENCY", L"currency"},
        {L"AS BOOLEAN", L"boolean"},
        {L"AS OBJECT", L"object"},
        {L"AS NAMEDOBJECT", L"namedobject"},
        {L"AS DATE", L"date"},
        {L"AS TIME", L"time"},
        {L"AS DATETIME", L"datetime"},
        {L"AS INTERVAL", L"interval"},
        {L"AS FUNCTION", L"function"},
        {L"AS second", L"structure/2"},
    };
    for (const Row& row : rows) {
        // Two types come first so that AS second has to pick the right one. Type indexes start at
        // 1, and names ignore case.
        const auto tree =
            Parse(L"DECLARE TYPE First\nEND\nDECLARE TYPE Second\nEND\nDECLARE VARIABLE v " + row.source);
        EXPECT_EQ(tree ? TreeText(tree->Root().variables.first->type) : ErrorText(), row.expected)
            << row.source;
    }
}

TEST_F(Declarations, Structures) {
    const auto tree = Parse(
        L"DECLARE BEGIN\nTYPE Inner\nEND TYPE\n"
        L"PUBLIC TYPE Outer\nBYREF a(3, -1 TO 1) AS Inner\nb\nEND\nEND DECLARE");
    ASSERT_TRUE(tree);
    const AstType& outer = *tree->Scope().FindTypeByIndex(2);
    EXPECT_EQ(Names(outer.members), L"a b ");
    EXPECT_EQ(outer.scope, DeclScope::Public);
    // Being declared does not mark a type as referenced. Inner is marked because a member of Outer
    // uses it.
    EXPECT_FALSE(outer.referenced);
    EXPECT_TRUE(tree->Scope().FindTypeByIndex(1)->referenced);
    EXPECT_EQ(tree->Scope().FindTypeByIndex(0), nullptr);

    const AstTypeMember& a = *outer.members.first;
    EXPECT_EQ(TreeText(a.type), L"byref structure/1");
    // A single bound is the upper one, so 3 means 1 to 3.
    EXPECT_EQ(std::pair(a.dimensions.first->lower, a.dimensions.first->upper), std::pair(1, 3));
    EXPECT_EQ(std::pair(a.dimensions.last->lower, a.dimensions.last->upper), std::pair(-1, 1));
}

TEST_F(Declarations, SignaturesAndLibraries) {
    const auto tree = Parse(
        L"DECLARE LIBRARY 'user' & 32 BEGIN\nFUNCTION a(x, ...) AS REAL ALIAS 'A' & 1\nSUB b(...)\nEND\n"
        L"DECLARE LIBRARY 'USER32' SUB c()\nDECLARE LIBRARY 'user32' SUB d()\n"
        L"DECLARE FUNCTION e(p() AS INTEGER, q AS EXPRESSION)\n"
        L"FUNCTION e(BYREF list() AS INTEGER, %q AS EXPRESSION)\nEND\n"
        L"SUB g x, y\nEND");
    ASSERT_TRUE(tree);
    const auto declared = [&](const wchar_t* name) { return Procedure(*tree, name).As<AstProcDecl>(); };

    EXPECT_EQ(declared(L"a").alias->View(), L"A1");
    EXPECT_EQ(declared(L"a").declaredArgumentCount, AstProc::kAnyArgumentCount);
    EXPECT_EQ(TreeText(declared(L"a").result->type), L"real(8)");
    EXPECT_TRUE(declared(L"b").hasEllipsis);
    EXPECT_EQ(declared(L"b").result, nullptr);
    // Library names are told apart by case: 'user' & 32 folds to user32, which d shares, while
    // USER32 is a second library.
    EXPECT_EQ(declared(L"c").library->index, 2);
    EXPECT_EQ(declared(L"d").library, declared(L"b").library);

    const AstProc& e = Procedure(*tree, L"e");
    // The definition may rename a parameter and add BYREF, and its own names are kept. The
    // argument count is set where there is a DECLARE; g has none, so its count stays 0 with two
    // parameters.
    EXPECT_EQ(Names(e.parameters), L"list q ");
    EXPECT_EQ(TreeText(e.parameters.first->type), L"byref integer(4)");
    EXPECT_EQ(e.declaredArgumentCount, 2);
    EXPECT_EQ(Procedure(*tree, L"g").parameterCount, 2);
    EXPECT_EQ(Procedure(*tree, L"g").declaredArgumentCount, 0);
}

TEST_F(Declarations, TextProcedures) {
    const auto tree = Parse(L"TEXT a\r\n> x !! \"y\r\n\r\n  ＞\r\nEND TEXT\nPUBLIC TEXT b\nEND\nf(a > b)");
    ASSERT_TRUE(tree);
    // Text after the > is taken as it stands, so the comment sign and the open quote end up in the
    // value. A full-width sign works as well.
    EXPECT_EQ(TreeText(Procedure(*tree, L"a").body), L"(let [result] ' x !! \"y\r\n\r\n')");
    EXPECT_EQ(TreeText(Procedure(*tree, L"b").body), L"(let [result] '')");
    EXPECT_EQ(TreeText(tree->Root().implicitProcedure->body), L"(call f((> a b)))");
}

TEST_F(Declarations, ConstantsAndIncludes) {
    const auto tree = Parse(
        L"INCLUDE PUBLIC 'L' & 'ib', ''\nDECLARE CONST a AS STRING = Included + 1, vbTab = a & a, list = {1, "
        L"{2}}\n"
        L"f(vbTab)");
    ASSERT_TRUE(tree);
    EXPECT_EQ(Names(tree->Root().constants), L"list vbTab a Included ");
    EXPECT_EQ(tree->Root().constants.first->type.code, TypeCode::AssocArray);
    EXPECT_EQ(tree->Root().constants.last->scope, DeclScope::Public);
    EXPECT_EQ(tree->Root().includes.size(), 1u);
    // Included is 42, so a becomes the string 43 and vbTab, which joins it to itself, 4343.
    EXPECT_EQ(TreeText(tree->Root().implicitProcedure->body), L"(call f('4343'))");
}

TEST_F(Declarations, OptionsSetTheEngineWords) {
    // Without options the words are 0x300 and 0x040C040C, and each row starts again from them.
    // SPREADSHEET may be given twice: 1.6 is rounded to 2 and replaces the earlier 1.
    const struct {
        const wchar_t* source;
        std::uint32_t optionWord;
        std::uint32_t unitWord = 0x040C040C;
    } rows[] = {
        {L"OPTION BASE 0", 0x200},
        {L"OPTION BINARY 2", 0x100},
        {L"OPTION EXPLICIT\nOPTION MATCH", 0xF00},
        {L"OPTION COMPARE TEXT", 0x303},
        {L"OPTION COMPARE BINARY, 2", 0x4300},
        {L"OPTION SPREADSHEET 1", 0x1300},
        {L"OPTION SPREADSHEET 1\nOPTION SPREADSHEET 1.6", 0x3300},
        {L"OPTION DATE 1", 0x300, 0x04040404},
        {L"OPTION TIME 3\nOPTION INTERVAL 1", 0x300, 0x000C020C},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(Parse(row.source)) << row.source;
        EXPECT_EQ(EngineOptionWord(), row.optionWord) << row.source;
        EXPECT_EQ(dateTimeUnitWord.Word(), row.unitWord) << row.source;
    }
}

TEST_F(Declarations, OptionsSteerTheRestOfTheParse) {
    ExpectMain({
        {L"DECLARE CONST R1C1 = 1\nOPTION SPREADSHEET 2\nf(R1C1)", L"(call f((r1c1 r1c1)))"},
        {L"OPTION COMPARE TEXT\nf('a' = 'A')", L"(call f(`boolean TRUE`))"},
        {L"SUB a\n%x = 1\nEND\nOPTION EXPLICIT\n%x = 1", L"114 at 5:1"},
    });

    // Set after the rows above, which need options that can change. Under the lock an option
    // statement is an error, and both words keep their values.
    options |= kOptionsLocked;
    ExpectMain({{L"OPTION MATCH", L"169 at 1:1"}, {L"OPTION TIME 1", L"169 at 1:1"}});
    EXPECT_EQ(EngineOptionWord(), options);
    EXPECT_EQ(dateTimeUnitWord, DateTimeUnitWord{});
}

}  // namespace
}  // namespace test
