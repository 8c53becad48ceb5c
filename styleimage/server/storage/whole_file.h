// Writing a file that later runs take for complete because it is there.
#pragma once

#include <string_view>

namespace styleimage::server {

/// Creates or overwrites the file. A failure throws the file exception and leaves no part of it behind.
void WriteWholeFile(const wchar_t* path, std::string_view bytes);

}  // namespace styleimage::server
