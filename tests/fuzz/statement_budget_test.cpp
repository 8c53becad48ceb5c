// The mutation run bounds every macro that it runs, and runs as much of each as it can bound.
#include <gtest/gtest.h>

#include "engine/values/errors/engine_error.h"
#include "tests/fuzz/readers/statement_budget.h"
#include "tests/support/macro/macro_runner.h"

namespace test {
namespace {

constexpr int kSteps = 100;
constexpr int kEnough = 1000;

MacroPtr Built(const std::wstring& body, const std::wstring& procedures = L"") {
    return BuildMacro(procedures + L"DECLARE VARIABLE $n\nPUBLIC FUNCTION Main()\n$n = 0\n" + body +
                      L"\nEND FUNCTION\nPUBLIC FUNCTION Count()\nCount = $n\nEND FUNCTION\n");
}

bool IsInterrupted(const MacroOutcome& outcome) {
    const auto code = std::to_string(static_cast<unsigned>(engine::EngineError::MacroInterrupted));
    return !outcome.succeeded && outcome.text.starts_with("error " + code + " ");
}

/// How many passes a loop made before it was stopped.
int PassesOf(const std::wstring& loop) {
    const MacroPtr macro = Built(loop);
    fuzz::AllowSteps(kSteps);
    EXPECT_TRUE(IsInterrupted(CallMacro(macro->Face()))) << ToUtf8(loop);
    fuzz::AllowSteps(kEnough);
    return std::stoi(CallMacro(macro->Face(), L"Count").text);
}

TEST(StepBudget, RunsLoopsOfAssignmentsWhosePassesItCounts) {
    for (const wchar_t* loop : {L"DO\n$n = $n + 1\nLOOP", L"FOR %i = 1 TO 1000000\n$n = %i * 1\nNEXT"}) {
        const int passes = PassesOf(loop);
        EXPECT_GT(passes, 1) << ToUtf8(loop);
        EXPECT_LT(passes, kSteps) << ToUtf8(loop);
    }
}

TEST(StepBudget, RefusesLoopsWhosePassesItCannotCount) {
    for (const wchar_t* loop : {L"DO\n$n = 1\nLOOP", L"FOR %i = 1 TO 1000000\n$n = %i\nNEXT",
                                L"DO WHILE TRUE\n$n = $n & \"x\"\nLOOP"}) {
        EXPECT_EQ(PassesOf(loop), 0) << ToUtf8(loop);
    }
}

TEST(StepBudget, CountsCallsOfProceduresWithAssignmentsOnly) {
    const MacroPtr macro =
        Built(L"$n = Twice(1)", L"FUNCTION Twice(n)\nTwice = Twice(n) + Twice(n)\nEND FUNCTION\n");
    EXPECT_TRUE(fuzz::AreCallsCountable(macro->GetProcedureTable()->chain));
    fuzz::AllowSteps(kSteps);
    EXPECT_TRUE(IsInterrupted(CallMacro(macro->Face())));

    EXPECT_FALSE(fuzz::AreCallsCountable(
        Built(L"", L"FUNCTION Order(a, b)\nOrder = 1\nEND FUNCTION\n")->GetProcedureTable()->chain));
}

}  // namespace
}  // namespace test
