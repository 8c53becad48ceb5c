// Calls that come in from outside.
#include "classlib/scope_exit.h"
#include "engine/runtime/objects/error_object.h"
#include "engine/runtime/variants/variant_conversion.h"
#include "engine/values/assignment/assignment.h"
#include "engine/values/assignment/subscripts.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/automation/calls.h"
#include "tests/support/automation/fake_objects.h"
#include "tests/support/automation/script_client.h"
#include "tests/support/com_apartment.h"
#include "tests/support/values/engine_containers.h"

namespace engine::runtime {
namespace {

using namespace test;
using classlib::UniqueVariant;

VARIANT I4(LONG number) {
    return Variant(VT_I4, number);
}

// The result points at the caller's variant and owns nothing, so that variant must outlive the
// call.
VARIANT ByReference(VARIANT& variant) {
    return Variant(VT_BYREF | VT_VARIANT, &variant);
}

// An engine object whose members are small lambdas, called through Dispatch as an outside client
// would call it. Keep, Kept and Assign share the kept value, so a test can look at an argument
// after its call has ended or choose what is written back.
struct DispatchBridge : testing::Test {
    FakeEngineObject object;
    // Declared after object so that it is destroyed first, because a test may keep a reference to
    // that object in it.
    ValueHolder kept;

