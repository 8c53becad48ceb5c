/*
 * Runs a compile from source text to finished unit. CompileModule checks the mode, opens a session
 * that puts the unit's options in force, parses, generates code, and finally stores the options
 * and hands the code over. ParseModule shares the session and the parse but hands over no code.
 * Both must read the current options before the session closes, since the caller's options return
 * with it.
 */
#include "engine/compiler/driver/compile_driver.h"

#include "engine/compiler/generator/unit_generator.h"
#include "engine/compiler/parser/parse_context.h"
#include "engine/compiler/records/declaration_writer.h"
#include "engine/values/errors/current_error.h"
#include "engine/values/errors/error_place.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/text/counted_string.h"

namespace engine::compiler {
namespace {

constexpr CompileMode kParseModeMask = 0xFFFF;

bool UsesResolver(CompileMode mode) {
    return (mode & kParseModeMask) == kCompileNativeExpression;
}

ParseMode ParseModeOf(CompileMode mode) {
    // The native expression mode is no ParseMode, so it is translated instead of cast: 0x10008
    // masks to 8 and parses as Expression.
    return UsesResolver(mode) ? ParseMode::Expression : static_cast<ParseMode>(mode & kParseModeMask);
}

/// The state of the engine for the length of one compile.
class CompileSession {
public:
    explicit CompileSession(CodeOwner& unit) : globals_(unit.LoadEngineOptions()), context_(unit) {}

    GeneratorContext& Context() { return context_; }

private:
    // Members are destroyed in reverse, so the generator context goes while the unit's options are
    // still in force and no frame is current.
    EvalGlobalsScope globals_;
    classlib::ScopedValue<runtime::ActivationFrame*> frame_{RunningCode().frame, nullptr};
    GeneratorContext context_;
};

void CheckMode(const CodeOwner& unit, CompileMode mode) {
    // Fragment and expression mode must be both true or both false. CompileModule calls this
    // before it opens a session, so a mismatch leaves the unit untouched.
    if (unit.IsFragment() != (ParseModeOf(mode) == ParseMode::Expression)) {
        RaiseRuntimeError(EngineError::CannotExecute);
    }
}

[[noreturn]] void RaiseParseError(const CParseContext& parser, const CodeOwner& unit) {
    // The name is copied before the report starts, so a failed allocation cannot interrupt a
    // half-filled report.
    UniqueCountedString name;
    if (!parser.ErrorName().empty()) name.reset(MakeCountedString(parser.ErrorName()));
    StartErrorReport(parser.FirstError());
    SetErrorPlaceFromModule(CurrentError(), {parser.ErrorLine(), parser.ErrorColumn()}, &unit);
    if (name) AppendToErrorMessage(CurrentError(), name.get());
    RethrowCurrentError();
}

/// Parses the source, and gives the unit what it keeps of the parse.
std::unique_ptr<SyntaxTree> Parse(CodeOwner& unit, const CompileSource& source) {
    CParseContext parser(source.environment);
    std::unique_ptr<SyntaxTree> tree =
        parser.ParseSource(source.text ? source.text : L"", ParseModeOf(source.mode), source.memberName);
    if (!tree) RaiseParseError(parser, unit);

    // Either slot may be null, in which case the unit does not keep that part. Both are filled
    // only after a successful parse.
    if (LineStartTable* lines = unit.GetLineTableSlot()) *lines = tree->TakeLineStartTable();
    if (DeclarationRecords* records = unit.GetDeclarationSlot()) *records = WriteDeclarationsBlock(*tree);
    return tree;
}

/// Stack exhaustion gets its place once the stack has unwound, which has to be while the compile is current.
const Node* Generate(GeneratorContext& context, const SyntaxTree& tree) try {
    return GenerateUnitCode(context, tree.Root());
} catch (...) {
    RestoreStackGuardPage();
    throw;
}

/// The options to keep: those in force, and what the module's body has to have initialised.
EngineOptions FinalOptions(ProcedureFlags bodyFlags) {
    EngineOptions options = CurrentEngineOptions();
    if (bodyFlags & kTypedLocals) options.optionWord |= kOptionTypedBodyLocals;
    if (bodyFlags & kTypedStatics) options.optionWord |= kOptionTypedBodyStatics;
    return options;
}

}  // namespace

classlib::ComPtr<ICompileResult> CompileModule(CodeOwner& unit, const CompileSource& source) {
    CheckMode(unit, source.mode);
    CompileSession session(unit);
    GeneratorContext& context = session.Context();
    if (UsesResolver(source.mode)) context.resolver = GetNativeMemberResolver();

    const std::unique_ptr<SyntaxTree> tree = Parse(unit, source);
    const Node* code = Generate(context, *tree);

    classlib::ComPtr<ICompileResult> result;
    // Any bit in the high half yields a result, but only kCompileListIncludes makes it list
    // includes.
    if (source.mode & ~kParseModeMask) {
        result = MakeCompileResult(tree->Root(), (source.mode & kCompileListIncludes) != 0);
    }
    // These steps come last, so an exception while the result is made gives the unit neither new
    // options nor code.
    unit.StoreOptions(FinalOptions(context.procedureFlags));
    context.HandOverCode(code);
    return result;
}

std::unique_ptr<SyntaxTree> ParseModule(CodeOwner& unit, const CompileSource& source,
                                        EngineOptions& options) {
    CompileSession session(unit);
    std::unique_ptr<SyntaxTree> tree = Parse(unit, source);
    // Read after the parse, so that it includes what the OPTION statements changed.
    options = CurrentEngineOptions();
    session.Context().HandOverCode(nullptr);
    return tree;
}

}  // namespace engine::compiler
