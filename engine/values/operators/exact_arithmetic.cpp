/*
 * Converts both operands to currency or decimal locals, lets the primitive write over the first
 * local, and raises on a failed status before the left value is touched.
 */
#include "engine/values/operators/exact_arithmetic.h"

#include "engine/values/conversion/number_values.h"
#include "engine/values/record/value_ops.h"

namespace engine {

void ApplyAsCurrency(CurrencyPrimitive primitive, ValueRecord& left, const ValueRecord& right) {
    CurrencyValue amount = ValueAsCurrency(left);
    RaiseIfFailed(primitive(amount, amount, ValueAsCurrency(right)));
    // Released only now, since the conversions above may still read this payload.
    ReleaseValueIfOwned(left);
    left.SetCurrency(amount);
}

void ApplyAsDecimal(DecimalPrimitive primitive, ValueRecord& left, const ValueRecord& right) {
    DecimalValue a, b;
    ValueAsDecimal(left, a);
    ValueAsDecimal(right, b);
    RaiseIfFailed(primitive(a, a, b));
    ReplaceWithDecimal(left, a);
}

}  // namespace engine
