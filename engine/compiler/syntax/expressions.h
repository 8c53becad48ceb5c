// Expression nodes (AST_EXPR). AstExpr::exprKind tells which struct a node is. Chains of operators and
// of postfixes nest as deeply as the source is long, so whoever recurses over them tests the stack limit.
#pragma once

#include <cstdint>

#include "engine/compiler/syntax/ast_name.h"
#include "engine/compiler/syntax/ast_node.h"
#include "engine/compiler/syntax/compile_type.h"
#include "engine/values/record/value_record.h"

namespace engine::compiler {

enum class ExprKind : std::uint8_t {
    Operator,        ///< AstOperator
    BracketMember,   ///< AstBracketMember
    Object,          ///< AstObject
    Variable,        ///< AstVariable
    Subscripted,     ///< AstSubscripted
    ProcedureCall,   ///< AstCall: `name`, or DEFAULT when that is the null name
    ValueCall,       ///< AstCall: the function value `operand`
    ObjectMember,    ///< AstCall: member `name` of `object`
    ValueMember,     ///< AstCall: member `name` of `operand`, which is no AstObject but NOTHING
    ComputedMember,  ///< AstCall: member `memberName` of `operand`, which may be an AstObject
    Conversion,      ///< AstConversion
    ConstantArray,   ///< AstConstantArray
    Point,           ///< AstPoint
    ElementList,     ///< AstElementList
    Constant,        ///< AstConstant
    CellReference,   ///< AstCellReference
    Element,         ///< AstElement, found only inside an AstElementList
};

enum class OperatorCode : std::uint8_t {
    Add = 1,
    Subtract,
    Multiply,
    Divide,
    IntDivide,
    Modulo,
    Power,
    Concat,
    In,
    Like,
    Match,
    Greater,
    GreaterEqual,
    Less,
    LessEqual,
    Equal,
    NotEqual,
    Is,
    And,
    Or,
    Not,
    Negate,
    UnaryPlus,
    AndB,
    OrB,
    XorB,
    NotB,
    Colon = 29,
    DoubleColon,
};

struct AstExpr : AstNode {
    static constexpr AstKind kKind = AST_EXPR;

    ExprKind exprKind;
    CompileType type;  ///< Void when the compiler knows nothing about it.

    bool IsConstant() const { return exprKind == ExprKind::Constant; }
    bool IsCall() const {
        return exprKind >= ExprKind::ProcedureCall && exprKind <= ExprKind::ComputedMember;
    }
};

using ExprList = AstList<AstExpr>;

struct AstOperator : AstExpr {
    static constexpr ExprKind kExprKind = ExprKind::Operator;

    OperatorCode code;
    AstExpr* left;   ///< The only operand of a prefix operator.
    AstExpr* right;  ///< Null for a prefix operator.
};

/// object[name]
struct AstBracketMember : AstExpr {
    static constexpr ExprKind kExprKind = ExprKind::BracketMember;

    AstExpr* object;  ///< Null when the bracketed name stands first.
    const CountedString* name;
};

enum class ObjectForm : std::uint8_t {
    Registered,      ///< A named object of the engine's root environment.
    UnitRegistered,  ///< A named object of the unit's environment.
    Path,            ///< @a!b!c
    With,
    Self,
    Nothing,
};

struct ObjectName {
    ObjectForm form;
    AstName name;        ///< The registered forms and Path (its segments, joined by kNameSeparator).
    std::uint32_t hash;  ///< Of the folded name; of a path, the hash of its first segment.
    int withDepth;       ///< With: 0 is the innermost WITH statement.
};

struct AstObject : AstExpr {
    static constexpr ExprKind kExprKind = ExprKind::Object;

    ObjectName object;
};

/// A variable, whose name and role are its item's.
struct AstVariable : AstExpr {
    static constexpr ExprKind kExprKind = ExprKind::Variable;

    AstItem* item;
    bool hasSubscripts;  ///< Also for "()", which leaves the list empty.
    ExprList subscripts;
};

/// An argument list applied to a value. The list may be empty.
struct AstSubscripted : AstExpr {
    static constexpr ExprKind kExprKind = ExprKind::Subscripted;

    AstExpr* target;
    ExprList subscripts;
};

/// The five call forms; ExprKind says which fields each of them uses. Named arguments arrive as one
/// argument, an AstElementList, and an omitted argument as a nil constant.
struct AstCall : AstExpr {
    static constexpr ExprKind kExprKind = ExprKind::ProcedureCall;

    AstName name;
    ObjectName object;  ///< Never of the form Nothing.
    AstExpr* operand;
    AstExpr* memberName;
    bool hasArguments;  ///< Also for "()", which leaves the list empty.
    ExprList arguments;
};

/// operand AS type
struct AstConversion : AstExpr {
    static constexpr ExprKind kExprKind = ExprKind::Conversion;

    AstExpr* operand;
};

/// A use of a constant whose value is a list: one of the unit's constants of type associative array.
struct AstConstantArray : AstExpr {
    static constexpr ExprKind kExprKind = ExprKind::ConstantArray;

    AstName name;
};

/// #[x, y, z], @[r POLAR a, z] and the like.
struct AstPoint : AstExpr {
    static constexpr ExprKind kExprKind = ExprKind::Point;

    bool relative;  ///< Written with "@".
    bool polar;
    bool hasThird;
    AstExpr* components[3];  ///< Null where omitted.
};

struct AstElement : AstExpr {
    static constexpr ExprKind kExprKind = ExprKind::Element;

    AstName textKey;  ///< The null name for an integer key.
    std::int32_t integerKey;
    AstExpr* value;
};

/// An array literal, or the named arguments of a call.
struct AstElementList : AstExpr {
    static constexpr ExprKind kExprKind = ExprKind::ElementList;

    AstList<AstElement> elements;
    bool allConstant;  ///< An array literal whose values are all constants or such literals again.
};

inline bool IsConstantOrConstantList(const AstExpr& value) {
    return value.IsConstant() ||
           (value.exprKind == ExprKind::ElementList && value.As<AstElementList>().allConstant);
}

struct AstConstant : AstExpr {
    static constexpr ExprKind kExprKind = ExprKind::Constant;

    ValueRecord value;           ///< May own its payload, which the tree then releases.
    AstConstant* olderConstant;  ///< The tree's chain of all its constants.
};

struct CellAddress {
    bool r1c1;
    bool columnRelative;
    bool rowRelative;
    std::int16_t column;
    std::int16_t row;
};

/// Each of the four texts may be null.
struct AstCellReference : AstExpr {
    static constexpr ExprKind kExprKind = ExprKind::CellReference;

    CellAddress address;
    const CountedString* cellName;
    const CountedString* bookName;
    const CountedString* sheetName;
    const CountedString* secondSheetName;
};

}  // namespace engine::compiler
