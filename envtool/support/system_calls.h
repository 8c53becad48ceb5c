// Small services on top of the system.
#pragma once

#include <string>

#include "classlib/owners.h"

namespace envtool {

/// Enables a privilege of the process if it can. Always answers 0.
int EnableProcessPrivilege(const char* name);

/// Deletes a file even when it is read-only. 0, or the system's error.
DWORD ForceDeleteFile(const char* path);

/// An existing file, open for reading; empty when it cannot be opened.
classlib::UniqueHandle OpenForReading(const std::string& path, DWORD shareMode);

}  // namespace envtool
