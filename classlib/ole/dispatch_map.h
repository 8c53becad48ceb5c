// A dispatch map is a constant table that binds the methods of an automation object to member functions that
// answer nothing. The parameter types of a function say how the client's arguments are coerced: LONG takes
// whatever converts to a number, BSTR* a text, by reference if the client has one to give.
#pragma once

#include <span>
#include <tuple>
#include <utility>

#include "classlib/cmd_target.h"
#include "classlib/owners.h"

namespace classlib {

class CDispatchTarget;

struct DispatchEntry {
    DISPID id;
    const wchar_t* name;
    HRESULT (*call)(CDispatchTarget&, const DISPPARAMS&, UINT& badArgument);
};

/// A command target whose IDispatch serves its dispatch map.
class CDispatchTarget : public CCmdTarget, public IDispatch {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        return ExternalQueryInterface(id, object);
    }
    ULONG __stdcall AddRef() override { return ExternalAddRef(); }
    ULONG __stdcall Release() override { return ExternalRelease(); }

    HRESULT __stdcall GetTypeInfoCount(UINT* count) override;
    HRESULT __stdcall GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT __stdcall GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    HRESULT __stdcall Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* arguments, VARIANT* result,
                             EXCEPINFO* exception, UINT* badArgument) override;

protected:
    virtual std::span<const DispatchEntry> DispatchMap() const = 0;
    IUnknown* GetInterface(REFIID id) override;
};

namespace detail {

// Each yields a parameter from an argument. `scratch` holds what has to be converted, until the call is over.
HRESULT Coerce(VARIANT& argument, VARIANT& scratch, LONG& parameter);
HRESULT Coerce(VARIANT& argument, VARIANT& scratch, BSTR*& parameter);

template <typename Class, typename... Parameters>
HRESULT CallMethod(void (Class::*method)(Parameters...), CDispatchTarget& target, const DISPPARAMS& given,
                   UINT& badArgument) {
    if (given.cArgs != sizeof...(Parameters)) return DISP_E_BADPARAMCOUNT;
    UniqueVariant scratch[sizeof...(Parameters) + 1];
    UINT index = given.cArgs;  // The first argument is the last of the array.
    HRESULT status = S_OK;
    const auto take = [&](auto& parameter) {
        --index;
        return SUCCEEDED(status = Coerce(given.rgvarg[index], scratch[index], parameter));
    };
    const auto call = [&](Parameters&... parameters) {
        if ((take(parameters) && ...)) (static_cast<Class&>(target).*method)(parameters...);
    };
    std::tuple<Parameters...> parameters;
    std::apply(call, parameters);
    if (FAILED(status)) badArgument = index;
    return status;
}

}  // namespace detail

template <auto Method>
constexpr DispatchEntry DispatchMethod(DISPID id, const wchar_t* name) {
    return {id, name, [](CDispatchTarget& target, const DISPPARAMS& given, UINT& badArgument) {
                return detail::CallMethod(Method, target, given, badArgument);
            }};
}

}  // namespace classlib
