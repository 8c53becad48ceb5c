// What running a macro takes from the heap, and that it gives all of it back.
#include <gtest/gtest.h>

#include "engine/values/errors/current_error.h"
#include "tests/engine/runtime/interpreter/probe.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/automation/calls.h"

namespace test {
namespace {

using namespace engine;

TEST(Memory, ScalarWorkTakesNoHeap) {
    const MacroPtr macro = BuildMacro(
        LR"(
DECLARE VARIABLE grid(3, 3) AS INTEGER, list(3)
FUNCTION Bump(BYREF n, amount AS REAL) AS INTEGER
  DECLARE VARIABLE local AS INTEGER
  n = n + amount
  Bump = n
END FUNCTION
PUBLIC FUNCTION Main()
  FOR %i = 1 TO 3
    SELECT CASE %i
    CASE 1 TO 2
      grid(%i, 2), list(%i) = Bump($sum, %i) / 2
    END SELECT
    Main = Main + Bump(%n, grid(%i, 2))
  NEXT
END FUNCTION
)");
    // A first run lets the engine make its lasting allocations, so that only the work of the
    // second is measured.
    CallMacro(macro->Face());
    CArgFrame noArguments;
    ValueHolder result;
    const DISPID main = macro->Face().MemberIdByName(L"Main");
    TakeLargestRequest();
    macro->Face().InvokeMember(main, nullptr, DispatchKind::Get, noArguments, result);
    EXPECT_EQ(TakeLargestRequest(), 0u);
    // $sum survives from the first run as 3, so this run halves 4 and 6 and stores 2 and 3 in the
    // grid. %n then goes 2, 5, 5, as the third row is still 0, and these add up to 12.
    EXPECT_EQ(TextOf(result), L"12");
}

TEST(Memory, NothingLeaksWhenItRunsOut) {
    const MacroPtr macro = BuildMacro(
        LR"(
DECLARE BEGIN
  TYPE Entry
    name AS STRING
    parts(2)
  END TYPE
END DECLARE
FUNCTION Order(a AS STRING, b)
  Order = (a > b) - (a < b)
END FUNCTION
FUNCTION Decorate(BYREF word, suffix AS EXPRESSION) AS STRING
  word = word & suffix & suffix
  Decorate = word
END FUNCTION
FUNCTION Work()
  DECLARE VARIABLE entries(1) AS Entry
  %words = {"b" & 1, "a", .more = "c"}
  MacroEngine.SortArray(%words, "Order")
  RESIZE entries(3)
  FOREACH %word IN %words
    %n = %n + 1
    WITH entries(%n)
      ..name, ..parts(1) = %word & Decorate(%words(%n), %word & "!")
    END WITH
    SELECT CASE %word & ""
    CASE Decorate(%word, 1)
    END SELECT
  NEXT
  %both = {entries, %words}
  Work = %both(1)(("Order" AS FUNCTION)(1, 1) + 1).name
END FUNCTION
PUBLIC FUNCTION Main()
  Main = Work()
END FUNCTION
)");
    // Sorting puts "a" first. Decorate evaluates its deferred suffix twice, after the word itself,
    // giving "a" & "a!" & "a!"; with %word in front the name is "aaa!a!". Order(1, 1) is 0, so
    // entry 1 is read.
    ASSERT_EQ(CallMacro(macro->Face()).text, "aaa!a!");
    ExpectNoLeakUnderFailure([&] {
        const EngineError error = ErrorOf([&] { Call(macro->Face(), L"Main"); });
        // The engine reports a failed allocation as its own error, so it is thrown again for the
        // helper to see. Any other error fails the test.
        if (error == EngineError::OutOfMemory) ThrowOutOfMemory();
        EXPECT_EQ(error, EngineError::None);
    });
    EXPECT_EQ(EngineValueStack().top, 0u);
}

}  // namespace
}  // namespace test
