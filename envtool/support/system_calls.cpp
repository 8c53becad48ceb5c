#include "envtool/support/system_calls.h"

#include "syslayer/folders/folder_tree.h"

namespace envtool {

using classlib::FindExport;

int EnableProcessPrivilege(const char* name) {
    const classlib::UniqueModule library{LoadLibraryA("advapi32.dll")};
    if (!library) return 0;
    auto* const openToken = FindExport<decltype(OpenProcessToken)>(library.get(), "OpenProcessToken");
    auto* const lookUp = FindExport<decltype(LookupPrivilegeValueA)>(library.get(), "LookupPrivilegeValueA");
    auto* const adjust = FindExport<decltype(AdjustTokenPrivileges)>(library.get(), "AdjustTokenPrivileges");
    if (!openToken || !lookUp || !adjust) return 0;

    classlib::UniqueHandle token;
    TOKEN_PRIVILEGES privileges{1, {{{}, SE_PRIVILEGE_ENABLED}}};
    if (openToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | STANDARD_RIGHTS_REQUIRED, token.put()) &&
        lookUp(nullptr, name, &privileges.Privileges[0].Luid)) {
        adjust(token.get(), FALSE, &privileges, 0, nullptr, nullptr);
    }
    return 0;
}

DWORD ForceDeleteFile(const char* path) {
    return HRESULT_CODE(syslayer::DeleteFileForce(path));
}

classlib::UniqueHandle OpenForReading(const std::string& path, DWORD shareMode) {
    return classlib::UniqueHandle{CreateFileA(path.c_str(), GENERIC_READ, shareMode, nullptr, OPEN_EXISTING,
                                              FILE_ATTRIBUTE_NORMAL, nullptr)};
}

}  // namespace envtool
