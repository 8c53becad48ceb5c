#include "engine/compiler/builders/expression_builders.h"

#include "engine/compiler/builders/constant_folding.h"
#include "engine/compiler/builders/reference_builders.h"
#include "engine/compiler/builders/type_builders.h"
#include "engine/compiler/syntax/clone_expr.h"

namespace engine::compiler {
namespace {

constexpr std::int32_t kPercentDivisor = 100;

template <class Payload>
AstConstant* MakeConstant(ParseState& state, SourceOffset offset, TypeCode code, Payload payload) {
    AstConstant* constant = MakeNil(state, offset);
    constant->type = CompileType::Of(code);
    constant->value.Set(BaseTypeWord(code), payload);
    return constant;
}

AstConstant* MakeReal(ParseState& state, SourceOffset offset, double real) {
    AstConstant* constant = MakeNil(state, offset);
    constant->type = CompileType::Of(TypeCode::Real8);
    constant->value.SetReal8(real);
    return constant;
}

/// The operand as a constant when it is one and may be folded, else null.
AstConstant* Foldable(const ParseState& state, AstExpr* operand) {
    return state.options.folding && operand->IsConstant() ? &operand->As<AstConstant>() : nullptr;
}

AstExpr* NewOperator(ParseState& state, SourceOffset offset, OperatorCode code, AstExpr* left,
                     AstExpr* right) {
    auto* node = state.tree.NewAstNode<AstOperator>(offset);
    node->code = code;
    node->left = left;
    node->right = right;
    return node;
}

/// operand AS FUNCTION: something that an argument list will call.
AstExpr* MakeCallable(ParseState& state, AstExpr* operand, SourceOffset offset) {
    const bool isCallee =
        operand->exprKind == ExprKind::ProcedureCall || operand->exprKind == ExprKind::ValueCall;
    if (isCallee && !operand->As<AstCall>().hasArguments) return operand;
    if (AstConstant* name = Foldable(state, operand)) return MakeNameRefFromConstant(state, *name);
    return MakeValueCall(state, offset, operand);
}

}  // namespace

AstConstant* MakeNil(ParseState& state, SourceOffset offset) {
    return state.tree.NewAstNode<AstConstant>(offset);
}

AstConstant* MakeBoolean(ParseState& state, SourceOffset offset, bool truth) {
    return MakeConstant(state, offset, TypeCode::Boolean, std::int32_t{truth});
}

AstConstant* MakeString(ParseState& state, SourceOffset offset, const CountedString* text) {
    return MakeConstant(state, offset, TypeCode::String, text);
}

AstConstant* MakeLiteral(ParseState& state, const TokenValue& literal) {
    const auto holding = [&](auto payload) {
        return MakeConstant(state, literal.offset, literal.literalType, payload);
    };
    switch (literal.literalType) {
        case TypeCode::Int32: return holding(literal.integer);
        case TypeCode::Real8: return MakeReal(state, literal.offset, literal.real);
        case TypeCode::Decimal: return holding(literal.decimal);
        case TypeCode::Date: return holding(literal.date);
        case TypeCode::Time: return holding(literal.time);
        case TypeCode::DateTime: return holding(literal.dateTime);
        case TypeCode::Interval: return holding(literal.interval);
        default: return holding(literal.text);
    }
}

AstConstant* MakePrefixedNumber(ParseState& state, SourceOffset offset, const TokenValue& number) {
    state.scanner.flags.numberPrefix = false;
    AstConstant* constant = MakeLiteral(state, number);
    constant->offset = offset;
    return constant;
}

AstExpr* MakeOperatorNode(ParseState& state, AstExpr* left, SourceOffset offset, OperatorCode code,
                          AstExpr* right) {
    state.BlameAt(offset);
    AstConstant* first = Foldable(state, left);
    AstConstant* second = Foldable(state, right);
    if (!first || !second || !FoldOperator(code, *first, *second)) {
        return NewOperator(state, offset, code, left, right);
    }
    first->offset = offset;
    return first;
}

AstExpr* MakeUnaryNode(ParseState& state, SourceOffset offset, OperatorCode code, AstExpr* operand) {
    state.BlameAt(offset);
    AstConstant* constant = Foldable(state, operand);
    if (!constant) return NewOperator(state, offset, code, operand, nullptr);
    FoldPrefixOperator(code, *constant);
    constant->offset = offset;
    return constant;
}

AstExpr* MakePercent(ParseState& state, AstExpr* operand, SourceOffset offset) {
    AstExpr* divisor = MakeConstant(state, offset, TypeCode::Int32, kPercentDivisor);
    return MakeOperatorNode(state, operand, offset, OperatorCode::Divide, divisor);
}

AstExpr* MakeShorthand(ParseState& state, SourceOffset offset, OperatorCode code, AstExpr* right) {
    if (!state.implicitOperand) FailAt(offset, EngineError::Syntax);
    state.BlameAt(offset);
    return MakeOperatorNode(state, CloneExpr(state.tree, state.implicitOperand), offset, code, right);
}

AstExpr* MakeConversion(ParseState& state, AstExpr* operand, SourceOffset offset, const CompileType& type) {
    if (type.code == kFunctionType) return MakeCallable(state, operand, offset);
    if (type.code == TypeCode::Expression) FailAt(offset, EngineError::AsExpressionInExpression);

    state.BlameAt(offset);
    if (AstConstant* constant = Foldable(state, operand); constant && IsConstantType(type)) {
        FoldConversion(*constant, type);
        return constant;
    }
    auto* conversion = state.tree.NewAstNode<AstConversion>(offset);
    conversion->type = type;
    conversion->operand = operand;
    return conversion;
}

AstExpr* MakePoint(ParseState& state, SourceOffset offset, PointForm form, AstExpr* first, AstExpr* second,
                   const ThirdComponent& third) {
    auto* point = state.tree.NewAstNode<AstPoint>(offset);
    point->type = CompileType::Of(TypeCode::NamedObject);
    point->relative = form.relative;
    point->polar = form.polar;
    point->hasThird = third.present;
    point->components[0] = first;
    point->components[1] = second;
    point->components[2] = third.value;
    return point;
}

}  // namespace engine::compiler
