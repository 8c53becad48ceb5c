/*
 * Checks the automation objects in which tables, fixed arrays, decimals and safe arrays leave the
 * engine. Wrap sends an engine value out through a VARIANT and Unwrap brings its value back, while
 * NewSafeArray and WrapSafeArray start from a SAFEARRAY and turn it into an object. The tests then
 * call members by name, as an outside caller would, and compare short text renderings of results,
 * contents and errors. Enumeration is checked both through the engine and through IEnumVARIANT,
 * with Next rendering one fetch as text. The last test repeats the main paths while memory runs
 * out.
 */
#include "engine/runtime/macro_engine/macro_engine.h"
#include "engine/runtime/variants/enum_dispatch.h"
#include "engine/runtime/variants/value_objects.h"
#include "engine/runtime/variants/variant_conversion.h"
#include "engine/values/calendar/calendar_types.h"
#include "engine/values/objects/object_queries.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/automation/calls.h"
#include "tests/support/automation/fake_objects.h"
#include "tests/support/values/engine_containers.h"

namespace engine::runtime {
namespace {

using namespace test;
using classlib::UniqueVariant;

/// The object in which the value leaves the engine.
ObjectPtr Wrap(const ValueRecord& value) {
    // Reads pdispVal without looking at vt, so the value must be one that leaves as an object. The
    // pointer returned needs its own reference, because the temporary variant ends with this
    // statement.
    return QueryEngineInterface(ValueToVariant(value).pdispVal);
}

ValueHolder Unwrap(IEngineObject& object) {
    ValueHolder value;
    object.GetEngineValue(value);
    return value;
}

ObjectPtr WrapSafeArray(UniqueVariant variant) {
    ValueHolder value;
    // Hands the array over, so that the value and not the variant owns it from here on.
    MoveVariantToValue(value, std::move(variant));
    return GetValueObject(value);
}

// Bounds are {element count, lowest index}, as SAFEARRAYBOUND orders them: {4, 10} gives the
// indexes 10 to 13.
ObjectPtr NewSafeArray(VARTYPE type, std::vector<SAFEARRAYBOUND> bounds) {
    UniqueVariant variant;
    *variant.put() = Variant(VT_ARRAY | type, SafeArrayCreate(type, bounds.size(), bounds.data()));
    return WrapSafeArray(std::move(variant));
}

TEST(AssocObject, EditsNestedEntriesOfItsOwnCopy) {
    const ValueHolder source = Assoc(String(L"n"), Integer(1));
    const ObjectPtr object = Wrap(source);
    Put(*object, L"Item", String(L"a"), String(L"b"), Integer(2));
    // Add takes the new value first and the path of keys after it, so this stores 5 under 'a',
    // 'k'.
    Call(*object, L"Add", Integer(5), String(L"a"), String(L"k"));
    EXPECT_EQ(TextOf(Call(*object, L"Item", String(L"a"), String(L"b"))), L"2");
    // 'n' exists but holds the integer 1, so a second key has nothing to select from.
    EXPECT_ENGINE_ERROR(UndefinedSubscript, Call(*object, L"Item", String(L"n"), String(L"b")));
    Call(*object, L"Remove", String(L"a"), String(L"b"));
    EXPECT_ENGINE_ERROR(UndefinedSubscript, Call(*object, L"Remove", String(L"a"), String(L"b")));

    // Counts the outer entries 'n' and 'a'; the nested 'k' does not add to the 2.
    EXPECT_EQ(Describe(Call(*object, L"Count")), L"integer(4) 2");
    EXPECT_EQ(Contents(Unwrap(*object)), L"{'n':1 'a':{'k':5}}");
    // The edits went to the object's own copy, so the value it was made from still has its single
    // entry.
    EXPECT_EQ(Contents(source), L"{'n':1}");
}

TEST(AssocObject, SearchesObjectsByIdentityAndOtherValuesByEquality) {
    const ObjectPtr member = Wrap(Array({{1, 0}}));
    const ObjectPtr object = Wrap(Assoc(Integer(1), ObjectValue(*member), Integer(2), Integer(3)));
    const auto holds = [&](const ValueRecord& sought) {
        return ValueIsTrue(Call(*object, L"IsExistIn", sought));
    };
    EXPECT_TRUE(holds(ObjectValue(*member)));
    // The string "3" equals the integer 3 stored under key 2, so values are compared across types.
    EXPECT_TRUE(holds(String(L"3")));
    EXPECT_FALSE(holds(ObjectValue(*object)));
    // 2 occurs as a key but not as a value, and keys are not searched.
    EXPECT_FALSE(holds(Integer(2)));
}

TEST(AssocObject, StaysAnObjectOnceCreatedOrHeldAsOne) {
    const auto created = ObjectPtr::Adopt(static_cast<CYmrArrayObj*>(CYmrArrayObj::CreateObject()));
    const ObjectPtr held = Wrap(Assoc());
    EXPECT_TRUE(Call(*held, L"_xqvGetYmrCode").Is(TypeCode::String));
    // Separates two states of the same object: before this call it hands out a string that carries
    // its value, and afterwards, like the created one, it answers nil and unwraps to itself
    // instead of to its contents.
    EXPECT_TRUE(held->CanActAsObject());
    for (const ObjectPtr& object : {created, held}) {
        EXPECT_EQ(Unwrap(*object).object, object.get());
        EXPECT_TRUE(Call(*object, L"_xqvGetYmrCode").IsNil());
    }
}

// Releasing an entry can run outside code that reads the collection again. The old entry must
// therefore be let go after the new state is in place, or that code would see a half-made change.
TEST(AssocObject, ReleasesAnEntryOnlyWhenTheChangeIsComplete) {
    /// An outside object that looks at the collection as it goes, as a script's class may.
    struct Watcher : FakeOutsideObject {
        std::function<void()> atLastRelease;
        ULONG __stdcall Release() override {
            if (FakeOutsideObject::Release() == 0) atLastRelease();
            return references;
        }
    } watcher;
    const ObjectPtr object = Wrap(Assoc());
    const ValueHolder key = Integer(1);
    const std::pair<std::function<void()>, const wchar_t*> changes[] = {
        {[&] { Put(*object, L"Item", key, Integer(2)); }, L"{1:2}"},
        {[&] { Put(*object, L"Item", key, Integer(2), Integer(3)); }, L"{1:{2:3}}"},
        {[&] { Call(*object, L"Remove", key); }, L"{}"},
    };
    for (const auto& [change, expected] : changes) {
        std::wstring seen;
        watcher.atLastRelease = [&] { seen = Contents(Unwrap(*object)); };
        // When this statement ends, the collection is what keeps the watcher referenced, so
        // change() drops the last reference and the callback records the contents at that moment.
        // The callback is set beforehand because Release calls it unchecked.
        Put(*object, L"Item", key, ObjectValue(*QueryEngineInterface(&watcher)));
        change();
        EXPECT_EQ(seen, expected);
    }
}

// Each table holds the previous one as an object. A release that recursed once per level would go
// 50,000 levels deep and could exhaust the stack.
TEST(AssocObject, IsReleasedHoweverDeeplyOthersNestInIt) {
    ClearLastErrorObject();  // That of an earlier failed call would lock the application too.
    ObjectPtr outermost = Wrap(Assoc());
    for (int depth = 0; depth < 50'000; ++depth) outermost = Wrap(Assoc(Integer(1), ObjectValue(*outermost)));
    outermost.reset();
    // Holds once no living object locks the application, which shows that the inner levels were
    // destroyed too and not just the outermost.
    EXPECT_TRUE(classlib::AfxOleCanExitApp());
}

TEST(FixedArrayObject, KeepsToItsShape) {
    // Two rows with indexes 1 to 2 and three columns with indexes 0 to 2, six elements in all.
    const ObjectPtr object = Wrap(TypedArray({{2, 1}, {3, 0}}, TypeCode::Int16));
    Put(*object, L"Item", Integer(2), Integer(2), String(L"12"));
    // The string was converted to the array's element type when it was stored.
    EXPECT_EQ(Describe(Call(*object, L"Item", Integer(2), Integer(2))), L"integer(2) 12");
    EXPECT_EQ(TextOf(Call(*object, L"Count")), L"6");
    // Item(2, 2) is the last of the six; elements never set show as "-" here, although reading one
    // gives 0.
    EXPECT_EQ(Contents(Unwrap(*object)), L"[- - - - - 12]");
    EXPECT_ENGINE_ERROR(WrongArgumentCount, Call(*object, L"Item", Integer(1)));
    // 0 is a valid second index, but the first dimension starts at 1.
    EXPECT_ENGINE_ERROR(UndefinedSubscript, Call(*object, L"Item", Integer(0), Integer(0)));
    EXPECT_ENGINE_ERROR(ForEachMultiDimensional, Enumerate(*object));
    // The shape is fixed, so the member for adding entries is absent altogether instead of failing
    // when called.
    EXPECT_EQ(object->MemberIdByName(L"Add"), kNoMember);
}

TEST(FixedArrayObject, EnumeratesElementsThatWereNeverSetWithTheirTypesInitialValue) {
    const ObjectPtr object = Wrap(TypedArray({{3, 1}}, TypeCode::Int16));
    Put(*object, L"Item", Integer(2), String(L"12"));
    EXPECT_EQ(Enumerate(*object), L"0 12 0");

    const ValueHolder enumerator = Call(*object, L"_NewEnum");
    const auto outside = classlib::Query<IEnumVARIANT>(enumerator.unknown, IID_IEnumVARIANT);
    // Needs no clearing afterwards, as the VT_I2 elements fetched below own no memory.
    VARIANT elements[3];
    ULONG fetched = 0;
    ASSERT_EQ(outside->Next(3, elements, &fetched), S_OK);
    std::wstring shown;
    for (VARIANT& element : elements) shown += Show(element) + L";";
    // The leading 2 is VT_I2: unset elements reach an outside caller as typed zeros, not as empty
    // variants.
    EXPECT_EQ(shown, L"2 0;2 12;2 0;");
}

TEST(FixedArrayObject, FindsElementsThatWereNeverSetAsTheirTypesInitialValue) {
    const ObjectPtr object = Wrap(TypedArray({{2, 1}}, TypeCode::Int16));
    Put(*object, L"Item", Integer(2), Integer(12));
    const auto holds = [&](const ValueRecord& sought) {
        return ValueIsTrue(Call(*object, L"IsExistIn", sought));
    };
    // The first element was never set, yet it counts as the integer 0, which the string "0"
    // equals.
    EXPECT_TRUE(holds(String(L"0")));
    EXPECT_TRUE(holds(Integer(12)));
    EXPECT_FALSE(holds(String(L"1")));
}

TEST(DataObject, ShowsItsTextAndComesBackAsItsValue) {
    // Has 24 significant digits, more than a double keeps, so a detour through floating point
    // would show in both checks.
    ValueHolder decimal = String(L"12345678901234567890123.5");
    ConvertValueToDecimalInPlace(decimal);
    const ObjectPtr object = Wrap(decimal);
    // The object must hold its own copy of the decimal, since the source is emptied before the
    // object is asked.
    ClearValue(decimal);
    EXPECT_EQ(Describe(Call(*object, L"Value")), L"string 12345678901234567890123.5");
    EXPECT_EQ(Describe(Unwrap(*object)), L"decimal 12345678901234567890123.5");
}

TEST(SafeArrayObject, UsesTheArraysOwnIndexesAndElementType) {
    const ObjectPtr grid = NewSafeArray(VT_I2, {{3, 1}, {4, 10}});
    // Indexes run from 1 to 3 and from 10 to 13, so this is the last element. Taking the
    // dimensions in the opposite order would put both indexes out of range, as the swapped pair
    // further down shows.
    Put(*grid, L"Item", Integer(3), Integer(13), String(L"7"));
    EXPECT_EQ(Describe(Call(*grid, L"Item", Integer(3), Integer(13))), L"integer(2) 7");
    EXPECT_EQ(TextOf(Call(*grid, L"Count")), L"12");
    EXPECT_ENGINE_ERROR(WrongArgumentCount, Call(*grid, L"Item", Integer(1)));
    EXPECT_ENGINE_ERROR(UndefinedSubscript, Call(*grid, L"Item", Integer(13), Integer(3)));
    EXPECT_ENGINE_ERROR(TypeMismatch, Put(*grid, L"Item", Integer(1), Integer(10), String(L"x")));
    EXPECT_ENGINE_ERROR(ForEachMultiDimensional, Enumerate(*grid));

    for (const VARTYPE type : {VT_BSTR, VT_VARIANT}) {
        const ObjectPtr texts = NewSafeArray(type, {{2, 0}});
        Put(*texts, L"Item", Integer(1), Integer(42));
        // A fresh VT_BSTR element is a null pointer and a fresh VT_VARIANT element is empty; both
        // are enumerated as nil, shown as "-".
        EXPECT_EQ(Enumerate(*texts), L"- 42") << type;
    }
}

TEST(SafeArrayObject, DoesNotFetchElementsThatItCannotConvert) {
    const ObjectPtr decimals = NewSafeArray(VT_DECIMAL, {{2, 0}});
    // The count comes from the bounds, so it works even where no element can be converted.
    EXPECT_EQ(TextOf(Call(*decimals, L"Count")), L"2");
    EXPECT_ENGINE_ERROR(TypeMismatch, Call(*decimals, L"Item", Integer(0)));
    EXPECT_ENGINE_ERROR(TypeMismatch, Enumerate(*decimals));
}

std::wstring Next(IEnumVARIANT& enumerator, ULONG count) {
    std::vector<UniqueVariant> elements(count);
    // Starts at a count that no call here asks for, so an enumerator that leaves it unwritten is
    // not taken for one that fetched nothing. A failing Next must set it to 0, or elements would
    // stand before "failed".
    ULONG fetched = 99;
    const HRESULT status = enumerator.Next(count, elements.data(), &fetched);
    std::wstring shown;
    for (ULONG i = 0; i < fetched; ++i) shown += Show(elements[i]) + L',';
    return shown + (status == S_OK ? L"ok" : status == S_FALSE ? L"end" : L"failed");
}

TEST(Enumerator, StepsSkipsResetsAndClonesAlikeOverEveryCollection) {
    // Each yields 1, 2, 3, but with keys out of order, a lowest index of -1 and one of 5, so
    // positions must not be confused with keys or indexes.
    const ObjectPtr collections[] = {
        Wrap(Assoc(Integer(9), Integer(1), String(L"k"), Integer(2), Integer(0), Integer(3))),
        Wrap(Array({{3, -1}}, Integer(1), Integer(2), Integer(3))),
        WrapSafeArray(IntegerArrayVariant(5, {1, 2, 3})),
    };
    for (const ObjectPtr& collection : collections) {
        SCOPED_TRACE(&collection - collections);
        const EnumeratorPtr enumerator = GetObjectEnumerator(*collection);
        EXPECT_EQ(Next(*enumerator, 2), L"3 1,3 2,ok");
        // Cloned after two elements, the copy still has the third to give, whatever the original
        // does next.
        classlib::ComPtr<IEnumVARIANT> clone;
        ASSERT_EQ(enumerator->Clone(clone.put()), S_OK);
        EXPECT_EQ(enumerator->Skip(10), S_FALSE);
        EXPECT_EQ(Next(*enumerator, 1), L"end");
        // Five are asked for and one is left: the element is delivered and S_FALSE tells that the
        // list ended.
        EXPECT_EQ(Next(*clone, 5), L"3 3,end");
        enumerator->Reset();
        EXPECT_EQ(enumerator->Skip(1), S_OK);
        EXPECT_EQ(Next(*enumerator, 2), L"3 2,3 3,ok");
        EXPECT_ENGINE_ERROR(CannotScan, enumerator->ScanNext());
    }
}

TEST(Enumerator, IgnoresLaterChangesAndReportsFailureAsAnHresult) {
    ValueHolder badDate;
    // The year 50 can be stored in an engine date but lies before the year 100, where VARIANT
    // dates begin.
    badDate.Set(BaseTypeWord(TypeCode::Date), DateValue{1, 1, 50});
    const ObjectPtr object = Wrap(Assoc(Integer(1), String(L"a"), Integer(2), badDate));
    const EnumeratorPtr enumerator = GetObjectEnumerator(*object);
    Call(*object, L"Remove", Integer(2));
    // The enumerator works on the entries as they were when it was made, so it still meets the
    // removed bad date. Reading "a" succeeds first, yet the whole fetch fails and reports no
    // elements.
    EXPECT_EQ(Next(*enumerator, 2), L"failed");
    EXPECT_EQ(CurrentError().number, EngineError::DateOutOfRange);
    // The failure left as an HRESULT, so its details stay readable but nothing is pending that
    // would raise again later.
    EXPECT_FALSE(IsErrorPending());
}

TEST(ArrayObjects, LeakNothingWhenMemoryRunsOut) {
    // No results are checked, because a failed allocation may cut any of these calls short; what
    // counts is that the owners give back what they hold by then.
    ExpectNoLeakUnderFailure([] {
        const ObjectPtr object = Wrap(Assoc(String(L"a"), Array({{1, 0}}, String(L"text"))));
        Put(*object, L"Item", String(L"b"), String(L"c"), String(L"d"));
        Call(*object, L"_xqvGetYmrCode");
        Enumerate(*object);
        Unwrap(*object);
        Enumerate(*WrapSafeArray(IntegerArrayVariant(0, {1, 2})));
    });
}

}  // namespace
}  // namespace engine::runtime
