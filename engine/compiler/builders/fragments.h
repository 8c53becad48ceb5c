// The values on the parser's stack that are not yet nodes. All are plain data that owns nothing, and in
// each of them {} means that the source has left the construct out.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/compiler/syntax/declarations.h"
#include "engine/compiler/syntax/statements.h"

namespace engine::compiler {

/// The value of a missing AS clause.
inline constexpr CompileType kNoType = CompileType::Of(TypeCode::Void);

enum class Sigil : std::uint8_t {
    None,
    Local,   ///< %name
    Global,  ///< $name
};

struct WrittenVariable {
    SourceOffset offset;
    Sigil sigil;
    AstName name;
};

/// No type takes more than two arguments, so further ones are only counted.
struct TypeArguments {
    static constexpr std::uint32_t kMaxKept = 2;

    std::uint32_t count;
    AstConstant* values[kMaxKept];  ///< Null where omitted.
};

struct Signature {
    AstList<AstItem> parameters;
    AstItem* result;
    bool hasEllipsis;
};

/// The variables and procedure declarations of one DECLARE statement, which are filed when it ends.
using DeclaredItems = AstList<AstNode>;

struct LoopCondition {
    AstExpr* condition;
    bool isWhile;
};

enum class StatementKeyword : std::uint8_t { None, Let, Set, Call };

/// What follows the first reference of an assignment.
struct AssignTail {
    ExprList furtherTargets;
    AstExpr* value;
};

/// The key of ".key = value": one of the two is set.
struct WrittenKey {
    const CountedString* text;
    AstConstant* constant;
};

struct WrittenElement {
    AstElement* element;
    bool keyed;
};

struct GrowingElements {
    AstList<AstElement> elements;
    std::int32_t positionalCount;
};

/// "#[1, 2, ]" has a third component without a value.
struct ThirdComponent {
    bool present;
    AstExpr* value;
};

/// The list with the node at its end; a null node adds nothing.
template <class Node>
AstList<Node> Append(AstList<Node> list, std::type_identity_t<Node>* node) {
    if (node) list.Append(node);
    return list;
}

template <class Node>
AstList<Node> ListOf(Node* node) {
    return Append(AstList<Node>{}, node);
}

template <class Node>
AstList<Node> AppendValues(AstList<Node> list, const AstList<Node>& more) {
    list.Append(more);
    return list;
}

}  // namespace engine::compiler
