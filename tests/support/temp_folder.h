// A fresh folder for one test, removed with all it holds when the test ends, and whole-file access.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// Makes a folder the current one, of the test and of the programs that it starts, for as long as it lives.
class CurrentFolder {
public:
    explicit CurrentFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
    ~CurrentFolder() { std::filesystem::current_path(previous_); }

private:
    std::filesystem::path previous_ = std::filesystem::current_path();
};

/// Writes a whole file, making its folders first.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);
/// A file's bytes; none when it is missing.
std::string ReadBytes(const std::filesystem::path& file);
/// A path as the narrow system functions take it. (`path::string` would give UTF-8.)
std::string AnsiPath(const std::filesystem::path& path);
/// A file in the folder of the built programs.
std::filesystem::path BuiltFile(const std::filesystem::path& name);

}  // namespace test
