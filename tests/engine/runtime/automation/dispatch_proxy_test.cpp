// Calls that go out of the engine.
#include "engine/runtime/automation/dispatch_proxy.h"

#include "engine/runtime/automation/object_creation.h"
#include "engine/runtime/variants/value_transport.h"
#include "engine/runtime/variants/variant_conversion.h"
#include "engine/values/conversion/calendar_conversions.h"
#include "engine/values/objects/object_queries.h"
#include "engine/values/operators/membership.h"
#include "engine/values/record/subscript_block.h"
#include "engine/values/streams/value_stream.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/automation/calls.h"
#include "tests/support/automation/fake_objects.h"
#include "tests/support/com_apartment.h"
#include "tests/support/hex_bytes.h"
#include "tests/support/values/engine_containers.h"

namespace engine::runtime {
namespace {

using namespace test;

// An outside object and the engine's proxy for it. The proxy is declared second so that it lets go
// of the object before the object is destroyed.
struct DispatchProxy : testing::Test {
    FakeOutsideObject outside;
    ObjectPtr proxy = GetDispatchProxy(outside);
};

TEST_F(DispatchProxy, IsOneForEachOutsidePointerAndSharesItsIdentity) {
    FakeOutsideObject other;
    EXPECT_EQ(GetDispatchProxyFromUnknown(outside).get(), proxy.get());
    EXPECT_EQ(QueryEngineInterface(proxy.get()).get(), proxy.get());
    EXPECT_NE(GetDispatchProxy(other).get(), proxy.get());
    // However often the proxy is looked up, it holds a single reference to its object.
    EXPECT_EQ(outside.references, 1u);
    // COM compares objects by their IUnknown, so the proxy must answer with that of the outside
    // object for the two to count as one.
    EXPECT_EQ(classlib::Query<IUnknown>(proxy.get(), IID_IUnknown).get(), &outside);
}

TEST_F(DispatchProxy, RemembersOnlyTheStandardMembersThatExist) {
    outside.Define(L"Item", {});
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(proxy->MemberIdByCode(StandardMember::Item), 1);
        EXPECT_EQ(proxy->MemberIdByCode(StandardMember::Current), kNoMember);
        // One past the last standard member, so it has no name to look up and must not reach the
        // outside object.
        EXPECT_EQ(proxy->MemberIdByCode(static_cast<StandardMember>(kStandardMemberCount)), kNoMember);
    }
    // Item is looked up once and then remembered. Current is missing and is asked for again in the
    // second round, as it might appear later: 1 + 2 = 3.
    EXPECT_EQ(outside.lookups, 3);
}

TEST_F(DispatchProxy, MarshalsArgumentsAndPuts) {
    std::wstring seen;
    outside.Define(L"Member", [&](const OutsideCall& call) {
        seen = L"flags " + std::to_wstring(call.flags);
        for (UINT i = 0; i < call.parameters.cArgs; ++i) seen += L',' + Show(call[i]);
        if (call.parameters.cNamedArgs) seen += L" as " + std::to_wstring(*call.parameters.rgdispidNamedArgs);
        return S_OK;
    });
    ValueHolder nil;
    ValueHolder one = Integer(1);
    Call(*proxy, L"Member", one, nil, String(L"a"));
    // Flags 3 combine method and property get, as a call cannot tell which one the member is. A
    // nil argument goes out as VT_ERROR, type 10, the mark for an omitted one.
    EXPECT_EQ(seen, L"flags 3,3 1,10,8 a");
    Call(*proxy, L"Member", one, one, one, one, one, one, one, one, Integer(9));
    EXPECT_TRUE(seen.ends_with(L"3 1,3 9"));
    Put(*proxy, L"Member", one, nil);
    // As a value to be put, nil is sent as an empty variant and not as omitted. The id -3 is
    // DISPID_PROPERTYPUT, which COM requires on the put value.
    EXPECT_EQ(seen, L"flags 4,3 1,0 as -3");
    Put(*proxy, L"Member", ReferenceTo(one));
    // A reference is resolved before it is put, so the callee receives a plain integer.
    EXPECT_EQ(seen, L"flags 4,3 1 as -3");
    Put(*proxy, L"Member", ObjectValue(*proxy));
    // An object is put by reference, with flag 8 instead of 4.
    EXPECT_EQ(seen, L"flags 8,9 as -3");
}

TEST_F(DispatchProxy, RaisesTheCalleesErrorAndBlamesItsArgument) {
    outside.Define(L"Fail", [](const OutsideCall& call) {
        call.exception.scode = DISP_E_TYPEMISMATCH;
        call.exception.bstrSource = SysAllocString(L"callee");
        call.exception.bstrDescription = SysAllocString(L"no good");
        // COM counts from the last argument, so index 0 of three is position 3.
        call.badArgument = 0;
        *call[0].pvarVal = Variant(VT_I4, 5);
        return DISP_E_EXCEPTION;
    });
    ValueHolder variable = Integer(1);
    EXPECT_ENGINE_ERROR(TypeMismatch, Call(*proxy, L"Fail", ReferenceTo(variable), variable, variable));
    EXPECT_STREQ(CurrentError().message, L"no good");
    EXPECT_EQ(CurrentError().argumentPosition, 3u);
    // The position belongs to the recorded error; the context for later calls is back at none.
    EXPECT_EQ(CurrentArgumentContext().position, 0u);
    // The callee had set its argument to 5, but after a failed call such changes are not written
    // back.
    EXPECT_EQ(variable.int32, 1);
}

TEST_F(DispatchProxy, WritesBackWhatTheCalleeChanged) {
    outside.Define(L"Change", [](const OutsideCall& call) {
        // An integer(1) goes out as a VT_I2, so its new value has to be converted back down to the
        // declared type.
        EXPECT_EQ(call[0].vt, VT_BYREF | VT_I2);
        *call[0].piVal = 7;
        // Edits the string in place and leaves its pointer the same, so a change can be found only
        // by comparing the text.
        call[1].pvarVal->bstrVal[0] = L'N';
        *call[2].pvarVal = TextVariant(L"element").release();
        return S_OK;
    });
    const TypeDescriptor tiny{TypeCode::Int8};
    ValueHolder declared, time;
    InitDeclaredValue(declared, &tiny);
    InitTimeValue(time, {50, 1, 1, 7});
    ValueHolder text = String(L"now");
    ValueHolder table = Assoc(Integer(1), Integer(0));
    // A reference to table[1]: the variable plus one group with a single subscript, here the key
    // 1.
    ValueHolder element = ReferenceTo(table);
    AppendSubscriptGroup(element, 1)[0].SetInt32(1);

    Call(*proxy, L"Change", ReferenceTo(declared), ReferenceTo(text), element, ReferenceTo(time));
    EXPECT_EQ(Describe(declared), L"integer(1) 7");
    // The variable keeps its declared type, although the value returned in another integer type.
    EXPECT_TRUE(declared.type.IsDeclared());
    EXPECT_EQ(TextOf(text), L"Now");
    EXPECT_EQ(Contents(table), L"{1:element}");
    EXPECT_TRUE(time.Is(TypeCode::Time));
    // The callee left this argument alone, so the time must not be replaced by its VARIANT form,
    // which would lose its type.
    EXPECT_EQ(time.Payload<TimeValue>().hundredths, 50);
}

// The callee works on the caller's table itself, through an object that stands for it. If that
// object outlives the call, it has to receive contents of its own, since the variable may change
// or vanish.
TEST_F(DispatchProxy, LendsAnArrayVariableAndLeavesASnapshotWithWhoeverKeepsIt) {
    ObjectPtr kept;
    HRESULT answer;
    outside.Define(L"Fill", [&](const OutsideCall& call) {
        // Keeps the lent object beyond the end of the call.
        kept = QueryEngineInterface(call[0].pdispVal);
        Call(*kept, L"Add", String(L"added"), Integer(2));
        VariantCopy(&call.result, &call[0]);
        return answer;
    });
    for (const HRESULT status : {S_OK, E_FAIL}) {
        answer = status;
        ValueHolder table = Assoc(Integer(1), String(L"own"));
        ValueHolder result;
        // Takes the error of the failing round, so that the checks below run for both outcomes.
        ErrorOf([&] { result = Call(*proxy, L"Fill", ReferenceTo(table)); });
        // Unlike arguments that are copied back, a lent table keeps its changes even when the call
        // fails, because they were made in place.
        EXPECT_EQ(Contents(table), L"{1:own 2:added}");
        ClearValue(table);
        EXPECT_EQ(Enumerate(*kept), L"own added");
        // The returned variant is the same lent object; a failed call delivers no result, so the
        // value stays nil.
        EXPECT_EQ(Contents(result), status == S_OK ? L"{1:own 2:added}" : L"-");
    }
}

// The callee passes the lent table back into the engine while the table is still on loan. It must
// be recognised there and read as a table, not as a foreign object.
TEST_F(DispatchProxy, TakesALentArrayBackWhileTheCallRuns) {
    FakeEngineObject callback;
    callback.Define(L"Second", [](CArgFrame& arguments, ValueRecord& result) {
        // Adds a subscript to the argument's own variable, so the element 2 is read through the
        // reference.
        ValueHolder element = ReferenceTo(*arguments[0].reference.target);
        AppendSubscriptGroup(element, 1)[0].SetInt32(2);
        DuplicateValueResolved(result, element, kDeferredMask);
    });
    ValueHolder kept;
    outside.Define(L"Relay", [&](const OutsideCall& call) {
        VariantToValue(kept, call[0]);
        call.result =
            Dispatch(callback, L"Second", {Variant(VT_BYREF | VT_VARIANT, &call[0])}).result.release();
        return S_OK;
    });
    ValueHolder table = Assoc(Integer(2), String(L"two"));
    EXPECT_EQ(Contents(Call(*proxy, L"Relay", ReferenceTo(table))), L"two");
    ClearValue(table);
    // The value taken during the call was tied to the loan; it still has its entry after the
    // variable has been cleared.
    EXPECT_EQ(Contents(kept), L"{2:two}");
}

TEST_F(DispatchProxy, LeaksNothingWhenMemoryRunsOut) {
    outside.Define(L"Change", [](const OutsideCall& call) {
        *call[0].pvarVal = TextVariant(L"changed").release();
        call.result = IntegerArrayVariant(0, {1}).release();
        return S_OK;
    });
    // While this proxy lives, a lookup for the same object returns it. Letting it go makes each
    // round build a new one, so that its allocations can fail as well.
    proxy.reset();
    ExpectNoLeakUnderFailure([&] {
        ValueHolder variable;
        ValueHolder table = Assoc(Integer(1), String(L"a"));
        const ObjectPtr fresh = GetDispatchProxy(outside);
        // The table goes along twice, by reference and by value, so both ways of lending it are
        // covered.
        Call(*fresh, L"Change", ReferenceTo(variable), ReferenceTo(table), table, ObjectValue(*fresh));
    });
}

/// A value stream with the integer(1) 7, whose length is odd.
const Bytes kTransported = Hex("15000000 596d72446174615361766500 01000000 03000000 07 00");

TEST(ValueTransport, WritesTheLengthTheStreamAndAPadByte) {
    ValueHolder value, text;
    value.SetInt8(7);
    MakeTransportText(value, text);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.string->Units());
    // Four bytes of length, 21 of stream and one of padding make 26, or 13 two-byte characters.
    // The length states 21, so the pad byte is not part of the stream.
    EXPECT_EQ(Bytes(bytes, bytes + text.string->Length() * 2), kTransported);
}

