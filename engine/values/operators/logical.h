// NOT, and the bitwise operators, which take their operands as 32-bit integers. Each replaces its left (or
// only) operand by the result. AND and OR are the evaluators' business, since they may skip an operand.
#pragma once

#include "engine/values/record/value_record.h"

namespace engine {

/// Always a boolean.
void ApplyNot(ValueRecord& value);

void ApplyNotB(ValueRecord& value);
void ApplyAndB(ValueRecord& left, ValueRecord& right);
void ApplyOrB(ValueRecord& left, ValueRecord& right);
void ApplyXorB(ValueRecord& left, ValueRecord& right);

}  // namespace engine
