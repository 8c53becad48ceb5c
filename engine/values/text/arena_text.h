// Counted strings in an arena. They last as long as it does, so values only borrow them.
#pragma once

#include <cstdint>

#include "engine/values/memory/arena.h"
#include "engine/values/text/string_layout.h"

namespace engine {

/// A counted text with room for `count` units, the NUL included. Only its count is set.
CountedString* ArenaAllocCountedText(Arena& arena, std::uint32_t count);

/// A copy of `text`; an empty text yields the engine's one static empty string.
const CountedString* ArenaCopyCountedText(Arena& arena, const CountedString* text);

}  // namespace engine