TEST_F(DispatchProxy, RebuildsTheValueOfAnotherEngineInstance) {
    Bytes sent;
    outside.Define(L"_xqvGetYmrCode", [&](const OutsideCall& call) {
        if (sent.empty()) return S_OK;
        // Sets the length in bytes, so zeros inside the data do not end the string.
        call.result =
            Variant(VT_BSTR, SysAllocStringByteLen(reinterpret_cast<char*>(sent.data()), sent.size()));
        return S_OK;
    });
    const auto receive = [&](Bytes bytes) {
        sent = std::move(bytes);
        ValueHolder value;
        proxy->GetEngineValue(value);
        return Describe(value);
    };
    EXPECT_EQ(receive(kTransported), L"integer(1) 7");
    // No transport text means an ordinary outside object, which stays an object.
    EXPECT_EQ(receive({}), L"object");
    for (const char* malformed :
         {"0000", "02000000", "00000000 0000", "fcffffff", "ffffffff", "feffffff 0000"}) {
        EXPECT_ENGINE_ERROR(TypeMismatch, receive(Hex(malformed))) << malformed;
    }
    // The length is right here, so the text is accepted and the failure comes from the stream
    // inside it, which ends too early.
    EXPECT_ENGINE_ERROR(BadFileFormat, receive(Hex("02000000 596d")));
}

