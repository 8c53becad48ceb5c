// Rebuilds a compiled unit from a module image, without its source. Everything is copied, so the image may go
// afterwards. Data that is inconsistent in any way is bad format; whatever the failure, the unit is left
// empty.
#pragma once

#include <cstdint>
#include <span>

#include "engine/compiler/code/code_owner.h"

namespace engine::runtime {

using ModuleImage = std::span<const std::uint8_t>;

/// Reads what WriteModuleImage wrote.
void LoadModuleImage(compiler::CodeOwner& unit, ModuleImage image);

/// Reads what WriteBodyImage wrote for a fragment, in that version of the format.
void LoadBodyImage(compiler::CodeOwner& unit, ModuleImage image, std::uint32_t version);

}  // namespace engine::runtime
