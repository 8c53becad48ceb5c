// Sole owners of system resources. An owner is empty or holds one resource, which it gives back when it
// is reset or destroyed. Empty is always the zero value: the functions that report failure with
// INVALID_HANDLE_VALUE yield an empty owner too, so `if (!owner)` is the only test there is.
#pragma once

#include <type_traits>
#include <utility>

#include "classlib/win32.h"

namespace classlib {

template <typename Resource, auto Close>
class Unique {
public:
    Unique() = default;
    explicit Unique(Resource resource) : resource_(Normalized(resource)) {}
    Unique(Unique&& other) noexcept : resource_(other.release()) {}
    Unique& operator=(Unique&& other) noexcept {
        reset(other.release());
        return *this;
    }
    ~Unique() { reset(); }

    explicit operator bool() const { return resource_ != Resource{}; }
    Resource get() const { return resource_; }
    [[nodiscard]] Resource release() { return std::exchange(resource_, Resource{}); }

    void reset(Resource resource = Resource{}) {
        if (const Resource old = std::exchange(resource_, Normalized(resource))) Close(old);
    }

    /// Empties the owner and offers it as an output argument.
    Resource* put() {
        reset();
        return &resource_;
    }

private:
    static Resource Normalized(Resource resource) {
        if constexpr (std::is_same_v<Resource, HANDLE>) {
            if (resource == INVALID_HANDLE_VALUE) return nullptr;
        }
        return resource;
    }

    Resource resource_{};
};

namespace detail {

// The address of an imported function is no constant, so each closer is a function of our own.
inline void CloseKernelObject(HANDLE handle) {
    CloseHandle(handle);
}
inline void CloseSearch(HANDLE search) {
    FindClose(search);
}
inline void CloseKey(HKEY key) {
    RegCloseKey(key);
}
inline void UnloadModule(HMODULE module) {
    FreeLibrary(module);
}
inline void FreeBstr(BSTR text) {
    SysFreeString(text);
}
inline void FreeTaskMemory(void* block) {
    CoTaskMemFree(block);
}
inline void FreeLocalMemory(void* block) {
    LocalFree(block);
}
inline void FreeGlobalMemory(HGLOBAL block) {
    GlobalFree(block);
}
inline void DestroySafeArray(SAFEARRAY* array) {
    SafeArrayDestroy(array);
}
inline void DeleteGdiObject(HGDIOBJ object) {
    DeleteObject(object);
}
inline void DeleteMemoryDc(HDC dc) {
    DeleteDC(dc);
}

}  // namespace detail

using UniqueHandle = Unique<HANDLE, detail::CloseKernelObject>;
using UniqueFind = Unique<HANDLE, detail::CloseSearch>;
using UniqueKey = Unique<HKEY, detail::CloseKey>;
using UniqueModule = Unique<HMODULE, detail::UnloadModule>;
using UniqueBstr = Unique<BSTR, detail::FreeBstr>;
using UniqueGlobal = Unique<HGLOBAL, detail::FreeGlobalMemory>;
using UniqueSafeArray = Unique<SAFEARRAY*, detail::DestroySafeArray>;
using UniqueDc = Unique<HDC, detail::DeleteMemoryDc>;
template <typename T>
using UniqueTaskMemory = Unique<T*, detail::FreeTaskMemory>;
template <typename T>
using UniqueLocalMemory = Unique<T*, detail::FreeLocalMemory>;
template <typename Object>
using UniqueGdiObject = Unique<Object, detail::DeleteGdiObject>;

/// A VARIANT that starts empty and is cleared when it goes.
struct UniqueVariant : VARIANT {
    UniqueVariant() : VARIANT{} {}
    UniqueVariant(UniqueVariant&& other) noexcept : VARIANT(other.release()) {}
    UniqueVariant& operator=(UniqueVariant&& other) noexcept {
        const VARIANT taken = other.release();
        *put() = taken;
        return *this;
    }
    ~UniqueVariant() { VariantClear(this); }

    [[nodiscard]] VARIANT release() { return std::exchange<VARIANT>(*this, VARIANT{}); }

    /// Empties the variant and offers it as an output argument.
    VARIANT* put() {
        VariantClear(this);
        return this;
    }
};
static_assert(sizeof(UniqueVariant) == sizeof(VARIANT), "an array of owners serves as an array of VARIANTs");

/// Looks an export up by name or by MAKEINTRESOURCEA(ordinal). Null when it is missing.
template <typename Function>
Function* FindExport(HMODULE module, const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace classlib
