/*
 * Checks the identity test, IsSameObject and ApplyIs, and the membership test, IsValueIn and
 * ApplyIn. Scripted objects log their calls and can run code in the middle of a search. Membership
 * walks arrays and associative arrays itself, asks an object that can answer, and otherwise
 * requests an enumerator and compares its items. Several tests destroy the operands during such a
 * call, so the search has to hold what it still needs.
 */
#include "engine/values/operators/membership.h"

#include <gtest/gtest.h>

#include <span>

#include "tests/engine/values/operators/sample_operands.h"
#include "tests/support/values/engine_containers.h"
#include "tests/support/values/scripted_object.h"

namespace engine {
namespace {

using namespace test;

/// One of several interfaces of the object whose IUnknown is `identity`.
struct Facet : ScriptedObject {
    // By default an object is its own identity. Pointing this at another object makes two
    // different interface pointers count as one COM object.
    IUnknown* identity = this;

    HRESULT __stdcall QueryInterface(REFIID, void** out) override {
        // The reference is counted on the object handed out, not on this one, because the caller
        // will release the pointer it receives.
        identity->AddRef();
        *out = identity;
        return S_OK;
    }
};

// Delivers the values of `rest` one at a time. It lives on the test's stack, so Release only
// counts down and destroys nothing.
struct Enumerator final : IEngineEnumerator {
    std::span<const ValueHolder> rest;
    ULONG references = 0;

    int __stdcall NextValue(ValueRecord& value) override {
        if (rest.empty()) return kEnd;
        DuplicateValue(value, rest.front());
        // Shrinking the span leaves a trace: its size after a search tells how many items were not
        // fetched.
        rest = rest.subspan(1);
        return kDelivered;
    }
    HRESULT __stdcall QueryInterface(REFIID, void** out) override {
        AddRef();
        *out = this;
        return S_OK;
    }
    ULONG __stdcall AddRef() override { return ++references; }
    ULONG __stdcall Release() override { return --references; }

