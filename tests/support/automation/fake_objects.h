// Objects whose members a test writes as lambdas: one inside the engine and one outside. Both live on the
// test's stack, and both fail the test when references to them are left over.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/objects/engine_object_base.h"
#include "engine/values/objects/counted_object.h"
#include "engine/values/objects/interface_ids.h"
#include "engine/values/stack/arg_frame.h"

namespace test {

// The name table behind both fakes, where a member's id is its place in the table plus one. The
// counting never deletes anything, since the test owns the object.
template <class Interface, class Body>
class FakeMembers : public Interface {
public:
    // Unsigned, so one Release too many wraps to 4294967295 and fails the check in the destructor
    // just as a missing Release does.
    ULONG references = 0;
    int lookups = 0;  ///< Of names.

    ~FakeMembers() { EXPECT_EQ(references, 0u) << "references are unbalanced"; }

    /// Ids count from 1, in the order of the definitions.
    void Define(const wchar_t* name, std::function<Body> body) {
        // Only the pointer to the name is kept, so the name must outlive the fake, as a literal
        // does. Define no member from inside a running body: growth of the vector can move the
        // function that is being called.
        members_.push_back({name, std::move(body)});
    }

    ULONG __stdcall AddRef() override { return ++references; }
    ULONG __stdcall Release() override { return --references; }

protected:
    // Case is ignored, and of two members with the same name the first is found. Failed searches
    // count in `lookups` too.
    DISPID IdOf(const wchar_t* name) {
        ++lookups;
        for (std::size_t i = 0; i < members_.size(); ++i) {
            if (lstrcmpiW(members_[i].first, name) == 0) return i + 1;
        }
        return DISPID_UNKNOWN;
    }
    // An id that IdOf did not give out, such as 0 or DISPID_UNKNOWN, turns into a huge index, and
    // `at` throws std::out_of_range.
    const std::function<Body>& BodyOf(DISPID id) const { return members_.at(id - 1).second; }

private:
    std::vector<std::pair<const wchar_t*, std::function<Body>>> members_;
};

// A body reads its arguments from the frame and writes its answer into the result in place. There
// is no status to return, so it can report a failure only by throwing.
class FakeEngineObject
    : public FakeMembers<engine::runtime::CEngineObjectBase, void(engine::CArgFrame&, engine::ValueRecord&)> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        const bool known = id == IID_IUnknown || id == IID_IDispatch || id == engine::kIidEngineObject;
        return engine::AnswerQuery(known ? this : nullptr, object);
    }
    HRESULT __stdcall GetEngineTypeInfo(UINT, LCID, engine::IEngineTypeInfo**) override { return E_NOTIMPL; }
    DISPID __stdcall MemberIdByFoldedName(const wchar_t* name, std::uint32_t) override { return IdOf(name); }
    // Searches by name again, so this raises `lookups` as well.
    int __stdcall IsMember(DISPID id, const wchar_t* name) override {
        return engine::runtime::MemberAnswer(IdOf(name) == id);
    }
    const engine::ParameterRecord* __stdcall MemberKind(DISPID, engine::DispatchKind,
                                                        bool* isMethod) override {
        // Static because the caller gets a pointer to it that is used after the return.
        static constexpr engine::ParameterRecord kAnyArguments{};
        *isMethod = true;
        return &kAnyArguments;
    }
    void __stdcall InvokeMember(DISPID id, const wchar_t*, engine::DispatchKind, engine::CArgFrame& arguments,
                                engine::ValueRecord& result) override {
        // The kind of call is not passed on, so a get and a put of one name run the same body.
        BodyOf(id)(arguments, result);
    }
};

/// What IDispatch::Invoke is given.
struct OutsideCall {
    // The references lead to the caller's own structures: a body answers by writing through them,
    // and must not keep the call after it returns.
    WORD flags;
    // The arguments are stored last first: with three of them, position 0 reads rgvarg[2] and
    // position 2 reads rgvarg[0]. The position must be below cArgs.
    DISPPARAMS& parameters;
    VARIANT& result;
    EXCEPINFO& exception;
    UINT& badArgument;

    /// In the order of the call.
    VARIANT& operator[](UINT position) const { return parameters.rgvarg[parameters.cArgs - 1 - position]; }
};

// The HRESULT of a body becomes the answer of Invoke unchanged, so a test can produce any failure
// by returning it.
class FakeOutsideObject : public FakeMembers<IDispatch, HRESULT(const OutsideCall&)> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        return engine::AnswerQuery(id == IID_IUnknown || id == IID_IDispatch ? this : nullptr, object);
    }
    HRESULT __stdcall GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT __stdcall GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT __stdcall GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override {
        // Only the member's name is resolved. Ids for argument names are not filled in, so a
        // caller has to know them.
        ids[0] = IdOf(names[0]);
        return ids[0] == DISPID_UNKNOWN ? DISP_E_UNKNOWNNAME : S_OK;
    }
    HRESULT __stdcall Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* parameters, VARIANT* result,
                             EXCEPINFO* exception, UINT* badArgument) override {
        // Each pointer is dereferenced here, so the caller must supply all of them, as Dispatch
        // does.
        return BodyOf(id)({flags, *parameters, *result, *exception, *badArgument});
    }
};

}  // namespace test
