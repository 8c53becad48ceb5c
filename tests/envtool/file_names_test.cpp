/*
 * Checks which names can stand for a file directly in a folder: names of dots and blanks,
 * separators, colons and device names are refused.
 */
#include "envtool/support/file_names.h"

#include <gtest/gtest.h>

namespace envtool {
namespace {

TEST(FileNames, APlainOneNamesAFileInItsFolder) {
    // In code page 932 the second byte of 表 is a backslash's code, so the check must go by
    // characters, not bytes.
    for (const char* name : {"RIVO25.DAT", "予定表", "..x", "CONFIG"})
        EXPECT_TRUE(IsPlainFileName(name)) << name;
    for (const char* name : {"", "..", ". .", "表\\x", "../x", "C:x", "x:stream", "NUL", "com1", "PRN"})
        EXPECT_FALSE(IsPlainFileName(name)) << name;
}

}  // namespace
}  // namespace envtool
