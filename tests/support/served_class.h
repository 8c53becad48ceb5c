// Offers one object of the test under a programmatic id, through a class factory that exists only meanwhile.
#pragma once

#include <string>

#include "classlib/win32.h"

namespace test {

/// COM must be initialised, and the object must outlive this.
class ServedClass final : IClassFactory {
public:
    ServedClass(std::string progId, IUnknown& object, CLSCTX context);
    ~ServedClass();

    const std::string& ProgId() const { return progId_; }

private:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    ULONG __stdcall AddRef() override { return 2; }
    ULONG __stdcall Release() override { return 1; }
    HRESULT __stdcall CreateInstance(IUnknown*, REFIID id, void** object) override {
        return object_.QueryInterface(id, object);
    }
    HRESULT __stdcall LockServer(BOOL) override { return S_OK; }

    IUnknown& object_;
    std::string progId_;
    DWORD cookie_ = 0;
};

}  // namespace test
