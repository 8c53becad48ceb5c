// The whole life of a module, with each of its allocations failing in turn.
#include "classlib/exception.h"
#include "engine/runtime/macro_engine/macro_engine.h"
#include "engine/values/stack/value_stack.h"
#include "tests/support/allocation/counted_heap.h"
#include "tests/support/macro/macro_runner.h"
#include "tests/support/values/engine_values.h"

namespace test {
namespace {

using namespace engine;

// The sort turns 3, 1, 2 into 1, 2, 3 and RESIZE adds an empty fourth element, so the loop logs
// "1;2;3;;". Twice makes "77" out of 7 in the fifth call of Note, which leaves count at 5.
// Dividing by the empty element fails with inner code 47 before count is assigned, so it stays 5.
// The rest is 2.5 * 2 = 5 and the day after 2024/3/5.
const wchar_t kSource[] =
    LR"(DECLARE TYPE Person
  name AS STRING
  marks(2) AS INTEGER
END TYPE
DECLARE CONST sizes = {1, .big = {"x", &N2.5}}
DECLARE VARIABLE $log AS STRING

SUB Note(text_, BYREF count)
  DECLARE STATIC VARIABLE calls AS INTEGER
  calls = calls + 1
  count = calls
  $log = $log & text_ & ";"
END SUB

FUNCTION Order(a, b)
  Order = a - b
END FUNCTION

FUNCTION Twice(value AS EXPRESSION)
  Twice = value & value
END FUNCTION

PUBLIC FUNCTION Main()
  DECLARE VARIABLE who AS Person, list(3), count
  who.name = "Sato" & 1
  who.marks(2) = 7
  list(1) = 3
  list(2) = 1
  list(3) = 2
  MacroEngine.SortArray(list, "Order")
  RESIZE list(4)
  %table = {.who = who, .list = list}
  %table("day") = #2024/3/5# + 1
  FOREACH %number IN %table("list")
    Note(%number, count)
  NEXT
  WITH %table("who")
    IF ..name LIKE "S*" & 1 THEN
      Note(Twice(..marks(2)), count)
    END IF
  END WITH
  TRY
    count = 1 DIV list(4)
  EXCEPTION
  CASE ELSE
    IF MacroEngine.LastError.InnerCode <> 47 THEN
      RAISE
    END IF
  END TRY
  Main = $log & count & " " & sizes("big")(2) * 2 & " " & %table("day")
END FUNCTION
)";

/// Any outcome but the right result and "out of memory" fails the test.
void RunOrRunOutOfMemory(const std::wstring& source, BuildMode mode) {
    const MacroOutcome outcome = RunMacro(source, mode);
    // The number has to be read before Clear, or nothing would tell a lack of memory from other
    // errors.
    const EngineError error = CurrentError().number;
    CurrentError().Clear();
    // MacroEngine.LastError keeps the error until the next one.
    runtime::ClearLastErrorObject();
    EXPECT_TRUE(EngineValueStack().top == 0 && !RunningCode().frame);
    // Thrown only after the check above, so a run that ended for lack of memory must also have
    // unwound the value stack and the frames.
    if (!outcome.succeeded && error == EngineError::OutOfMemory) classlib::ThrowMemoryException();
    EXPECT_EQ(outcome.text, "1;2;3;;77;5 5 2024/03/06");
}

TEST(AllocationFailure, EndsACompileRunSaveOrLoadCleanly) {
    const std::wstring source = kSource;
    for (const BuildMode mode : {BuildMode::Compiled, BuildMode::ViaImage}) {
        // The source string is made outside the lambda, so its own allocation is not among those
        // that fail.
        ExpectNoLeakUnderFailure([&] { RunOrRunOutOfMemory(source, mode); });
    }
}

}  // namespace
}  // namespace test
