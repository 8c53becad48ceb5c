/*
 * Creates two empty keys under the real HKEY_CURRENT_USER and redirects both predefined keys to
 * them for this process. The destructor undoes the redirection and deletes the keys.
 */
#include "tests/support/private_registry.h"

#include <gtest/gtest.h>

#include "classlib/owners.h"

namespace test {
namespace {

classlib::UniqueKey CreateUserKey(const std::string& path) {
    classlib::UniqueKey key;
    EXPECT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, path.c_str(), key.put()), ERROR_SUCCESS);
    return key;
}

}  // namespace

PrivateRegistry::PrivateRegistry() : path_("Software\\RivoTests\\" + std::to_string(GetCurrentProcessId())) {
    RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());  // A crashed test may have had this process id.
    // Both keys must exist before the first override, after which HKEY_CURRENT_USER no longer
    // leads to the real one.
    const classlib::UniqueKey user = CreateUserKey(path_ + "\\User");
    const classlib::UniqueKey machine = CreateUserKey(path_ + "\\Machine");
    EXPECT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, user.get()), ERROR_SUCCESS);
    EXPECT_EQ(RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine.get()), ERROR_SUCCESS);
}

PrivateRegistry::~PrivateRegistry() {
    // The overrides go first; otherwise the path below would be looked up inside the private key
    // and the real one would stay behind.
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
    RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
}

}  // namespace test
