/*
 * Runs concatenation, arithmetic and comparison with a left operand taken from a variable that
 * reading the right operand destroys, and expects the result to be computed from the old text "3"
 * all the same.
 */
#include <gtest/gtest.h>

#include "engine/values/operators/comparison.h"
#include "engine/values/operators/concatenation.h"
#include "tests/engine/values/operators/sample_operands.h"
#include "tests/support/values/scripted_object.h"

namespace engine {
namespace {

using namespace test;

// Comparison returns its order, so this stores it in the left operand, where OutcomeOf looks for a
// result. For 3 against 2 that is 1.
void ReplaceWithOrder(ValueRecord& left, ValueRecord& right) {
    left.SetInt32(CompareResolvedCopies(left, right));
}

TEST(Operands, TheLeftOneSurvivesWhatResolvingTheRightOneDoes) {
    const struct {
        void (*apply)(ValueRecord&, ValueRecord&);
        const wchar_t* outcome;
    } kRows[] = {
        {ApplyConcat, L"string 32"},         {ApplyArithmetic<ArithmeticOperator::Add>, L"integer(4) 5"},
        {ApplyModulo, L"integer(4) 1"},      {ApplyPower, L"real(8) 9"},
        {ReplaceWithOrder, L"integer(4) 1"},
    };
    for (const auto& [apply, outcome] : kRows) {
        ValueHolder variable = String(L"3");
        ScriptedObject object;
        object.get = [&](ValueRecord& result) {
            Spoil(variable);
            result.SetInt32(2);
        };
        ValueHolder left = Borrowed(variable), right = object.Value();
        EXPECT_EQ(OutcomeOf(apply, left, right), outcome);
    }
}

}  // namespace
}  // namespace engine
