// Remembers a value, to tell later whether a variable still holds it. "The same" is strict: the same type and
// contents, and for objects the same object.
#pragma once

#include "engine/values/record/value_ops.h"

namespace engine::runtime {

class ValueSnapshot {
public:
    explicit ValueSnapshot(const ValueRecord& value);

    bool Matches(const ValueRecord& value) const;

private:
    ValueHolder value_;
};

}  // namespace engine::runtime
