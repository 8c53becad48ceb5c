// The shapes of the value stack and of an argument frame, as other modules see them.
#pragma once

#include <cstdint>

#include "engine/values/record/value_record.h"

namespace engine {

struct ArgumentNameList;

struct ValueStack {
    static constexpr std::uint32_t kBlockSlots = 32;

    std::uint32_t top = 0;       ///< The slots in use.
    std::uint32_t capacity = 0;  ///< A multiple of kBlockSlots.
    ValueRecord** blocks = nullptr;

    ValueRecord& operator[](std::uint32_t index) const {
        return blocks[index / kBlockSlots][index % kBlockSlots];
    }
};

struct ArgFrameLayout {
    std::uint32_t base = 0;           ///< The index of the first slot.
    std::uint16_t count = 0;          ///< The arguments and, last, the value of a property put.
    std::uint16_t argumentCount = 0;  ///< The arguments alone.
    const ArgumentNameList* memberInfo = nullptr;
};

static_assert(sizeof(ValueStack) == 12 && sizeof(ArgFrameLayout) == 12);

}  // namespace engine
