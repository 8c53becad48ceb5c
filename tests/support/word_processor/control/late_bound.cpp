/*
 * Carries out calls on the fake's automation objects. Invoke has Describe turn a call into a line,
 * passes it to Note, and runs the matching member unless a fault came back. Early-bound calls skip
 * Invoke: SlotTable starts each table with functions that forward identity and counting to the
 * owner.
 */
#include "tests/support/word_processor/control/late_bound.h"

#include <cstdlib>

namespace test::control {
namespace {

std::wstring TextOf(const VARIANT& argument) {
    switch (argument.vt) {
        case VT_BOOL: return argument.boolVal ? L"true" : L"false";
        case VT_I4: return std::to_wstring(argument.lVal);
        // Only the first paragraph, so that the call stays one line.
        case VT_BSTR: return {argument.bstrVal, std::wcscspn(argument.bstrVal, L"\n")};
        default: return L"?";
    }
}

HRESULT __stdcall QueryOwner(EarlyBound* self, REFIID id, void** object) {
    return self->owner.QueryInterface(id, object);
}

ULONG __stdcall AddRefOwner(EarlyBound* self) {
    return self->owner.AddRef();
}

ULONG __stdcall ReleaseOwner(EarlyBound* self) {
    return self->owner.Release();
}

}  // namespace

HRESULT LateBound::GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) {
    *ids = names[0] == namedMember_ ? kNamed : DISPID_UNKNOWN;
    return *ids == kNamed ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT LateBound::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                          EXCEPINFO*, UINT*) {
    if (!Script().idle) {
        // A fault stops the member from running, so the page stays as it was. Empty still reports
        // success but leaves the result untouched.
        if (const auto fault = Note(Describe(id, flags, *arguments)))
            return fault == Fault::Raise ? E_FAIL : S_OK;
    }
    if (const auto member = members_.find(id); member != members_.end()) {
        classlib::UniqueVariant answer;
        // Automation passes arguments in reverse, so the first element is the last argument, or
        // the value of a put.
        member->second(arguments->cArgs > 0 ? arguments->rgvarg : nullptr, answer);
        // A caller may want no result. The answer then stays with its owner, which frees it.
        if (result) *result = answer.release();
    }
    return S_OK;
}

std::wstring LateBound::Describe(DISPID id, WORD flags, const DISPPARAMS& arguments) const {
    std::wstring line = std::wstring(name_) + L'.';
    line += id == kNamed ? std::wstring(namedMember_) : std::to_wstring(id);
    if (flags & DISPATCH_PROPERTYGET) return line;
    line += flags & DISPATCH_METHOD ? L'(' : L'=';
    // Runs backwards to restore the written order: a put of 2 and 4 arrives as {4, 2} and is
    // recorded as "=2,4".
    for (UINT i = arguments.cArgs; i-- > 0;) line += TextOf(arguments.rgvarg[i]) + (i > 0 ? L"," : L"");
    return flags & DISPATCH_METHOD ? line + L')' : line;
}

Member Gives(std::function<IDispatch*()> make) {
    return [make](const VARIANT*, VARIANT& result) {
        result.vt = VT_DISPATCH;
        result.pdispVal = make();
    };
}

Member GivesNumber(std::function<LONG()> number) {
    return [number](const VARIANT*, VARIANT& result) {
        result.vt = VT_I4;
        result.lVal = number();
    };
}

SlotTable::SlotTable(std::size_t size) : slots_(size, reinterpret_cast<void*>(std::abort)) {
    Set(0, QueryOwner).Set(1, AddRefOwner).Set(2, ReleaseOwner);
}

}  // namespace test::control
