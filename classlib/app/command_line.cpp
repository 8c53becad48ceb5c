/*
 * Looks through the arguments for the two COM switches and ignores everything else.
 */
#include "classlib/app/command_line.h"

#include <cstdlib>
#include <cstring>

namespace classlib {

CCommandLineInfo ParseCommandLine(std::span<const char* const> arguments) {
    CCommandLineInfo info;
    for (const char* argument : arguments) {
        // An empty argument is skipped too, as its first character is the terminating null.
        if (*argument != '/' && *argument != '-') continue;
        info.runEmbedded |= _stricmp(argument + 1, "Embedding") == 0;
        info.runAutomated |= _stricmp(argument + 1, "Automation") == 0;
    }
    return info;
}

CCommandLineInfo ParseCommandLine() {
    // Skips the program's own name.
    return __argc > 1 ? ParseCommandLine({__argv + 1, __argv + __argc}) : CCommandLineInfo{};
}

}  // namespace classlib
