#include "screentype/word_processor.h"

#include <algorithm>
#include <vector>

#include "classlib/registry_key.h"

#include <psapi.h>
#include <shellapi.h>

namespace screentype {
namespace {

constexpr wchar_t kProgramName[] = L"RIVO26.EXE";
constexpr INT_PTR kHighestShellError = 31;
constexpr DWORD kModulePathCapacity = 1000;

/// Calls `list(items, capacity in bytes, &bytes)` with more room until some is left over. Empty on failure.
template <typename Item, typename List>
std::vector<Item> ListAll(List list) {
    constexpr std::size_t kFirstCapacity = 32;
    for (std::vector<Item> items(kFirstCapacity);; items.resize(2 * items.size())) {
        DWORD bytes = 0;
        if (!list(items.data(), items.size() * sizeof(Item), &bytes)) return {};
        if (const std::size_t count = bytes / sizeof(Item); count < items.size()) {
            items.resize(count);
            return items;
        }
    }
}

bool HasWordProcessorModule(DWORD processId) {
    const classlib::UniqueHandle process{
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, processId)};
    if (!process) return false;
    const auto modules = ListAll<HMODULE>([&](HMODULE* items, DWORD capacity, DWORD* bytes) {
        return EnumProcessModules(process.get(), items, capacity, bytes);
    });
    return std::ranges::any_of(modules, [&](HMODULE module) {
        wchar_t path[kModulePathCapacity];
        const DWORD length = GetModuleFileNameExW(process.get(), module, path, kModulePathCapacity);
        CharUpperBuffW(path, length);
        return std::wstring_view(path, length).find(kProgramName) != std::wstring_view::npos;
    });
}

}  // namespace

std::optional<std::wstring> QueryInstallFolder() {
    return classlib::CRegKey::Open(HKEY_LOCAL_MACHINE, LR"(Software\Corvantics\Common\SETUP\Folder)",
                                   KEY_QUERY_VALUE)
        .ReadPath(L"RIVO26");
}

bool IsExistingFile(const wchar_t* path) {
    WIN32_FIND_DATAW found;
    const classlib::UniqueFind search{FindFirstFileW(path, &found)};
    return search && !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::wstring> FindInstalledFile(std::wstring_view name) {
    std::wstring path = QueryInstallFolder().value_or(L"");
    if (path.empty()) return std::nullopt;
    if (!path.ends_with(L'\\') && !path.ends_with(L'/')) path += L'\\';
    path += name;
    if (path.size() >= MAX_PATH || !IsExistingFile(path.c_str())) return std::nullopt;
    return path;
}

bool IsWordProcessorRunning() {
    return std::ranges::any_of(ListAll<DWORD>(EnumProcesses), HasWordProcessorModule);
}

bool LaunchWordProcessor() {
    const std::optional<std::wstring> program = FindInstalledFile(kProgramName);
    if (!program) return false;
    const HINSTANCE outcome =
        ShellExecuteW(nullptr, nullptr, program->c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(outcome) > kHighestShellError;
}

}  // namespace screentype
