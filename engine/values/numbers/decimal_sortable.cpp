// The byte form of a decimal that sorts like the number. A leading byte orders signs and exponents;
// the digits follow, complemented in a negative number. That one ends in a byte above every digit, so
// that -1 sorts after -1.5.

#include "engine/values/numbers/decimal.h"
#include "engine/values/numbers/wide_decimal.h"

namespace engine {
namespace {

constexpr int kZeroByte = 0x80;
constexpr int kNegativeTerminator = 102;

/// Both exponent and digits are stored as origin + direction * value.
struct SortableCoding {
    int exponentOrigin;
    int digitOrigin;
    int direction;
};

constexpr SortableCoding kPositiveCoding{193, 1, 1};
constexpr SortableCoding kNegativeCoding{62, 101, -1};

}  // namespace

NumericStatus DecimalToSortableBytes(std::uint8_t* out, const DecimalValue& record, int precision,
                                     int scale) {
    DecimalValue fitted;
    CopyDecimal(fitted, record);
    if (Failed(ApplyPrecisionScale(fitted, precision, scale))) return NumericStatus::Failed;

    const WideDecimal number = WideDecimal::Of(fitted);
    const SortableCoding& coding = number.negative ? kNegativeCoding : kPositiveCoding;
    std::uint8_t length = 0;
    const auto put = [&](int byte) { out[++length] = static_cast<std::uint8_t>(byte); };
    put(number.IsZero() ? kZeroByte : coding.exponentOrigin + coding.direction * number.exponent);
    for (int index = 0; index < number.count; ++index) {
        put(coding.digitOrigin + coding.direction * number.digits[index]);
    }
    if (number.negative && number.count < DecimalValue::kMaxDigitBytes) put(kNegativeTerminator);
    out[0] = length;
    return NumericStatus::Done;
}

NumericStatus DecimalFromSortableBytes(DecimalValue& out, const std::uint8_t* bytes) {
    int last = bytes[0];
    if (last < 1 || last > 1 + DecimalValue::kMaxDigitBytes) return FailWith(NumericCode::BadNotation);

    WideDecimal number;
    number.negative = bytes[1] < kZeroByte;
    const SortableCoding& coding = number.negative ? kNegativeCoding : kPositiveCoding;
    number.exponent = coding.direction * (bytes[1] - coding.exponentOrigin);
    if (number.negative && bytes[last] == kNegativeTerminator) --last;
    for (int index = 2; index <= last; ++index) {
        const int digit = coding.direction * (bytes[index] - coding.digitOrigin);
        if (digit < 0 || digit >= DecimalValue::kBase) return FailWith(NumericCode::BadNotation);
        number.Append(digit);
    }
    number.Trim();
    number.Store(out);
    return NumericStatus::Done;
}

}  // namespace engine
