// One process-wide array of value records serves the calls whose caller wants no result, and those that hand
// the engine a flat run of values. Its records are empty between uses.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "styleimage/client/invoke/typed_arg.h"

namespace styleimage::client {

/// At least `count` records, and never fewer than two. Growing releases the old ones.
std::span<LocalValue> GetScratchResults(std::size_t count);
/// Releases the first `count` records and leaves them empty.
void ResetScratchResults(std::size_t count) noexcept;

/// The use of the array for one call. It takes the array away meanwhile, so a callee that calls back into the
/// client gets another, and hands it back reset however the call ends.
class ScratchRecords {
public:
    explicit ScratchRecords(std::size_t count);
    /// One record for each argument, marshalled.
    explicit ScratchRecords(ArgumentList arguments);
    ScratchRecords(const ScratchRecords&) = delete;
    ScratchRecords& operator=(const ScratchRecords&) = delete;
    ~ScratchRecords();

    std::span<ValueRecord> Records() const { return records_; }

private:
    std::span<ValueRecord> records_;
    std::vector<LocalValue> array_;
};

/// Where a result goes: the caller's record, which is reset first, or a scratch record when there is none.
class ResultRecord {
public:
    explicit ResultRecord(ValueRecord* wanted);

    ValueRecord& operator*() const { return *record_; }

private:
    std::optional<ScratchRecords> scratch_;
    ValueRecord* record_;
};

}  // namespace styleimage::client
