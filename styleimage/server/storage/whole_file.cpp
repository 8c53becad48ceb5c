#include "styleimage/server/storage/whole_file.h"

#include "classlib/exception.h"
#include "classlib/owners.h"

namespace styleimage::server {

void WriteWholeFile(const wchar_t* path, std::string_view bytes) {
    classlib::UniqueHandle file{
        CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)};
    if (!file) classlib::ThrowFileException(GetLastError());
    DWORD written = 0;
    if (WriteFile(file.get(), bytes.data(), bytes.size(), &written, nullptr) && written == bytes.size())
        return;
    const DWORD error = GetLastError();
    file.reset();
    DeleteFileW(path);
    classlib::ThrowFileException(error);
}

}  // namespace styleimage::server
