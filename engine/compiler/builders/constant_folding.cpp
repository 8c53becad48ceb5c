#include "engine/compiler/builders/constant_folding.h"

#include <functional>

#include "engine/values/assignment/coercion.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/numbers/decimal.h"
#include "engine/values/numbers/int32_rounding.h"
#include "engine/values/operators/arithmetic.h"
#include "engine/values/operators/comparison.h"
#include "engine/values/operators/concatenation.h"
#include "engine/values/operators/logical.h"
#include "engine/values/operators/membership.h"
#include "engine/values/pattern/like_operator.h"
#include "engine/values/record/value_ops.h"

namespace engine::compiler {
namespace {

/// Works in place on the left value, so a long chain of concatenations never copies its text again.
using FoldFunction = void (*)(ValueRecord& left, ValueRecord& right);

template <auto Test>
void FoldTest(ValueRecord& left, ValueRecord& right) {
    const bool truth = Test(left, right);
    ReleaseValueIfOwned(left);
    left.SetBoolean(truth);
}

/// Unlike the run time's AND and OR, these convert both operands.
template <class Connective>
bool Connects(const ValueRecord& left, const ValueRecord& right) {
    const bool first = ValueIsTrue(left);
    return Connective{}(first, ValueIsTrue(right));
}

template <class Relation>
bool Relates(ValueRecord& left, ValueRecord& right) {
    return Relation{}(CompareOperands(left, right), 0);
}

constexpr FoldFunction FoldAdd = ApplyArithmetic<ArithmeticOperator::Add>;
constexpr FoldFunction FoldSubtract = ApplyArithmetic<ArithmeticOperator::Subtract>;
constexpr FoldFunction FoldMultiply = ApplyArithmetic<ArithmeticOperator::Multiply>;
constexpr FoldFunction FoldDivide = ApplyArithmetic<ArithmeticOperator::Divide>;
constexpr FoldFunction FoldIntDivide = ApplyIntDivide;
constexpr FoldFunction FoldModulo = ApplyModulo;
constexpr FoldFunction FoldPower = ApplyPower;
constexpr FoldFunction FoldConcat = ApplyConcat;
constexpr FoldFunction FoldAndB = ApplyAndB;
constexpr FoldFunction FoldOrB = ApplyOrB;
constexpr FoldFunction FoldXorB = ApplyXorB;
constexpr FoldFunction FoldAnd = FoldTest<Connects<std::logical_and<>>>;
constexpr FoldFunction FoldOr = FoldTest<Connects<std::logical_or<>>>;
constexpr FoldFunction FoldGreater = FoldTest<Relates<std::greater<>>>;
constexpr FoldFunction FoldGreaterEqual = FoldTest<Relates<std::greater_equal<>>>;
constexpr FoldFunction FoldLess = FoldTest<Relates<std::less<>>>;
constexpr FoldFunction FoldLessEqual = FoldTest<Relates<std::less_equal<>>>;
constexpr FoldFunction FoldEqual = FoldTest<Relates<std::equal_to<>>>;
constexpr FoldFunction FoldNotEqual = FoldTest<Relates<std::not_equal_to<>>>;
constexpr FoldFunction FoldIn = FoldTest<IsValueIn>;
constexpr FoldFunction FoldLike = FoldTest<ApplyLike>;
constexpr FoldFunction FoldMatch = FoldTest<ApplyMatch>;

FoldFunction FoldFunctionOf(OperatorCode code) {
    switch (code) {
        using enum OperatorCode;
        case Add: return FoldAdd;
        case Subtract: return FoldSubtract;
        case Multiply: return FoldMultiply;
        case Divide: return FoldDivide;
        case IntDivide: return FoldIntDivide;
        case Modulo: return FoldModulo;
        case Power: return FoldPower;
        case Concat: return FoldConcat;
        case AndB: return FoldAndB;
        case OrB: return FoldOrB;
        case XorB: return FoldXorB;
        case And: return FoldAnd;
        case Or: return FoldOr;
        case Greater: return FoldGreater;
        case GreaterEqual: return FoldGreaterEqual;
        case Less: return FoldLess;
        case LessEqual: return FoldLessEqual;
        case Equal: return FoldEqual;
        case NotEqual: return FoldNotEqual;
        case In: return FoldIn;
        case Like: return FoldLike;
        case Match: return FoldMatch;
        default: return nullptr;
    }
}

}  // namespace

bool FoldOperator(OperatorCode code, AstConstant& left, AstConstant& right) {
    const FoldFunction fold = FoldFunctionOf(code);
    if (!fold) return false;

    fold(left.value, right.value);
    MakeValueOwned(left.value);
    left.type = CompileType::Of(left.value.Code());
    SyntaxTree::FreeAstNode(right);
    return true;
}

void FoldPrefixOperator(OperatorCode code, AstConstant& operand) {
    switch (code) {
        case OperatorCode::UnaryPlus: ApplyUnaryPlus(operand.value); break;
        case OperatorCode::Negate: ApplyNegate(operand.value); break;
        case OperatorCode::Not: ApplyNot(operand.value); break;
        default: ApplyNotB(operand.value); break;
    }
    operand.type = CompileType::Of(operand.value.Code());
}

void FoldConversion(AstConstant& operand, const CompileType& type) {
    CoerceToElementType(operand.value, type.Descriptor());
    operand.type = type;
}

AstConstant* RequireConstant(SourceOffset offset, AstExpr* expression) {
    if (!expression->IsConstant()) FailAt(offset, EngineError::NotConstant);
    return &expression->As<AstConstant>();
}

std::int32_t EvalConstInt(const TokenValue& number) {
    if (number.literalType == TypeCode::Real8) return RoundRealToInt32(number.real);
    if (number.literalType != TypeCode::Decimal) return number.integer;

    std::int32_t rounded = 0;
    RaiseIfFailed(DecimalToInt32(*number.decimal, rounded, true));
    return rounded;
}

std::int32_t EvalConstIntNode(ParseState& state, AstConstant& constant) {
    state.BlameAt(constant.offset);
    const std::int32_t number = ValueAsInt32(constant.value);
    SyntaxTree::FreeAstNode(constant);
    return number;
}

const CountedString* EvalConstString(ParseState& state, AstConstant& constant) {
    const CountedString* text =
        state.tree.TextAlloc(ConvertConstantToText(state, &constant)->value.string->View());
    SyntaxTree::FreeAstNode(constant);
    return text;
}

AstConstant* ConvertConstantToText(ParseState& state, AstConstant* constant) {
    state.BlameAt(constant->offset);
    FoldConversion(*constant, CompileType::Of(TypeCode::String));
    return constant;
}

}  // namespace engine::compiler
