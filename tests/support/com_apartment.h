// COM for the calling thread, for as long as this lives. Declare it before anything that holds an outside
// object.
#pragma once

#include <gtest/gtest.h>

#include "classlib/win32.h"

namespace test {

class ComApartment {
public:
    ComApartment() { EXPECT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    ~ComApartment() { CoUninitialize(); }
};

}  // namespace test
