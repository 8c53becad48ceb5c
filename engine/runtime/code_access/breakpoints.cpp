/*
 * Finds the statement that a source line refers to and changes the breakpoint bits in its kind
 * byte. The search relies on source order twice: first along the chain of procedures, then along
 * the statements of the one chosen.
 */
#include "engine/runtime/code_access/breakpoints.h"

#include "engine/compiler/code/node_walk.h"
#include "engine/values/errors/raise.h"

namespace engine::runtime {

using namespace compiler;

namespace {

std::uint8_t WithMode(std::uint8_t kindByte, BreakpointMode mode) {
    switch (mode) {
        case BreakpointMode::Set:
            // Drops the second bit, so setting a plain breakpoint over one of the second form
            // changes it back.
            return (kindByte | NodeWord::kBreakpointBit) & ~NodeWord::kSecondBreakpointBit;
        case BreakpointMode::Clear: return kindByte & ~NodeWord::kBreakpointBit;
        case BreakpointMode::SetSecondForm:
            return kindByte | NodeWord::kBreakpointBit | NodeWord::kSecondBreakpointBit;
    }
    // Reached when the mode is a number outside the enumeration.
    RaiseRuntimeError(EngineError::InvalidValue);
}

/// The offset of the line's last character. A node without a place in the source lies behind every line.
std::uint32_t LastOffsetOfLine(const LineStartTable& lineStarts, std::int32_t line) {
    const auto number = static_cast<std::size_t>(line);
    if (line < 1 || number > lineStarts.size()) RaiseRuntimeError(EngineError::InvalidValue);
    return (number < lineStarts.size() ? lineStarts[number] : kNoSourceOffset) - 1;
}

/// Statements are stored in source order, a block before its body, with only their operands in between.
const Node& NextStatement(const Node& statement) {
    // The loop has no end check of its own, so it must not start from an END marker.
    const Node* node = NextNodeAddress(statement);
    while (node->word.IsExpression()) node = SkipNode(*node);
    return *node;
}

}  // namespace

void ApplyBreakpointMode(const Node& statement, BreakpointMode mode) {
    const_cast<Node&>(statement).word.SetKindByte(WithMode(statement.word.KindByte(), mode));
}

const Node& StatementOfLine(const BodyHeader* procedures, const LineStartTable& lineStarts,
                            std::int32_t line) {
    if (!procedures || lineStarts.empty()) RaiseRuntimeError(EngineError::InvalidBreakpointLine);
    const std::uint32_t limit = LastOffsetOfLine(lineStarts, line);
    const auto startsInTime = [limit](const Node& node) { return node.word.SourceOffset() < limit; };

    const BodyHeader* procedure = procedures;
    while (procedure->next && startsInTime(*procedure->next)) procedure = procedure->next;

    // The header is the first candidate, and is the answer when nothing behind it starts in time.
    const Node* statement = procedure;
    while (statement != procedure->EndMarker()) {
        const Node& next = NextStatement(*statement);
        if (!startsInTime(next)) break;
        statement = &next;
    }
    return *statement;
}

}  // namespace engine::runtime
