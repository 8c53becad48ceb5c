#include "engine/compiler/syntax/clone_expr.h"

#include "engine/values/errors/stack_limit.h"
#include "engine/values/record/value_ops.h"

namespace engine::compiler {
namespace {

template <class Node>
AstList<Node> CloneExprChain(SyntaxTree& tree, const AstList<Node>& list) {
    AstList<Node> copy{};
    for (const Node& node : list) copy.Append(static_cast<Node*>(CloneExpr(tree, &node)));
    return copy;
}

void CloneChild(SyntaxTree& tree, AstExpr*& child) {
    child = CloneExpr(tree, child);
}

template <class Node>
void CloneChild(SyntaxTree& tree, AstList<Node>& children) {
    children = CloneExprChain(tree, children);
}

template <std::size_t Count>
void CloneChild(SyntaxTree& tree, AstExpr* (&children)[Count]) {
    for (AstExpr*& child : children) CloneChild(tree, child);
}

/// Copies the node field for field and then replaces the given members by clones.
template <class Node, class... Child>
AstExpr* Clone(SyntaxTree& tree, const AstExpr& source, Child Node::*... children) {
    auto* copy = tree.NewAstNode<Node>(source.offset);
    *copy = source.As<Node>();
    copy->next = nullptr;
    (CloneChild(tree, copy->*children), ...);
    return copy;
}

}  // namespace

AstExpr* CloneExpr(SyntaxTree& tree, const AstExpr* expression) {
    if (!expression) return nullptr;
    CheckStackLimit();

    const AstExpr& source = *expression;
    switch (source.exprKind) {
        using enum ExprKind;
        case Operator: return Clone(tree, source, &AstOperator::left, &AstOperator::right);
        case BracketMember: return Clone(tree, source, &AstBracketMember::object);
        case Object: return Clone<AstObject>(tree, source);
        case Variable: return Clone(tree, source, &AstVariable::subscripts);
        case Subscripted: return Clone(tree, source, &AstSubscripted::target, &AstSubscripted::subscripts);
        case Conversion: return Clone(tree, source, &AstConversion::operand);
        case ConstantArray: return Clone<AstConstantArray>(tree, source);
        case Point: return Clone(tree, source, &AstPoint::components);
        case ElementList: return Clone(tree, source, &AstElementList::elements);
        case Element: return Clone(tree, source, &AstElement::value);
        case Constant: return CopyConstant(tree, source.offset, source.As<AstConstant>());
        case CellReference: return Clone<AstCellReference>(tree, source);
        default: return Clone(tree, source, &AstCall::operand, &AstCall::memberName, &AstCall::arguments);
    }
}

AstConstant* CopyConstant(SyntaxTree& tree, SourceOffset offset, const AstConstant& constant) {
    auto* copy = tree.NewAstNode<AstConstant>(offset);
    copy->type = constant.type;
    DuplicateValue(copy->value, constant.value);
    return copy;
}

}  // namespace engine::compiler
