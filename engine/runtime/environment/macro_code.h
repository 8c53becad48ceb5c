// A project's owner keeps the compiled images of the projects that it can include, and hands one over when
// its GETMACROCODE member is called with the project's name.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/values/objects/engine_object.h"

namespace engine::runtime {

/// Leaves the image in `image`, which comes in nil, and answers the place in it where the second block has
/// its 32-bit length, followed by that many bytes.
const std::uint8_t* FetchMacroCode(IEngineObject& owner, const CountedString& name, ValueRecord& image);

/// The declaration records in what FetchMacroCode has answered; nothing when the block holds something else.
std::optional<std::span<const std::uint8_t>> DeclarationRecordsAt(const std::uint8_t* block);

}  // namespace engine::runtime
