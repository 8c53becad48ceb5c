// The methods of the word processor's Document interface (kIidRivoDocument) that the server calls. The word
// processor is built on the engine DLL too: its methods take values and holders, answer a new reference to a
// runtime object or null, and throw their failures.
#pragma once

#include <cstdint>

#include "styleimage/client/values/values.h"
#include "styleimage/client/vtable_slot.h"

namespace styleimage::client::document_slots {

using Value = const ValueRecord&;
using Item = std::int16_t;

/// The path and ten optional arguments.
inline constexpr VtableSlot<57,
                            void(Value, Value, Value, Value, Value, Value, Value, Value, Value, Value, Value)>
    kOpenFile;
inline constexpr VtableSlot<80, IEngineObject*()> kGetAccessObject;
inline constexpr VtableSlot<143, IEngineObject*()> kGetEdit;
inline constexpr VtableSlot<153, IEngineObject*()> kGetCursor;
inline constexpr VtableSlot<154, IEngineObject*()> kGetDocStyle;
/// The text, the format, the field kind and seven format items.
inline constexpr VtableSlot<177,
                            void(CStrHolder&, const wchar_t*, Item, Item, Item, Item, Item, Item, Item, Item)>
    kFormatFieldText;
inline constexpr VtableSlot<260, IEngineObject*()> kGetStyles;
inline constexpr VtableSlot<265, IEngineObject*()> kGetStyleTarget;
inline constexpr VtableSlot<268, void(std::int32_t)> kEnableUpdate;
inline constexpr VtableSlot<285, void()> kRefresh;
inline constexpr VtableSlot<355, void(IStorage*)> kSetAutoStyleStorage;
inline constexpr VtableSlot<357, void(std::int32_t)> kSelectAutoStyleSet;
inline constexpr VtableSlot<373, void(std::int32_t)> kSetOpenOption373;
inline constexpr VtableSlot<440, void(std::int32_t)> kSetOpenOption440;

}  // namespace styleimage::client::document_slots