TEST(OutsideObject, IsPersistedInAValueStreamAndComesBackAsAnotherProxy) {
    const ComApartment com;
    ValueHolder unknown;
    unknown.SetOwnedUnknown(CreateInstance(CLSID_StdFont).release());
    const ObjectPtr font = GetDispatchProxyFromUnknown(*unknown.unknown);
    // Changes the font from its default, so that the copy proves that its state travelled and not
    // just its class.
    Put(*font, L"Underline", Boolean(true));
    EXPECT_TRUE(IsSameObject(ObjectValue(*font), unknown));

    const Bytes stream = SerializeValue(ObjectValue(*font));
    ValueHolder copy;
    DeserializeValue(copy, stream.data(), stream.size());
    EXPECT_TRUE(ValueIsTrue(Call(*copy.object, L"Underline")));
    // Loading creates a second font that has the same properties but another identity.
    EXPECT_FALSE(IsSameObject(copy, unknown));
}

// The apartment is declared first because COM must be running before the dictionary is created and
// until it is released.
struct Dictionary : testing::Test {
    ComApartment com;
    ObjectPtr dictionary = NewDictionary();
};

TEST_F(Dictionary, IsReadWrittenAndEnumeratedThroughItsProxy) {
    ValueHolder key = String(L"鍵");
    Call(*dictionary, L"Add", ReferenceTo(key), Real(1.5));
    // The key 2 does not exist yet, so putting to it adds an entry.
    Put(*dictionary, L"Item", Integer(2), String(L"two"));
    Call(*dictionary, L"Add", String(L"table"), Assoc(Integer(1), String(L"a")));

    EXPECT_EQ(Describe(Call(*dictionary, L"Count")), L"integer(4) 3");
    // The key was added by reference and is found again by value, so the dictionary stored its
    // text and not the variable.
    EXPECT_EQ(Describe(Call(*dictionary, L"Item", key)), L"real(8) 1.5");
    // The engine's table went into the outside object and came back as a table with its contents.
    EXPECT_EQ(Contents(Call(*dictionary, L"Item", String(L"table"))), L"{1:a}");
    EXPECT_EQ(Enumerate(*dictionary), L"鍵 2 table");
    // Enumerating a dictionary yields its keys, and membership follows the enumeration: "table" is
    // a key.
    EXPECT_TRUE(IsValueIn(String(L"table"), ObjectValue(*dictionary)));
    EXPECT_FALSE(IsValueIn(String(L"chair"), ObjectValue(*dictionary)));
    EXPECT_ENGINE_ERROR(CannotScan, GetObjectEnumerator(*dictionary)->ScanNext());

    const ValueHolder keys = Call(*dictionary, L"Keys");
    dictionary.reset();
    // The array of keys stands on its own after the dictionary is released. It counts from 0, so
    // index 2 is the third key.
    EXPECT_EQ(TextOf(Call(*keys.object, L"Item", Integer(2))), L"table");
    EXPECT_EQ(Enumerate(*keys.object), L"鍵 2 table");
}

