// How a value passes from one engine instance to another. The sender's automation object has a hidden member
// that answers a text whose bytes are a 32-bit length, a value stream of that length, and a zero byte when
// the length is odd. The receiver rebuilds the value instead of keeping a remote reference.
#pragma once

#include "classlib/win32.h"
#include "engine/values/record/value_record.h"

namespace engine::runtime {

inline constexpr wchar_t kTransportMemberName[] = L"_xqvGetYmrCode";

// Both overwrite `result`.
void MakeTransportText(const ValueRecord& value, ValueRecord& result);
/// A text whose length does not agree with the one it states is a type mismatch.
void ReadTransportText(BSTR text, ValueRecord& result);

}  // namespace engine::runtime
