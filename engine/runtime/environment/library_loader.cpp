#include "engine/runtime/environment/library_loader.h"

#include "engine/runtime/automation/object_creation.h"
#include "engine/values/errors/raise.h"
#include "engine/values/objects/interface_ids.h"

namespace engine::runtime {
namespace {

constinit LibraryLoader* registeredLoader = nullptr;

}  // namespace

void SetLibraryLoader(LibraryLoader* loader) noexcept {
    registeredLoader = loader;
}

LibraryLoader& RequireLibraryLoader() {
    if (!registeredLoader) CreateInstance(kLibraryServerClassId);
    if (!registeredLoader) RaiseHresultError(REGDB_E_CLASSNOTREG);
    return *registeredLoader;
}

}  // namespace engine::runtime
