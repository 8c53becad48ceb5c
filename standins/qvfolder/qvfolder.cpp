#include "standins/qvfolder/qvfolder.h"

#include "classlib/exception.h"
#include "syslayer/folders/maker_folders.h"

namespace qvfolder {

static_assert(kModeReadyToUse == (syslayer::kFolderCreate | syslayer::kFolderBackslash));

HRESULT GetProductFolder(const char* productKey, char* folder, unsigned mode) noexcept {
    if (!folder) return E_POINTER;
    return classlib::CatchAll(E_OUTOFMEMORY,
                              [=] { return syslayer::GetAppDataFolder(productKey, folder, mode); });
}

}  // namespace qvfolder
