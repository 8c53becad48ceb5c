// The layouts of expression nodes other than calls (call_nodes.h). Operators, the CASE items that test one
// operand, the result variable, MissingObject and LowerBound are a bare Node followed by their operands; And,
// Or and CaseRange are a SpanNode (node.h). Texts and names lie in the arena of the unit.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/compiler/code/node.h"
#include "engine/values/names/variable_tables.h"
#include "engine/values/record/type_descriptor.h"
#include "engine/values/record/value_record.h"

namespace engine {
class CLikeSearch;
}

namespace engine::compiler {

struct IReplacement;

/// Where a FrameVariable was found when its unit was attached to a running procedure. The area is kept in the
/// variable's index word, above its position there.
enum class FrameArea : std::uint32_t { Unbound = 0, Locals = 1, Statics = 2, Parameters = 3 };
inline constexpr int kFrameAreaShift = 28;

/// Every variable kind but Result and ResultRef.
struct VariableNode : Node {
    const NameNode* variable;

    /// Among the parameters, locals, static locals or module variables, as the kind says.
    std::uint32_t Position() const { return variable->Position(); }

    FrameArea AreaInFrame() const { return static_cast<FrameArea>(Position() >> kFrameAreaShift); }
    std::uint32_t PositionInFrame() const { return Position() & ((1u << kFrameAreaShift) - 1); }
};
static_assert(sizeof(VariableNode) == 8);

enum class DesignatorCode : std::uint32_t {
    Expression = 0,  ///< The object is the operand behind the node; never in a NamedObject node.
    Registered = 1,  ///< `name`, in the root environment.
    With = 2,        ///< `withDepth`.
    Self = 3,
    Path = 4,  ///< `name` is the whole "@" path, under the hash of its first segment.
    Nothing = 5,
    UnitRegistered = 6,  ///< `name`, in the environment of the unit.
};

/// Says which object a node is about.
struct ObjectDesignator {
    DesignatorCode code;
    union {
        const NameEntry* name;
        std::uint32_t withDepth;  ///< 0 is the innermost WITH statement.
    };
};

struct NamedObjectNode : Node {
    ObjectDesignator object;
};
static_assert(sizeof(NamedObjectNode) == 12);

/// Name; TextKey, which its value follows.
struct TextNode : Node {
    const CountedString* text;
};
static_assert(sizeof(TextNode) == 8);

/// DefaultLowerBound; IntegerKey, which its value follows.
struct IntegerNode : Node {
    std::int32_t value;
};
static_assert(sizeof(IntegerNode) == 8);

/// base[name1][name2]: the base, or a MissingObject, and then the names in source order.
struct MemberChainNode : Node {
    std::uint32_t count;
    std::uint32_t end;

    const Node* End() const { return NodeAtOffset(*this, end); }
    std::span<const TextNode> Names() const { return {static_cast<const TextNode*>(End()) - count, count}; }
};
static_assert(sizeof(MemberChainNode) == 12);

///   Subscript, SubscriptRef   the base, then `count` subscripts
///   AssocConstructor          `count` times a key node and its value
struct CountedNode : Node {
    std::uint32_t count;
};
static_assert(sizeof(CountedNode) == 8);

struct ConstantNode : Node {
    ValueRecord value;  ///< Owns nothing: a payload is static or lies in the arena.
};
static_assert(sizeof(ConstantNode) == 28);

/// The components that are present follow in order.
struct PointNode : Node {
    static constexpr std::uint32_t kRelative = 0x01;  ///< Written with "@".
    static constexpr std::uint32_t kPolar = 0x02;
    static constexpr std::uint32_t kThreeDimensional = 0x04;
    static constexpr std::array<std::uint32_t, 3> kComponentPresent{0x10, 0x20, 0x40};

    std::uint32_t flags;

    std::uint32_t OperandCount() const {
        std::uint32_t count = 0;
        for (const std::uint32_t present : kComponentPresent) count += (flags & present) != 0;
        return count;
    }
};
static_assert(sizeof(PointNode) == 8);

struct CellReferenceNode : Node {
    static constexpr std::uint32_t kR1C1 = 0x01;
    static constexpr std::uint32_t kColumnRelative = 0x02;
    static constexpr std::uint32_t kRowRelative = 0x04;
    static constexpr std::array<std::uint32_t, 4> kTextPresent{0x10, 0x20, 0x40, 0x80};

    std::uint32_t flags;
    std::int16_t column;
    std::int16_t row;
    std::array<const CountedString*, 4> texts;  ///< The cell, book, sheet and second sheet; null when absent.
};
static_assert(sizeof(CellReferenceNode) == 28);

struct ModuleConstantNode : Node {
    std::uint32_t index;
};
static_assert(sizeof(ModuleConstantNode) == 8);

/// operand AS type
struct ConvertNode : SpanNode {
    TypeDescriptor type;
};
static_assert(sizeof(ConvertNode) == 16);

/// A node that owns something outside the arena. Those of one procedure form a chain from the last to the
/// first, so that they can be released without a walk over the code.
struct LinkedNode : Node {
    /// The distance to the previous such node, so negative. That of the first leads below the code's start.
    std::int32_t back;
};

/// LikeConstant and MatchConstant, which their subject follows; CaseLikeConstant and CaseMatchConstant.
struct PatternNode : LinkedNode {
    CLikeSearch* search;  ///< Null for MATCH.
};
static_assert(sizeof(PatternNode) == 12);

/// An expression for which an object now stands. What remains of the expression lies unused up to End().
struct ReplacedNode : LinkedNode {
    std::uint32_t length;
    IReplacement* object;

    const Node* End() const { return NodeAtOffset(*this, length); }
};
static_assert(sizeof(ReplacedNode) == 16);

}  // namespace engine::compiler
