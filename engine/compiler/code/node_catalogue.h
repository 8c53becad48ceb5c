// The one table of node kinds: the size of each, and its shape. Kinds of one shape have the same layout and
// the same operands, so the walker, the image writer and the loader each handle a shape once, and the code
// buffer takes from here how much room a node needs.
#pragma once

#include <array>
#include <cstdint>

#include "engine/compiler/code/call_nodes.h"
#include "engine/compiler/code/procedure_header.h"
#include "engine/compiler/code/statement_nodes.h"

namespace engine::compiler {

enum class NodeShape : std::uint8_t {
    None,  ///< No node has this kind.

    // Statements.
    Marker,
    Assignment,
    CallStatement,
    Loop,
    ConditionalLoop,
    For,
    ForEach,
    Scan,
    With,
    Try,
    If,
    Select,
    Raise,
    Jump,
    Resize,
    Clause,  ///< Only inside its statement.
    Header,

    // Expressions and case items.
    Variable,
    Bare,
    ProcedureCall,
    ValueCall,
    MemberCall,
    ComputedMemberCall,
    DefaultCall,
    NativeCall,
    NamedObject,
    MemberChain,
    Subscript,
    Constant,
    AssocConstructor,
    Point,
    CellReference,
    Replaced,
    ModuleConstant,
    Convert,
    Unary,
    Binary,
    SkippablePair,
    PatternTest,
    CasePattern,
    Key,
    Part,  ///< Only inside its construct.
};

struct NodeInfo {
    NodeShape shape = NodeShape::None;
    std::uint8_t fixedSize = 0;  ///< Without the offsets, names or flag bytes that some layouts end in.
};

inline constexpr auto kNodeCatalogue = [] {
    struct Row {
        NodeKind first;
        NodeKind last;
        NodeShape shape;
        std::uint8_t fixedSize;
    };
    using enum NodeKind;
    using S = NodeShape;
    constexpr Row kRows[] = {
        {LineMarker, Stop, S::Marker, sizeof(Node)},
        {Assign, SetAssign, S::Assignment, sizeof(SpanNode)},
        {ProcedureCallStatement, DefaultCallStatement, S::CallStatement, sizeof(Node)},
        {DoLoop, DoLoop, S::Loop, sizeof(SpanNode)},
        {DoWhile, LoopUntil, S::ConditionalLoop, sizeof(BlockNode)},
        {For, For, S::For, sizeof(BlockNode)},
        {ForEach, ForEach, S::ForEach, sizeof(SpanNode)},
        {Scan, Scan, S::Scan, sizeof(BlockNode)},
        {With, With, S::With, sizeof(SpanNode)},
        {Try, Try, S::Try, sizeof(TryNode)},
        {If, If, S::If, sizeof(ChoiceNode)},
        {IfBranch, IfBranch, S::Clause, sizeof(SpanNode)},
        {Select, Select, S::Select, sizeof(ChoiceNode)},
        {CaseClause, CaseClause, S::Clause, sizeof(BlockNode)},
        {Raise, Raise, S::Raise, sizeof(SpanNode)},
        {Jump, Jump, S::Jump, sizeof(JumpNode)},
        {Resize, Resize, S::Resize, sizeof(SpanNode)},
        {ExceptionClause, ExceptionClause, S::Clause, sizeof(ExceptionClauseNode)},
        {Procedure, Procedure, S::Header, sizeof(ProcedureHeader)},
        {ModuleBody, ModuleBody, S::Header, sizeof(BodyHeader)},

        {Parameter, StaticLocal, S::Variable, sizeof(VariableNode)},
        {Result, Result, S::Bare, sizeof(Node)},
        {ModuleVariable, StaticLocalRef, S::Variable, sizeof(VariableNode)},
        {ResultRef, ResultRef, S::Bare, sizeof(Node)},
        {ModuleVariableRef, HostModuleVariableRef, S::Variable, sizeof(VariableNode)},
        {ProcedureCall, ProcedureCall, S::ProcedureCall, sizeof(ProcedureCallNode)},
        {ValueCall, ValueCall, S::ValueCall, sizeof(ArgumentListNode)},
        {MemberCall, MemberCall, S::MemberCall, sizeof(MemberCallNode)},
        {ComputedMemberCall, ComputedMemberCall, S::ComputedMemberCall, sizeof(ObjectCallNode)},
        {DefaultCall, DefaultCall, S::DefaultCall, sizeof(ArgumentListNode)},
        {MemberTarget, MemberTarget, S::MemberCall, sizeof(MemberCallNode)},
        {ComputedMemberTarget, ComputedMemberTarget, S::ComputedMemberCall, sizeof(ObjectCallNode)},
        {DefaultTarget, DefaultTarget, S::DefaultCall, sizeof(ArgumentListNode)},
        {NamedObject, NamedObject, S::NamedObject, sizeof(NamedObjectNode)},
        {MissingObject, MissingObject, S::Bare, sizeof(Node)},
        {MemberChain, MemberChain, S::MemberChain, sizeof(MemberChainNode)},
        {Subscript, SubscriptRef, S::Subscript, sizeof(CountedNode)},
        {Constant, Constant, S::Constant, sizeof(ConstantNode)},
        {AssocConstructor, AssocConstructor, S::AssocConstructor, sizeof(CountedNode)},
        {Point, Point, S::Point, sizeof(PointNode)},
        {CellReference, CellReference, S::CellReference, sizeof(CellReferenceNode)},
        {Replaced, Replaced, S::Replaced, sizeof(ReplacedNode)},
        {ModuleConstant, ModuleConstant, S::ModuleConstant, sizeof(ModuleConstantNode)},
        {NativeCall, NativeCall, S::NativeCall, sizeof(NativeCallNode)},
        {Convert, Convert, S::Convert, sizeof(ConvertNode)},
        {UnaryPlus, BitNot, S::Unary, sizeof(Node)},
        {Power, Concatenate, S::Binary, sizeof(Node)},
        {And, Or, S::SkippablePair, sizeof(SpanNode)},
        {BitAnd, Match, S::Binary, sizeof(Node)},
        {LikeConstant, MatchConstant, S::PatternTest, sizeof(PatternNode)},
        {CaseRange, CaseRange, S::SkippablePair, sizeof(SpanNode)},
        {CaseEqual, CaseMatch, S::Unary, sizeof(Node)},
        {CaseLikeConstant, CaseMatchConstant, S::CasePattern, sizeof(PatternNode)},
        {IntegerKey, IntegerKey, S::Key, sizeof(IntegerNode)},
        {TextKey, TextKey, S::Key, sizeof(TextNode)},
        {Name, Name, S::Part, sizeof(TextNode)},
        {ResizeItem, ResizeItem, S::Part, sizeof(ResizeItemNode)},
        {LowerBound, LowerBound, S::Part, sizeof(Node)},
        {DefaultLowerBound, DefaultLowerBound, S::Part, sizeof(IntegerNode)},
        {ArgumentList, ArgumentList, S::Part, sizeof(ArgumentListNode)},
    };

    std::array<NodeInfo, 256> catalogue{};
    for (const Row& row : kRows) {
        for (unsigned kind = ToIndex(row.first); kind <= ToIndex(row.last); ++kind) {
            catalogue[kind] = {row.shape, row.fixedSize};
        }
    }
    return catalogue;
}();

constexpr NodeShape ShapeOf(NodeKind kind) {
    return kNodeCatalogue[ToIndex(kind)].shape;
}

constexpr std::uint32_t FixedSizeOf(NodeKind kind) {
    return kNodeCatalogue[ToIndex(kind)].fixedSize;
}

/// The operands of a kind that is only a node word followed by them; 0 for any other kind.
constexpr std::uint32_t OperatorArity(NodeKind kind) {
    const NodeShape shape = ShapeOf(kind);
    return shape == NodeShape::Binary ? 2 : shape == NodeShape::Unary ? 1 : 0;
}

constexpr bool IsCaseItem(NodeKind kind) {
    return IsKindBetween(kind, NodeKind::CaseRange, NodeKind::CaseMatchConstant);
}

}  // namespace engine::compiler
