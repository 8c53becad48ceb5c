// A hive file is a registry tree flattened into tagged little-endian 32-bit words; docs/formats/hive.md
// gives the grammar. It has no header and no checksum.
#pragma once

#include <cstddef>

#include "classlib/win32.h"

namespace syslayer {

enum HiveTag : DWORD {
    kHiveKeyBegin = 1,
    kHiveSubKeyCount = 2,
    kHiveKeyEnd = 3,
    kHiveValuesBegin = 4,
    kHiveValuesEnd = 5,
    kHiveKeyName = 6,
    kHiveValue = 7,
    kHiveTreeEnd = 8,
};

/// How many bytes the reader and the writer move with one system call.
inline constexpr std::size_t kHiveBufferSize = 64 * 1024;

}  // namespace syslayer
