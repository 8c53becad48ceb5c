// The word processor's registry values that this tool reads and writes. The screen type may be preset for
// the whole machine; everything is written to the user's own keys. Each write answers whether it was made.
#pragma once

namespace screentype {

struct ScreenType {
    bool original = true;      ///< The original screen type rather than the classic one.
    bool classicMenu = false;  ///< The classic type's menu within the original type.
};

enum class SettingSource { None, User, Machine };

/// Gives the defaults when there is no setting. The machine's key counts only when the user has no key at
/// all.
SettingSource ReadNewTypeMode(ScreenType& type);
bool WriteNewTypeMode(ScreenType type);

/// False, and no launch, when there is no setting.
bool ReadLaunchAfterSwitch(bool& launch);
bool WriteLaunchAfterSwitch(bool launch);

/// Tells the word processor to look at its screen type when it next starts.
bool WriteCheckChangeBootType();
bool WriteHelpShownFlag();

}  // namespace screentype
