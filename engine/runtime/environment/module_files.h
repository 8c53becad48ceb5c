// Files that are installed beside the program or DLL that uses them.
#pragma once

#include <string>

#include "classlib/win32.h"

namespace engine::runtime {

/// The full path when the module's folder has the file, else the name as it was given.
std::wstring FindFileBesideModule(HMODULE module, const wchar_t* fileName);

}  // namespace engine::runtime
