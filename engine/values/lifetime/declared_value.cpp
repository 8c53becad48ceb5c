// What a declared variable of each type starts with.
#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/required_services.h"
#include "engine/values/numbers/decimal.h"
#include "engine/values/objects/nothing.h"
#include "engine/values/record/empty_expression.h"
#include "engine/values/record/type_descriptor.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/text/string_layout.h"

namespace engine {
namespace {

void SetInitialValue(ValueRecord& value, const TypeDescriptor& declared) {
    switch (declared.code) {
        using enum TypeCode;
        case Boolean:
        case Int8:
        case Int16:
        case Int32:
        case Real4:
        case Real8:
        case Currency:
        case Date:
        case Time:
        case DateTime:
        case Interval:
            // For each of these, bytes of zero mean zero or "not set".
            return value.Set(BaseTypeWord(declared.code), std::array<std::uint32_t, 2>{});
        case Decimal: return value.Set(StaticTypeWord(Decimal), &kDecimalZero);
        case String: return value.SetStaticString(&kEmptyString);
        case Binary: return value.Set(StaticTypeWord(Binary), BinaryPayload{});
        case Object:
        case NamedObject: return SetNothing(value, declared.code);
        case Array: return InitArrayValue(value, &declared);
        case AssocArray:
        case StructureAssocArray: return InitEmptyAssocValue(value);
        case Structure: return StructureServices().MakeEmptyStructure(value, declared);
        case Expression: return value.SetExpression(kEmptyExpression);
        default: RaiseRuntimeError(EngineError::TypeMismatch);
    }
}

}  // namespace

void InitDeclaredValue(ValueRecord& value, const TypeDescriptor* descriptor) {
    if (value.type.IsDeclared()) return;
    // Built aside, so that a failure leaves the variable as it was.
    ValueHolder initial;
    SetInitialValue(initial, *descriptor);
    MoveValueRaw(value, initial);
    value.type = value.type.With(kDeclaredBit);
    value.descriptor = descriptor;
}

}  // namespace engine
