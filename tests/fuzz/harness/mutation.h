// One small change to an input. `donor` is another input of the same kind, from which pieces may be taken.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "tests/fuzz/harness/random.h"

namespace fuzz {

inline constexpr std::size_t kMaxInputSize = 16 * 1024;

/// For binary formats, whose fields are mostly counts, codes and lengths.
void MutateBytes(std::string& bytes, std::string_view donor, Random& random);

/// For UTF-8. It works on tokens and lines, and likes to replace a token by one of its kind, so that many
/// results still make sense. `phrases` are further operands.
void MutateText(std::string& text, std::string_view donor, std::span<const std::string> phrases,
                Random& random);

}  // namespace fuzz
