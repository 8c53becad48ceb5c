/*
 * Packs a serialized value into a string and rebuilds the value from it. Writer and reader share
 * UnitsFor, so both agree on the size that belongs to a stream length.
 */
#include "engine/runtime/variants/value_transport.h"

#include <algorithm>
#include <cstring>

#include "engine/values/errors/raise.h"
#include "engine/values/record/value_ops.h"
#include "engine/values/streams/value_stream.h"
#include "engine/values/text/counted_string.h"

namespace engine::runtime {
namespace {

constexpr std::uint32_t kLengthUnits = sizeof(std::uint32_t) / sizeof(wchar_t);

/// The units of the text for a stream of that many bytes, without the terminator.
constexpr std::uint64_t UnitsFor(std::uint32_t streamLength) {
    // Rounds an odd length up: 5 bytes need 2 + 3 = 5 units, 4 bytes need 2 + 2 = 4. The 64-bit
    // sum cannot wrap for the largest length.
    return kLengthUnits + (std::uint64_t{streamLength} + 1) / sizeof(wchar_t);
}

}  // namespace

void MakeTransportText(const ValueRecord& value, ValueRecord& result) {
    // Without a buffer this only measures; the second call writes.
    const std::uint32_t length = SerializeValue(nullptr, value, 0);
    UniqueCountedString text{AllocCountedString(UnitsFor(length) + 1)};
    // This sets the terminator and the padding byte after an odd stream, which the serializer does
    // not write.
    std::fill_n(text->Units(), text->count, L'\0');
    std::memcpy(text->Units(), &length, sizeof length);
    SerializeValue(text->Units() + kLengthUnits, value, length);
    result.SetOwnedString(text.release());
}

void ReadTransportText(BSTR text, ValueRecord& result) {
    const UINT units = SysStringLen(text);
    std::uint32_t length = 0;
    // A shorter text leaves the length 0, for which two units are required, so it fails the check
    // below.
    if (units >= kLengthUnits) std::memcpy(&length, text, sizeof length);
    if (units != UnitsFor(length)) RaiseRuntimeError(EngineError::TypeMismatch);

    ValueHolder value;
    // Reading into a local holder leaves the result untouched if the stream cannot be read.
    DeserializeValue(value, text + kLengthUnits, length);
    MoveValueRaw(result, value);
}

}  // namespace engine::runtime
