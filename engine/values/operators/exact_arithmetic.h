// A currency or decimal primitive applied to two values of any convertible type. The left value is
// replaced only after both conversions and the primitive have succeeded.
#pragma once

#include "engine/values/numbers/currency.h"
#include "engine/values/numbers/decimal.h"
#include "engine/values/record/value_record.h"

namespace engine {

using CurrencyPrimitive = NumericStatus (*)(CurrencyValue& out, CurrencyValue a, CurrencyValue b);
using DecimalPrimitive = NumericStatus (*)(DecimalValue& out, const DecimalValue& a, const DecimalValue& b);

void ApplyAsCurrency(CurrencyPrimitive primitive, ValueRecord& left, const ValueRecord& right);
void ApplyAsDecimal(DecimalPrimitive primitive, ValueRecord& left, const ValueRecord& right);

}  // namespace engine
