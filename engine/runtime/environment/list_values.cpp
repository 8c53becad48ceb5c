#include "engine/runtime/environment/list_values.h"

#include "engine/runtime/objects/engine_object_base.h"
#include "engine/values/errors/raise.h"
#include "engine/values/state/option_word.h"
#include "engine/values/text/str_holder.h"

namespace engine::runtime {

ValueRecord& RowWriter::Field(std::int32_t number) {
    return GetOrAddAssocEntryByNumber(AssocOf(row_), number)->value;
}

void RowWriter::SetText(std::int32_t number, std::wstring_view text) {
    SetStringValue(Field(number), text);
}

void RowWriter::SetObject(std::int32_t number, ObjectPtr object) {
    SetObjectValue(Field(number), std::move(object));
}

RowWriter ListWriter::AddRow() {
    AssocArrayValue& rows = AssocOf(list_);
    return RowWriter{GetOrAddAssocEntryByNumber(rows, GetOptionBase() + rows.count)->value};
}

RowFields ReadRow(const ValueRecord& row) {
    if (!row.Is(TypeCode::AssocArray)) RaiseRuntimeError(EngineError::InvalidValue);
    const auto field = [&](std::int32_t number) -> const ValueRecord& {
        static constexpr ValueRecord kMissing{};
        const AssocEntry* entry = LookupAssocEntryByNumber(AssocOf(row), number);
        return entry ? entry->value : kMissing;
    };
    return {field(1), field(2), field(3)};
}

}  // namespace engine::runtime
