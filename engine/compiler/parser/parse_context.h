// The entry to the front end: turns a source text into a syntax tree, or says what is wrong with it and
// where. The first error ends a parse. A context serves one parse at a time and can be used again.
//
// A parse starts from the engine's option words, and its OPTION statements change them: the caller loads
// the unit's options first and restores its own afterwards.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/compiler/parser/parse_environment.h"
#include "engine/compiler/syntax/parse_mode.h"
#include "engine/compiler/syntax/syntax_tree.h"
#include "engine/values/errors/engine_error.h"

namespace engine::compiler {

class ParseState;

class CParseContext {
public:
    explicit CParseContext(ParseEnvironment& environment) : environment_(environment) {}

    /// Parses a NUL-terminated text. `modeValue` is the name that the METHOD or EVENT of those two modes
    /// must bear. Throws nothing: the result is null after an error, and for a null text.
    std::unique_ptr<SyntaxTree> ParseSource(const wchar_t* text, ParseMode mode,
                                            const CountedString* modeValue = nullptr);

    bool HasError() const { return firstError_ != EngineError::None; }
    EngineError FirstError() const { return firstError_; }
    /// Where the error is, counted from 1; 0 when memory ran out before the lines were known.
    int ErrorLine() const { return errorPlace_.line; }
    int ErrorColumn() const { return errorPlace_.column; }
    /// The name that the error's message should mention, or an empty text.
    const std::wstring& ErrorName() const { return errorName_; }

    // For the environment, while it is being called by a parse.

    /// The tree being built.
    SyntaxTree& Tree() { return *tree_; }
    /// The scope that declarations read from records take.
    DeclScope DeclarationScope() const { return declScope_; }
    void SetDeclarationScope(DeclScope scope) { declScope_ = scope; }
    /// The first error and the first name win.
    void SetCompileError(EngineError error);
    void SetErrorName(std::wstring_view name);

private:
    void Reset();
    /// Runs the generated parser, beside which it is defined.
    void RunParser(ParseState& state);

    ParseEnvironment& environment_;
    std::unique_ptr<SyntaxTree> tree_;
    DeclScope declScope_ = DeclScope::Private;
    EngineError firstError_ = EngineError::None;
    LineColumn errorPlace_;
    std::wstring errorName_;
};

}  // namespace engine::compiler
