#include "styleimage/client/invoke/scratch_results.h"

#include <algorithm>

namespace styleimage::client {
namespace {

constexpr std::size_t kLeastCapacity = 2;

std::vector<LocalValue> scratchArray;

// The engine reads the array as plain records.
static_assert(sizeof(LocalValue) == sizeof(ValueRecord));

}  // namespace

std::span<LocalValue> GetScratchResults(std::size_t count) {
    count = std::max(count, kLeastCapacity);
    if (scratchArray.size() < count) scratchArray = std::vector<LocalValue>(count);
    return scratchArray;
}

void ResetScratchResults(std::size_t count) noexcept {
    std::for_each_n(scratchArray.begin(), std::min(count, scratchArray.size()), ResetValue);
}

ScratchRecords::ScratchRecords(std::size_t count)
    : records_(static_cast<ValueRecord*>(GetScratchResults(count).data()), count),
      array_(std::move(scratchArray)) {}

ScratchRecords::ScratchRecords(ArgumentList arguments) : ScratchRecords(arguments.size()) {
    for (std::size_t i = 0; i < arguments.size(); ++i) MarshalArgument(records_[i], arguments[i]);
}

ScratchRecords::~ScratchRecords() {
    // Releasing an object may call back too, so the array goes home only when it is empty.
    std::ranges::for_each(records_, ResetValue);
    scratchArray = std::move(array_);
}

ResultRecord::ResultRecord(ValueRecord* wanted)
    : record_(wanted ? wanted : scratch_.emplace(1).Records().data()) {
    ResetValue(*record_);
}

}  // namespace styleimage::client
