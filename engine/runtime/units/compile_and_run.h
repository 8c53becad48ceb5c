// Compile a text into a unit that lasts for the call, in the current environment, and execute that. Each
// returns what Execute does; since that runs nothing, their use is to raise the errors of the text.
// `userWord` becomes the unit's.
#pragma once

#include <cstdint>

#include "engine/values/text/string_layout.h"

namespace engine::runtime {

std::int32_t RunModuleText(const CountedString& text, const void* userWord);
std::int32_t RunPlainModuleText(const wchar_t* text, const void* userWord);
/// The text is in code page 932.
std::int32_t RunAnsiModuleText(const char* text, const void* userWord);
std::int32_t RunFragment(const wchar_t* text, const void* userWord);

// These compile the text into the running procedure. Without one they are an error.

std::int32_t RunFragmentInProcedure(const wchar_t* text, const void* userWord);
std::int32_t RunFragmentInProcedure(const wchar_t* text, const void* userWord, std::uint32_t ignored);
std::int32_t RunModuleTextInProcedure(const CountedString& text, const void* userWord);

}  // namespace engine::runtime
