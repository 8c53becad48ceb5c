// Where the word processor's files are: the setup recorded some folders for the machine, and the folder DLL
// knows the user's.
#pragma once

#include <string>

#include "classlib/win32.h"
#include "styleimage/client/values/str_holder.h"

namespace styleimage::server {

/// Answers the folder's length, 0 when none is recorded or it does not fit. `count` includes the terminator.
int ReadInstallFolder(wchar_t (&folder)[MAX_PATH], int& count);

/// Leaves the folder as it is when none is recorded.
bool ReadSharedUserFolder(std::string& folder);

/// The user's data folder of this version with its closing backslash; empty without the folder DLL.
void GetProductDataFolder(client::CStrHolder& folder);

}  // namespace styleimage::server
