// Takes one source text through the parser and the code generator into a unit. The unit's options are in
// force meanwhile and no procedure counts as running; the caller's state comes back however the compile ends.
// Errors are raised with their line and column, and leave the unit empty.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/compiler/code/code_owner.h"
#include "engine/compiler/driver/compile_result.h"
#include "engine/compiler/parser/parse_environment.h"
#include "engine/compiler/syntax/parse_mode.h"

namespace engine::compiler {

class SyntaxTree;

/// A ParseMode, or kCompileNativeExpression, in the low half; the high half asks for a compile result.
using CompileMode = std::uint32_t;

constexpr CompileMode CompileModeOf(ParseMode mode) {
    return static_cast<CompileMode>(mode);
}

inline constexpr CompileMode kCompileModule = CompileModeOf(ParseMode::Module);
inline constexpr CompileMode kCompileExpression = CompileModeOf(ParseMode::Expression);
/// An expression whose calls are offered to the native-member resolver.
inline constexpr CompileMode kCompileNativeExpression = 8;
inline constexpr CompileMode kCompileListIncludes = 0x10000;

struct CompileSource {
    const wchar_t* text;  ///< NUL-terminated.
    CompileMode mode;
    ParseEnvironment& environment;
    const CountedString* memberName = nullptr;  ///< What the METHOD or EVENT of those modes must be called.
};

/// The two expression modes are for fragments and the others for modules; a mismatch is an error that leaves
/// the unit as it was. The result is null unless the mode asks for one.
classlib::ComPtr<ICompileResult> CompileModule(CodeOwner& unit, const CompileSource& source);

/// Generates no code: the unit is left with the line table and the declaration records at most. Returns the
/// tree, and in `options` those that its OPTION statements led to.
std::unique_ptr<SyntaxTree> ParseModule(CodeOwner& unit, const CompileSource& source, EngineOptions& options);

}  // namespace engine::compiler
