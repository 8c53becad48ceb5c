/*
 * Finds, adds or erases what one group of subscripts selects. Indirect subscripts are replaced by
 * direct ones before the container is looked at. Searching changes nothing, whereas RequireEntry
 * and EraseElement make associative arrays writable before they change them.
 */
#include "engine/values/assignment/element_lookup.h"

#include "engine/values/assignment/settling.h"
#include "engine/values/containers/array.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/errors/raise.h"

namespace engine {
namespace {

AssocArrayValue& WritableAssoc(ValueRecord& value) {
    MakeValueWritable(value);
    return AssocOf(value);
}

// Each key goes one level deeper. With no keys the container itself is the answer, which
// EraseElement relies on; a level that is no associative array counts as not found.
ValueRecord* FindEntry(ValueRecord& container, Subscripts keys) {
    ValueRecord* selected = &container;
    for (const ValueRecord& key : keys) {
        if (!selected->Is(TypeCode::AssocArray)) return nullptr;
        AssocEntry* entry = LookupAssocEntry(AssocOf(*selected), key);
        if (!entry) return nullptr;
        selected = &entry->value;
    }
    return selected;
}

// The resolved keys live until the search has returned, and the pointer handed back lies in the
// container, not in them.
[[gnu::noinline]] ValueRecord* FindByIndirectKeys(ValueRecord& container, Subscripts subscripts) {
    return FindElement(container, DirectKeys(subscripts).Values());
}

}  // namespace

ValueRecord* FindElement(ValueRecord& container, Subscripts subscripts) {
    // This comes before the type tests, because resolving a key may run code that gives the
    // container another type.
    if (!AreDirect(subscripts)) return FindByIndirectKeys(container, subscripts);
    if (container.Is(TypeCode::Array)) return ArrayElementAt(ArrayOf(container), subscripts);
    if (container.Is(TypeCode::AssocArray)) return FindEntry(container, subscripts);
    RaiseRuntimeError(EngineError::TypeMismatch);
}

ValueRecord& RequireElement(ValueRecord& container, Subscripts subscripts) {
    ValueRecord* element = FindElement(container, subscripts);
    if (!element) RaiseRuntimeError(EngineError::UndefinedSubscript);
    return *element;
}

ValueRecord& RequireEntry(ValueRecord& variable, Subscripts keys, ValueHolder& displaced) {
    ValueRecord* selected = &variable;
    for (const ValueRecord& key : keys) {
        if (!selected->Is(TypeCode::AssocArray)) {
            // A declared value cannot turn into an associative array, as that would change its
            // type.
            if (selected->type.IsDeclared()) RaiseRuntimeError(EngineError::CannotConvert);
            // Everything below the first value that is displaced is new, and owns nothing.
            if (selected->type.OwnsPayload()) MoveValueRaw(displaced, *selected);
            InitEmptyAssocValue(*selected);
        }
        // For keys (1, 2) on a nil variable, the first round makes it an associative array and
        // adds entry 1; the second does the same to that entry and returns its entry 2.
        selected = &GetOrAddAssocEntry(WritableAssoc(*selected), key)->value;
    }
    return *selected;
}

bool EraseElement(ValueRecord& container, Subscripts subscripts) {
    if (!AreDirect(subscripts)) return EraseElement(container, DirectKeys(subscripts).Values());
    // An array keeps its bounds, so its element becomes nil instead of being removed.
    if (!container.Is(TypeCode::AssocArray)) {
        ValueRecord* element = FindElement(container, subscripts);
        if (!element) return false;
        // Releasing may run any code, so the element is nil before that.
        ValueHolder erased;
        MoveValueRaw(erased, *element);
        element->SetNil();
        return true;
    }
    // Without a key there is nothing to remove, and `size() - 1` below would wrap around.
    if (subscripts.empty()) return false;

    // The container is made writable before the search, so that the pointer to the parent is taken
    // from the payload that will be changed.
    WritableAssoc(container);
    // For (1, 2) the parent is entry 1, from which key 2 is removed; for (1) alone it is the
    // container itself.
    ValueRecord* parent = FindEntry(container, subscripts.first(subscripts.size() - 1));
    return parent && parent->Is(TypeCode::AssocArray) &&
           RemoveAssocEntry(WritableAssoc(*parent), subscripts.back());
}

}  // namespace engine
