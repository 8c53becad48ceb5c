// One counted reference to a COM interface, or to anything else with AddRef and Release. Constructing
// from a plain pointer adds a reference; `Adopt` takes over one that the caller already holds.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

#include "classlib/win32.h"

namespace classlib {

template <typename Interface>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    explicit ComPtr(Interface* pointer) : pointer_(pointer) {
        if (pointer_) pointer_->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.pointer_) {}
    ComPtr(ComPtr&& other) noexcept : pointer_(other.release()) {}
    template <typename Derived>
    requires std::convertible_to<Derived*, Interface*> ComPtr(ComPtr<Derived> other)
        : pointer_(other.release()) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(pointer_, other.pointer_);
        return *this;
    }
    ~ComPtr() { reset(); }

    static ComPtr Adopt(Interface* pointer) {
        ComPtr owner;
        owner.pointer_ = pointer;
        return owner;
    }

    explicit operator bool() const { return pointer_ != nullptr; }
    Interface* operator->() const { return pointer_; }
    Interface& operator*() const { return *pointer_; }
    Interface* get() const { return pointer_; }

    /// Hands the reference to the caller.
    [[nodiscard]] Interface* release() { return std::exchange(pointer_, nullptr); }

    void reset() {
        if (Interface* old = release()) old->Release();
    }

    /// Empties the owner and offers it as an output argument.
    Interface** put() {
        reset();
        return &pointer_;
    }
    void** put_void() { return reinterpret_cast<void**>(put()); }

private:
    Interface* pointer_ = nullptr;
};

/// Asks an object for another interface. Empty when the object is null or does not have it.
template <typename Interface>
ComPtr<Interface> Query(IUnknown* object, REFIID id) {
    void* found = nullptr;
    if (!object || FAILED(object->QueryInterface(id, &found))) return nullptr;
    return ComPtr<Interface>::Adopt(static_cast<Interface*>(found));
}

}  // namespace classlib
