// The real profile of the user that runs the tests, as R26ENV.EXE finds it: emptied before and after each
// test, filled and examined from outside.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "tests/envtool/stored_values.h"
#include "tests/support/temp_folder.h"

namespace test {

/// The bytes of every file below a folder, by relative path.
using FileTree = std::map<std::wstring, std::string>;
FileTree ReadFiles(const std::filesystem::path& folder);

class UserProfile : public testing::Test {
protected:
    static inline const std::wstring kRivoKey = L"Software\\Corvantics\\Rivo\\";
    static inline const std::wstring kFileList = L"\\USER\\System\\General\\File";
    static inline const std::wstring kDiary = L"\\USER\\Component\\Ruruv";

    UserProfile() { Wipe(); }
    ~UserProfile() override { Wipe(); }

    // Keys are given below the word processor's key in HKEY_CURRENT_USER, such as "25.0\BC".
    static void Put(const std::wstring& key, const std::wstring& name, const RegValue& value);
    static RegValue Get(const std::wstring& key, const std::wstring& name);
    static RegTree Tree(const std::wstring& key);
    static bool Exists(const std::wstring& key);
    static void Delete(const std::wstring& key);

    static std::filesystem::path Program() { return BuiltFile("R26ENV.EXE"); }
    static void Run(const wchar_t* arguments);

    /// A file of the user's, outside the application data.
    std::wstring UserFile(const std::filesystem::path& name, std::string_view bytes) const;
    std::wstring Ini(const wchar_t* section, const wchar_t* key) const;

    const std::filesystem::path appData_ = std::filesystem::path{_wgetenv(L"APPDATA")} / "Corvantics";
    const std::filesystem::path backup_ = appData_ / "Rivo" / "Backup";
    const std::filesystem::path ini_ = backup_ / "RIVO26.INI";
    const TempFolder documents_;

private:
    void Wipe() const;
};

}  // namespace test
