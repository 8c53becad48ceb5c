/*
 * Maps the tool's settings to DWORD values in the registry. Reads tell a missing value from a
 * stored 0, and writes go through WriteUserValue, which creates the user's key when needed.
 * ReadNewTypeMode also returns where the setting came from, because the application uses that to
 * decide whether to call WriteCheckChangeBootType.
 */
#include "screentype/settings.h"

#include "classlib/registry_key.h"

namespace screentype {
namespace {

using classlib::CRegKey;

constexpr wchar_t kVersionKey[] = LR"(Software\Corvantics\Rivo\26.0)";
constexpr wchar_t kGeneralKey[] = LR"(Software\Corvantics\Rivo\26.0\USER\System\General)";
constexpr wchar_t kToolKey[] = LR"(Software\Corvantics\Rivo\26.0\BC)";

constexpr wchar_t kModeValue[] = L"NewTypeMode";
constexpr DWORD kModeOriginal = 0x01;
constexpr DWORD kModeClassicMenu = 0x10;

constexpr wchar_t kStatusValue[] = L"STATUS";
constexpr DWORD kStatusLaunch = 0x01;

bool WriteUserValue(const wchar_t* key, const wchar_t* name, DWORD value) {
    return CRegKey::Create(HKEY_CURRENT_USER, key).WriteDword(name, value);
}

}  // namespace

SettingSource ReadNewTypeMode(ScreenType& type) {
    type = {};
    SettingSource source = SettingSource::User;
    CRegKey key = CRegKey::Open(HKEY_CURRENT_USER, kGeneralKey);
    if (!key) {
        source = SettingSource::Machine;
        key = CRegKey::Open(HKEY_LOCAL_MACHINE, kGeneralKey);
    }
    const std::optional<DWORD> mode = key.ReadDword(kModeValue);
    // A user's key without this value ends here too, and type then holds the defaults set at the
    // start.
    if (!mode) return SettingSource::None;
    // The two bits are independent: 0x11 is the original type with the classic menu, and 0x10 is
    // the classic type with the menu choice still remembered.
    type = {.original = (*mode & kModeOriginal) != 0, .classicMenu = (*mode & kModeClassicMenu) != 0};
    return source;
}

bool WriteNewTypeMode(ScreenType type) {
    const DWORD mode = (type.original ? kModeOriginal : 0) | (type.classicMenu ? kModeClassicMenu : 0);
    return WriteUserValue(kGeneralKey, kModeValue, mode);
}

bool ReadLaunchAfterSwitch(bool& launch) {
    const std::optional<DWORD> status = CRegKey::Open(HKEY_CURRENT_USER, kToolKey).ReadDword(kStatusValue);
    launch = (status.value_or(0) & kStatusLaunch) != 0;
    return status.has_value();
}

bool WriteLaunchAfterSwitch(bool launch) {
    return WriteUserValue(kToolKey, kStatusValue, launch ? kStatusLaunch : 0);
}

bool WriteCheckChangeBootType() {
    return WriteUserValue(kVersionKey, L"CheckChangeBootType", TRUE);
}

bool WriteHelpShownFlag() {
    return WriteUserValue(kGeneralKey, L"DispBCCHM", TRUE);
}

}  // namespace screentype
