// Every class id and interface id by which the server and the word processor find each other.
#pragma once

#include "classlib/win32.h"

namespace styleimage {

/// The word processor's ActiveX control.
inline constexpr CLSID kClsidRivoControl{
    0x6d1c52a0, 0x83f4, 0x4b6e, {0x9a, 0x27, 0x5e, 0xc1, 0x08, 0xd3, 0x7b, 0x41}};
/// The early-bound interface of its documents.
inline constexpr IID kIidRivoDocument{
    0x6d1c52a1, 0x83f4, 0x4b6e, {0x9a, 0x27, 0x5e, 0xc1, 0x08, 0xd3, 0x7b, 0x41}};
/// The interface through which a rendered image gives its bytes.
inline constexpr IID kIidRivoImage{
    0x6d1c52a2, 0x83f4, 0x4b6e, {0x9a, 0x27, 0x5e, 0xc1, 0x08, 0xd3, 0x7b, 0x41}};

}  // namespace styleimage
