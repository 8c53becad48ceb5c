// The paths in the list of system files may begin with a placeholder for the maker's installation folder,
// or hold environment variables. `out` holds `capacity` units and is written only on success.
#pragma once

#include "classlib/win32.h"
#include "engine/values/text/string_layout.h"

namespace envtool {

/// Replaces the placeholder, or else the environment variables. 0 when the result does not fit.
DWORD ExpandFilePath(wchar_t* out, DWORD capacity, const wchar_t* path);

/// False when the path does not begin with the placeholder, the folder is not recorded, or the result does
/// not fit.
bool ExpandCorvPlaceholder(wchar_t* out, DWORD capacity, const wchar_t* path);

/// The first position of `text` at or after `start`, or -1.
int FindInCountedString(const engine::CountedString& string, const wchar_t* text, int start);

}  // namespace envtool
