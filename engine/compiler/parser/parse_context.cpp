/*
 * Runs one parse from source text to tree and gathers whatever goes wrong into a first error with
 * its place. ParseSource clears the previous outcome, builds the tree and the ParseState, and runs
 * the parser; exceptions end in SetCompileError, which keeps an error that was recorded earlier.
 */
#include "engine/compiler/parser/parse_context.h"

#include "engine/compiler/parser/parse_state.h"
#include "engine/values/errors/current_error.h"

namespace engine::compiler {
namespace {

/// Ends the exception being handled and answers the engine error that it stands for.
EngineError TakeCaughtError() {
    RecordCaughtException();
    const EngineError error = CurrentError().number;
    ClearPendingError();
    return error == EngineError::None ? EngineError::Internal : error;
}

}  // namespace

std::unique_ptr<SyntaxTree> CParseContext::ParseSource(const wchar_t* text, ParseMode mode,
                                                       const CountedString* modeValue) {
    Reset();
    if (!text) return nullptr;

    // Lives outside the try block because ParseState writes to it by reference and is gone when a
    // handler runs.
    SourceOffset errorOffset = 0;
    try {
        tree_ = std::make_unique<SyntaxTree>();
        tree_->SetLineStartTable(BuildLineStartTable(text));
        ParseState state{*this, environment_, text, mode, errorOffset};
        if (modeValue) state.modeValue = tree_->MakeName(modeValue->View());
        RunParser(state);
    } catch (const CompileError& error) {
        SetCompileError(error.error);
        errorOffset = error.offset;
    } catch (...) {
        SetCompileError(TakeCaughtError());
    }
    // Also catches an error that was recorded without an exception.
    if (!HasError()) return std::move(tree_);

    // Without a tree there are no line starts, and the place stays 0.
    if (tree_) errorPlace_ = OffsetToLineColumn(tree_->LineStarts(), static_cast<std::uint32_t>(errorOffset));
    tree_.reset();
    return nullptr;
}

void CParseContext::Reset() {
    declScope_ = DeclScope::Private;
    firstError_ = EngineError::None;
    errorPlace_ = {};
    errorName_.clear();
}

void CParseContext::SetCompileError(EngineError error) {
    if (!HasError()) firstError_ = error;
}

void CParseContext::SetErrorName(std::wstring_view name) {
    if (errorName_.empty()) errorName_ = name;
}

}  // namespace engine::compiler
