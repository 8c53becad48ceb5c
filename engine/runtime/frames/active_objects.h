// The objects of the WITH statements that are running, innermost first. Each entry lies on the machine stack
// of its statement. The list runs through all frames, and code finds its objects by counting from the head.
#pragma once

#include <cstdint>

#include "engine/values/record/value_ops.h"
#include "engine/values/state/running_code.h"

namespace engine::runtime {

struct ActiveObject;

struct ActiveObjectList {
    const ActiveObject* head = nullptr;
    std::uint32_t depth = 0;
};

inline constinit ActiveObjectList activeObjects;

/// Heads the list for as long as it lives.
struct ActiveObject {
    /// The value holds an object, and outlives the entry.
    explicit ActiveObject(const ValueRecord& object) : value(object) {
        activeObjects = {this, activeObjects.depth + 1};
    }
    ActiveObject(const ActiveObject&) = delete;
    ActiveObject& operator=(const ActiveObject&) = delete;
    ~ActiveObject() { activeObjects = {next, activeObjects.depth - 1}; }

    const ActiveObject* const next = activeObjects.head;
    const ValueRecord& value;
    ActivationFrame* const frame = RunningCode().frame;
};

inline const ActiveObject* ActiveObjectListHead() {
    return activeObjects.head;
}

/// The list as it was when it had at most `depth` entries.
inline ActiveObjectList ActiveObjectsAtDepth(std::uint32_t depth) {
    ActiveObjectList list = activeObjects;
    for (; list.depth > depth; --list.depth) list.head = list.head->next;
    return list;
}

}  // namespace engine::runtime
