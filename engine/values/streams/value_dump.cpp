/*
 * Turns values into indented text and sends it to the debugger. ValueDumpText builds the whole
 * text first, and it and EntriesText call each other for nested arrays, one level deeper each
 * time. The Dump functions hand finished text to Output, which splits it into lines.
 */
#include "engine/values/streams/value_dump.h"

#include <cstdio>
#include <string_view>

#include "classlib/system_text.h"
#include "classlib/win32.h"
#include "engine/values/containers/assoc_array.h"
#include "engine/values/conversion/conversions.h"
#include "engine/values/errors/stack_limit.h"
#include "engine/values/record/value_ops.h"

namespace engine {
namespace {

// Counted in UTF-16 units before the conversion, so the converted text can have more bytes than
// this. Keys of associative arrays are not cut.
constexpr std::size_t kMaxDumpedUnits = 128;
constexpr const char* kUnlisted = "未登録";

// Indexed by the value's type index, so the order must follow the type codes. An index past the
// end is shown as kUnlisted.
constexpr const char* kLabels[] = {
    "タイプ未定義", "NIL",          "BOOL",       "char",       "short",        "long",
    "float",        "double",       "通貨",       "固定小数点", "CYmrDate",     "CYmrTime",
    "CYmrDateTime", "CYmrInterval", "CYmrString", "CYmrBinary", "オブジェクト", "名前付きオブジェクト",
    "固定配列",     "連想配列",     kUnlisted,    kUnlisted,    "参照",         "IUnknown",
};

template <class... Arguments>
std::string Format(const char* format, Arguments... arguments) {
    // The first call only measures. The second is given one byte more for the NUL, which lands on
    // the string's own terminator.
    std::string text(std::snprintf(nullptr, 0, format, arguments...), '\0');
    std::snprintf(text.data(), text.size() + 1, format, arguments...);
    return text;
}

/// Debug output is in the system's code page, whichever that is.
std::string Quoted(std::wstring_view text) {
    // The text is cut at its first NUL; without one, find yields npos and substr keeps it all.
    return '"' + classlib::ToSystemText(text.substr(0, text.find(L'\0'))) + '"';
}

std::string QuotedStart(const CountedString* text) {
    return Quoted(text ? text->View().substr(0, kMaxDumpedUnits) : L"");
}

std::string Named(const char* name) {
    return name ? std::string{name} + " : " : std::string{};
}

std::string ValueText(const ValueRecord& value) {
    switch (value.Code()) {
        case TypeCode::Boolean: return ValueIsTrue(value) ? "TRUE" : "FALSE";
        case TypeCode::Int8:
            // Characters from the space upwards are shown as well, so 65 gives 41 'A', while 10
            // gives just 0A. The cast keeps a negative value at two digits.
            return value.int8 >= ' ' ? Format("%02X '%c' ", value.int8, value.int8)
                                     : Format("%02X", static_cast<std::uint8_t>(value.int8));
        case TypeCode::Int16:
            // Without the cast, -1 would be widened and print as 0xFFFFFFFF instead of 0xFFFF.
            return Format("%d (0x%04X)", value.int16, static_cast<std::uint16_t>(value.int16));
        case TypeCode::Int32: return Format("%d (0x%08X)", value.int32, value.int32);
        case TypeCode::Real4:
        case TypeCode::Real8:
        case TypeCode::Decimal: return Format("%f", ValueAsReal8(value));
        case TypeCode::String: return QuotedStart(value.string);
        default: return {};
    }
}

std::string EntriesText(const AssocArrayValue& array, int level) {
    std::string text;
    for (const AssocEntry* entry = array.first; entry; entry = entry->next) {
        const CountedString* keyText = entry->KeyText();
        // An entry without a key text is labelled with its numeric key.
        const std::string key = keyText ? Quoted(keyText->View()) : std::to_string(entry->keyWord);
        text += ValueDumpText(&entry->value, nullptr, level, ('[' + key + "] : ").c_str());
    }
    return text;
}

/// A line at a time, since a debugger takes only so much at once.
void Output(std::string_view text) {
    while (!text.empty()) {
        // Without a newline, find yields npos and the minimum selects the whole rest. "ab\ncd"
        // goes out as 3 units, then 2.
        const std::size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
        OutputDebugStringA(std::string{text.substr(0, length)}.c_str());
        text.remove_prefix(length);
    }
}

}  // namespace

std::string ValueDumpText(const ValueRecord* value, const char* name, int level, const char* prefix) {
    // The depth of the recursion follows the nesting of the data, so the stack is checked at each
    // level.
    CheckStackLimit();
    std::string text = std::string(2 * level, ' ') + Named(name) + (prefix ? prefix : "");
    if (!value) return text + "NULL pointer \n";

    text += value->type.Index() < std::size(kLabels) ? kLabels[value->type.Index()] : kUnlisted;
    text += ' ' + ValueText(*value) + '\n';
    if (value->Is(TypeCode::AssocArray)) {
        text += EntriesText(AssocOf(*value), level + 1);
    } else if (value->Is(TypeCode::Reference)) {
        // The holder keeps the resolved target alive while its lines are built, one level deeper.
        const ValueHolder target = ResolvedCopy(*value, kDeferredMask);
        text += ValueDumpText(&target, "実体", level + 1);
    }
    return text;
}

void DumpValue(const ValueRecord* value, const char* name, int level, const char* prefix) {
    Output(ValueDumpText(value, name, level, prefix));
}

void DumpCountedString(const char* name, const CountedString* text) {
    Output(Named(name) + QuotedStart(text) + '\n');
}

void DumpAssocEntries(const AssocArrayValue* array, const char* name) {
    Output(Named(name) + (array ? '\n' + EntriesText(*array, 1) : "Null pointer\n"));
}

void DumpRefCount(IUnknown* object, const char* name) {
    // Release answers the count after its decrement, so the added reference cancels out: 2 goes to
    // 3 and back, and 2 is printed. The object must not be null.
    object->AddRef();
    Output(Named(name) + Format("Reference Counter = %lu\n", object->Release()));
}

}  // namespace engine