    DispatchBridge() {
        object.Define(L"Show", [](CArgFrame& arguments, ValueRecord& result) {
            std::wstring shown;
            for (std::uint32_t i = 0; i < arguments.count; ++i) {
                // count includes the value of a property put and argumentCount does not, so the
                // put value is the one at index argumentCount. Arguments 1 and 2 with put value 3
                // give "1,2=3".
                shown += i == arguments.argumentCount ? L"=" : i > 0 ? L"," : L"";
                shown += Contents(ResolvedCopy(arguments[i], kDeferredMask));
            }
            SetStringValue(result, shown);
        });
        object.Define(L"Keep", [this](CArgFrame& arguments, ValueRecord&) {
            ClearValue(kept);
            // Follows references, so what is kept is the value itself and not a link to an
            // argument that ends with the call.
            DuplicateValueResolved(kept, arguments[0], kDeferredMask);
        });
        object.Define(L"Kept", [this](CArgFrame&, ValueRecord& result) { CopyValue(result, kept); });
        // Writes kept into the variable behind the first argument, which must be a reference, as
        // its target is used unchecked.
        object.Define(L"Assign", [this](CArgFrame& arguments, ValueRecord&) {
            ValueHolder value;
            DuplicateValue(value, kept);
            StoreValue(*arguments[0].reference.target, value);
        });
        object.Define(L"PutFirst", [](CArgFrame& arguments, ValueRecord&) {
            const ValueHolder index = Integer(0);
            PutSubscripted(arguments[0], Subscripts{static_cast<const ValueRecord*>(&index), 1}, Integer(99));
        });
        // Takes the one-based position to blame from its first argument. The scoped context is put
        // back when the error unwinds, so later calls do not inherit the position.
        object.Define(L"Blame", [](CArgFrame& arguments, ValueRecord&) {
            const classlib::ScopedValue context{CurrentArgumentContext(), {nullptr, arguments[0].words[0]}};
            RaiseRuntimeError(EngineError::InvalidValue);
        });
    }
    // Errors have to leave the bridge as status codes; one still pending after a test would mean
    // that the engine's own error state leaked through.
    ~DispatchBridge() override { EXPECT_FALSE(IsErrorPending()); }
};

TEST_F(DispatchBridge, PlacesPositionalNamedAndPutArguments) {
    // The COM way of marking an omitted argument; it keeps its place and reads as nil.
    const VARIANT missing = Variant(VT_ERROR, DISP_E_PARAMNOTFOUND);
    EXPECT_EQ(Show(Dispatch(object, L"Show", {I4(1), missing, I4(3)}).result), L"8 1,-,3");
    // Named arguments are the last values of the list, so the put id belongs to 3.
    EXPECT_EQ(Show(Dispatch(object, L"Show", {I4(1), I4(2), I4(3)}, {DISPID_PROPERTYPUT}).result),
              L"8 1,2=3");
    EXPECT_EQ(
        Show(Dispatch(object, L"Show", {I4(1), I4(9), I4(4), I4(2)}, {DISPID_PROPERTYPUT, 3, 1}).result),
        L"8 1,2,-,4=9");
    EXPECT_EQ(EngineValueStack().top, 0u);
}

TEST_F(DispatchBridge, RefusesNamedArgumentsThatHaveNoFreeSlot) {
    // The positional 1 fills slot 0, so id 0 collides with it; the two large ids lie beyond what a
    // call can hold, and the pair of twos claims one slot twice.
    for (const std::vector<DISPID>& ids : {std::vector<DISPID>{2, 0}, {2, 65535}, {2, INT32_MAX}, {2, 2}}) {
        const DispatchOutcome outcome = Dispatch(object, L"Show", {I4(1), I4(2), I4(3)}, ids);
        EXPECT_EQ(outcome.status, DISP_E_PARAMNOTFOUND) << ids[1];
        // COM stores arguments last to first, so index 0 is the value 3. With equal ids that one
        // takes the slot first and the value 2, at index 1, is refused.
        EXPECT_EQ(outcome.badArgument, ids[1] == 2 ? 1u : 0u);
    }
    // Two names for a single argument make the call itself malformed, so no argument is blamed.
    EXPECT_EQ(Dispatch(object, L"Show", {I4(1)}, {1, 2}).status, E_INVALIDARG);
}

TEST_F(DispatchBridge, ReportsErrorsAndTheArgumentToBlame) {
    const DispatchOutcome outcome = Dispatch(object, L"Show", {I4(1), Variant(VT_I8, 2LL), I4(3), I4(4)});
    EXPECT_EQ(outcome.status, DISP_E_EXCEPTION);
    EXPECT_EQ(outcome.code, DISP_E_TYPEMISMATCH);
    EXPECT_EQ(outcome.description, L"データ型が不正です。");
    EXPECT_EQ(outcome.helpContext, 0x30000u + 67);
    // The VT_I8 is second of four; counted from the end of the list, that is index 2.
    EXPECT_EQ(outcome.badArgument, 2u);

    // Position 1 of three arguments is index 3 - 1 = 2 in COM's reversed order.
    EXPECT_EQ(Dispatch(object, L"Blame", {I4(1), I4(0), I4(0)}).badArgument, 2u);
    // Position 6 is slot 5, filled by the named argument with id 5. It stands second from the end,
    // so its index is 1; with names, the index cannot be computed from the position alone.
    EXPECT_EQ(Dispatch(object, L"Blame", {I4(6), I4(0), I4(0)}, {5, 3}).badArgument, 1u);
    // Position 0 blames no argument, which leaves the index at 0.
    EXPECT_EQ(Dispatch(object, L"Blame", {I4(0), I4(0)}).badArgument, 0u);
}

// Neither a foreign C++ exception nor a structured one may cross the COM boundary. Both become the
// same internal error, and the engine's value stack must be unwound as well.
TEST_F(DispatchBridge, LetsNothingEscapeAndNeverReportsFailureAsSuccess) {
    object.Define(L"Throw", [](CArgFrame&, ValueRecord&) { throw std::runtime_error("foreign"); });
    object.Define(L"Fault", [](CArgFrame&, ValueRecord&) {
        RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, nullptr);
    });
    for (const wchar_t* member : {L"Throw", L"Fault"}) {
        EXPECT_EQ(Dispatch(object, member, {I4(1)}).description, L"内部エラーが発生しました。");
        EXPECT_EQ(EngineValueStack().top, 0u);
    }

