#include "engine/runtime/debugging/array_inspection.h"

#include "engine/values/errors/raise.h"
#include "engine/values/state/option_word.h"

namespace engine::runtime {

void SubscriptsOfFlatIndex(ValueRecord& subscripts, const TypeDescriptor& shape, std::uint32_t index) {
    if (ArrayElementCount(shape) == 0) RaiseRuntimeError(EngineError::UndefinedSubscript);
    const ArrayBound onePerDimension[] = {{shape.dimensionCount, GetOptionBase()}};
    InitArrayValue(subscripts, MakeArrayShape(onePerDimension, nullptr).get());

    // The last dimension varies fastest.
    for (std::size_t dimension = shape.dimensionCount; dimension-- > 0;) {
        const auto [count, lower] = shape.Bounds()[dimension];
        ArrayOf(subscripts).elements[dimension].SetInt32(lower + static_cast<std::int32_t>(index % count));
        index /= count;
    }
}

}  // namespace engine::runtime
