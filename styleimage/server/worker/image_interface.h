// The methods of a rendered image (kIidRivoImage) that the server calls. The format of the bytes is a matter
// between the control and the client.
#pragma once

#include <cstdint>

#include "styleimage/client/vtable_slot.h"

namespace styleimage::server::image_slots {

/// Answers the bytes, or null when there is no image, and writes their number.
inline constexpr client::VtableSlot<9, void*(std::uint32_t*)> kGetBytes;
inline constexpr client::VtableSlot<10, void(void*)> kFreeBytes;

}  // namespace styleimage::server::image_slots