    const auto error = MakeObject<CYmrErrorObj>();
    DISPPARAMS none{};
    // Passes no place for exception details, so the code itself comes back as the status instead
    // of DISP_E_EXCEPTION.
    const auto raise = [&] { return error->Invoke(19, IID_NULL, 0, DISPATCH_METHOD, &none, {}, {}, {}); };
    Put(*error, L"Code", Integer(E_ACCESSDENIED));
    EXPECT_EQ(raise(), E_ACCESSDENIED);
    Put(*error, L"Code", Integer(0));
    // A code of 0 equals S_OK, so returning it unchanged would report the raised error as success.
    EXPECT_EQ(raise(), E_FAIL);
}

TEST_F(DispatchBridge, WritesBackInTheCallersType) {
    // Types differ in how they take fractions: 12.6 is rounded to 13 in a VT_I2, while 7.9 is cut
    // to 7 in a VT_UI4. A non-empty string such as "x" becomes the VARIANT true, -1.
    const struct {
        VARIANT storage;
        const wchar_t* assigned;
        const wchar_t* expected;
    } cases[] = {
        {Variant(VT_I2, 1), L"12.6", L"2 13"},
        {Variant(VT_I1, 1), L"-7", L"16 -7"},
        {Variant(VT_UI1, 200), L"255", L"17 255"},
        {Variant(VT_UI2, 40000), L"65535", L"18 65535"},
        {Variant(VT_UI4, 0xFFFFFFFF), L"7.9", L"19 7"},
        {Variant(VT_R4, 1.f), L"0.5", L"4 0.5"},
        {Variant(VT_CY, 1LL), L"1.25", L"6 1.25"},
        {Variant(VT_BOOL, 0), L"x", L"11 -1"},
        {Variant(VT_DATE, 1.0), L"2024/3/5", L"7 45356.000000"},
        {Variant(VT_BSTR, nullptr), L"new", L"8 new"},
    };
    for (const auto& row : cases) {
        UniqueVariant storage;
        *storage.put() = row.storage;
        kept = String(row.assigned);
        // The members of the union share one address, so this pointer serves for each type in the
        // table.
        EXPECT_EQ(Dispatch(object, L"Assign", {Variant(VT_BYREF | storage.vt, &storage.llVal)}).status, S_OK);
        EXPECT_EQ(Show(storage), row.expected);
    }
}

TEST_F(DispatchBridge, RefusesWhatTheCallersTypeCannotHold) {
    // 3e9 would fit an unsigned 32-bit variable, whose limit is 4294967295, but exceeds the signed
    // limit of 2147483647 and is refused all the same.
    const std::tuple<VARIANT, double, EngineError> cases[] = {
        {Variant(VT_UI1, 200), 256, EngineError::IntegerOutOfRange},
        {Variant(VT_UI2, 40000), -1, EngineError::IntegerOutOfRange},
        {Variant(VT_UI4, 0xFFFFFFFF), 3e9, EngineError::IntegerOutOfRange},
        {Variant(VT_UNKNOWN, nullptr), 1, EngineError::NotObject},
    };
    for (auto [storage, number, error] : cases) {
        const LONGLONG before = storage.llVal;
        kept = Real(number);
        EXPECT_EQ(Dispatch(object, L"Assign", {Variant(VT_BYREF | storage.vt, &storage.llVal)}).status,
                  DISP_E_EXCEPTION);
        EXPECT_EQ(CurrentError().number, error) << storage.vt;
        // Compares the full eight bytes, so a partial write before the failure would be noticed
        // too.
        EXPECT_EQ(storage.llVal, before);
    }
}

TEST_F(DispatchBridge, WritesBackObjectsAndErrorCodes) {
    FakeOutsideObject old;
    UniqueVariant storage;
    *storage.put() = Variant(VT_DISPATCH, classlib::ComPtr<IDispatch>{&old}.release());
    kept = ObjectValue(object);
    Dispatch(object, L"Assign", {Variant(VT_BYREF | VT_DISPATCH, &storage.pdispVal)});
    // The engine's own object goes out as itself, not inside another wrapper.
    EXPECT_EQ(storage.pdispVal, &object);

    // An error code passed by reference arrives as an error object; a new Code set on that object
    // is carried back to the caller's SCODE.
    object.Define(L"Recode", [](CArgFrame& arguments, ValueRecord&) {
        Put(*GetValueObject(arguments[0]), L"Code", Integer(E_ABORT));
    });
    SCODE code = E_FAIL;
    EXPECT_EQ(Dispatch(object, L"Recode", {Variant(VT_BYREF | VT_ERROR, &code)}).status, S_OK);
    EXPECT_EQ(code, E_ABORT);
}

// The engine has no exact counterpart for some caller types. Writing back without a change could
// turn a VT_UI1 into another integer type or swap an array for a copy, so the type and payload
// bits must stay the same.
TEST_F(DispatchBridge, LeavesUnchangedArgumentsAlone) {
    UniqueVariant untouched[] = {
        {}, {}, IntegerArrayVariant(0, {1}), ValueToVariant(Assoc(Integer(1), String(L"a")))};
    untouched[0].vt = VT_NULL;
    *untouched[1].put() = Variant(VT_UI1, 200);
    for (UniqueVariant& variant : untouched) {
        // A plain bitwise copy that owns nothing and serves for comparison.
        const VARIANT before = variant;
        EXPECT_EQ(Dispatch(object, L"Keep", {ByReference(variant)}).status, S_OK);
        EXPECT_EQ(variant.vt, before.vt);
        EXPECT_EQ(variant.llVal, before.llVal);
    }

    Dispatch(object, L"PutFirst", {ByReference(untouched[3])});
    // 0 is a new key here, not a position, so the entry is appended; the caller sees it through
    // the object it already holds.
    EXPECT_EQ(Show(Dispatch(object, L"Show", {untouched[3]}).result), L"8 {1:a 0:99}");
}

// Reading an unset element yields its initial value, 0. That must not count as a change to the
// variable, or the caller's object would be exchanged for another one.
TEST_F(DispatchBridge, LeavesATypedArrayAloneWhenItsUnsetElementsAreOnlyRead) {
    object.Define(L"ReadAll", [](CArgFrame& arguments, ValueRecord& result) {
        const ArrayValue& array = ArrayOf(*arguments[0].reference.target);
        std::wstring shown;
        for (std::uint32_t index = 0; index < array.count; ++index)
            shown += TextOf(GetArrayElement(array, index));
        SetStringValue(result, shown);
    });
    UniqueVariant array = ValueToVariant(TypedArray({{2, 0}}, TypeCode::Int16));
    const VARIANT before = array;
    EXPECT_EQ(Show(Dispatch(object, L"ReadAll", {ByReference(array)}).result), L"8 00");
    EXPECT_EQ(array.vt, before.vt);
    EXPECT_EQ(array.pdispVal, before.pdispVal);
}

TEST_F(DispatchBridge, BorrowsTheCallersArrayOnlyForTheCall) {
    UniqueVariant array = IntegerArrayVariant(0, {1, 2});
    Dispatch(object, L"PutFirst", {ByReference(array)});
    // The write went straight into the caller's memory, without a copy that had to be brought
    // back.
    EXPECT_EQ(static_cast<LONG*>(array.parray->pvData)[0], 99);

    Dispatch(object, L"Keep", {array});
    // The engine locks the array while it borrows it; a lock left behind would keep the caller
    // from destroying or resizing it.
    EXPECT_EQ(array.parray->cLocks, 0u);
    const ValueHolder keptArray = std::exchange(kept, String(L"replaced"));
    EXPECT_EQ(Dispatch(object, L"Assign", {ByReference(array)}).status, S_OK);
    EXPECT_EQ(Show(array), L"8 replaced");
    // The Assign call replaced the caller's array with a string, yet the kept one still has its
    // elements, so it got storage of its own when its call ended.
    EXPECT_EQ(Enumerate(*keptArray.object), L"99 2");
}

TEST_F(DispatchBridge, ReportsAKeptArrayThatItCannotCopy) {
    object.Define(L"KeepAndFail", [this](CArgFrame& arguments, ValueRecord&) {
        Call(object, L"Keep", arguments[0]);
        RaiseRuntimeError(EngineError::InvalidValue);
    });
    const UniqueVariant array = IntegerArrayVariant(0, {1});
    // With four bytes per element this comes to 0xFC000000 bytes, which still fits in 32 bits, so
    // it is the allocation that fails and not a size that wrapped round.
    constexpr ULONG kMoreThanFitsInMemory = 0x3F000000;
    // Restores the true count before the array is destroyed, as it is declared after the array.
    const classlib::ScopedValue claimedSize{array.parray->rgsabound[0].cElements, kMoreThanFitsInMemory};

    EXPECT_EQ(Dispatch(object, L"PutFirst", {array}).status, S_OK) << "what is not kept is not copied";
    for (const std::wstring member : {L"Keep", L"KeepAndFail"}) {
        const DispatchOutcome outcome = Dispatch(object, member.c_str(), {array});
        EXPECT_EQ(outcome.status, DISP_E_EXCEPTION);
        // Running out of memory is reported if the call had otherwise succeeded; an error that the
        // member raised itself takes precedence.
        EXPECT_EQ(outcome.code == E_OUTOFMEMORY, member == L"Keep");
        EXPECT_EQ(array.parray->cLocks, 0u);
        // What was kept has no elements to fall back on, so using it raises an error instead of
        // reaching into the caller's array.
        EXPECT_ENGINE_ERROR(OutOfMemory, Call(*kept.object, L"Count"));
        EXPECT_ENGINE_ERROR(OutOfMemory, Enumerate(*kept.object));
    }
}

TEST_F(DispatchBridge, LeaksNothingWhenMemoryRunsOut) {
    // A failure replaces the texts of the error before it, so the count starts after one that owns none.
    Dispatch(object, L"Blame", {I4(0)});
    ExpectNoLeakUnderFailure([&] {
        FakeOutsideObject outside;
        UniqueVariant array = IntegerArrayVariant(0, {1});
        UniqueVariant text = TextVariant(L"old");
        // Already in COM's order, last argument first, so text is the first argument and the one
        // that Assign overwrites.
        VARIANT arguments[] = {Variant<IDispatch*>(VT_DISPATCH, &outside), ByReference(array),
                               ByReference(text)};
        DISPPARAMS parameters{arguments, nullptr, std::size(arguments), 0};
        // Empties kept on each way out, exceptions included, since a value left in the fixture
        // would be counted as a leak.
        const classlib::ScopeExit drop{[&] { ClearValue(kept); }};
        kept = Assoc(Integer(1), String(L"new"));
        const HRESULT status = object.Invoke(object.MemberIdByName(L"Assign"), IID_NULL, 0, DISPATCH_METHOD,
                                             &parameters, nullptr, nullptr, nullptr);
        EXPECT_EQ(array.parray->cLocks, 0u);
        // Without exception details the failure arrives as a status; throwing again tells the
        // surrounding check that this round ran out of memory.
        if (status == E_OUTOFMEMORY) classlib::ThrowMemoryException();
        EXPECT_EQ(status, S_OK);
    });
}

TEST_F(DispatchBridge, ServesAScriptInAnotherProcess) {
    const ComApartment com;
    object.Define(L"NewError", [](CArgFrame&, ValueRecord& result) {
        SetObjectValue(result, MakeObject<CYmrErrorObj>());
    });
    // With 'c' and 'd' added and 'a' removed, three entries remain, which starts the output with
    // "3 4 2.5". The inner array counts from 1, whereas the script's own array counts from 0, so
    // Item(last) with 1 gives its second element, 2.
    kept = Assoc(String(L"a"), Integer(1), String(L"b"), Array({{2, 1}}, String(L"x"), Real(2.5)));

    EXPECT_EQ(RunScript(object, R"(
        Set table = server.Kept
        table.Item("c") = "three"
        table.Add 4, "d", "e"
        table.Remove "a"
        Say table.Count & " " & table.Item("d", "e") & " " & table("b").Item(2)
        For Each element In table.Item("b")
            Say element
        Next
        Say server.Show(table, True)

        numbers = Array(1, 2)
        unknown = Null
        server.Keep unknown
        server.Keep numbers
        last = 1
        Say IsNull(unknown) & " " & IsArray(numbers) & " " & server.Kept.Item(last)
        server.Keep "assigned"
        server.Assign numbers
        Say numbers

        Set failure = server.NewError
        complaint = "out of paper"
        failure.Message = complaint
        failure.Code = &H80040201
        On Error Resume Next
        failure.Raise
        Say Hex(Err.Number) & " " & Err.Description
    )"),
              "3 4 2.5\nx\n2.5\n{'b':[x 2.5] 'c':three 'd':{'e':4}},TRUE\nTrue True 2\nassigned\n"
              "80040201 out of paper\n");
}

}  // namespace
}  // namespace engine::runtime
