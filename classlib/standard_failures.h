// The failures that the class library itself reports for an automation member. They reach the caller as an
// EXCEPINFO with one of these codes and its text, and without an scode.
#pragma once

#include "classlib/win32.h"

namespace classlib {

struct StandardFailure {
    WORD code;
    const wchar_t* text;
};

inline constexpr StandardFailure kGetNotSupported{0xF18C, L"このプロパティは読み出せません。"};
inline constexpr StandardFailure kSetNotSupported{0xF18D, L"このプロパティには書き込めません。"};
inline constexpr StandardFailure kMemoryFailure{0xF10A, L"メモリを確保できません。"};
inline constexpr StandardFailure kInternalFailure{0xF108, L"内部で処理に失敗しました。"};

}  // namespace classlib
