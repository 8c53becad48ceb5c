// File names that come from a template, an INI or the registry, and must not lead out of their folder.
#pragma once

#include <string>
#include <string_view>

namespace envtool {

/// What follows the last backslash, slash or colon.
std::string_view FileNameOf(std::string_view path);

/// Names an entry of a folder: has no path, and is not empty, a form of "." or "..", or a device.
bool IsPlainFileName(std::string_view name);

/// A file or a folder of that name exists.
bool PathExists(const std::string& path);

}  // namespace envtool
