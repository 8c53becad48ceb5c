/*
 * Gives a test a directory of its own under the system's temporary folder, and reads, writes and
 * locates files by whole paths.
 */
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "classlib/system_text.h"
#include "classlib/win32.h"

namespace test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    static int serial = 0;
    // create_directory returns false for a folder that already exists, such as one left by an
    // earlier process with the same id, so the serial moves on until the folder is new.
    do {
        path_ = fs::temp_directory_path() /
                ("test-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++serial));
    } while (!fs::create_directory(path_));
}

TempFolder::~TempFolder() {
    // The overload with an error code keeps a failed removal, say of a file still open, from
    // throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void WriteBytes(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing inside the check makes a late write error count as well.
    EXPECT_TRUE(stream.write(bytes.data(), bytes.size()).flush()) << file;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::string AnsiPath(const fs::path& path) {
    return classlib::ToSystemText(path.native());
}

fs::path BuiltFile(const fs::path& name) {
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    return fs::path(self).replace_filename(name);
}

}  // namespace test
