// Reference counting for the engine's plain COM objects, which live on one thread. An object starts with one
// reference, which MakeObject hands to its owner.
#pragma once

#include <utility>

#include "classlib/com_ptr.h"

namespace engine {

/// Adds no slot to the interface, so `Derived` may go on numbering its own.
template <class Derived, class Interface>
class CountedObject : public Interface {
public:
    CountedObject(const CountedObject&) = delete;
    CountedObject& operator=(const CountedObject&) = delete;

    ULONG __stdcall AddRef() override { return ++references_; }
    ULONG __stdcall Release() override {
        if (references_ > 1) return --references_;
        delete static_cast<Derived*>(this);
        return 0;
    }

    /// Whether anyone holds a reference besides the caller.
    bool IsShared() const { return references_ > 1; }

protected:
    CountedObject() = default;
    ~CountedObject() = default;

private:
    ULONG references_ = 1;
};

template <class Object, class... Arguments>
classlib::ComPtr<Object> MakeObject(Arguments&&... arguments) {
    return classlib::ComPtr<Object>::Adopt(new Object(std::forward<Arguments>(arguments)...));
}

/// Ends a QueryInterface: hands out `found` with a new reference, or refuses when it is null.
inline HRESULT AnswerQuery(IUnknown* found, void** object) {
    if (!object) return E_POINTER;
    *object = found;
    if (!found) return E_NOINTERFACE;
    found->AddRef();
    return S_OK;
}

}  // namespace engine
