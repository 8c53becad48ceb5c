#include "classlib/ole/dispatch_map.h"

#include <algorithm>
#include <cwchar>

#include "classlib/exception.h"
#include "classlib/standard_failures.h"

namespace classlib {
namespace {

/// Ends the exception being handled and describes it to the client.
HRESULT ReportException(EXCEPINFO* exception) noexcept {
    const StandardFailure& failure = ConsumeException() == E_OUTOFMEMORY ? kMemoryFailure : kInternalFailure;
    if (exception) {
        *exception = {};
        exception->wCode = failure.code;
        exception->bstrDescription = SysAllocString(failure.text);
    }
    return DISP_E_EXCEPTION;
}

}  // namespace

HRESULT detail::Coerce(VARIANT& argument, VARIANT& scratch, LONG& parameter) {
    const HRESULT status = VariantChangeType(&scratch, &argument, 0, VT_I4);
    parameter = scratch.lVal;
    return status;
}

HRESULT detail::Coerce(VARIANT& argument, VARIANT& scratch, BSTR*& parameter) {
    if (argument.vt == (VT_BYREF | VT_BSTR)) {
        parameter = argument.pbstrVal;
        return S_OK;
    }
    parameter = &scratch.bstrVal;
    return VariantChangeType(&scratch, &argument, 0, VT_BSTR);
}

HRESULT CDispatchTarget::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT CDispatchTarget::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    if (!info) return E_POINTER;
    *info = nullptr;
    return DISP_E_BADINDEX;
}

HRESULT CDispatchTarget::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    if (!names || !ids || count == 0) return E_INVALIDARG;
    std::fill_n(ids, count, DISPID_UNKNOWN);
    for (const DispatchEntry& entry : DispatchMap()) {
        if (_wcsicmp(entry.name, names[0]) == 0) ids[0] = entry.id;
    }
    // Further names would be those of parameters, which have none.
    return ids[0] != DISPID_UNKNOWN && count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

HRESULT CDispatchTarget::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                                EXCEPINFO* exception, UINT* badArgument) {
    if (!arguments) return E_INVALIDARG;
    if (!IsInvokeAllowed(id)) return E_UNEXPECTED;
    const auto map = DispatchMap();
    const auto entry = std::ranges::find(map, id, &DispatchEntry::id);
    if (entry == map.end() || !(flags & DISPATCH_METHOD)) return DISP_E_MEMBERNOTFOUND;
    if (arguments->cNamedArgs != 0) return DISP_E_NONAMEDARGS;
    if (result) VariantInit(result);
    try {
        UINT unwanted = 0;
        return entry->call(*this, *arguments, badArgument ? *badArgument : unwanted);
    } catch (...) {
        return ReportException(exception);
    }
}

IUnknown* CDispatchTarget::GetInterface(REFIID id) {
    return id == IID_IUnknown || id == IID_IDispatch ? this : nullptr;
}

}  // namespace classlib
