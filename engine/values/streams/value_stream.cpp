/*
 * Wraps a CMemStream around a caller's buffer to write or read one whole value, header first.
 */
#include "engine/values/streams/value_stream.h"

#include "engine/values/streams/mem_stream.h"

namespace engine {

std::uint32_t SerializeValue(void* buffer, const ValueRecord& value, std::uint32_t size) {
    CMemStream stream(buffer, size);
    stream.WriteHeader();
    stream.WriteItem(value);
    return stream.Position();
}

std::vector<std::uint8_t> SerializeValue(const ValueRecord& value) {
    std::vector<std::uint8_t> bytes(SerializeValue(nullptr, value, 0));
    // The null buffer above made the first run a measurement. This run fills the bytes, and the
    // resize keeps just what it wrote.
    bytes.resize(SerializeValue(bytes.data(), value, bytes.size()));
    return bytes;
}

std::uint32_t DeserializeValue(ValueRecord& out, const void* data, std::uint32_t size) {
    CMemStream stream(CMemStream::Reading{}, data, size);
    stream.ReadValue(out);
    return stream.Position();
}

}  // namespace engine
