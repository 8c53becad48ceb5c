/*
 * Maps the COM methods onto the hooks of a derived class, each inside CallAtBoundary, so that a
 * raised error leaves as an HRESULT. By default an element passes from FetchObject through
 * NextValue and NextVariant to Next, and a derived class may step in at any of these.
 */
#include "engine/runtime/variants/enum_dispatch.h"

#include "engine/runtime/objects/boundary.h"
#include "engine/runtime/objects/engine_object_base.h"
#include "engine/runtime/variants/variant_conversion.h"
#include "engine/values/objects/interface_ids.h"

namespace engine::runtime {

IUnknown* CYmrEnumDispatch::GetInterface(REFIID id) {
    return id == kIidEngineEnumerator || id == IID_IEnumVARIANT || id == IID_IUnknown ? this : nullptr;
}

HRESULT CYmrEnumDispatch::Next(ULONG count, VARIANT* elements, ULONG* fetched) {
    if (count != 0 && !elements) return E_POINTER;
    for (VARIANT& element : std::span{elements, count}) VariantInit(&element);

    ULONG filled = 0;
    // `filled` lives outside the lambda so that it survives a raise. If the third element raises,
    // it is 2, those two are cleared again and `*fetched` becomes 0. With three elements left of
    // five wanted, the three stay and the answer is S_FALSE.
    const HRESULT status = CallAtBoundary([&] {
        while (filled < count && NextVariant(elements[filled])) ++filled;
        return filled < count ? S_FALSE : S_OK;
    });
    while (FAILED(status) && filled > 0) VariantClear(&elements[--filled]);
    if (fetched) *fetched = filled;
    return status;
}

HRESULT CYmrEnumDispatch::Skip(ULONG count) {
    return CallAtBoundary([&] { return SkipElements(count) < count ? S_FALSE : S_OK; });
}

HRESULT CYmrEnumDispatch::Reset() {
    return CallAtBoundary([this] {
        Rewind();
        return S_OK;
    });
}

HRESULT CYmrEnumDispatch::Clone(IEnumVARIANT** clone) {
    if (!clone) return E_POINTER;
    *clone = nullptr;
    return CallAtBoundary([&] {
        *clone = CloneEnumerator().release();
        return *clone ? S_OK : E_NOTIMPL;
    });
}

int CYmrEnumDispatch::NextValue(ValueRecord& value) {
    ObjectPtr object = FetchObject();
    if (!object) return kEnd;
    SetObjectValue(value, std::move(object));
    return kDelivered;
}

int CYmrEnumDispatch::ScanNext() {
    RaiseRuntimeError(EngineError::CannotScan);
}

bool CYmrEnumDispatch::NextVariant(VARIANT& element) {
    ValueHolder value;
    if (NextValue(value) == kEnd) return false;
    element = ValueToVariant(value).release();
    return true;
}

}  // namespace engine::runtime
