// The facts of path syntax, for narrow and wide text alike.
#pragma once

#include <string>
#include <string_view>

#include "syslayer/text/char_class.h"
#include "syslayer/text/code_page.h"
#include "syslayer/text/string_algorithms.h"

namespace syslayer {

template <typename Char>
using PathView = std::basic_string_view<Char>;

inline constexpr std::size_t kDriveLength = 2;

template <typename Char>
bool HasDrive(PathView<Char> path) {
    return path.size() >= kDriveLength && IsAsciiLetter(static_cast<wchar_t>(path[0])) && path[1] == ':';
}

template <typename Char>
bool HaveSameDrive(PathView<Char> a, PathView<Char> b) {
    return HasDrive(a) && HasDrive(b) && detail::UpperAscii(a[0]) == detail::UpperAscii(b[0]);
}

template <typename Char>
bool IsUncPath(PathView<Char> path) {
    return path.size() >= 2 && path[0] == '\\' && path[1] == '\\';
}

/// Begins with a backslash, after a drive or without one.
template <typename Char>
bool IsRootedPath(PathView<Char> path) {
    return path.substr(HasDrive(path) ? kDriveLength : 0).starts_with('\\');
}

/// "C:", "\\server\share" or "\\?\C:"; empty for any other path.
template <typename Char>
PathView<Char> RootOf(PathView<Char> path) {
    if (!IsUncPath(path)) return path.substr(0, HasDrive(path) ? kDriveLength : 0);
    if (const std::size_t colon = FindChar(path, Char{':'}); colon != path.npos)
        return path.substr(0, colon + 1);
    const std::size_t serverEnd = FindChar(path, Char{'\\'}, 2);
    return serverEnd == path.npos ? path : path.substr(0, FindChar(path, Char{'\\'}, serverEnd + 1));
}

/// What follows the last backslash; the whole path when it has none.
template <typename Char>
PathView<Char> LastPartOf(PathView<Char> path) {
    const std::size_t backslash = FindLastChar(path, Char{'\\'});
    return backslash == path.npos ? path : path.substr(backslash + 1);
}

/// Appends `part` so that the two meet at exactly one backslash.
template <typename Char>
void AppendPathPart(std::basic_string<Char>& path, PathView<Char> part) {
    if (!EndsWithBackslash(path)) path += '\\';
    path += part.substr(part.starts_with('\\') ? 1 : 0);
}

}  // namespace syslayer
