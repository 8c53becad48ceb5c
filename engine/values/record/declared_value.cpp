// The names of the types, and what a declared variable of each type starts with.
#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/errors/raise.h"
#include "engine/values/numbers/decimal.h"
#include "engine/values/objects/nothing.h"
#include "engine/values/record/empty_expression.h"
#include "engine/values/record/type_descriptor.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/state/runtime_services.h"
#include "engine/values/text/string_layout.h"

namespace engine {
namespace {

constexpr StaticCountedString<std::size(L"associative-array")> kTypeNames[kTypeCodeCount] = {
    L"void",
    L"nil",
    L"boolean",
    L"integer(1)",
    L"integer(2)",
    L"integer(4)",
    L"real(4)",
    L"real(8)",
    L"currency",
    L"decimal",
    L"date",
    L"time",
    L"datetime",
    L"interval",
    L"string",
    L"binary",
    L"object",
    L"namedobject",
    L"array",
    L"associative-array",
    L"structure",
    L"expression",
    L"reference",
    L"iunknown",
    L"",
    L"variant",
    L"",
    L"",
    L"associative-array",
    L"",
    L"",
    L"",
};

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

const CountedString& TypeName(TypeCode code) {
    return kTypeNames[IndexOf(code)];
}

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
