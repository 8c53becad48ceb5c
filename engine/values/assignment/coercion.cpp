/*
 * Converts a value in place to a declared type by way of two tables indexed by type code.
 * CoerceDirect uses ConvertToTypeTable when the codes differ and TypeFixupTable when they agree,
 * and the public functions first resolve deferred values so that this choice rests on the real
 * type. Converters that produce a new payload read the old one completely before they release it.
 * A value that cannot be converted raises a runtime error.
 */
#include "engine/values/assignment/coercion.h"

#include "engine/values/assignment/array_assignment.h"
#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/conversion/calendar_conversions.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/conversion/number_values.h"
#include "engine/values/conversion/object_conversions.h"
#include "engine/values/conversion/to_bytes.h"
#include "engine/values/errors/raise.h"
#include "engine/values/errors/required_services.h"
#include "engine/values/record/type_table.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/text/byte_holder.h"

namespace engine {
namespace {

using enum TypeCode;
using Declared = const TypeDescriptor&;
using Converter = void(ValueRecord&, Declared);

// Has the signature of a converter so that it can stand in the tables, where it refuses a type,
// and can also be called directly.
[[noreturn]] void CannotConvert(ValueRecord&, Declared) {
    RaiseRuntimeError(EngineError::CannotConvert);
}

/// For a type whose whole payload is what `Read` answers.
template <TypeCode Code, auto Read>
void ToScalar(ValueRecord& value, Declared) {
    // The payload is read before the release, because `Read` may need what the value owns, such as
    // the text of a string that becomes an Int32.
    const auto payload = Read(value);
    ReleaseValueIfOwned(value);
    value.Set(BaseTypeWord(Code), payload);
}

// Narrowing from eight bytes can lose digits: 16777217 becomes 16777216.
float ValueAsReal4(const ValueRecord& value) {
    return static_cast<float>(ValueAsReal8(value));
}

void ToReal8(ValueRecord& value, Declared) {
    const double number = ValueAsReal8(value);
    ReleaseValueIfOwned(value);
    value.SetReal8(number);
}

void ToDecimal(ValueRecord& value, Declared declared) {
    ConvertValueToDecimalInPlace(value, declared.decimal.precision, declared.decimal.scale);
}

void ToBinary(ValueRecord& value, Declared) {
    // The bytes are gathered in a holder of their own, as the conversion still reads the value
    // that is released next.
    CByteHolder bytes;
    ConvertValueToBytes(value, bytes);
    ReleaseValueIfOwned(value);
    MoveByteHolderToValue(value, bytes);
}

// Nil becomes an empty associative array. Any other container passes unchanged, so an array keeps
// its own type code and callers cannot count on AssocArray afterwards.
void ToAssocArray(ValueRecord& value, Declared declared) {
    if (value.IsNil()) return InitEmptyAssocValue(value);
    if (!value.type.IsContainer()) CannotConvert(value, declared);
}

void ToUnknown(ValueRecord& value, Declared) {
    if (!value.type.Has(kInterfaceMask)) RaiseRuntimeError(EngineError::NotObject);
    // Only the type code changes and the interface pointer stays. The storage bits are carried
    // over because they tell whether the value has to release it.
    value.type = BaseTypeWord(Unknown).With(value.type.bits & kStorageMask);
}

/// The copy is built aside, with its own element descriptor, so a failure leaves the value as it was.
void FixArrayElementType(ValueRecord& value, Declared declared) {
    // A matching shape needs no work, and a different one is refused, as is an array without a
    // shape. What lies between is copied element by element into an array of the declared type.
    const TypeDescriptor* shape = ArrayOf(value).shape;
    const DescriptorMatch match =
        shape ? CompareTypeDescriptors(*shape, declared) : DescriptorMatch::Different;
    if (match == DescriptorMatch::Same) return;
    if (match == DescriptorMatch::Different) CannotConvert(value, declared);

    ValueHolder retyped;
    InitArrayValue(retyped, &declared);
    AssignArrayEqualShape(ArrayOf(retyped), ArrayOf(value));
    ReleaseValueIfOwned(value);
    MoveValueRaw(value, retyped);
}

void CoerceDirect(ValueRecord& value, Declared declared) {
    // An associative array of structures is an ordinary one as a value.
    const TypeCode code = declared.code == StructureAssocArray ? AssocArray : declared.code;
    // An Int32 for a declared Decimal goes to ToDecimal, while a Decimal goes to
    // ApplyDecimalTypeToValue, which deals with the declared precision. An Int32 for a declared
    // Int32 finds null and stays as it is.
    const TypeConverter convert = (value.Is(code) ? TypeFixupTable : ConvertToTypeTable)[IndexOf(code)];
    if (convert) convert(value, declared);
}

}  // namespace

// Codes that are not listed are refused. Array is one of them, so no other type can be converted
// to an array here. Variant accepts the value unchanged, which may therefore still borrow its
// payload.
constexpr TypeTable<TypeConverter> ConvertToTypeTable = MakeTypeTable<Converter>(
    CannotConvert,
    {
        {Nil, [](ValueRecord& v, Declared) { ClearValue(v); }},
        {Boolean, ToScalar<Boolean, ValueIsTrue>},
        {Int8, ToScalar<Int8, ValueAsInt8>},
        {Int16, ToScalar<Int16, ValueAsInt16>},
        {Int32, ToScalar<Int32, ValueAsInt32>},
        {Real4, ToScalar<Real4, ValueAsReal4>},
        {Real8, ToReal8},
        {Currency, [](ValueRecord& v, Declared) { ConvertValueToCurrencyInPlace(v); }},
        {Decimal, ToDecimal},
        {Date, ToScalar<Date, ValueToDate>},
        {Time, ToScalar<Time, ValueToTime>},
        {DateTime, ToScalar<DateTime, ValueToDateTime>},
        {Interval, [](ValueRecord& v, Declared) { ConvertValueToIntervalInPlace(v); }},
        {String, [](ValueRecord& v, Declared) { ConvertValueToStringInPlace(v); }},
        {Binary, ToBinary},
        {Object, [](ValueRecord& v, Declared) { ConvertToObjectKind(v, Object); }},
        {NamedObject, [](ValueRecord& v, Declared) { ConvertToObjectKind(v, NamedObject); }},
        {AssocArray, ToAssocArray},
        {Structure, [](ValueRecord& v, Declared d) { StructureServices().ConvertToStructure(v, d); }},
        {Unknown, ToUnknown},
        {Variant, [](ValueRecord&, Declared) {}},
    });

// The codes listed with CannotConvert are no valid declared types for a value, so even a value
// with the same code is refused.
constexpr TypeTable<TypeConverter> TypeFixupTable = MakeTypeTable<Converter>(
    nullptr,
    {
        {Decimal, ApplyDecimalTypeToValue},
        {Array, FixArrayElementType},
        {Structure, [](ValueRecord& v, Declared d) { StructureServices().CheckStructureType(v, d); }},
        {{Void, Expression, Reference, MemberReference, Reserved26, StructureIndex, StructureAssocArray,
          Reserved29, Reserved30, Reserved31},
         CannotConvert},
    });

void CoerceToDeclaredType(ValueRecord& value, const TypeDescriptor& declared) {
    // CoerceDirect goes by the type code, so an expression that gives an Int32 has to be seen as
    // an Int32, not as an expression.
    if (!value.Is(declared.code)) ResolveValueIfFlagged(value, kDeferredMask);
    CoerceDirect(value, declared);
}

void CoerceResolved(ValueRecord& value, const TypeDescriptor& declared) {
    ResolveValueIfFlagged(value, kDeferredMask);
    CoerceDirect(value, declared);
}

}  // namespace engine
