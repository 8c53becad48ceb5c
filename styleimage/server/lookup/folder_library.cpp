#include "styleimage/server/lookup/folder_library.h"

#include "standins/qvfolder/qvfolder.h"
#include "styleimage/server/lookup/wide_text.h"

namespace styleimage::server {

std::wstring CFolderLibrary::DataFolder(const char* productKey) {
    char folder[MAX_PATH + 1] = {};
    ResolveFolder(productKey, folder, qvfolder::kModeReadyToUse);
    return ToWide(folder);
}

void* CFolderLibrary::Resolve(WORD ordinal) {
    void*& entry = entries_[ordinal - 1];
    if (entry) return entry;
    // The program's folder and the system's, but not the current one, where anybody may have put a DLL.
    if (!module_) module_.reset(LoadLibraryExA(fileName_, nullptr, LOAD_LIBRARY_SEARCH_DEFAULT_DIRS));
    if (module_) entry = classlib::FindExport<void>(module_.get(), MAKEINTRESOURCEA(ordinal));
    return entry;
}

}  // namespace styleimage::server
