// Qvfolder.dll tells the maker's programs where a product keeps its data. They load it by name and bind to it
// by ordinal.
#pragma once

#include "classlib/win32.h"

namespace qvfolder {

/// The folder is created if need be, and its path ends with a backslash.
inline constexpr unsigned kModeReadyToUse = 3;

/// Ordinal 1: writes the folder of a product key, below the maker's folder in the user's application data,
/// into a buffer of MAX_PATH bytes.
extern "C" HRESULT GetProductFolder(const char* productKey, char* folder, unsigned mode) noexcept;

}  // namespace qvfolder
