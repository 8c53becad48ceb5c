// What the loader lets through is run as it is, so it has to be safe to run.
#include <algorithm>

#include "engine/values/errors/fault_guard.h"
#include "engine/values/stack/value_stack.h"
#include "tests/support/macro/macro_runner.h"
#include "tests/support/units/compiled_units.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::runtime;

/// What Main comes to, or the error of the load.
std::string LoadAndRun(const Bytes& image) {
    // The image is loaded into a macro built from an empty source, so what Main does comes from
    // the image alone. An error of the load and one of the call both end up in the text.
    return OutcomeOf([&] {
               const MacroPtr macro = BuildMacro(L"");
               macro->Load(PayloadOf(image));
               return CallMacro(macro->Face());
           })
        .text;
}

// No loop here can be made endless by changing one bit.
const wchar_t kSource[] =
    LR"(OPTION MATCH
DECLARE TYPE Pair
  n AS INTEGER
  s AS STRING(4)
END TYPE
DECLARE CONST list = {1, .k = "x"}
DECLARE VARIABLE $d AS DECIMAL(9, 2)
FUNCTION Add(BYREF a, b AS REAL, e AS EXPRESSION) AS STRING
  DECLARE STATIC VARIABLE s AS CURRENCY
  a, s = a + b
  Add = s & e
END FUNCTION
PUBLIC FUNCTION Main()
  DECLARE VARIABLE p AS Pair
  $d = &N1.25
  WITH p AS OBJECT
    ..n = 2
  END WITH
  FOREACH %e IN {p.n, list("k")}
    SELECT CASE %e
    CASE IS LIKE "x"
      CONTINUE FOREACH
    CASE 1 TO 2
      Main = Add($d, %e, #2024/3/5# > NIL OR -%e)
    END SELECT
  NEXT
  TRY
    %e = 1 DIV %zero
  EXCEPTION
  CASE ELSE
    Main = Main & "!"
  END TRY
END FUNCTION)";

TEST(DamagedCode, RunsToAResultOrAnError) {
    // Raises a real access violation under the guard to learn how the engine reports one, instead
    // of writing its error number down here.
    const std::string fault =
        OutcomeOf([]() -> MacroOutcome {
            CallGuarded([] { RaiseException(EXCEPTION_ACCESS_VIOLATION, 0, 0, nullptr); });
            return {};
        }).text;
    // Cuts the text before "line" but keeps the space after the number, so that a number which
    // merely begins with the same digits does not match.
    const std::string faultNumber = fault.substr(0, fault.find("line"));
    ASSERT_TRUE(faultNumber.starts_with("error"));

    Bytes image = ImageOf(*CompiledModule(kSource));
    // The undamaged image must reach the last statement of Main, or the damaged runs would prove
    // little.
    ASSERT_TRUE(LoadAndRun(image).ends_with('!')) << LoadAndRun(image);
    for (std::uint8_t& byte : image) {
        for (int bit = 0; bit < 8; ++bit) {
            byte ^= 1 << bit;
            const std::string outcome = LoadAndRun(image);
            // The same XOR again restores the byte, so the image differs from the good one by a
            // single bit in each run.
            byte ^= 1 << bit;
            // Other errors and changed results are fine here; only a caught memory fault counts as
            // a failure.
            EXPECT_FALSE(outcome.starts_with(faultNumber))
                << "byte " << &byte - image.data() << " bit " << bit;
            ASSERT_EQ(EngineValueStack().top, 0u);
        }
    }
}

TEST(DamagedCode, AJumpOutsideItsConstructEndsOnlyItsProcedure) {
    Bytes image =
        ImageOf(*CompiledModule(L"SUB Jump\nEXIT SUB\nEND\nPUBLIC FUNCTION Main()\nFOR %i = 1 TO "
                                L"3\nJump\nMain = Main & %i\nNEXT\nEND"));
    // Finds the record of EXIT SUB by its bytes, to patch it in place.
    const auto jump = std::ranges::search(image, Hex("18000000 09000000 06000000"));
    ASSERT_FALSE(jump.empty());
    for (const char* code :
         {"0100", "0200", "0300", "0400", "0500", "0101", "0201", "0301", "0401", "0501"}) {
        // Overwrites the first two bytes of the record's third word, which starts at offset 8.
        std::ranges::copy(Hex(code), jump.begin() + 8);
        // "123" means that the loop in Main made its three rounds, so the altered jump did not act
        // on the loop of the caller.
        EXPECT_EQ(LoadAndRun(image), "123") << code;
    }

    // The new record is as long as the old one, twelve bytes, so the lengths around it still hold.
    std::ranges::copy(Hex("17000000 09000000 0C000000"), jump.begin());
    EXPECT_TRUE(LoadAndRun(image).starts_with("error")) << "a bare RAISE outside a handler";
}

}  // namespace
}  // namespace test
