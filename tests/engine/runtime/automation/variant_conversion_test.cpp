#include "engine/runtime/variants/variant_conversion.h"

#include <cmath>

#include "engine/values/conversion/calendar_conversions.h"
#include "engine/values/objects/nothing.h"
#include "tests/support/automation/calls.h"
#include "tests/support/automation/fake_objects.h"
#include "tests/support/values/engine_containers.h"

namespace engine::runtime {
namespace {

using namespace test;
using classlib::UniqueVariant;

ValueHolder FromVariant(const VARIANT& variant) {
    ValueHolder value;
    VariantToValue(value, variant);
    return value;
}

ValueHolder DateTime(DateValue date, TimeValue time = {}) {
    ValueHolder value;
    InitDateTimeValue(value, {time, date});
    return value;
}

constexpr TimeValue kSixInTheMorning{0, 1, 1, 7};

TEST(VariantToValue, MapsEachScalarTypeDirectlyAndByReference) {
    const UniqueVariant text = TextVariant({L"a\0b", 3});
    const std::pair<VARIANT, std::wstring> cases[] = {
        {Variant(VT_BOOL, VARIANT_BOOL{2}), L"boolean TRUE"},
        {Variant(VT_I1, -5), L"integer(1) -5"},
        {Variant(VT_I2, -300), L"integer(2) -300"},
        {Variant(VT_INT, -70000), L"integer(4) -70000"},
        {Variant(VT_UI1, 127), L"integer(1) 127"},
        {Variant(VT_UI1, 200), L"integer(2) 200"},
        {Variant(VT_UI2, 0x7FFF), L"integer(2) 32767"},
        {Variant(VT_UI2, 0x8000), L"integer(4) 32768"},
        {Variant(VT_UINT, 0x7FFFFFFF), L"integer(4) 2147483647"},
        {Variant(VT_UI4, 0xFFFFFFFF), L"real(8) 4294967295"},
        {Variant(VT_R4, 1.5f), L"real(4) 1.5"},
        {Variant(VT_R8, -0.25), L"real(8) -0.25"},
        {Variant(VT_CY, 12345LL), L"currency 1.2345"},
        {text, {L"string a\0b", 10}},
        {Variant(VT_BSTR, nullptr), L"nil"},
        {Variant(VT_UNKNOWN, nullptr), L"nil"},
    };
    for (auto [variant, expected] : cases) {
        EXPECT_EQ(Describe(FromVariant(variant)), expected);
        VARIANT byReference = Variant(VT_BYREF | variant.vt, &variant.llVal);
        EXPECT_EQ(Describe(FromVariant(Variant(VT_BYREF | VT_VARIANT, &byReference))), expected);
    }
    EXPECT_TRUE(FromVariant(Variant(VT_NULL, 0)).IsNil());
    EXPECT_TRUE(IsNothing(FromVariant(Variant(VT_DISPATCH, nullptr)).object));
}

TEST(VariantToValue, RefusesTypesWithoutACounterpart) {
    for (const int type : {VT_VARIANT, VT_DECIMAL, VT_I8, VT_UI8, VT_RECORD, VT_FILETIME}) {
        SCOPED_TRACE(type);
        EXPECT_ENGINE_ERROR(TypeMismatch, FromVariant(Variant(type, 0)));
    }
    VARIANT loop = Variant(VT_BYREF | VT_VARIANT, &loop);
    EXPECT_ENGINE_ERROR(TypeMismatch, FromVariant(loop));
}

TEST(VariantToValue, MakesAnErrorObjectOfAnErrorCode) {
    const ValueHolder error = FromVariant(Variant(VT_ERROR, DISP_E_BADINDEX));
    EXPECT_FALSE(IsErrorPending());
    EXPECT_EQ(Call(*error.object, L"Code").int32, DISP_E_BADINDEX);
    EXPECT_EQ(Call(*error.object, L"InnerCode").int32, 107);
}

TEST(VariantToValue, CopiesAnArrayThatItDoesNotOwn) {
    UniqueVariant array = IntegerArrayVariant(0, {4, 5});
    const ValueHolder value = FromVariant(array);
    EXPECT_EQ(VariantClear(&array), S_OK);
    EXPECT_EQ(Enumerate(*value.object), L"4 5");
}

TEST(OleDates, CrossInBothDirections) {
    const std::pair<DATE, DateTimeValue> cases[] = {
        {0, {}},
        {0.25, {kSixInTheMorning, {}}},
        {45356, {{}, {5, 3, 2024}}},
        {45356 + 37815.0 / 86400, {{0, 16, 31, 11}, {5, 3, 2024}}},
        {-1.25, {kSixInTheMorning, {29, 12, 1899}}},
        {-657434, {{}, {1, 1, 100}}},
        {2958465, {{}, {31, 12, 9999}}},
    };
    for (const auto& [date, fields] : cases) {
        SCOPED_TRACE(date);
        EXPECT_EQ(FromVariant(Variant(VT_DATE, date)).Payload<DateTimeValue>(), fields);
        EXPECT_DOUBLE_EQ(ValueToVariant(DateTime(fields.date, fields.time)).date, date);
    }
    EXPECT_EQ(ValueToVariant(DateTime({}, {99, 1, 1, 7})).date, 0.25);
}

TEST(OleDates, LeaveWithAbsentTimeFieldsCountedAsZero) {
    const TimeValue halfPastTen{0, 0, 31, 11};
    const TimeValue tenOClock{0, 0, 0, 11};
    const std::pair<DateTimeValue, DATE> cases[] = {
        {{halfPastTen, {}}, 10.5 / 24},
        {{tenOClock, {}}, 10.0 / 24},
        {{halfPastTen, {5, 3, 2024}}, 45356 + 10.5 / 24},
        {{halfPastTen, {29, 12, 1899}}, -1 - 10.5 / 24},
    };
    for (const auto& [fields, date] : cases) {
        SCOPED_TRACE(date);
        EXPECT_DOUBLE_EQ(ValueToVariant(DateTime(fields.date, fields.time)).date, date);
    }
    ValueHolder time;
    InitTimeValue(time, halfPastTen);
    EXPECT_DOUBLE_EQ(ValueToVariant(time).date, 10.5 / 24);
}

TEST(OleDates, ThatCannotCrossAreOutOfRange) {
    for (const DATE date : {2958466.0, -657435.0, double{NAN}, double{INFINITY}}) {
        EXPECT_ENGINE_ERROR(DateOutOfRange, FromVariant(Variant(VT_DATE, date))) << date;
    }
    for (const DateValue date : {DateValue{31, 12, 99}, {29, 2, 1700}, {5, 3, 0}, {0, 3, 2024}}) {
        EXPECT_ENGINE_ERROR(DateOutOfRange, ValueToVariant(DateTime(date))) << date.Word();
    }
}

TEST(ValueToVariant, MapsEachType) {
    ValueRecord small, money, date, time, interval, expression;
    small.SetInt8(-3);
    money.SetCurrency(15000);
    InitDateValue(date, {1, 1, 1900});
    InitTimeValue(time, kSixInTheMorning);
    InitIntervalValue(interval, {});
    ValueHolder text = String(L"文字");
    const std::pair<const ValueRecord*, const wchar_t*> cases[] = {
        {&small, L"2 -3"}, {&money, L"6 1.5"}, {&date, L"7 2.000000"},  {&time, L"7 0.250000"},
        {&interval, L"9"}, {&text, L"8 文字"}, {&NothingValue(), L"9"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(Show(ValueToVariant(*value)), expected);
    EXPECT_EQ(ValueToVariant(Boolean(true)).boolVal, VARIANT_TRUE);
    EXPECT_EQ(ValueToVariant(NothingValue()).pdispVal, nullptr);
    EXPECT_EQ(Show(ValueToVariant(ReferenceTo(text))), L"8 文字");
    expression.SetExpression({});
    EXPECT_ENGINE_ERROR(TypeMismatch, ValueToVariant(expression));
}

TEST(ValueToVariant, TakesAContainerOverOnlyWhenItMay) {
    ValueHolder array = Array({{1, 0}}, String(L"a"));
    ValueToVariant(array, VariantMode::Copy);
    EXPECT_TRUE(array.type.OwnsPayload());
    const UniqueVariant moved = ValueToVariant(array, VariantMode::Move);
    EXPECT_FALSE(array.type.OwnsPayload());
    EXPECT_EQ(Contents(FromVariant(moved)), L"[a]");
}

TEST(ValueToVariant, GivesAnOutsideObjectBackAsItself) {
    FakeOutsideObject outside;
    const ValueHolder proxy = FromVariant(Variant<IDispatch*>(VT_DISPATCH, &outside));
    EXPECT_EQ(ValueToVariant(proxy).pdispVal, &outside);
}

}  // namespace
}  // namespace engine::runtime
