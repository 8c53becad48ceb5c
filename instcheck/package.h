// What the installer's own package says about the product that is about to be installed.
#pragma once

#include <optional>

#include "classlib/win32.h"

namespace instcheck {

inline constexpr DWORD kCodeCapacity = 40;
inline constexpr DWORD kNameCapacity = 256;
inline constexpr DWORD kVersionCapacity = 32;

struct PackageProperties {
    wchar_t productCode[kCodeCapacity];
    wchar_t productName[kNameCapacity];
    wchar_t productVersion[kVersionCapacity];
    wchar_t upgradeCode[kCodeCapacity];
    wchar_t packageCode[kCodeCapacity];
};

/// Reads the package that lies beside `library`. Nothing when any of the five is missing or too long.
std::optional<PackageProperties> ReadPackageProperties(HMODULE library, const wchar_t* fileName);

}  // namespace instcheck
