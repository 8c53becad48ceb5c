/*
 * Fills the registry and the files that a separate program works on, starts that program and reads
 * back what it left. The registry helpers all prefix the same per-user key, while Wipe clears the
 * wider vendor key above it.
 */
#include "tests/envtool/user_profile.h"

#include "tests/support/child_process.h"

namespace test {

FileTree ReadFiles(const std::filesystem::path& folder) {
    FileTree files;
    // A folder that was never made counts as empty; the iterator would throw for it.
    if (!exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder}) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = ReadBytes(entry.path());
    }
    return files;
}

void UserProfile::Put(const std::wstring& key, const std::wstring& name, const RegValue& value) {
    PutValue(HKEY_CURRENT_USER, kRivoKey + key, name, value);
}

RegValue UserProfile::Get(const std::wstring& key, const std::wstring& name) {
    return GetValue(HKEY_CURRENT_USER, kRivoKey + key, name);
}

RegTree UserProfile::Tree(const std::wstring& key) {
    return ReadTree(HKEY_CURRENT_USER, kRivoKey + key);
}

bool UserProfile::Exists(const std::wstring& key) {
    return KeyExists(HKEY_CURRENT_USER, kRivoKey + key);
}

void UserProfile::Delete(const std::wstring& key) {
    RegDeleteTreeW(HKEY_CURRENT_USER, (kRivoKey + key).c_str());
}

// A nonzero exit code fails the test but lets it go on, so later checks still show what was left.
void UserProfile::Run(const wchar_t* arguments) {
    EXPECT_EQ(ChildProcess(Program(), arguments).Wait(), 0u);
}

std::wstring UserProfile::UserFile(const std::filesystem::path& name, std::string_view bytes) const {
    WriteBytes(documents_ / name, bytes);
    return documents_ / name;
}

std::wstring UserProfile::Ini(const wchar_t* section, const wchar_t* key) const {
    if (!exists(ini_)) return {};  // Wine would answer from what it remembers of the file.
    wchar_t text[MAX_PATH];
    GetPrivateProfileStringW(section, key, L"", text, MAX_PATH, ini_.c_str());
    return text;
}

// Removes the vendor's whole key under both roots, more than Put can write, so the tests need a
// profile whose own settings may be lost.
void UserProfile::Wipe() const {
    for (const HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        RegDeleteTreeW(root, L"Software\\Corvantics");
    remove_all(appData_);
    remove_all(std::filesystem::temp_directory_path() / "RMakeBack");
}

}  // namespace test
