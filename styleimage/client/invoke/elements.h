// Reading the elements of the arrays and associative arrays that calls have answered.
#pragma once

#include "styleimage/client/invoke/typed_arg.h"

namespace styleimage::client {

/// Replaces the result, which must not be the container, by a copy of the element. False for any other type
/// of value and when there is no such element. The only exception that passes is the user's break.
bool GetElement(const ValueRecord& container, ValueRecord& result, ArgumentList subscripts);

enum class ElementOutcome { Found, NotFound, Failed };

/// GetElement for a caller that wants no exception at all.
ElementOutcome GetElementChecked(const ValueRecord& container, ValueRecord& result, ArgumentList subscripts);

/// Whether nested associative arrays have an entry under these keys, one for each level.
bool HasElement(const ValueRecord& container, ArgumentList keys);

}  // namespace styleimage::client
