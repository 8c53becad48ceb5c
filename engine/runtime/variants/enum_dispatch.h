// The base of the engine's own enumerators. It presents IEnumVARIANT to outside clients, turning every error
// into an HRESULT, on top of a few operations that a derived class supplies and that may raise.
#pragma once

#include <span>

#include "classlib/cmd_target.h"
#include "classlib/com_ptr.h"
#include "engine/values/conversion/object_conversions.h"

namespace engine::runtime {

using EnumeratorPtr = classlib::ComPtr<IEngineEnumerator>;

class CYmrEnumDispatch : public classlib::CCmdTarget, public IEngineEnumerator {
public:
    static constexpr classlib::CRuntimeClass kRuntimeClass{"CYmrEnumDispatch"};
    const classlib::CRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    HRESULT __stdcall QueryInterface(REFIID id, void** object) final {
        return ExternalQueryInterface(id, object);
    }
    ULONG __stdcall AddRef() final { return ExternalAddRef(); }
    ULONG __stdcall Release() final { return ExternalRelease(); }

    /// After a failure all the elements are empty.
    HRESULT __stdcall Next(ULONG count, VARIANT* elements, ULONG* fetched) final;
    HRESULT __stdcall Skip(ULONG count) final;
    HRESULT __stdcall Reset() final;
    HRESULT __stdcall Clone(IEnumVARIANT** clone) final;

    /// Unless overridden, what FetchObject gives.
    int __stdcall NextValue(ValueRecord& value) override;
    /// Unless overridden, raises that the collection cannot be scanned.
    int __stdcall ScanNext() override;

protected:
    /// Answers how many there were to skip.
    virtual ULONG SkipElements(ULONG count) = 0;
    virtual void Rewind() = 0;
    /// Null when the enumerator cannot be cloned.
    virtual EnumeratorPtr CloneEnumerator() = 0;

    /// The next element of a collection of objects; null at the end.
    virtual ObjectPtr FetchObject() { return nullptr; }
    /// Fills an empty VARIANT with the next element; false at the end. Unless overridden, from NextValue.
    virtual bool NextVariant(VARIANT& element);

private:
    IUnknown* GetInterface(REFIID id) final;
};

}  // namespace engine::runtime
