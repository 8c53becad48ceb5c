/*
 * Parses one large module while allocations fail, and again with a broken last line, and checks
 * that no heap block is left behind. Both tests share the source text and append their own ending
 * to it.
 */
#include <algorithm>

#include "classlib/exception.h"
#include "tests/engine/compiler/parser/parse_fixture.h"
#include "tests/support/allocation/counted_heap.h"

namespace test {
namespace {

using ParserMemory = ParseTest;

/// Leaves values on the heap in every way that a parse can.
constexpr wchar_t kSource[] =
    LR"(
INCLUDE "L" & "ib"
DECLARE LIBRARY "a" & "b" SUB Outside(x, y) ALIAS "c" & 1
DECLARE CONST big = &N123456789012345678901234567890 * 3, bytes = "abc" AS BINARY, list = {.k = 1 & 2, .(3) = big}
DECLARE TYPE Pair
  left AS STRING("1" & "0")
END
TEXT Lines
>a line that is too long for a short string's own buffer
END
WITH @first!second!third TO w
  TRY
    w.(1 & vbName)(bytes & "d", FEXP(big * 2, <> big AND > -big))
  EXCEPTION
  CASE 1, 2
  END
END
)";

TEST_F(ParserMemory, EveryFailingAllocationIsError61AndLeaksNothing) {
    std::wstring source = kSource;
    for (int name = 0; name < 200; ++name) source += L"%v" + std::to_wstring(name) + L" = 1\n";

    ExpectNoLeakUnderFailure([&] {
        // A failed parse returns null rather than throwing, so the error is turned back into an
        // exception for the helper that runs this function.
        if (Parse(source)) return;
        ASSERT_EQ(context.FirstError(), EngineError::OutOfMemory);
        classlib::ThrowMemoryException();
    });
}

TEST_F(ParserMemory, AFailedParseLeaksNothing) {
    // Each ending fails after some text has already been folded; the second divides '12' by '00'.
    for (const wchar_t* lastLine : {L"f('x' & 1, (", L"f(('1' & 2) DIV ('0' & 0))", L"f('a' & 1, 'b"}) {
        const std::wstring source = std::wstring{kSource} + lastLine;
        Parse(source);  // The first error sets aside the engine's reserve.

        const long before = LiveBlocks();
        EXPECT_FALSE(Parse(source)) << lastLine;
        EXPECT_EQ(LiveBlocks(), before) << lastLine;
        // The source text ends in a newline, so the appended ending is the last line.
        EXPECT_EQ(context.ErrorLine(), std::ranges::count(source, L'\n') + 1) << lastLine;
    }
}

}  // namespace
}  // namespace test
