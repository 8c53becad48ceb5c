/*
 * Places counted strings in an arena, header and units in one block.
 */
#include "engine/values/text/arena_text.h"

#include <cstring>

namespace engine {

CountedString* ArenaAllocCountedText(Arena& arena, std::uint32_t count) {
    const std::uint64_t size = BlockSize(sizeof(CountedString), count, sizeof(wchar_t));
    return new (ArenaAlloc(arena, size)) CountedString{count};
}

const CountedString* ArenaCopyCountedText(Arena& arena, const CountedString* text) {
    if (text->IsEmpty()) return &kEmptyString;
    CountedString* copy = ArenaAllocCountedText(arena, text->count);
    // The count includes the NUL, so the terminator is copied too; a fresh block has only its
    // count set.
    std::memcpy(copy->Units(), text->Units(), text->count * sizeof(wchar_t));
    return copy;
}

}  // namespace engine
