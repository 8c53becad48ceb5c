// The exports for the elements of arrays and associative arrays.
#include "engine/values/assignment/subscripts.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/record/value_ops.h"
#include "standins/qvlaz/qvlaz.h"

namespace qvlaz {

void ReadElement(const ValueRecord& container, std::uint32_t count, const ValueRecord* subscripts,
                 ValueRecord& result) {
    engine::ValueHolder element;
    engine::GetSubscripted(container, {subscripts, count}, element);
    engine::MoveValue(result, element);
}

const ValueRecord* LookUpElement(const AssocArrayValue& array, const ValueRecord& key) {
    const engine::AssocEntry* const entry = engine::LookupAssocEntryByKeyCopy(array, key);
    return entry ? &entry->value : nullptr;
}

}  // namespace qvlaz
