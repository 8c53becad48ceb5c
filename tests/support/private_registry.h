// Gives the running test an empty HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE of its own. Other processes,
// also those that the test starts, still see the real ones.
#pragma once

#include <string>

namespace test {

class PrivateRegistry {
public:
    PrivateRegistry();
    PrivateRegistry(const PrivateRegistry&) = delete;
    PrivateRegistry& operator=(const PrivateRegistry&) = delete;
    ~PrivateRegistry();

private:
    std::string path_;
};

}  // namespace test
