// Building a text piece by piece in a holder. The first piece makes the holder own its block, which from then
// on grows geometrically. A piece may be the holder's own text, and a failure leaves that text as it was.
#pragma once

#include <cstdint>

#include "engine/values/text/str_holder.h"

namespace engine {

/// Makes the holder own a block with room for `count` units, the NUL included. A longer text is cut to fit.
void EnsureHolderCapacity(CStrHolder& holder, std::uint64_t count);

/// Answers the holder's block, which it owns now even if `length` is 0.
const CountedString* AppendUnitsToHolder(CStrHolder& holder, const wchar_t* units, std::uint32_t length);

// An empty text, or a null one, changes nothing.
void AppendToHolder(CStrHolder& holder, const CountedString* text);
void AppendWideTextToHolder(CStrHolder& holder, const wchar_t* text);

// The target must have room for the result.
void AppendCountedStringInPlace(CountedString* target, const CountedString* text) noexcept;
void JoinCountedStringTexts(CountedString* target, const CountedString* first,
                            const CountedString* second) noexcept;

}  // namespace engine
