// An engine object whose members are whatever a test says, and that counts its references without ever
// deleting itself.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/values/objects/engine_object.h"
#include "engine/values/stack/arg_frame.h"
#include "tests/support/values/engine_values.h"

namespace test {

// A test sets the public fields, passes Value() to the code it examines, and then compares calls.
// Gets and other calls both pass through InvokeMember, which does the recording.
class ScriptedObject : public engine::IEngineObject {
public:
    /// A standard member's id is this plus its code.
    static constexpr DISPID kFirstStandardId = 100;

    // Starts at zero, not one: the test owns the object itself, and only references handed out are
    // counted.
    ULONG references = 0;
    // When false, every standard member is reported as missing.
    bool hasStandardMembers = true;
    bool membersAreMethods = false;
    bool actsAsOtherKind = true;
    /// Gives the result of a get.
    std::function<void(engine::ValueRecord& result)> get = [](engine::ValueRecord&) {};
    /// Every call so far: "id/kind(argument,argument=value);"
    std::wstring calls;

    // Values made from this object must be gone before it is. One Release too many shows as well,
    // since the unsigned count wraps from 0 to its largest value.
    ~ScriptedObject() { EXPECT_EQ(references, 0u) << "references are unbalanced"; }

    /// A value that owns a new reference.
    engine::ValueHolder Value(engine::TypeCode code = engine::TypeCode::Object) {
        engine::ValueHolder value;
        // The reference is taken before the pointer is stored under an owned type word, which
        // leaves the holder to give it back.
        AddRef();
        value.Set<IEngineObject*>(engine::OwnedTypeWord(code), this);
        return value;
    }

    ULONG __stdcall AddRef() override { return ++references; }
    // Reaching zero deletes nothing, so the object may be a local variable of the test.
    ULONG __stdcall Release() override { return --references; }

    DISPID __stdcall MemberIdByCode(engine::StandardMember member) override {
        // A member with code 3 gets the id 103, which is how it then appears in calls.
        return hasStandardMembers ? kFirstStandardId + static_cast<DISPID>(member) : engine::kNoMember;
    }
    const engine::ParameterRecord* __stdcall MemberKind(DISPID, engine::DispatchKind,
                                                        bool* isMethod) override {
        // Static, because the caller receives its address and uses it after this call has
        // returned.
        static constexpr engine::ParameterRecord kAnyArguments{};
        *isMethod = membersAreMethods;
        return &kAnyArguments;
    }
    void __stdcall InvokeMember(DISPID id, const wchar_t*, engine::DispatchKind kind,
                                engine::CArgFrame& arguments, engine::ValueRecord& result) override {
        // Member 103 called with kind 2, the arguments 1 and 2 and the value 5 adds
        // "103/2(1,2=5);".
        calls += std::to_wstring(id) + L'/' + std::to_wstring(static_cast<int>(kind)) + L'(';
        for (std::uint32_t i = 0; i < arguments.count; ++i) {
            // Entries from argumentCount on are values to assign, so the first of them gets the
            // equals sign, even with no argument before it: "(=5)".
            calls += i == arguments.argumentCount ? L"=" : i > 0 ? L"," : L"";
            // An object is written as a fixed word, so recording a call never asks an object for
            // its text.
            calls += arguments[i].type.IsEngineObject() ? L"object" : TextOf(arguments[i]);
        }
        calls += L");";
        // The entry is complete before get runs, so it stays even if get throws, and calls made
        // from within get come after it. For other kinds the result is left untouched.
        if (engine::IsGet(kind)) get(result);
    }
    void __stdcall InvokeMemberEx(DISPID id, const wchar_t* name, engine::DispatchKind kind,
                                  engine::CArgFrame& arguments, engine::ValueRecord& result,
                                  std::uint32_t) override {
        // The extra number is dropped, so both ways of calling leave the same record.
        InvokeMember(id, name, kind, arguments, result);
    }
    bool __stdcall CanActAsObject() override { return actsAsOtherKind; }
    bool __stdcall CanActAsNamedObject() override { return actsAsOtherKind; }

    // Only tests that override these have them called.
    HRESULT __stdcall QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
    HRESULT __stdcall GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT __stdcall GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT __stdcall GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT __stdcall Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    HRESULT __stdcall GetEngineTypeInfo(UINT, LCID, engine::IEngineTypeInfo**) override { return E_NOTIMPL; }
    DISPID __stdcall MemberIdByName(const wchar_t*) override { return engine::kNoMember; }
    DISPID __stdcall MemberIdByFoldedName(const wchar_t*, std::uint32_t) override {
        return engine::kNoMember;
    }
    int __stdcall IsMember(DISPID, const wchar_t*) override { return -1; }
    engine::PathHandler __stdcall FindPathHandler(const wchar_t* const*, std::uint32_t&) override {
        return nullptr;
    }
    const engine::CountedString* __stdcall NamedObjectType() override { return nullptr; }
    // Adds no reference, so the caller only borrows the pointer.
    IDispatch* __stdcall GetDispatch() override { return this; }
    void __stdcall GetEngineValue(engine::ValueRecord&) override {}
    void* __stdcall GetOwner() override { return nullptr; }
};

}  // namespace test
