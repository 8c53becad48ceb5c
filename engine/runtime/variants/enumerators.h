// The enumerators of the array objects. One over an engine container works on a copy, so changing the
// container does not change what is enumerated; one over a SAFEARRAY reads the array as it is at each step.
#pragma once

#include "engine/runtime/variants/enum_dispatch.h"

namespace engine::runtime {

class CYmrSafeArrayObj;

/// The values of an associative array in insertion order, or the elements of an array of one dimension.
EnumeratorPtr EnumerateContainer(const ValueRecord& container);

/// The array must have one dimension.
EnumeratorPtr EnumerateSafeArray(CYmrSafeArrayObj& array);

}  // namespace engine::runtime
