// How the word processor names the keys and folders of its versions.
#pragma once

#include <string>

namespace envtool {

inline constexpr int kCurrentVersion = 26;

/// "Software\Corvantics\Rivo\25.0"
inline std::string VersionKey(int version) {
    return "Software\\Corvantics\\Rivo\\" + std::to_string(version) + ".0";
}

/// "RIVO25": the name of a version's folders, and the stem of its files.
inline std::string VersionName(int version) {
    return "RIVO" + std::to_string(version);
}

/// The value in which a key holds a whole serialised value or a whole file.
inline constexpr char kWholeValueName[] = " ";

}  // namespace envtool
