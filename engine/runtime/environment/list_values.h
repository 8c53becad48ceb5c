// The environment hands out and takes in its lists as associative arrays: rows numbered from the option base,
// each of them an associative array whose fields are numbered from 1.
#pragma once

#include <string_view>

#include "engine/values/containers/assoc_array.h"
#include "engine/values/conversion/object_conversions.h"
#include "engine/values/record/value_ops.h"

namespace engine::runtime {

class RowWriter {
public:
    explicit RowWriter(ValueRecord& row) : row_(row) { InitEmptyAssocValue(row); }

    /// A new field, still nil.
    ValueRecord& Field(std::int32_t number);
    void SetText(std::int32_t number, std::wstring_view text);
    void SetObject(std::int32_t number, ObjectPtr object);

private:
    ValueRecord& row_;
};

class ListWriter {
public:
    ListWriter() { InitEmptyAssocValue(list_); }

    RowWriter AddRow();
    /// Overwrites `result` with the list.
    void MoveTo(ValueRecord& result) { MoveValueRaw(result, list_); }

private:
    ValueHolder list_;
};

/// The first three fields of a row; one that is missing reads as nil.
struct RowFields {
    const ValueRecord& first;
    const ValueRecord& second;
    const ValueRecord& third;
};

/// A row that is no associative array is an invalid value.
RowFields ReadRow(const ValueRecord& row);

}  // namespace engine::runtime
