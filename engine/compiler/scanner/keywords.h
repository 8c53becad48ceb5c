// The words of the language.
#pragma once

#include <string_view>

#include "engine/compiler/scanner/token_value.h"

namespace engine::compiler {

/// The token of a keyword, or 0. The token of a type keyword is its TypeKeyword.
int LookupKeyword(std::wstring_view foldedText);

constexpr bool IsTypeKeyword(int token) {
    return token >= static_cast<int>(TypeKeyword::String) &&
           token <= static_cast<int>(TypeKeyword::Expression);
}

}  // namespace engine::compiler
