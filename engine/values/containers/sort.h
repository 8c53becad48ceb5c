// Sorts a one-dimensional array or an associative array in place, by comb sort, with a comparison that is
// written in the macro language. The sort is not stable. An associative array loses its keys: its entries
// are numbered from the option base, and their values change places.
//
// The comparison may do anything, also resize or erase the collection. So the sort keeps no pointer across
// it, but asks for the collection again, and raises an error if a value that it needs has gone.
#pragma once

#include <cstdint>

namespace engine {

class CArgFrame;
struct ValueRecord;

class SortJob {
public:
    /// Finds the value that is being sorted, as it is now.
    virtual ValueRecord& Collection() = 0;

    /// Calls the comparison procedure with the two values in `arguments`. Its result is above 0 when the
    /// first is the greater, and below 0 when the second is.
    virtual void Compare(CArgFrame& arguments, ValueRecord& result) = 0;

protected:
    ~SortJob() = default;
};

enum class SortOrder { Ascending, Descending };

/// After a failure, the values that have changed places stay where they are.
void SortCollectionValue(SortJob& job, SortOrder order);

/// For a collection that is an array.
void SortArrayValue(SortJob& job, SortOrder order);

/// Sorts the first `count` values: the elements of an array, or the entries of a renumbered associative one.
void CombSortValues(SortJob& job, std::uint32_t count, SortOrder order);

}  // namespace engine
