#include "engine/values/errors/fault_guard.h"

#include <xmmintrin.h>

#include <thread>

#include "classlib/scope_exit.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/state/option_word.h"
#include "tests/support/values/scripted_object.h"

namespace {

using namespace engine;
using namespace test;

int depthOfTheTest = 0;
const RestoredAfterFault depthAfterFault{depthOfTheTest};

/// Recurses until something stops it.
int Recurse(bool checked) {
    if (checked) CheckStackLimit();
    volatile char frame[500] = {1};
    return frame[0] ? Recurse(checked) + frame[1] : 0;
}

void WriteNowhere() {
    asm volatile("movl $1, 16");
}

TEST(StackLimit, EndlessRecursionIsAnErrorOnAnyThreadAndAnyNumberOfTimes) {
    const auto exhaust = [] {
        for (int round = 0; round < 2; ++round) {
            RecordRuntimeError(EngineError::Overflow);
            EXPECT_ENGINE_ERROR(StackExhausted, Recurse(true));
            EXPECT_FALSE(IsStackExhausted());
        }
    };
    exhaust();
    std::thread{exhaust}.join();
}

TEST(FaultGuard, SurvivesRealOverflowsInCodeThatTestsNoLimit) {
    const auto overflow = [] {
        for (int round = 0; round < 3; ++round) {
            EXPECT_ENGINE_ERROR(StackExhausted, CallGuarded([] { Recurse(false); }));
        }
    };
    overflow();
    std::thread{overflow}.join();
}

TEST(FaultGuard, PutsBackWhatTheAbandonedFramesHadChanged) {
    ScriptedObject object;
    const std::uint32_t top = EngineValueStack().top;
    EXPECT_ENGINE_ERROR(Internal, CallGuarded([&] {
                            const classlib::ScopedValue options{EngineOptionWord(), 0};
                            const classlib::ScopedValue depth{depthOfTheTest, 5};
                            CArgFrame frame{1};
                            DuplicateValue(frame[0], object.Value());
                            WriteNowhere();
                        }));
    EXPECT_EQ(EngineOptionWord(), kDefaultOptions);
    EXPECT_EQ(depthOfTheTest, 0);
    EXPECT_EQ(EngineValueStack().top, top);
    EXPECT_EQ(object.references, 0u);
}

TEST(FaultGuard, TheInnermostLivingGuardTakesTheFault) {
    EXPECT_ENGINE_ERROR(DivisionByZero, CallGuarded([] {
                            EXPECT_ENGINE_ERROR(Internal, CallGuarded(WriteNowhere));
                            EXPECT_ENGINE_ERROR(User,
                                                CallGuarded([] { RaiseRuntimeError(EngineError::User); }));
                            CallGuarded([] {});
                            asm volatile("xorl %%ecx, %%ecx; divl %%ecx" ::: "eax", "ecx", "edx");
                        }));
}

TEST(FaultGuard, FloatingPointExceptionsAreMaskedAgainAfterAFault) {
    EXPECT_ENGINE_ERROR(Underflow, CallGuarded([] {
                            _MM_SET_EXCEPTION_MASK(_MM_MASK_INEXACT);
                            RaiseException(EXCEPTION_FLT_UNDERFLOW, 0, 0, nullptr);
                        }));
    EXPECT_EQ(_MM_GET_EXCEPTION_MASK(), unsigned{_MM_MASK_MASK});
    EXPECT_ENGINE_ERROR(None, TranslateStructuredException(EXCEPTION_BREAKPOINT));
}

}  // namespace
