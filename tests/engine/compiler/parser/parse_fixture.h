// Parses sources in a small world: the objects App and Doc, the type-library constants vbTab and vbName,
// and a project "Lib" that declares the constant Included.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "classlib/scope_exit.h"
#include "engine/compiler/parser/parse_context.h"
#include "engine/values/calendar/calendar_types.h"
#include "engine/values/state/option_word.h"
#include "engine/values/state/unit_word.h"
#include "tests/engine/compiler/parser/tree_text.h"
#include "tests/support/marked_source.h"
#include "tests/support/values/engine_values.h"

namespace test {

using namespace engine;
using namespace engine::compiler;

// Answers the parser's questions about names outside the source. Folded names are upper case, so
// the comparisons ignore the spelling in the source, whereas project names must match exactly.
class SmallWorld : public ParseEnvironment {
public:
    bool IsUnitObjectName(const AstName& name) override { return name.Folded().View() == L"DOC"; }
    bool IsEnvironmentObjectName(const AstName& name) override { return name.Folded().View() == L"APP"; }

    // Success is judged by whether `value` is no longer nil, so it has to be nil on entry. The
    // name VBTWICE raises a duplicate-constant error after giving the context the name to report.
    bool LookupTypeLibConstant(CParseContext& context, const AstName& name, ValueRecord& value) override {
        const std::wstring_view folded = name.Folded().View();
        if (folded == L"VBTAB") value.SetInt32(9);
        if (folded == L"VBNAME") SetStringValue(value, L"Rivo");
        if (folded == L"VBTWICE") {
            context.SetErrorName(L"Twice");
            RaiseRuntimeError(EngineError::DuplicateConstant);
        }
        return !value.IsNil();
    }

    // `Old` stands for a project that fails with a version error, and other unknown names go to
    // the base class. For `Lib` the constant is built by hand in the including tree and filed at
    // the tail of its scope, with the value 42.
    void IncludeProject(CParseContext& context, const CountedString& project) override {
        if (project.View() == L"Old") return context.SetCompileError(EngineError::BadLibraryVersion);
        if (project.View() != L"Lib") return ParseEnvironment::IncludeProject(context, project);

        SyntaxTree& tree = context.Tree();
        auto* constant = tree.NewAstNode<AstConst>(0);
        constant->name = tree.MakeName(L"Included");
        constant->scope = context.DeclarationScope();
        constant->value = tree.NewAstNode<AstConstant>(0);
        constant->value->As<AstConstant>().value.SetInt32(42);
        tree.Scope().FileConstant(*constant, FileAt::Tail);
    }
};

class ParseTest : public testing::Test {
protected:
    /// Every parse starts from `options`; what it makes of them stays until the next one.
    std::unique_ptr<SyntaxTree> Parse(const std::wstring& source, ParseMode mode = ParseMode::Module) {
        static constexpr StaticCountedString kMacroName{L"Macro"};
        // Both words are set afresh because a parse may change them; otherwise OPTION BASE 0 in
        // one row would reach the next.
        EngineOptionWord() = options;
        dateTimeUnitWord = {};
        return context.ParseSource(source.c_str(), mode, &kMacroName);
    }

    std::wstring ErrorText() const {
        return ErrorAt(static_cast<int>(context.FirstError()), context.ErrorLine(), context.ErrorColumn());
    }

    // Returns the error text when the parse fails, so one table can mix valid and invalid sources.
    std::wstring ExpressionText(const std::wstring& source) {
        const auto tree = Parse(source, ParseMode::Expression);
        return tree ? TreeText(tree->Root().expression) : ErrorText();
    }

    // Shows only the statements of the implicit procedure, so declarations in the source leave no
    // text of their own.
    std::wstring MainText(const std::wstring& source) {
        const auto tree = Parse(source);
        return tree ? TreeText(tree->Root().implicitProcedure->body) : ErrorText();
    }

    struct Row {
        std::wstring source;
        std::wstring expected;
    };

    void ExpectExpressions(std::initializer_list<Row> rows) {
        for (const Row& row : rows) EXPECT_EQ(ExpressionText(row.source), row.expected) << row.source;
    }

    void ExpectMain(std::initializer_list<Row> rows) {
        for (const Row& row : rows) EXPECT_EQ(MainText(row.source), row.expected) << row.source;
    }

    // The context is built from the world, so the world must be declared first; it is then also
    // destroyed last.
    SmallWorld world;
    CParseContext context{world};
    std::uint32_t options = kDefaultOptions;

private:
    // Parse overwrites these two words, which live outside the fixture, so their earlier values
    // are saved here.
    classlib::ScopedValue<std::uint32_t> savedOptions_{EngineOptionWord()};
    classlib::ScopedValue<DateTimeUnitWord> savedUnits_{dateTimeUnitWord};
};

}  // namespace test
