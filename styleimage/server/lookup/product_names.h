// The names that depend on the word processor's version. Each is made on first use and kept until exit.
#pragma once

#include <string>

#include "styleimage/client/values/str_holder.h"

namespace styleimage::server {

/// "Rivo26": the name of the install folder's registry value, and the product key for the folder DLL.
const std::string& GetSetupFolderValueName();
/// "RIVO26.ENV"
const client::CStrHolder& GetEnvFileName();
/// "R26_INIT.TBL"
const client::CStrHolder& GetInitTableFileName();
/// "26.0"
const std::string& GetVersionText();
/// The key, below HKEY_CURRENT_USER, under which the word processor's dialogs keep their settings.
const std::string& GetDialogSettingsKey();
void FormatNewTypeKey(std::string& key);

}  // namespace styleimage::server
