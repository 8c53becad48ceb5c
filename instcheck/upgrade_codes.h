// The upgrade codes by which Windows Installer knows the maker's product lines. The packages of the tests
// take them from this file.
#pragma once

namespace instcheck {

inline constexpr wchar_t kWordProcessorUpgradeCode[] = L"{7B1E6C52-3D94-4F0A-A8C7-52E90B6D41F3}";
inline constexpr wchar_t kCompanionUpgradeCode[] = L"{C40D9A17-68E2-4B35-9F61-0AD37E85B2C9}";

}  // namespace instcheck
