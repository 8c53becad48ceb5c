/*
 * Presents a SAFEARRAY as an automation object whose elements can be read, written, counted and
 * enumerated. `array_` is the locked array in use, and `owned_` keeps it when it belongs to the
 * object; otherwise it is on loan until EndLoan. After a loan `array_` may be null, so the members
 * go through Bounds, which raises in that case, before they touch the elements.
 */
#include "engine/runtime/variants/safe_array_object.h"

#include <vector>

#include "engine/runtime/objects/item_access.h"
#include "engine/runtime/variants/enumerators.h"
#include "engine/runtime/variants/variant_conversion.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/errors/raise.h"
#include "engine/values/objects/interface_ids.h"

namespace engine::runtime {
namespace {

using classlib::UniqueVariant;

// The new value travels as the last argument, so writing ITEM takes at least two arguments where
// reading takes one.
constexpr MemberTable kMembers{{
    Method(DISPID_NEWENUM, L"_NEWENUM", kHandler<&CYmrSafeArrayObj::NewEnum>, {}, {}, TypeCode::Unknown),
    Property(DISPID_VALUE, L"ITEM",
             Getter(kHandler<&CYmrSafeArrayObj::GetItem>, TypeCode::Variant, AtLeast(1)),
             Setter(kHandler<&CYmrSafeArrayObj::PutItem>, {}, AtLeast(2))),
    Property(1, L"COUNT", Getter(kHandler<&CYmrSafeArrayObj::GetCount>, TypeCode::Int32)),
}};
constexpr TypeDescription kSafeArrayType = kMembers.Describe(kIidSafeArrayObject);

std::vector<LONG> ReadIndexes(SlotRange subscripts, std::size_t dimensionCount) {
    // There must be one subscript for each dimension: an array of two dimensions takes `ITEM(1,
    // 2)`, while `ITEM(1)` raises.
    if (subscripts.count != dimensionCount) RaiseRuntimeError(EngineError::WrongArgumentCount);
    std::vector<LONG> indexes(subscripts.count);
    for (std::uint32_t i = 0; i < subscripts.count; ++i) indexes[i] = ValueAsInt32(subscripts[i]);
    return indexes;
}

/// What SafeArrayPutElement takes for an element of that type.
void* ElementData(VARIANT& variant, VARTYPE elementType) {
    // SafeArrayPutElement wants strings and interfaces as the pointer itself and other types as
    // the address of the data. A DECIMAL overlays the whole VARIANT instead of starting at
    // `llVal`, hence its own case.
    switch (elementType) {
        case VT_VARIANT: return &variant;
        case VT_DECIMAL: return &variant.decVal;
        case VT_BSTR:
        case VT_DISPATCH:
        case VT_UNKNOWN: return variant.byref;
        default: return &variant.llVal;
    }
}

}  // namespace

CYmrSafeArrayObj::CYmrSafeArrayObj(VARTYPE elementType, classlib::UniqueSafeArray array)
    : CYmrSafeArrayObj(elementType, array.get()) {
    // Ownership moves only after the lock has succeeded; until then the parameter still frees the
    // array if something raises.
    owned_ = std::move(array);
}

CYmrSafeArrayObj::CYmrSafeArrayObj(VARTYPE elementType, SAFEARRAY* array)
    : CYmrAutomationObject(kSafeArrayType), elementType_(elementType) {
    Lock(array);
}

void CYmrSafeArrayObj::Lock(SAFEARRAY* array) {
    RaiseIfFailed(SafeArrayLock(array));
    array_.reset(array);
}

// `array_` is emptied first, while `borrowed` keeps the caller's array at hand for copying. If the
// copy fails, the object lives on without an array, and `loss_` lets Bounds report the same
// failure at each later use. A successful copy needs a lock of its own.
void CYmrSafeArrayObj::EndLoan(StillNeeded stillNeeded) {
    const auto borrowed = std::move(array_);
    if (stillNeeded == StillNeeded::No) return;
    if (const HRESULT status = SafeArrayCopy(borrowed.get(), owned_.put()); FAILED(status)) {
        loss_ = status;
        RaiseHresultError(status);
    }
    Lock(owned_.get());
}

std::span<const SAFEARRAYBOUND> CYmrSafeArrayObj::Bounds() const {
    if (!array_) RaiseHresultError(loss_);
    return {array_->rgsabound, array_->cDims};
}

ULONG CYmrSafeArrayObj::ElementCount() const {
    // No dimensions give 0 rather than the empty product 1; bounds of 3 and 4 elements give 12.
    ULONG count = Bounds().empty() ? 0 : 1;
    for (const SAFEARRAYBOUND& bound : Bounds()) count *= bound.cElements;
    return count;
}

UniqueVariant CYmrSafeArrayObj::Element(LONG* indexes) const {
    // Checked first, because an element of another type need not fit into a VARIANT.
    if (!IsConvertibleElementType(elementType_)) RaiseRuntimeError(EngineError::TypeMismatch);
    UniqueVariant element;
    if (elementType_ == VT_VARIANT) {
        RaiseIfFailed(SafeArrayGetElement(array_.get(), indexes, &element));
    } else {
        RaiseIfFailed(SafeArrayGetElement(array_.get(), indexes, &element.llVal));
        // The type is set only after the data has arrived, so a failed read leaves an empty
        // VARIANT with nothing to release.
        element.vt = elementType_;
    }
    return element;
}

UniqueVariant CYmrSafeArrayObj::ElementAt(ULONG position) const {
    // `position` counts from zero, whatever the lower bound: with a bound of 5, position 2 is
    // index 7. A single index is passed, so the array must have one dimension.
    auto index = static_cast<LONG>(Bounds().front().lLbound + position);
    return Element(&index);
}

void CYmrSafeArrayObj::GetItem(CArgFrame& arguments, ValueRecord& result) {
    std::vector<LONG> indexes = ReadIndexes({arguments}, Bounds().size());
    MoveVariantToValue(result, Element(indexes.data()));
}

void CYmrSafeArrayObj::PutItem(CArgFrame& arguments, ValueRecord&) {
    const SlotRange slots{arguments};
    std::vector<LONG> indexes = ReadIndexes(slots.WithoutLast(), Bounds().size());
    ResolveValueIfFlagged(slots.Last(), kDeferredMask);
    UniqueVariant element = ValueToVariant(slots.Last(), VariantMode::Move);
    // An array of VARIANTs takes the value as it is. Any other array needs exactly its element
    // type, so an Int32 meant for a VT_R8 array is first changed to a double.
    if (elementType_ != VT_VARIANT && element.vt != elementType_) {
        RaiseIfFailed(VariantChangeType(&element, &element, 0, elementType_));
    }
    // SafeArrayPutElement stores a copy, so `element` still owns its string or reference and lets
    // go of it afterwards.
    RaiseIfFailed(SafeArrayPutElement(array_.get(), indexes.data(), ElementData(element, elementType_)));
}

void CYmrSafeArrayObj::GetCount(CArgFrame&, ValueRecord& result) {
    result.SetInt32(ElementCount());
}

void CYmrSafeArrayObj::NewEnum(CArgFrame&, ValueRecord& result) {
    // The enumerator reads through ElementAt, which knows only one index.
    if (Bounds().size() != 1) RaiseRuntimeError(EngineError::ForEachMultiDimensional);
    // The result takes over the reference that `release` gives up.
    result.SetOwnedUnknown(EnumerateSafeArray(*this).release());
}

}  // namespace engine::runtime
