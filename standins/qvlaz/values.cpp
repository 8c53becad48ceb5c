// The exports for strings, values, conversions and the value stack.
#include <algorithm>

#include "engine/values/containers/assoc_array.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/conversion/number_values.h"
#include "engine/values/memory/heap.h"
#include "engine/values/stack/value_stack.h"
#include "engine/values/text/text_append.h"
#include "standins/qvlaz/qvlaz.h"

namespace qvlaz {
namespace {

/// The engine's holder adds nothing to the layout, and the caller's blocks come from the engine's heap.
engine::CStrHolder& AsEngineHolder(StrHolderLayout& holder) {
    static_assert(sizeof(engine::CStrHolder) == sizeof(StrHolderLayout));
    return reinterpret_cast<engine::CStrHolder&>(holder);
}

/// The engine's own converters may leave the holder borrowing from the value.
void ConvertToText(const ValueRecord& value, StrHolderLayout& holder) {
    engine::CopyValueToStrHolder(value, AsEngineHolder(holder));
}

}  // namespace

CountedString* AllocateString(std::uint32_t count) {
    return engine::AllocCountedString(count);
}

void FreeString(const CountedString* block) noexcept {
    engine::FreeCountedString(block);
}

void AppendText(StrHolderLayout& holder, const wchar_t* text) {
    engine::AppendWideTextToHolder(AsEngineHolder(holder), text);
}

void AppendUnits(StrHolderLayout& holder, const wchar_t* units, std::uint32_t count) {
    engine::AppendUnitsToHolder(AsEngineHolder(holder), units, count);
}

void AppendCounted(StrHolderLayout& holder, const CountedString* text) {
    engine::AppendToHolder(AsEngineHolder(holder), text);
}

void ReleasePayload(ValueRecord& value) noexcept {
    engine::ReleaseValue(value);
}

void StoreDecimalDigits(ValueRecord& value, const engine::DecimalValue& digits) {
    engine::StoreDecimal(value, digits);
}

const std::uint8_t* DuplicateBytes(const std::uint8_t* bytes, std::uint32_t length) {
    auto* const copy = engine::AllocItems<std::uint8_t>(length);
    std::copy_n(bytes, length, copy);
    return copy;
}

void InitAssocPayload(AssocArrayValue& payload) noexcept {
    payload = {};
}

void CopyAssocPayload(AssocArrayValue& target, const AssocArrayValue& source) {
    engine::CopyAssocArray(target, source);
}

const ConverterTable<bool>& ToBool = engine::TruthTable;
const ConverterTable<std::int32_t>& ToInt32 = engine::ToInt32Table;
const ConverterTable<double>& ToDouble = engine::ToReal8Table;
constinit const TextConverterTable ToText = [] {
    TextConverterTable table;
    table.fill(ConvertToText);
    return table;
}();

engine::ValueStack& Stack = engine::EngineValueStack();

ValueRecord& StackSlot(std::uint32_t index) noexcept {
    return Stack[index];
}

std::uint32_t GrowStack(std::uint32_t count) {
    return engine::ReserveValueSlots(Stack, count);
}

void TruncateStack(std::uint32_t index) noexcept {
    engine::TruncateValueStack(Stack, index);
}

}  // namespace qvlaz
