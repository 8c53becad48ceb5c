// Whole values as flat bytes, for the registry and for the passage between engine instances. The format
// is described in docs/formats/value-stream.md.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct ValueRecord;

/// Writes the header and the value, and answers their size. With a null buffer it only measures.
std::uint32_t SerializeValue(void* buffer, const ValueRecord& value, std::uint32_t size);

/// Measures, then writes.
std::vector<std::uint8_t> SerializeValue(const ValueRecord& value);

/// Overwrites `out` without releasing it, and answers the bytes consumed. After a failure `out` holds what
/// was read so far, or nil, and the caller releases it.
std::uint32_t DeserializeValue(ValueRecord& out, const void* data, std::uint32_t size);

}  // namespace engine
