#include "classlib/cmd_target.h"

#include <atomic>
#include <utility>

namespace classlib {
namespace {

constinit ClassRegistration* newestRegistration = nullptr;
constinit std::atomic<int> applicationLocks = 0;

}  // namespace

ClassRegistration::ClassRegistration(const CRuntimeClass& runtimeClass) noexcept
    : class_(runtimeClass), next_(std::exchange(newestRegistration, this)) {}

ClassRegistration::~ClassRegistration() {
    ClassRegistration** link = &newestRegistration;
    while (*link != this) link = &(*link)->next_;
    *link = next_;
}

const CRuntimeClass* ClassRegistration::Find(std::string_view name) noexcept {
    for (const ClassRegistration* entry = newestRegistration; entry; entry = entry->next_) {
        if (name == entry->class_.name) return &entry->class_;
    }
    return nullptr;
}

const CRuntimeClass& CCmdTarget::GetRuntimeClass() const {
    static constexpr CRuntimeClass kClass{"CCmdTarget"};
    return kClass;
}

HRESULT CCmdTarget::ExternalQueryInterface(REFIID id, void** object) {
    if (!object) return E_POINTER;
    *object = GetInterface(id);
    if (!*object) return E_NOINTERFACE;
    ExternalAddRef();
    return S_OK;
}

ULONG CCmdTarget::ExternalRelease() {
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) OnFinalRelease();
    return left;
}

void AfxOleLockApp() noexcept {
    ++applicationLocks;
}

void AfxOleUnlockApp() noexcept {
    --applicationLocks;
}

bool AfxOleCanExitApp() noexcept {
    return applicationLocks == 0;
}

}  // namespace classlib
