/*
 * Finds where an error happened and stores it in the error's record. A node leads to a source
 * offset, the offset to a line and column, and the module adds its names and level. The running
 * state supplies the node or compile position when the caller has none.
 */
#include "engine/values/errors/error_place.h"

#include "engine/values/errors/best_effort.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/source/node_word.h"
#include "engine/values/state/runtime_services.h"

namespace engine {
namespace {

constexpr LineColumn kUnknownPosition{1, 1};

const CodeModule* RunningModule() {
    const RunningCodeState& code = RunningCode();
    IRunningMacro* macro = InstalledServices().macro;
    return code.frame && macro ? macro->FrameModule(*code.frame) : code.module;
}

/// An argument that is known only by its position is a better place than the call that it is part of.
const Node* OffendingNode(const CYmrExceptionData& record) {
    const Node* node = RunningCode().node;
    IRunningMacro* macro = InstalledServices().macro;
    // With position 2 and no name, the node of argument 2 is looked up. If the name is known, it
    // already identifies the argument and the call's node is kept.
    if (!node || !macro || record.argumentPosition == 0 || record.argumentName) return node;
    return macro->ArgumentNode(*node, record.argumentPosition);
}

}  // namespace

void SetErrorPlaceFromModule(CYmrExceptionData& record, LineColumn position,
                             const CodeModule* module) noexcept {
    // SetPlace stores the position before it copies names, so a failed copy still leaves the line
    // and column.
    TryErrorStep([&] {
        record.SetPlace({.objectName = module ? module->ErrorObjectName() : nullptr,
                         .macroName = module ? module->ErrorMacroName() : nullptr,
                         .line = static_cast<std::uint32_t>(position.line),
                         .column = static_cast<std::uint32_t>(position.column),
                         .level = module ? module->ErrorMacroLevel() : 0});
    });
}

void SetPlaceFromOffset(CYmrExceptionData& record, std::int32_t offset, const CodeModule* module) noexcept {
    const LineColumn found =
        module && offset >= 0 ? OffsetToLineColumn(module->LineStarts(), offset) : LineColumn{};
    SetErrorPlaceFromModule(record, found.line > 0 ? found : kUnknownPosition, module);
}

void SetPlaceFromNode(CYmrExceptionData& record, const Node* node, const CodeModule* module) noexcept {
    if (!node || node->word.SourceOffset() == kNoSourceOffset) {
        SetErrorPlaceFromModule(record, kUnknownPosition, module);
    } else {
        SetPlaceFromOffset(record, static_cast<std::int32_t>(node->word.SourceOffset()), module);
    }
}

void SetPlaceFromRunningNode(CYmrExceptionData& record) noexcept {
    // Finding the place takes further calls, for which there is no stack left.
    if (IsStackExhausted()) return;

    // A running macro can start a compile; the position is then one in the new unit's source.
    const RunningCodeState& code = RunningCode();
    if (code.compilePosition != kNoCompilePosition) {
        // The unit's own module goes first. RunningModule prefers the module of the running frame,
        // whose line starts do not fit this offset.
        SetPlaceFromOffset(record, code.compilePosition, code.module ? code.module : RunningModule());
    } else {
        SetPlaceFromNode(record, OffendingNode(record), RunningModule());
    }
}

}  // namespace engine
