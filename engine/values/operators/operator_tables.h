// Comparison and the four arithmetic operators are dispatched on the pair of operand types, by one indexed
// call. Each has a page of 32 x 32 handlers. A handler may resolve or promote either operand in place, so
// both are the caller's temporaries; an arithmetic handler leaves its result in the left one.
//
// Call the operators through arithmetic.h and comparison.h, which settle integers and reals inline.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "engine/values/record/value_record.h"

namespace engine {

enum class ArithmeticOperator { Add, Subtract, Multiply, Divide };

inline constexpr std::size_t kArithmeticOperatorCount = 4;
inline constexpr std::size_t kTypePairCount = kTypeCodeCount * kTypeCodeCount;

/// Answers -1, 0 or 1.
using CompareHandler = std::int32_t (*)(ValueRecord& left, ValueRecord& right);
using ArithmeticHandler = void (*)(ValueRecord& left, ValueRecord& right);

using ComparePage = std::array<CompareHandler, kTypePairCount>;
using ArithmeticPage = std::array<ArithmeticHandler, kTypePairCount>;

struct OperatorTables {
    ComparePage compare;
    std::array<ArithmeticPage, kArithmeticOperatorCount> arithmetic;
};

static_assert(sizeof(OperatorTables) == 0x5000);

/// Computed by the compiler, alone in the section ".rCALC", and never written.
extern constinit OperatorTables operatorTables;

/// The place of a type pair on a page. The flags of both words fall outside the bits that are kept.
constexpr std::size_t PairIndex(TypeWord left, TypeWord right) {
    return (right.bits * kTypeCodeCount | left.bits) % kTypePairCount;
}

inline std::int32_t DispatchCompare(ValueRecord& left, ValueRecord& right) {
    return operatorTables.compare[PairIndex(left.type, right.type)](left, right);
}

template <ArithmeticOperator Op>
void DispatchArithmetic(ValueRecord& left, ValueRecord& right) {
    operatorTables.arithmetic[static_cast<std::size_t>(Op)][PairIndex(left.type, right.type)](left, right);
}

}  // namespace engine