TEST_F(Dictionary, GivesBackTheSameObject) {
    const ObjectPtr inner = NewDictionary();
    Call(*dictionary, L"Add", Integer(1), ObjectValue(*inner));
    // The inner dictionary returns as the very proxy that went in, so identity survives the round
    // trip.
    EXPECT_EQ(Call(*dictionary, L"Item", Integer(1)).object, inner.get());
}

TEST_F(Dictionary, ItsErrorsBecomeEngineErrors) {
    constexpr HRESULT kKeyExists = 0x800A01C9;
    Call(*dictionary, L"Add", Integer(1), Integer(1));
    EXPECT_ENGINE_ERROR(UnexpectedAutomation, Call(*dictionary, L"Add", Integer(1), Integer(1)));
    // The engine has no error number of its own for this code, so it raises a general one and
    // keeps the original HRESULT for whoever needs the cause.
    EXPECT_EQ(CurrentError().hresult, kKeyExists);
    EXPECT_ENGINE_ERROR(WrongArgumentCount, Call(*dictionary, L"Add", Integer(1)));
    // Asking for an unknown name is answered with a value and raises no error.
    EXPECT_EQ(dictionary->MemberIdByName(L"NoSuchMember"), kNoMember);
}

}  // namespace
}  // namespace engine::runtime
