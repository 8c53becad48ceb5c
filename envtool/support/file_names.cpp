#include "envtool/support/file_names.h"

#include "classlib/win32.h"
#include "syslayer/text/code_page.h"

namespace envtool {
namespace {

/// Names such as "NUL" and "COM1" mean a device in every folder. Which ones do is the system's to say.
bool NamesDevice(const std::string& name) {
    char full[MAX_PATH] = {};
    GetFullPathNameA(("C:\\" + name).c_str(), MAX_PATH, full, nullptr);
    return std::string_view{full}.starts_with(R"(\\.\)");
}

}  // namespace

std::string_view FileNameOf(std::string_view path) {
    for (const char separator : {'\\', '/', ':'}) {
        const std::size_t last = syslayer::FindLastChar(path, separator);
        if (last != path.npos) path.remove_prefix(last + 1);
    }
    return path;
}

bool IsPlainFileName(std::string_view name) {
    return FileNameOf(name) == name && name.find_first_not_of(". ") != name.npos &&
           !NamesDevice(std::string{name});
}

bool PathExists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace envtool
