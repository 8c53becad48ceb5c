#include <cmath>
#include <limits>

#include "engine/values/conversion/calendar_conversions.h"
#include "engine/values/conversion/object_conversions.h"
#include "engine/values/objects/nothing.h"
#include "tests/support/values/sample_values.h"
#include "tests/support/values/scripted_object.h"

namespace {

using namespace engine;
using namespace test;
using Code = TypeCode;

/// What the conversion makes of a copy of the value: its description, or "error N".
template <class Convert>
std::wstring Outcome(const ValueRecord& source, Convert convert) {
    ValueHolder value;
    DuplicateValue(value, source);
    const EngineError error = ErrorOf([&] { convert(value); });
    return error == EngineError::None ? Describe(value)
                                      : L"error " + std::to_wstring(static_cast<int>(error));
}

TEST(Coercion, ConvertsToEachDeclaredType) {
    ValueHolder variable = String(L"41.5");
    ValueHolder allOnes = Boolean(true);
    allOnes.int8 = -1;
    const struct {
        const ValueRecord& source;
        Code target;
        const wchar_t* expected;
    } kCases[] = {
        {Real(2.5), Code::Int32, L"integer(4) 3"},
        {Real(-2.5), Code::Int32, L"integer(4) -3"},
        {Real(0.49999999999999994), Code::Int32, L"integer(4) 0"},
        {Real(2147483647.4), Code::Int32, L"integer(4) 2147483647"},
        {Real(-2147483648.4), Code::Int32, L"integer(4) -2147483648"},
        {Real(2147483647.5), Code::Int32, L"error 49"},
        {Real(-2147483648.5), Code::Int32, L"error 49"},
        {Real(std::nan("")), Code::Int32, L"error 49"},
        {Real(-std::numeric_limits<double>::infinity()), Code::Int32, L"error 49"},
        {As(Code::Currency, L"-1.5"), Code::Int32, L"integer(4) -2"},
        {As(Code::Currency, L"-3000000000"), Code::Int32, L"error 50"},
        {As(Code::Decimal, L"2.5"), Code::Int32, L"integer(4) 3"},
        {As(Code::Time, L"12:00:00"), Code::Int32, L"integer(4) 1"},
        {allOnes, Code::Int32, L"integer(4) -1"},
        {String(L"abc"), Code::Int32, L"integer(4) 0"},
        {ReferenceTo(variable), Code::Int32, L"integer(4) 42"},
        {Integer(-128), Code::Int8, L"integer(1) -128"},
        {Integer(300), Code::Int8, L"error 55"},
        {Integer(32768), Code::Int16, L"error 55"},
        {Real(1.0 / 3), Code::Real4, L"real(4) 0.3333333"},
        {String(L"abc"), Code::Real8, L"real(8) 0"},
        {String(L"-1e-3"), Code::Real8, L"real(8) -0.001"},
        {String(L"0"), Code::Boolean, L"boolean TRUE"},
        {allOnes, Code::String, L"string TRUE"},
        {Real(1e14), Code::String, L"string 100000000000000"},
        {Real(1e-5), Code::String, L"string 1e-005"},
        {ValueRecord{}, Code::String, L"string "},
        {As(Code::Date, L"2024/3/5"), Code::DateTime, L"datetime 2024/03/05"},
        {As(Code::Time, L"1:02:03"), Code::Interval, L"interval 1:02:03"},
        {String(L"x"), Code::Binary, L"binary"},
        {String(L"x"), Code::Nil, L"nil"},
        {String(L"x"), Code::Variant, L"string x"},
        {ValueRecord{}, Code::Object, L"object"},
        {Integer(1), Code::Object, L"error 79"},
        {Integer(1), Code::Unknown, L"error 79"},
        {ValueRecord{}, Code::AssocArray, L"associative-array"},
        {Assoc(), Code::StructureAssocArray, L"associative-array"},
        {Array({{1, 0}}), Code::AssocArray, L"array"},
        {Integer(1), Code::AssocArray, L"error 94"},
        {Assoc(), Code::Array, L"error 94"},
        {Assoc(), Code::Int32, L"error 94"},
        {ReferenceTo(variable), Code::Reference, L"error 94"},
    };
    for (int row = 0; const auto& [source, target, expected] : kCases) {
        const TypeDescriptor declared{target};
        EXPECT_EQ(Outcome(source, [&](ValueRecord& v) { CoerceToDeclaredType(v, declared); }), expected)
            << "row " << row;
        ++row;
    }
}

TEST(Coercion, FixesUpADecimalsScale) {
    TypeDescriptor declared{Code::Decimal};
    declared.decimal = {4, 2};
    const auto coerce = [&](ValueRecord& v) { CoerceToDeclaredType(v, declared); };
    EXPECT_EQ(Outcome(As(Code::Decimal, L"1.235"), coerce), L"decimal 1.24");
    EXPECT_EQ(Outcome(Integer(100), coerce), L"error 59");
}

TEST(Coercion, RetypesAnArrayWithoutBorrowingTheDescriptorOrChangingItsOwner) {
    const ValueHolder owner = Array({{3, 1}}, Integer(1), ValueRecord{}, Real(2.5));
    const TypeDescriptor text{Code::String};
    ValueHolder value;
    CopyValue(value, owner);
    CoerceToDeclaredType(value, *MakeArrayShape(Bounds{{3, 1}}, &text));

    EXPECT_EQ(Describe(*ArrayElementAt(ArrayOf(value), 3)), L"string 2.5");
    EXPECT_EQ(Contents(value), L"[1 - 2.5]");
    EXPECT_EQ(ArrayOf(value).elements[0].descriptor, ElementTypeOf(ArrayOf(value)));
    EXPECT_EQ(Describe(ArrayOf(owner).elements[2]), L"real(8) 2.5");

    CoerceToDeclaredType(value, *MakeArrayShape(Bounds{{3, 1}}, nullptr));
    EXPECT_EQ(ElementTypeOf(ArrayOf(value)), nullptr);
    EXPECT_FALSE(ArrayOf(value).elements[0].type.IsDeclared());
    EXPECT_ENGINE_ERROR(CannotConvert, CoerceToDeclaredType(value, *MakeArrayShape(Bounds{{3, 0}}, nullptr)));
}

TEST(Conversion, ToANumberAndToAKeyInPlace) {
    ValueHolder variable = Real(1.5);
    const struct {
        const ValueRecord& source;
        const wchar_t *number, *key;
    } kCases[] = {
        {ValueRecord{}, L"integer(4) 0", L"integer(4) 0"},
        {String(L"-12"), L"integer(4) -12", L"string -12"},
        {String(L"1.5"), L"real(8) 1.5", L"string 1.5"},
        {String(L""), L"integer(4) 0", L"string "},
        {String(L"1e999"), L"error 52", L"string 1e999"},
        {As(Code::Real4, L"0.5"), L"real(8) 0.5", L"integer(4) 1"},
        {As(Code::Decimal, L"7"), L"decimal 7", L"integer(4) 7"},
        {As(Code::Date, L"1899/12/31"), L"integer(4) 1", L"string 1899/12/31"},
        {As(Code::Time, L"06:00:00"), L"real(8) 0.25", L"string 06:00:00"},
        {ReferenceTo(variable), L"real(8) 1.5", L"integer(4) 2"},
        {Assoc(), L"error 94", L"error 94"},
    };
    for (const auto& [source, number, key] : kCases) {
        EXPECT_EQ(Outcome(source, ConvertValueToNumberInPlace), number);
        EXPECT_EQ(Outcome(source, CoerceToIntegerOrString), key);
    }
}

TEST(Conversion, APartialDateIsNotTrueButNotEmptyEither) {
    ValueHolder partial, nullUnknown;
    InitDateValue(partial, {.day = 0, .month = 0, .year = 2024});
    nullUnknown.SetOwnedUnknown(nullptr);
    const struct {
        const ValueRecord& value;
        bool isTrue, isNonEmpty;
    } kCases[] = {
        {partial, false, true},
        {ReferenceTo(partial), false, true},
        {As(Code::Time, L"0:00:00"), true, true},
        {As(Code::Decimal, L"0.0"), false, false},
        {String(L""), false, false},
        {Real(-0.0), false, false},
        {Assoc(), false, false},
        {Array({{1, 0}}), true, true},
        {nullUnknown, false, false},
    };
    for (const auto& [value, isTrue, isNonEmpty] : kCases) {
        SCOPED_TRACE(testing::PrintToString(Describe(value)));
        EXPECT_EQ(ValueIsTrue(value), isTrue);
        EXPECT_EQ(ValueIsNonEmpty(value), isNonEmpty);
    }
    EXPECT_ENGINE_ERROR(TypeMismatch, ValueIsTrue(ValueRecord{
                                          .type = BaseTypeWord(Code::Void), .descriptor = {}, .words = {}}));
}

TEST(Conversion, TheTextOfAnObjectOutlivesTheObject) {
    ScriptedObject object;
    ValueHolder inside = String(L"default");
    object.get = [&](ValueRecord& result) { CopyValue(result, inside); };
    ValueHolder value = object.Value();
    ConvertValueToStringInPlace(value);
    inside = String(L"changed");
    EXPECT_EQ(Describe(value), L"string default");
    EXPECT_EQ(object.references, 0u);
}

TEST(ObjectConversion, AnObjectOfTheOtherKindHasToAgree) {
    ScriptedObject object;
    ValueHolder named = object.Value(Code::NamedObject);
    EXPECT_EQ(ValueAsObjectStrict(ReferenceTo(named)).get(), &object);
    EXPECT_EQ(As(Code::NamedObject, object.Value()).type.bits, 0x80840011u);
    EXPECT_EQ(As(Code::Unknown, object.Value()).type.bits, 0x80820017u);

    object.actsAsOtherKind = false;
    EXPECT_ENGINE_ERROR(NotObject, ValueAsObjectStrict(named));
    EXPECT_ENGINE_ERROR(NotObject, ValueAsNamedObjectPointer(object.Value()));
    EXPECT_EQ(GetValueObject(named).get(), &object);
    EXPECT_TRUE(IsNothing(GetValueObject(ValueRecord{}).get()));
    EXPECT_ENGINE_ERROR(NotObject, GetValueObject(Integer(1)));
    EXPECT_ENGINE_ERROR(ObjectNotSet, ValueAsInt32(NothingValue()));
}

TEST(ObjectConversion, ASlotTakesObjectsAndPassesOtherValuesOn) {
    ScriptedObject object;
    ObjectPtr slot;
    EXPECT_ENGINE_ERROR(ObjectNotSet, SetObjectFromValue(Integer(5), slot));
    SetObjectFromValue(object.Value(), slot);
    SetObjectFromValue(Integer(5), slot);
    EXPECT_EQ(object.calls, L"0/4(=5);");
    EXPECT_EQ(object.references, 1u);
    SetObjectFromValue(ValueRecord{}, slot);
    EXPECT_FALSE(slot);
}

}  // namespace
