// What the tool says at run time. The edition's name is a macro so that the texts are joined by the compiler.
#pragma once

#define RIVO_EDITION L"リヴォ2026"

namespace screentype {

inline constexpr wchar_t kCaption[] = RIVO_EDITION L" 画面タイプ切替ツール";
inline constexpr wchar_t kOriginalNote[] = RIVO_EDITION L" の新しい画面です。";
inline constexpr wchar_t kLaunchLabel[] = L"切り替え後に " RIVO_EDITION L" を起動する(&G)";
inline constexpr wchar_t kToolIsRunning[] = L"画面タイプ切り替えツールがすでに実行中です。";
inline constexpr wchar_t kWordProcessorIsRunning[] =
    L"リヴォ起動中は画面タイプ切り替えを実行できません。\n"
    L"リヴォが常駐している場合は常駐を解除してください。";

}  // namespace screentype

#undef RIVO_EDITION
