// Binary payloads as buffers: saved module images, packed data and the like are written into one.
#pragma once

#include <cstdint>

#include "engine/values/record/value_record.h"

namespace engine {

/// How a binary value comes by its bytes.
enum class BinaryMode : TypeMask {
    Borrow = 0,
    Copy = 1,
    Static = kStaticBit,
    Adopt = kOwnedBit,  ///< The bytes are a block from AllocBytes.
};

/// Overwrites the value.
void SetBinaryValue(ValueRecord& value, std::uint32_t length, const std::uint8_t* bytes, BinaryMode mode);

// For a payload that owns its bytes, or has none.

/// Leaves the payload empty.
void FreeBinaryValue(BinaryPayload& payload) noexcept;

/// Keeps as many bytes as fit and answers the new block, for filling. A failure changes nothing.
std::uint8_t* ResizeBinaryValue(BinaryPayload& payload, std::uint32_t length);

}  // namespace engine
