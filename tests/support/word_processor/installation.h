// The word processor as the style-image server finds it on a machine: its control is registered, its install
// folder holds the initial table, and the user has an environment file. This changes the real registry and
// the real application data, so a test program that uses it takes the lock on the prefix.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "classlib/owners.h"
#include "tests/support/temp_folder.h"
#include "tests/support/word_processor/control_script.h"

namespace test {

/// Writes a compound file whose auto-style sets have the given name; with an empty name it has none.
void WriteEnvFile(const std::filesystem::path& file, std::string_view setsName);

/// The server's temporary copies that exist.
std::vector<std::filesystem::path> TempCopies();

/// Takes the folder DLL from beside the programs for as long as it lives.
class FolderDllAway {
public:
    FolderDllAway();
    FolderDllAway(const FolderDllAway&) = delete;
    FolderDllAway& operator=(const FolderDllAway&) = delete;
    ~FolderDllAway();

private:
    std::filesystem::path dll_;
    std::filesystem::path aside_;
};

class Installation {
public:
    /// The user's sets are named "user" and those of the table "table".
    Installation();
    ~Installation();

    /// The maker's folder in the user's application data.
    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    std::filesystem::path userFile() const { return dataFolder_ / "Rivo26" / "RIVO26.ENV"; }
    std::filesystem::path table() const { return installFolder_ / "R26_INIT.TBL"; }

    ControlScript& script() const { return *script_; }
    void SetUserName(const wchar_t* name) const;
    /// The next call whose line begins with `call` meets the fault.
    void Spoil(const wchar_t* call, Fault fault = Fault::Raise) const;
    /// The calls recorded so far that begin with `prefix`, a line each.
    std::wstring Calls(std::wstring_view prefix = {}) const;

private:
    TempFolder installFolder_;
    std::filesystem::path dataFolder_;
    classlib::UniqueHandle scriptMemory_;
    ControlScript* script_;
};

}  // namespace test
