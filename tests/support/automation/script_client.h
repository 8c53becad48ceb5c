// The system's script host as an outside client. The script runs in a process of its own and reaches the
// test's object through a class factory that exists only meanwhile.
#pragma once

#include <string>

#include "classlib/win32.h"

namespace test {

/// Runs VBScript in which `server` is the object and `Say text` prints a line, and answers what it printed,
/// with plain line ends. The test fails when the script does not reach its end. It needs a ComApartment.
std::string RunScript(IUnknown& server, const std::string& script);

}  // namespace test
