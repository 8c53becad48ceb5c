// The kinds of compiled nodes. The numbers are stored in module images and several groups are related by
// arithmetic (a variable's value and reference forms, a call and its call statement), so neither values nor
// order may change.
#pragma once

#include <cstdint>

#include "engine/values/source/node_word.h"

namespace engine {

enum class NodeKind : std::uint8_t {
    // Statements.
    LineMarker = 0,
    Stop = 1,
    Assign = 2,
    SetAssign = 3,
    ProcedureCallStatement = 4,
    ValueCallStatement = 5,
    MemberCallStatement = 6,
    ComputedMemberCallStatement = 7,
    DefaultCallStatement = 8,
    DoLoop = 9,
    DoWhile = 10,
    DoUntil = 11,
    LoopWhile = 12,
    LoopUntil = 13,
    For = 14,
    ForEach = 15,
    Scan = 16,
    With = 17,
    Try = 18,
    If = 19,
    IfBranch = 20,
    Select = 21,
    CaseClause = 22,
    Raise = 23,
    Jump = 24,
    Resize = 25,
    ExceptionClause = 26,
    Procedure = 27,
    ModuleBody = 28,

    // Variables: seven value forms, then the same seven as references. The "Frame" and "HostModule" ones
    // belong to code that was compiled into a running procedure.
    Parameter = 128,
    Local = 129,
    StaticLocal = 130,
    Result = 131,
    ModuleVariable = 132,
    FrameVariable = 133,
    HostModuleVariable = 134,
    ParameterRef = 135,
    LocalRef = 136,
    StaticLocalRef = 137,
    ResultRef = 138,
    ModuleVariableRef = 139,
    FrameVariableRef = 140,
    HostModuleVariableRef = 141,

    // Calls; the "Target" forms stand on the left of an assignment.
    ProcedureCall = 142,
    ValueCall = 143,
    MemberCall = 144,
    ComputedMemberCall = 145,
    DefaultCall = 146,
    MemberTarget = 147,
    ComputedMemberTarget = 148,
    DefaultTarget = 149,

    // Other operands.
    NamedObject = 150,
    MissingObject = 151,
    MemberChain = 152,
    Subscript = 153,
    SubscriptRef = 154,
    Constant = 155,
    AssocConstructor = 156,
    Point = 157,
    CellReference = 158,
    Replaced = 159,
    ModuleConstant = 160,
    NativeCall = 161,
    Convert = 162,

    // Operators.
    UnaryPlus = 163,
    Negate = 164,
    Not = 165,
    BitNot = 166,
    Power = 167,
    Multiply = 168,
    Divide = 169,
    Modulo = 170,
    IntegerDivide = 171,
    Add = 172,
    Subtract = 173,
    Concatenate = 174,
    And = 175,
    Or = 176,
    BitAnd = 177,
    BitOr = 178,
    BitXor = 179,
    Colon = 180,
    DoubleColon = 181,
    Equal = 182,
    NotEqual = 183,
    Less = 184,
    LessEqual = 185,
    GreaterEqual = 186,
    Greater = 187,
    Is = 188,
    In = 189,
    Like = 190,
    Match = 191,
    LikeConstant = 192,
    MatchConstant = 193,

    // The items of a CASE clause.
    CaseRange = 194,
    CaseEqual = 195,
    CaseNotEqual = 196,
    CaseLess = 197,
    CaseLessEqual = 198,
    CaseGreaterEqual = 199,
    CaseGreater = 200,
    CaseIs = 201,
    CaseIn = 202,
    CaseLike = 203,
    CaseMatch = 204,
    CaseLikeConstant = 205,
    CaseMatchConstant = 206,

    // Parts of other constructs.
    IntegerKey = 207,
    TextKey = 208,
    Name = 209,
    ResizeItem = 210,
    LowerBound = 211,
    DefaultLowerBound = 212,
    ArgumentList = 213,
};

constexpr unsigned ToIndex(NodeKind kind) {
    return static_cast<unsigned>(kind);
}

inline constexpr unsigned kStatementKindCount = ToIndex(NodeKind::ModuleBody) + 1;
inline constexpr unsigned kFirstExpressionKind = ToIndex(NodeKind::Parameter);
inline constexpr unsigned kExpressionKindCount = ToIndex(NodeKind::ArgumentList) + 1 - kFirstExpressionKind;

constexpr bool IsKindBetween(NodeKind kind, NodeKind first, NodeKind last) {
    return first <= kind && kind <= last;
}

/// The kind that lies as far behind `to` as `kind` lies behind `from`.
constexpr NodeKind ParallelKind(NodeKind kind, NodeKind from, NodeKind to) {
    return static_cast<NodeKind>(ToIndex(kind) - ToIndex(from) + ToIndex(to));
}

constexpr NodeKind ValueFormOf(NodeKind variableReference) {
    return ParallelKind(variableReference, NodeKind::ParameterRef, NodeKind::Parameter);
}

constexpr NodeKind ReferenceFormOf(NodeKind variable) {
    return variable < NodeKind::ParameterRef
               ? ParallelKind(variable, NodeKind::Parameter, NodeKind::ParameterRef)
               : variable;
}

/// For MemberCall, ComputedMemberCall and DefaultCall.
constexpr NodeKind TargetFormOf(NodeKind call) {
    return ParallelKind(call, NodeKind::MemberCall, NodeKind::MemberTarget);
}

constexpr NodeKind CallStatementOf(NodeKind call) {
    return ParallelKind(call, NodeKind::ProcedureCall, NodeKind::ProcedureCallStatement);
}

constexpr NodeKind CallOf(NodeKind callStatement) {
    return ParallelKind(callStatement, NodeKind::ProcedureCallStatement, NodeKind::ProcedureCall);
}

/// The CASE item that applies a comparison, Equal to MatchConstant, to the subject of its SELECT.
constexpr NodeKind CaseItemOf(NodeKind comparison) {
    return ParallelKind(comparison, NodeKind::Equal, NodeKind::CaseEqual);
}

}  // namespace engine