    int __stdcall ScanNext() override { return kEnd; }
    // A search that fetched its items through the standard COM methods would get E_NOTIMPL, so the
    // tests pass only by way of NextValue.
    HRESULT __stdcall Next(ULONG, VARIANT*, ULONG*) override { return E_NOTIMPL; }
    HRESULT __stdcall Skip(ULONG) override { return E_NOTIMPL; }
    HRESULT __stdcall Reset() override { return E_NOTIMPL; }
    HRESULT __stdcall Clone(IEnumVARIANT**) override { return E_NOTIMPL; }
};

// Hides each standard member except NewEnum, so a search cannot ask the object directly and has to
// enumerate it.
struct OnlyEnumerable : ScriptedObject {
    DISPID __stdcall MemberIdByCode(StandardMember member) override {
        return member == StandardMember::NewEnum ? ScriptedObject::MemberIdByCode(member) : kNoMember;
    }
};

TEST(Membership, IsComparesComIdentity) {
    Facet object, other, secondFacet;
    secondFacet.identity = &object;
    EXPECT_TRUE(IsSameObject(object.Value(), secondFacet.Value(TypeCode::Unknown)));
    EXPECT_FALSE(IsSameObject(object.Value(), other.Value()));
    EXPECT_FALSE(IsSameObject(object.Value(), ValueOf(TypeCode::Unknown, nullptr)));

    const ValueHolder text = String(L"a");
    // Text has no identity, so even the very same value is not the same object as itself.
    EXPECT_FALSE(IsSameObject(text, text));

    ScriptedObject refusing;
    // An object that does not give its identity raises an error; it is not reported as merely
    // different.
    EXPECT_NE(ErrorOf([&] { IsSameObject(object.Value(), refusing.Value()); }), EngineError::None);
}

TEST(Membership, IsResolvesReferencesButNeverCallsTheObject) {
    Facet object;
    ValueHolder variable = object.Value(TypeCode::NamedObject);
    ValueHolder left = ReferenceTo(variable), right = ReferenceTo(variable);
    EXPECT_TRUE(ApplyIs(left, right));
    // The empty log proves that resolving the reference stopped at the object and did not go on to
    // read its value.
    EXPECT_EQ(object.calls, L"");
}

TEST(Membership, InSearchesContainersByIdentityOrEquality) {
    Facet object, other;
    const ValueHolder containers[] = {
        Array({{4, 1}}, object.Value(), Integer(1), Integer(3)),
        Assoc(Integer(2), object.Value(), String(L"key"), Integer(3)),
    };
    for (const ValueHolder& container : containers) {
        EXPECT_TRUE(IsValueIn(Integer(3), container));
        EXPECT_TRUE(IsValueIn(String(L"3"), container));
        // In the associative array 2 occurs only as a key, and keys are not searched.
        EXPECT_FALSE(IsValueIn(Integer(2), container));
        EXPECT_TRUE(IsValueIn(object.Value(), container));
        EXPECT_FALSE(IsValueIn(other.Value(), container));
    }
    EXPECT_EQ(object.calls, L"");
    EXPECT_ENGINE_ERROR(TypeMismatch, IsValueIn(Integer(3), Integer(3)));
}

TEST(Membership, InAsksAnObjectThatCanAnswer) {
    ScriptedObject collection;
    collection.get = [](ValueRecord& result) { SetStringValue(result, L"yes"); };
    ValueHolder variable = Integer(3);
    ValueHolder sought = ReferenceTo(variable), right = collection.Value();
    // The object answers with a text, not a Boolean, and the operator still turns it into true.
    EXPECT_TRUE(ApplyIn(sought, right));
    EXPECT_EQ(collection.calls, L"106/3(3);");
}

TEST(Membership, InSurvivesAnItemThatChangesTheVariables) {
    ScriptedObject named;
    ValueHolder containers[] = {
        Array({{2, 1}}, Integer(0), String(L"b")),
        Assoc(Integer(1), Integer(0), Integer(2), String(L"b")),
    };
    // Reading this first item runs the script below while the walk over the container is under
    // way.
    ArrayOf(containers[0]).elements[0].Set<IEngineObject*>(BaseTypeWord(TypeCode::NamedObject), &named);
    AssocOf(containers[1]).first->value.Set<IEngineObject*>(BaseTypeWord(TypeCode::NamedObject), &named);
    for (ValueHolder& container : containers) {
        ValueHolder variable = String(L"b");
        // The script destroys both the sought text and the container, then yields "a". That
        // differs from "b", so the search must go on to the second item, which it can reach only
        // if it kept both operands alive.
        named.get = [&](ValueRecord& result) {
            Spoil(variable);
            ClearValue(container);
            SetStringValue(result, L"a");
        };
        EXPECT_TRUE(IsValueIn(Borrowed(variable), Borrowed(container)));
    }
}

TEST(Membership, InHoldsBothOperandsWhileItCallsTheCollection) {
    const ValueHolder items[] = {String(L"b")};
    Enumerator enumerator;
    OnlyEnumerable collection;
    ValueHolder variable = String(L"b"), owner = collection.Value();
    collection.get = [&](ValueRecord& result) {
        Spoil(variable);
        ClearValue(owner);
        // The owner has just been cleared, so a remaining reference can only be one that the
        // search took for itself.
        EXPECT_NE(collection.references, 0u);
        enumerator.rest = items;
        enumerator.AddRef();
        result.SetOwnedUnknown(&enumerator);
    };
    EXPECT_TRUE(IsValueIn(Borrowed(variable), Borrowed(owner)));
}

TEST(Membership, InEnumeratesAnyOtherCollection) {
    Facet object;
    const ValueHolder items[] = {String(L"a"), object.Value(), String(L"b")};
    Enumerator enumerator;
    OnlyEnumerable collection;
    collection.get = [&](ValueRecord& result) {
        enumerator.rest = items;
        // The result takes over one reference, which is therefore added first. The span is
        // refilled on each request, so every search starts at the first item.
        enumerator.AddRef();
        result.SetOwnedUnknown(&enumerator);
    };
    EXPECT_TRUE(IsValueIn(String(L"b"), collection.Value()));
    EXPECT_FALSE(IsValueIn(String(L"c"), collection.Value()));
    EXPECT_TRUE(IsValueIn(object.Value(), collection.Value()));
    // The search for the object ends at the second of three items and leaves "b" unfetched.
    EXPECT_EQ(enumerator.rest.size(), 1u);
    // Three searches each received a reference, and each must have given it back.
    EXPECT_EQ(enumerator.references, 0u);
}

}  // namespace
}  // namespace engine
