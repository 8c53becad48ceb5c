#include "engine/values/containers/sort.h"

#include <algorithm>
#include <utility>

#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/errors/raise.h"
#include "engine/values/stack/arg_frame.h"
#include "engine/values/state/option_word.h"

namespace engine {
namespace {

/// Shrinks by 10/13. Going on from 11 rather than from 9 or 10 leaves fewer values out of place at the end.
std::uint32_t NextGap(std::uint32_t gap) {
    const auto next = static_cast<std::uint32_t>(std::uint64_t{gap} * 10 / 13);
    return next == 9 || next == 10 ? 11 : std::max(next, 1u);
}

/// Whatever the comparison has put in the collection's place, the sort must not change what it borrows.
ValueRecord& OwnedCollection(SortJob& job) {
    ValueRecord& collection = job.Collection();
    if (collection.type.IsContainer()) MakeValueOwned(collection);
    return collection;
}

class CombSort {
public:
    CombSort(SortJob& job, SortOrder order) : job_(job), order_(order) {}

    /// Puts two values in order. True when they changed places.
    bool Order(std::uint32_t first, std::uint32_t second) {
        const std::int32_t verdict = Compare(first, second);
        if (order_ == SortOrder::Ascending ? verdict <= 0 : verdict >= 0) return false;

        // The whole records change places, so that a typed element stays a declared variable.
        ValueRecord& collection = OwnedCollection(job_);
        ValueRecord& left = ValueAt(collection, first);
        ValueRecord& right = ValueAt(collection, second);
        std::swap(left, right);
        RepointInlineDecimal(left);
        RepointInlineDecimal(right);
        return true;
    }

private:
    /// The procedure sees the values themselves, without owning them. The sort holds them meanwhile, since
    /// the procedure may change the collection while it uses them.
    std::int32_t Compare(std::uint32_t first, std::uint32_t second) {
        ValueHolder held[2];
        for (const std::uint32_t index : {0u, 1u}) {
            CopyValue(held[index], ValueAt(job_.Collection(), index == 0 ? first : second));
            HoldValue(held[index]);
        }
        CArgFrame arguments(2, 2);
        CopyValue(arguments[0], held[0]);
        CopyValue(arguments[1], held[1]);
        ValueHolder result;
        job_.Compare(arguments, result);
        return ValueAsInt32(result);
    }

    ValueRecord& ValueAt(ValueRecord& collection, std::uint32_t position) const {
        if (collection.Is(TypeCode::Array) && position < ArrayOf(collection).count) {
            return GetArrayElement(ArrayOf(collection), position);
        }
        if (collection.Is(TypeCode::AssocArray)) {
            AssocEntry* entry = LookupAssocEntryByNumber(AssocOf(collection), firstKey_ + position);
            if (entry) return entry->value;
        }
        RaiseRuntimeError(EngineError::UndefinedSubscript);
    }

    SortJob& job_;
    const SortOrder order_;
    const std::int32_t firstKey_ = GetOptionBase();
};

}  // namespace

void SortCollectionValue(SortJob& job, SortOrder order) {
    ValueRecord& collection = OwnedCollection(job);
    if (collection.Is(TypeCode::Array)) return SortArrayValue(job, order);
    if (!collection.Is(TypeCode::AssocArray)) RaiseRuntimeError(EngineError::InvalidValue);
    RenumberAssocEntries(AssocOf(collection));
    CombSortValues(job, AssocOf(collection).count, order);
}

void SortArrayValue(SortJob& job, SortOrder order) {
    const ArrayValue& array = ArrayOf(job.Collection());
    if (BoundsOf(array).size() != 1) RaiseRuntimeError(EngineError::ForEachMultiDimensional);
    CombSortValues(job, array.count, order);
}

void CombSortValues(SortJob& job, std::uint32_t count, SortOrder order) {
    CombSort sort(job, order);
    std::uint32_t gap = count;
    // A consistent comparison has the values in order after n passes at gap 1; one that always asks for an
    // exchange would otherwise keep the sort going for ever.
    std::uint32_t finishingPasses = 0;
    bool swapped;
    do {
        gap = NextGap(gap);
        if (gap == 1) ++finishingPasses;
        swapped = false;
        for (std::uint32_t first = 0; first + gap < count; ++first) swapped |= sort.Order(first, first + gap);
    } while ((swapped || gap > 1) && finishingPasses < count);
}

}  // namespace engine
