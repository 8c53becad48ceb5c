/*
 * Decides from registry notes and files on disk whether an old environment blocks the
 * installation. A file counts only when its group is selected, its folder is noted and the file
 * exists at the joined path. CheckOldEnvironment asks this first for the shared run time, and
 * looks for the old products only to choose between two messages.
 */
#include "instcheck/old_environment.h"

#include <algorithm>

#include "classlib/registry_key.h"
#include "instcheck/message_ids.h"
#include "instcheck/versions.h"

namespace instcheck {
namespace {

using classlib::CRegKey;

constexpr wchar_t kFileGroupKey[] = LR"(SOFTWARE\Corvantics\Common\SETUP\FileGroupSelection)";
constexpr wchar_t kFolderKey[] = LR"(SOFTWARE\Corvantics\Common\SETUP\Folder)";

struct ProductFile {
    const wchar_t* group;
    const wchar_t* folderValue;
    const wchar_t* name;

    std::optional<std::wstring> Find() const { return IsProductFilePresent(group, folderValue, name); }
};

constexpr ProductFile kSharedRuntime{L"2700", L"Qvlib32", L"QVAPRUN.DLL"};
constexpr unsigned kFirstCompatibleRuntime = 3;

constexpr ProductFile kOldProducts[] = {
    {L"3000", L"Vazaduv7", L"RIVO.EXE"},
    {L"5500", L"Ruvoduz8", L"RIVO.EXE"},
    {L"5820", L"Internet", L"VELAMAIL.EXE"},
};

bool IsBlank(const wchar_t* text) {
    return !text || !*text;
}

}  // namespace

bool IsFileGroupSelected(const wchar_t* group) {
    // A value that cannot be read counts like a stored 0: the group is not selected.
    return !IsBlank(group) &&
           CRegKey::Open(HKEY_LOCAL_MACHINE, kFileGroupKey).ReadDword(group).value_or(0) != 0;
}

std::optional<std::wstring> FindFileInSetupFolder(const wchar_t* folderValue, const wchar_t* fileName) {
    if (IsBlank(folderValue) || IsBlank(fileName)) return std::nullopt;
    std::wstring path = CRegKey::Open(HKEY_LOCAL_MACHINE, kFolderKey).ReadPath(folderValue).value_or(L"");
    if (path.empty()) return std::nullopt;
    // The folder may be noted with or without a closing backslash; either way C:\OLD and RIVO.EXE
    // join to C:\OLD\RIVO.EXE.
    if (!path.ends_with(L'\\')) path += L'\\';
    path += fileName;
    // PathFileExistsW takes at most MAX_PATH characters including the null, so a path of 260 or
    // more counts as not found.
    if (path.size() >= MAX_PATH || !PathFileExistsW(path.c_str())) return std::nullopt;
    return path;
}

std::optional<std::wstring> IsProductFilePresent(const wchar_t* group, const wchar_t* folderValue,
                                                 const wchar_t* fileName) {
    return IsFileGroupSelected(group) ? FindFileInSetupFolder(folderValue, fileName) : std::nullopt;
}

bool CheckOldEnvironment(const Caller& caller) {
    const std::optional<std::wstring> runtime = kSharedRuntime.Find();
    const std::optional<std::uint64_t> version = runtime ? ReadFileVersion(runtime->c_str()) : std::nullopt;
    // A run time that is absent, or has no readable version, lets the installation go on. Version
    // 3.0 passes as well, while 2.9 has the major field 2 and leads to a refusal.
    if (!version || MajorVersion(*version) >= kFirstCompatibleRuntime) return true;

    const bool hasOldProduct =
        std::ranges::any_of(kOldProducts, [](auto& file) { return file.Find().has_value(); });
    ShowFormattedMessage(caller, hasOldProduct ? IDS_OLD_PRODUCT_FOUND : IDS_OLD_ENVIRONMENT_FOUND);
    return false;
}

}  // namespace instcheck
