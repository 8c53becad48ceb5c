// Packs and unpacks binary payloads, such as module images, with LZSS over a ring of 4096 bytes. The format
// is described in docs/formats/packing.md.
//
// An output is a payload that owns its bytes, or an empty one. It is resized to fit, and is not the input.
#pragma once

#include <cstdint>

namespace engine {
struct BinaryPayload;
}

namespace engine::compiler {

/// What all packing has consumed and produced so far.
struct PackingTotals {
    std::uint32_t bytesPacked = 0;
    std::uint32_t bytesProduced = 0;
};

inline constinit PackingTotals packingTotals;

/// Answers the packed size, head included.
std::uint32_t PackLzss(BinaryPayload& output, const BinaryPayload& input);

/// Answers the length of `packed`. Whatever does not unpack to exactly the size in its head is bad format.
std::uint32_t UnpackLzss(BinaryPayload& output, const BinaryPayload& packed);

}  // namespace engine::compiler
