// The flags with which COM starts a server. A flag begins with "/" or "-", and its case does not matter.
#pragma once

#include <span>

namespace classlib {

struct CCommandLineInfo {
    bool runEmbedded = false;
    bool runAutomated = false;
};

CCommandLineInfo ParseCommandLine(std::span<const char* const> arguments);
/// Parses the arguments of this process.
CCommandLineInfo ParseCommandLine();

}  // namespace classlib
