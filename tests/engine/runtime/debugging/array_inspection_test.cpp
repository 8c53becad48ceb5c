#include "engine/runtime/debugging/array_inspection.h"

#include "classlib/scope_exit.h"
#include "engine/values/state/option_word.h"
#include "tests/support/values/engine_values.h"

namespace test {
namespace {

using namespace engine;
using namespace engine::runtime;

TEST(ArrayInspection, SubscriptsLeadBackToTheElementOfTheIndex) {
    const ArrayBound bounds[] = {{2, 1}, {3, 0}, {4, -2}};
    const TypeDescriptor integer(TypeCode::Int32);
    const auto shape = MakeArrayShape(bounds, &integer);
    ValueHolder array;
    InitArrayValue(array, shape.get());

    for (std::uint32_t index = 0; index < ArrayOf(array).count; ++index) {
        ValueHolder subscripts;
        SubscriptsOfFlatIndex(subscripts, *shape, index);
        const ValueRecord& element = ArrayElementSlot(ArrayOf(array), index);
        EXPECT_EQ(Describe(element), L"integer(4) 0");
        EXPECT_EQ(&element, ArrayElementAt(ArrayOf(array), ElementsOf(ArrayOf(subscripts)))) << index;
    }
}

TEST(ArrayInspection, SubscriptsStartAtTheOptionBase) {
    const ArrayBound bounds[] = {{2, 1}, {3, 0}};
    for (const int base : {0, 1}) {
        const classlib::ScopedValue options(EngineOptionWord(), base == 1 ? kOptionBaseOne : 0u);
        ValueHolder subscripts;
        SubscriptsOfFlatIndex(subscripts, *MakeArrayShape(bounds, nullptr), 5);
        EXPECT_EQ(BoundsOf(ArrayOf(subscripts))[0], (ArrayBound{2, base}));
        for (const ValueRecord& each : ElementsOf(ArrayOf(subscripts)))
            EXPECT_EQ(Describe(each), L"integer(4) 2");
    }
}

TEST(ArrayInspection, AnEmptyDimensionHasNoSubscripts) {
    const ArrayBound bounds[] = {{2, 1}, {0, 1}};
    ValueHolder subscripts;
    EXPECT_ENGINE_ERROR(UndefinedSubscript,
                        SubscriptsOfFlatIndex(subscripts, *MakeArrayShape(bounds, nullptr), 0));
}

}  // namespace
}  // namespace test
