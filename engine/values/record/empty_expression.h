// What a variable of the expression type holds until it is given an expression. It evaluates to nil.
#pragma once

#include "engine/values/record/value_record.h"
#include "engine/values/source/node_word.h"

namespace engine {

/// Its kind is the first beyond those that have an evaluator.
inline constexpr Node kEmptyExpressionNode{NodeWord{NodeKind{0xC2}, 0}};
inline constexpr ExpressionPayload kEmptyExpression{&kEmptyExpressionNode, nullptr, 0};

inline bool IsEmptyExpression(const ExpressionPayload& expression) {
    return expression.node == &kEmptyExpressionNode;
}

}  // namespace engine
