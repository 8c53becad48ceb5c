#include "engine/values/stack/arg_frame.h"
#include "tests/support/values/sample_values.h"
#include "tests/support/values/scripted_object.h"

namespace {

using namespace engine;
using namespace test;

TEST(ValueStack, SlotsStayPutWhileItGrowsAndAreNewAgainAfterwards) {
    ScriptedObject object;
    const ValueStack& stack = EngineValueStack();
    const std::uint32_t top = stack.top;
    {
        CArgFrame outer{1};
        const ValueRecord* first = &outer[0];
        CArgFrame inner{5000};
        EXPECT_EQ(&outer[0], first);
        EXPECT_EQ(stack.capacity % ValueStack::kBlockSlots, 0u);

        inner.Extend(5001);
        EXPECT_EQ(stack.top, top + 5002);
        for (const std::uint32_t slot : {0, 31, 32, 5000}) DuplicateValue(inner[slot], object.Value());
        outer[0].assignKind = DispatchKind::PutRef;
    }
    EXPECT_EQ(stack.top, top);
    EXPECT_EQ(object.references, 0u);
    for (std::uint32_t slot = top; slot < stack.capacity; ++slot) {
        ASSERT_TRUE(stack[slot].type == kNilType && !stack[slot].descriptor) << slot;
    }
}

TEST(ValueStack, AFrameGivesBackWhatAFailingCalleeLeftAboveIt) {
    ValueStack& stack = EngineValueStack();
    const std::uint32_t top = stack.top;
    EXPECT_ENGINE_ERROR(Overflow, {
        const CArgFrame frame = CArgFrame::ReserveArgs(2);
        SetStringValue(stack[ReserveValueSlots(stack, 40)], L"left over");
        RaiseRuntimeError(EngineError::Overflow);
    });
    EXPECT_EQ(stack.top, top);
}

TEST(ValueStack, ImpossibleSizesAreOutOfMemory) {
    const CArgFrame frame{1};
    EXPECT_ENGINE_ERROR(OutOfMemory, ReserveValueSlots(EngineValueStack(), 0xFFFFFFFF));
    EXPECT_ENGINE_ERROR(OutOfMemory, CArgFrame tooMany{0x10000});
    EXPECT_ENGINE_ERROR(OutOfMemory, ValueVector vector; GrowValueVector(vector, 0x0AAAAAAB));
    EXPECT_EQ(EngineValueStack().top, frame.base + 1);
}

TEST(ValueVector, GrowingKeepsInlineDecimalsAimedAtThemselves) {
    ValueVector vector;
    GrowValueVector(vector, 1);
    DuplicateValue(vector.values[vector.count++], As(TypeCode::Decimal, L"1.25"));
    GrowValueVector(vector, 100);
    const UniqueBlock<ValueRecord> owner{vector.values};

    EXPECT_EQ(vector.values[0].decimal, vector.values[0].InlineDecimalBytes());
    EXPECT_EQ(TextOf(vector.values[0]), L"1.25");
    EXPECT_TRUE(vector.values[100].IsNil());
}

}  // namespace
