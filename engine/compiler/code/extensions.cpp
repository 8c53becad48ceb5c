#include "engine/compiler/code/extensions.h"

#include "engine/values/errors/raise.h"

namespace engine::compiler {
namespace {

// A plain pointer: the resolver's module may be gone by the time static destructors run.
INativeMemberResolver* nativeMemberResolver = nullptr;
ObjectNodeLoader objectNodeLoader = nullptr;

}  // namespace

void SetNativeMemberResolver(INativeMemberResolver* resolver) {
    if (resolver) resolver->AddRef();
    if (INativeMemberResolver* old = std::exchange(nativeMemberResolver, resolver)) old->Release();
}

classlib::ComPtr<INativeMemberResolver> GetNativeMemberResolver() {
    return classlib::ComPtr(nativeMemberResolver);
}

void RegisterObjectNodeLoader(std::uint32_t objectKind, ObjectNodeLoader loader) {
    if (objectKind != kReplacementObjectKind) RaiseRuntimeError(EngineError::CannotExecute);
    objectNodeLoader = loader;
}

ObjectNodeLoader GetObjectNodeLoader() {
    return objectNodeLoader;
}

}  // namespace engine::compiler
