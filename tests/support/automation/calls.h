// Calling members by name, as a macro does and as an outside client does, and the VARIANTs for the latter.
#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "classlib/owners.h"
#include "engine/values/conversion/object_conversions.h"
#include "tests/support/values/engine_values.h"

namespace test {

/// The member gets borrowed copies of the values; the result depends on nothing.
engine::ValueHolder InvokeByName(engine::IEngineObject& object, const wchar_t* name,
                                 engine::DispatchKind kind,
                                 std::initializer_list<const engine::ValueRecord*> values);

template <class... Values>
engine::ValueHolder Call(engine::IEngineObject& object, const wchar_t* name, const Values&... arguments) {
    return InvokeByName(object, name, engine::DispatchKind::Get, {&arguments...});
}

/// The last value is the one that is assigned.
template <class... Values>
void Put(engine::IEngineObject& object, const wchar_t* name, const Values&... values) {
    InvokeByName(object, name, engine::DispatchKind::Put, {&values...});
}

engine::ValueHolder ObjectValue(engine::IEngineObject& object);

/// The contents of all that the object's enumerator gives, divided by spaces.
std::wstring Enumerate(engine::IEngineObject& collection);

/// The proxy of a new Scripting.Dictionary. It needs a ComApartment.
engine::ObjectPtr NewDictionary();

/// A VARIANT that owns nothing.
template <class Data>
VARIANT Variant(VARTYPE type, Data data) {
    VARIANT variant{};
    variant.vt = type;
    std::memcpy(&variant.llVal, &data, sizeof data);
    return variant;
}

classlib::UniqueVariant TextVariant(std::wstring_view text);
/// A one-dimensional SAFEARRAY of VT_I4.
classlib::UniqueVariant IntegerArrayVariant(LONG lowerBound, const std::vector<LONG>& elements);

/// The type number and, where the system has one, the text: "3 42", "8 abc", "9".
std::wstring Show(const VARIANT& variant);

/// All that IDispatch::Invoke answers.
struct DispatchOutcome {
    HRESULT status = S_OK;
    classlib::UniqueVariant result;
    SCODE code = S_OK;
    std::wstring description;
    DWORD helpContext = 0;
    UINT badArgument = UINT_MAX;
};

/// The arguments are in the order of a call, the named ones last, as their ids are.
DispatchOutcome Dispatch(IDispatch& object, const wchar_t* name, std::vector<VARIANT> arguments = {},
                         std::vector<DISPID> namedIds = {},
                         WORD flags = DISPATCH_METHOD | DISPATCH_PROPERTYGET);

}  // namespace test
