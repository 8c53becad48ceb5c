// Reading a value as bytes. Any type but nil, string and binary raises "cannot convert".
#pragma once

#include "engine/values/record/value_record.h"
#include "engine/values/text/byte_holder.h"

namespace engine {

/// The bytes of nil, a string or a binary, independent of the value, which is resolved first. OPTION BINARY
/// decides how a string is encoded.
void ConvertValueToBytes(const ValueRecord& value, CByteHolder& holder);
/// The bytes of nil, a string or a binary, borrowed where possible.
void ViewValueBytes(const ValueRecord& value, CByteHolder& holder, bool asAnsi);

}  // namespace engine
