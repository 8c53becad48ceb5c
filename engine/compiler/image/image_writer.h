// Saves a compiled unit as a module image (image_format.h). Each function measures first; with a buffer it
// then sizes that and writes, and either way it returns the size. After an error the buffer's contents mean
// nothing.
#pragma once

#include <cstdint>

#include "engine/compiler/code/code_owner.h"
#include "engine/values/text/byte_holder.h"

namespace engine::compiler {

std::uint32_t WriteModuleImage(CodeOwner& unit, CByteHolder* buffer);

/// Only the body: no header, line table or declaration records. Version 0 asks for the current format, and
/// one that is newer is an error. `usedVersion` may be null.
std::uint32_t WriteBodyImage(CodeOwner& unit, CByteHolder* buffer, std::uint32_t requestedVersion,
                             std::uint32_t* usedVersion);

}  // namespace engine::compiler
