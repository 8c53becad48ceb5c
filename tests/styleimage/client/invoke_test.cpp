/*
 * Drives the helpers that call members of an engine object by id, by name or with a ready argument
 * frame. A call travels from an argument list through the engine's stack to the fixture's
 * `recorder`, which notes its kind, member id and arguments as text. TakeCalls hands over that
 * text and empties the log, so each comparison sees just the calls made since the last one. Other
 * tests look at thrown statuses, error numbers, the height of `qvlaz::Stack` and the reference
 * counts left behind.
 */
#include "styleimage/client/invoke/invoke.h"

#include <vector>

#include "styleimage/client/invoke/checked_invoke.h"
#include "styleimage/client/invoke/scratch_results.h"
#include "tests/styleimage/client/client_fixture.h"

namespace test {
namespace {

using Invoking = ClientTest;

TEST_F(Invoking, EachOperationHasItsKindAndKeepsTheOrderOfItsArguments) {
    LocalValue result;
    IEngineObject* const callee = object.get();
    InvokeGetById(callee, 7, result, {Arg::Int32(1), Arg::String(L"")});
    // A null object and a null unknown must arrive differently: the first as the object Nothing,
    // the second as an argument that was left out.
    InvokeMethodById(callee, 8, result, {Arg::Object(nullptr), Arg::Unknown(nullptr), Arg::String(L"字")});
    InvokePutById(callee, 9, {Arg::Int32(1), Arg::Boolean(true)});
    EXPECT_EQ(recorder.TakeCalls(), L"get 7(1,'') method 8(nothing,omitted,'字') put 9(1,true) ");

    EXPECT_TRUE(PutByName(callee, L"Size", {Arg::Int32(1)}));
    EXPECT_TRUE(PutRefByName(callee, CStrHolder{L"Size"}, {Arg::Int32(2)}));
    // A get by name is logged as `either`, while InvokeGetById above is logged as `get`. The 3 is
    // the id that the recorder gives for the name Size.
    EXPECT_TRUE(GetByName(callee, "Size", result, std::vector{Arg::Int32(3)}));
    EXPECT_TRUE(CallByName(callee, L"Size", nullptr, {Arg::Int32(4)}));
    EXPECT_EQ(recorder.TakeCalls(), L"put 3(1) putref 3(2) either 3(3) method 3(4) ");

    // Builds a new frame for each call and drops it on return. A frame occupies slots of the
    // engine's stack while it lives, so one call's argument cannot leak into the next.
    const auto withArgument = [](auto call) {
        CArgFrame frame{{Arg::Int32(5)}};
        return call(&frame);
    };
    EXPECT_TRUE(withArgument([&](CArgFrame* frame) { return PutWithFrame(callee, "Size", frame); }));
    EXPECT_TRUE(withArgument([&](CArgFrame* frame) { return PutRefWithFrame(callee, "Size", frame); }));
    EXPECT_TRUE(withArgument([&](CArgFrame* frame) { return CallWithFrame(callee, "Size", result, frame); }));
    EXPECT_TRUE(GetWithFrame(callee, L"Size", result));
    EXPECT_EQ(recorder.TakeCalls(), L"put 3(5) putref 3(5) method 3(5) either 3() ");
}

TEST_F(Invoking, ALongListGrowsTheStack) {
    std::vector<Arg> arguments;
    std::wstring expected;
    // Takes 40 arguments more than the stack can hold now, so it has to grow while they are being
    // pushed. The expected text `0,1,2,...` shows that none is lost or moved by the growth.
    for (std::uint32_t i = 0; i < qvlaz::Stack.capacity + 40; ++i) {
        arguments.push_back(Arg::Int32(i));
        expected += (i ? L"," : L"") + std::to_wstring(i);
    }
    CallByName(object.get(), L"Size", nullptr, arguments);
    EXPECT_EQ(recorder.TakeCalls(), L"method 3(" + expected + L") ");

    // 65536 is the first count that does not fit in 16 bits. Such a list must be refused with
    // E_OUTOFMEMORY rather than called with a wrapped count.
    arguments.resize(0x10000);
    EXPECT_EQ(StatusThrownBy([&] { CallByName(object.get(), L"Size", nullptr, arguments); }), E_OUTOFMEMORY);
}

TEST_F(Invoking, AMissingMemberIsNotCalled) {
    LocalValue result;
    // The 5 is a marker: the three failed gets below must leave the caller's result as it was.
    MakeInt32Value(result, 5);
    EXPECT_FALSE(GetByName(object.get(), L"Other", result));
    EXPECT_EQ(GetByNameChecked(object.get(), L"Other", result), -1);
    EXPECT_EQ(GetByNameChecked(nullptr, L"Size", result), -1);
    EXPECT_EQ(TextOf(result), L"5");

    // Unlike a get, a call of an unknown member empties the result, so the 5 is gone afterwards.
    EXPECT_FALSE(CallByName(object.get(), L"Other", &result, {Arg::Unknown(&other)}));
    EXPECT_TRUE(result.IsNil());
    // A null name counts as a member that is not there and gives false, not an exception. The cast
    // gives the null the type of a wide name.
    EXPECT_FALSE(PutByName(object.get(), static_cast<const wchar_t*>(nullptr), {Arg::Int32(1)}));
    EXPECT_EQ(recorder.TakeCalls(), L"");
}

TEST_F(Invoking, AnOverlongAnsiNameIsNotCutToAnotherMember) {
    // The member's name is exactly 127 units long. If a name of 128 or 5000 were cut to 127, it
    // would match this member and the get would wrongly succeed.
    recorder.members[std::wstring(127, L'x')] = 4;
    LocalValue result;
    EXPECT_TRUE(GetWithFrame(object.get(), std::string(127, 'x').c_str(), result));
    EXPECT_FALSE(GetWithFrame(object.get(), std::string(128, 'x').c_str(), result));
    EXPECT_FALSE(GetWithFrame(object.get(), std::string(5000, 'x').c_str(), result));
}

TEST_F(Invoking, ANullObjectIsUnexpected) {
    LocalValue result;
    // A null object raises, whereas an unknown name just returns false. The checked variants turn
    // the same null into -1.
    EXPECT_EQ(StatusThrownBy([&] { InvokeGetById(nullptr, 1, result); }), E_UNEXPECTED);
    EXPECT_EQ(StatusThrownBy([&] { PutByName(nullptr, L"Size", {}); }), E_UNEXPECTED);
    EXPECT_EQ(StatusThrownBy([&] { CallByName(nullptr, L"Size", nullptr); }), E_UNEXPECTED);
    EXPECT_EQ(StatusThrownBy([&] { GetWithFrame(nullptr, "Size", result); }), E_UNEXPECTED);
}

TEST_F(Invoking, AFailureCrossesTheDllAndUnwindsOnlyItsOwnFrame) {
    recorder.Fail(DISP_E_TYPEMISMATCH);
    // Holds two stack slots during the failing call, whose own frame adds a third. Afterwards the
    // top must be 2 again: 3 would mean a leaked slot, and less would mean that the outer frame
    // was unwound too.
    const CArgFrame outer{{Arg::Int32(1), Arg::Int32(2)}};
    EXPECT_EQ(ErrorNumberOf([&] { CallByName(object.get(), L"Size", nullptr, {Arg::Unknown(&other)}); }), 67);
    EXPECT_EQ(qvlaz::Stack.top, 2u);
    EXPECT_EQ(other.references, 0u);
}

TEST_F(Invoking, CheckedCallsAnswerEachFailuresOwnCode) {
    LocalValue result;
    const std::function<int(IEngineObject*)> calls[] = {
        [](IEngineObject* callee) { return PutByNameChecked(callee, L"Size", {Arg::Int32(1)}); },
        [](IEngineObject* callee) { return PutRefByNameChecked(callee, L"Size", {Arg::Int32(1)}); },
        [&](IEngineObject* callee) { return GetByNameChecked(callee, L"Size", result); },
        [&](IEngineObject* callee) { return CallByNameChecked(callee, L"Size", &result); },
    };
    // S_OK comes last, so a code left over from the two failures before it would show.
    const std::pair<HRESULT, int> outcomes[] = {
        {DISP_E_TYPEMISMATCH, kTypeMismatchCode}, {E_UNEXPECTED, kInternalCode}, {S_OK, 0}};
    for (const auto& call : calls) {
        // A null callee gives -1 without reaching the recorder, which differs from an E_UNEXPECTED
        // that the member itself returns.
        EXPECT_EQ(call(nullptr), -1);
        for (const auto& [status, code] : outcomes) {
            recorder.Fail(status);
            EXPECT_EQ(call(object.get()), code);
        }
    }
}

TEST_F(Invoking, ClassLibraryExceptionsGetTheEnginesCodesAndAreDeleted) {
    // The lambda only throws, so its type would be deduced as void; the written return type makes
    // it a call that yields bool.
    EXPECT_EQ(CodeOfCall([]() -> bool { classlib::ThrowOleException(DISP_E_TYPEMISMATCH); }),
              kTypeMismatchCode);

    struct Unheard final : classlib::CException {
        explicit Unheard(bool& flag) : deleted(flag) {}
        ~Unheard() override { deleted = true; }
        bool& deleted;
    };
    bool deleted = false;
    // The exception is thrown by pointer, so whoever catches it has to delete it. The destructor
    // reports that through `deleted`. A class with no code of its own gives -1.
    EXPECT_EQ(CodeOfCall([&]() -> bool { throw new Unheard{deleted}; }), -1);
    EXPECT_TRUE(deleted);
}

TEST_F(Invoking, TheNumberOfAnErrorThatAMacroDefinedIsItsCode) {
    auto& error = const_cast<engine::ErrorRecordLayout&>(qvlaz::CurrentErrorRecord());
    // The maker's code answers for numbers up to 0xFFFF: with 7 and 0xFFFF the result is 7. From
    // 0x10000 on, the number itself is the code.
    error.makerCode = 7;
    error.number = engine::EngineError{0xFFFF};
    EXPECT_EQ(GetRuntimeErrorCode(), 7);
    error.number = engine::EngineError{0x10000};
    EXPECT_EQ(GetRuntimeErrorCode(), 0x10000);
}

TEST_F(Invoking, AnUnwantedResultIsReleasedAndANestedCallHasItsOwnScratch) {
    const ObjectPtr inner = DispatchToObject(&other);
    other.Answer(recorder);
    {
        // Holds a scratch record across a nested call and a request for 100 records, either of
        // which could overwrite or move it if scratch space were shared. The braces end its life
        // before the records are examined below.
        const ScratchRecords outer{{Arg::String(L"kept")}};
        CallByName(inner.get(), L"Size", nullptr);
        GetScratchResults(100);
        EXPECT_EQ(TextOf(outer.Records()[0]), L"kept");
    }
    for (const ValueRecord& record : GetScratchResults(0)) EXPECT_TRUE(record.IsNil());

    MarshalArgument(GetScratchResults(0)[1], Arg::Unknown(&recorder));
    ResetScratchResults(2);
}

TEST_F(Invoking, ACallersFrameLosesTheSlotsThatTheMemberAdded) {
    CArgFrame frame{{Arg::Int32(1)}};
    recorder.onCall = [&](VARIANT&, const DISPPARAMS&) {
        // Acts as a member that pushes onto its caller's frame: the slot is made first, then
        // filled, and the count rises from 1 to 2. CallWithFrame must undo this and release
        // `other`, or the caller would later free a frame of the wrong size.
        qvlaz::GrowStack(1);
        MarshalArgument(frame[frame.count++], Arg::Unknown(&other));
        return S_OK;
    };
    LocalValue result;
    CallWithFrame(object.get(), "Size", result, &frame);
    EXPECT_EQ(frame.count, 1);
    EXPECT_EQ(qvlaz::Stack.top, 1u);
    EXPECT_EQ(other.references, 0u);
}

TEST_F(Invoking, TheCalleeChangesAReferencedVariable) {
    recorder.onCall = [](VARIANT&, const DISPPARAMS& parameters) {
        const VARIANT& argument = parameters.rgvarg[0];
        // An argument passed by reference has to arrive as a pointer to a variant. The member
        // raises its 41 to 42 there, and the new value must be back in `variable` after the call.
        if (argument.vt != (VT_BYREF | VT_VARIANT)) return DISP_E_TYPEMISMATCH;
        ++argument.pvarVal->lVal;
        return S_OK;
    };
    LocalValue variable;
    MakeInt32Value(variable, 41);
    CallByName(object.get(), L"Size", nullptr, {Arg::Reference(&variable)});
    EXPECT_EQ(ValueToInt32(variable), 42);
}

TEST_F(Invoking, DrivesTheSystemsDictionary) {
    CLSID classId;
    classlib::ComPtr<IDispatch> created;
    ASSERT_HRESULT_SUCCEEDED(CLSIDFromProgID(L"Scripting.Dictionary", &classId));
    ASSERT_HRESULT_SUCCEEDED(
        CoCreateInstance(classId, nullptr, CLSCTX_ALL, IID_IDispatch, created.put_void()));
    const ObjectPtr dictionary = DispatchToObject(created.get());

    // The put below replaces this 1.5, with the key first and the new value last. Adding key 2 a
    // second time must fail with a positive code and add nothing, so the count at the end is 2.
    CallByName(dictionary.get(), L"Add", nullptr, {Arg::String(L"題"), Arg::Real8(1.5)});
    PutByName(dictionary.get(), L"Item", {Arg::String(L"題"), Arg::String(L"見出し")});
    CallByName(dictionary.get(), L"Add", nullptr, {Arg::Int32(2), Arg::Object(object.get())});
    EXPECT_GT(CallByNameChecked(dictionary.get(), L"Add", nullptr, {Arg::Int32(2), Arg::Int32(0)}), 0);

    LocalValue result;
    GetByName(dictionary.get(), L"Item", result, {Arg::String(L"題")});
    EXPECT_EQ(TextOf(result), L"見出し");
    GetByName(dictionary.get(), L"Item", result, {Arg::Int32(2)});
    EXPECT_EQ(ValueToObject(result).get(), object.get());
    GetByName(dictionary.get(), L"Count", result);
    EXPECT_EQ(ValueToInt32(result), 2);
}

}  // namespace
}  // namespace test
