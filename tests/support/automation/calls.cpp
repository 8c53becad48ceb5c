/*
 * Drives objects by member name along two separate routes. Engine objects are called through a
 * member id and a frame of engine values, and a failure leaves as an exception. Outside objects
 * are called through IDispatch with VARIANTs, and a failure comes back as data in a
 * DispatchOutcome.
 */
#include "tests/support/automation/calls.h"

#include <algorithm>

#include "engine/runtime/automation/object_creation.h"
#include "engine/runtime/objects/engine_object_base.h"
#include "engine/values/errors/system_errors.h"
#include "engine/values/objects/object_queries.h"
#include "engine/values/stack/arg_frame.h"
#include "tests/support/values/engine_containers.h"

namespace test {

using namespace engine;
using classlib::UniqueVariant;

ValueHolder InvokeByName(IEngineObject& object, const wchar_t* name, DispatchKind kind,
                         std::initializer_list<const ValueRecord*> values) {
    const DISPID id = object.MemberIdByName(name);
    if (id == kNoMember) RaiseRuntimeError(EngineError::UndefinedMethod);
    // The second number leaves out the value that a put assigns: one index and one value give 2
    // and 1, while a get with two arguments gives 2 and 2. A put needs at least one value, since
    // the unsigned subtraction would wrap.
    CArgFrame arguments(values.size(), values.size() - (IsPut(kind) ? 1 : 0));
    for (std::uint32_t slot = 0; const ValueRecord* value : values) CopyValue(arguments[slot++], *value);
    ValueHolder result;
    object.InvokeMember(id, name, kind, arguments, result);
    // Done while the argument frame still exists, because the result has to outlast it.
    MakeValueOwned(result);
    return result;
}

ValueHolder ObjectValue(IEngineObject& object) {
    ValueHolder value;
    runtime::SetObjectValue(value, ObjectPtr{&object});
    return value;
}

std::wstring Enumerate(IEngineObject& collection) {
    std::wstring all;
    const auto enumerator = GetObjectEnumerator(collection);
    // Each item is cleared before the next one is fetched into the same holder.
    for (ValueHolder item; enumerator->NextValue(item) == IEngineEnumerator::kDelivered; ClearValue(item)) {
        all += (all.empty() ? L"" : L" ") + Contents(item);
    }
    return all;
}

ObjectPtr NewDictionary() {
    ValueHolder dictionary;
    runtime::CreateAutomationObject(L"Scripting.Dictionary", dictionary);
    return GetValueObject(dictionary);
}

UniqueVariant TextVariant(std::wstring_view text) {
    UniqueVariant variant;
    *variant.put() = Variant(VT_BSTR, SysAllocStringLen(text.data(), text.size()));
    return variant;
}

UniqueVariant IntegerArrayVariant(LONG lowerBound, const std::vector<LONG>& elements) {
    UniqueVariant variant;
    *variant.put() = Variant(VT_ARRAY | VT_I4, SafeArrayCreateVector(VT_I4, lowerBound, elements.size()));
    // The elements are stored by position, whatever the lower bound: bound 5 with three elements
    // gives the indexes 5 to 7.
    std::ranges::copy(elements, static_cast<LONG*>(variant.parray->pvData));
    return variant;
}

std::wstring Show(const VARIANT& variant) {
    const std::wstring type = std::to_wstring(variant.vt);
    // A date shows as its day number with six decimals, so 1.5 gives "7 1.500000" and no locale
    // has a say in it.
    if (variant.vt == VT_DATE) return type + L' ' + std::to_wstring(variant.date);
    UniqueVariant text;
    // VT_EMPTY would convert to an empty text and leave a trailing space, so it is kept out and
    // shows as "0".
    const bool hasText = variant.vt != VT_EMPTY &&
                         SUCCEEDED(VariantChangeTypeEx(&text, const_cast<VARIANT*>(&variant),
                                                       LOCALE_INVARIANT, VARIANT_NOVALUEPROP, VT_BSTR));
    return hasText ? type + L' ' + std::wstring(text.bstrVal, SysStringLen(text.bstrVal)) : type;
}

DispatchOutcome Dispatch(IDispatch& object, const wchar_t* name, std::vector<VARIANT> arguments,
                         std::vector<DISPID> namedIds, WORD flags) {
    DispatchOutcome outcome;
    DISPID id;
    outcome.status =
        object.GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(&name), 1, LOCALE_USER_DEFAULT, &id);
    if (FAILED(outcome.status)) return outcome;

    // IDispatch takes the arguments last to first, with the named ones in front and their ids in
    // step. A call of a, b, x as 7 and y as 8 becomes y, x, b, a with the ids 8, 7.
    std::ranges::reverse(arguments);
    std::ranges::reverse(namedIds);
    DISPPARAMS parameters{arguments.data(), namedIds.data(), arguments.size(), namedIds.size()};
    ExcepInfoHolder exception;
    outcome.status = object.Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, &outcome.result,
                                   &exception, &outcome.badArgument);
    outcome.code = exception.scode;
    // The description is null when the member gave none, and a std::wstring cannot be assigned
    // from null.
    outcome.description = exception.bstrDescription ? exception.bstrDescription : L"";
    outcome.helpContext = exception.dwHelpContext;
    return outcome;
}

}  // namespace test
