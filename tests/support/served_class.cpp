/*
 * Stores a fresh class id under the programmatic id in the registry and registers this object as
 * that class's factory, so a lookup by name ends at the test's own object. The destructor undoes
 * both.
 */
#include "tests/support/served_class.h"
#include "classlib/ole/guid_text.h"

#include <gtest/gtest.h>

namespace test {

ServedClass::ServedClass(std::string progId, IUnknown& object, CLSCTX context)
    : object_(object), progId_(std::move(progId)) {
    CLSID id;
    CoCreateGuid(&id);
    const std::wstring key = std::wstring(progId_.begin(), progId_.end()) + L"\\CLSID";
    EXPECT_EQ(RegSetValueW(HKEY_CLASSES_ROOT, key.c_str(), REG_SZ, classlib::GuidText(id).c_str(), 0),
              ERROR_SUCCESS);
    EXPECT_EQ(CoRegisterClassObject(id, this, context, REGCLS_MULTIPLEUSE, &cookie_), S_OK);
}

ServedClass::~ServedClass() {
    // Revoking comes first, so no new client can arrive while the remaining connections are being
    // cut.
    CoRevokeClassObject(cookie_);
    CoDisconnectObject(this, 0);
    CoDisconnectObject(&object_, 0);
    RegDeleteTreeA(HKEY_CLASSES_ROOT, progId_.c_str());
}

// No reference is added, because AddRef and Release return constants and the lifetime is that of
// the C++ object.
HRESULT ServedClass::QueryInterface(REFIID id, void** object) {
    *object = id == IID_IUnknown || id == IID_IClassFactory ? this : nullptr;
    return *object ? S_OK : E_NOINTERFACE;
}

}  // namespace test
