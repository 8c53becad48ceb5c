#include "engine/values/streams/binary_payload.h"

#include "engine/values/memory/heap.h"
#include "engine/values/text/byte_holder.h"

namespace engine {

void SetBinaryValue(ValueRecord& value, std::uint32_t length, const std::uint8_t* bytes, BinaryMode mode) {
    if (mode == BinaryMode::Copy) return SetBinaryValue(value, {bytes, length});
    value.Set(BaseTypeWord(TypeCode::Binary).With(static_cast<TypeMask>(mode)), BinaryPayload{length, bytes});
}

void FreeBinaryValue(BinaryPayload& payload) noexcept {
    FreeBytes(payload.bytes);
    payload = {};
}

std::uint8_t* ResizeBinaryValue(BinaryPayload& payload, std::uint32_t length) {
    void* old = const_cast<std::uint8_t*>(payload.bytes);
    auto* bytes = static_cast<std::uint8_t*>(ReallocBytes(old, payload.length, length));
    payload = {length, bytes};
    return bytes;
}

}  // namespace engine
