// Every crossing between engine values and VARIANTs. Scalars and text are copied. Containers do not cross as
// data: an engine array leaves as an automation object, and a SAFEARRAY arrives as one. An outside object
// arrives as its proxy and leaves as itself. A type without a counterpart is a type mismatch.
//
// The conversions into a value overwrite it, so it must own nothing.
#pragma once

#include <string_view>

#include "classlib/owners.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/text/counted_string.h"

namespace engine::runtime {

class ByRefArgList;

/// The value does not depend on the VARIANT, nor on what that points at.
void VariantToValue(ValueRecord& value, const VARIANT& variant);

/// The same for a VARIANT that is not needed any more: its SAFEARRAY is taken over instead of copied.
void MoveVariantToValue(ValueRecord& value, classlib::UniqueVariant variant);

/// An argument of an incoming call, valid while `holders` lives. A missing one is nil, one that is passed by
/// reference becomes a reference, and a SAFEARRAY is used where it lies.
void ArgumentToValue(ValueRecord& value, const VARIANT& variant, ByRefArgList& holders);

/// Whether a SAFEARRAY with elements of this type can be read.
bool IsConvertibleElementType(VARTYPE type);

enum class VariantMode {
    Copy,
    Move,      ///< A container that the value owns passes to the VARIANT.
    Argument,  ///< As Move, and nil becomes a missing parameter.
};

classlib::UniqueVariant ValueToVariant(const ValueRecord& value);
/// With `holders`, a reference leaves as a by-reference argument, valid while they live.
classlib::UniqueVariant ValueToVariant(ValueRecord& value, VariantMode mode, ByRefArgList* holders = nullptr);

/// The selected variable by reference, or without `holders` a copy of it. What is not a variable, such as an
/// item of a collection object, leaves as a copy either way.
classlib::UniqueVariant ReferenceToVariant(const ValueRecord& reference, ByRefArgList* holders);

[[nodiscard]] CountedString* CountedStringFromBstr(BSTR text);
/// Never null: failure is the memory exception.
classlib::UniqueBstr MakeBstr(std::wstring_view text);

inline void MakeReferenceValue(ValueRecord& value, ValueRecord& target) {
    value.SetReference(&target);
}

}  // namespace engine::runtime
