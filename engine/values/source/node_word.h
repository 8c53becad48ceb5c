// Every compiled node starts with one NodeWord: the character offset of its construct in the source text
// (24 bits) above a kind byte. The value model needs no more of compiled code than this word, which gives an
// error its line and column; the kinds themselves are named in engine/compiler/code/node_kind.h.
#pragma once

#include <cstdint>

namespace engine {

enum class NodeKind : std::uint8_t;

/// The source offset of a node that stands for no place in the source.
inline constexpr std::uint32_t kNoSourceOffset = 0xFFFFFF;

class NodeWord {
public:
    /// Set in the kind byte of expressions, whose kind is the whole byte.
    static constexpr std::uint8_t kExpressionBit = 0x80;
    /// A statement's kind takes five bits only; the two above them belong to the debugger.
    static constexpr std::uint8_t kStatementKindMask = 0x1F;
    static constexpr std::uint8_t kBreakpointBit = 0x20;
    static constexpr std::uint8_t kSecondBreakpointBit = 0x40;

    NodeWord() = default;
    /// `sourceOffset` must not exceed kNoSourceOffset.
    constexpr NodeWord(NodeKind kind, std::uint32_t sourceOffset)
        : bits_(sourceOffset << kOffsetShift | static_cast<std::uint8_t>(kind)) {}

    constexpr std::uint32_t SourceOffset() const { return bits_ >> kOffsetShift; }
    constexpr std::uint8_t KindByte() const { return static_cast<std::uint8_t>(bits_); }
    constexpr bool IsExpression() const { return (bits_ & kExpressionBit) != 0; }

    /// The kind of a node already known to be an expression, or a statement: no test is spent on it.
    constexpr NodeKind ExpressionKind() const { return static_cast<NodeKind>(KindByte()); }
    constexpr NodeKind StatementKind() const { return static_cast<NodeKind>(bits_ & kStatementKindMask); }
    constexpr NodeKind Kind() const { return IsExpression() ? ExpressionKind() : StatementKind(); }

    constexpr void SetKindByte(std::uint8_t kindByte) { bits_ = SourceOffset() << kOffsetShift | kindByte; }
    constexpr void SetKind(NodeKind kind) { SetKindByte(static_cast<std::uint8_t>(kind)); }

private:
    static constexpr int kOffsetShift = 8;

    std::uint32_t bits_;
};
static_assert(sizeof(NodeWord) == 4);

/// What all compiled nodes have in common. Their layouts are in engine/compiler/code/.
struct Node {
    NodeWord word;
};

}  // namespace engine
