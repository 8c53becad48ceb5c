// One setting on its way from a template's INI file into a registry value below the scratch key.
#pragma once

#include <string>

#include "envtool/support/ini_text.h"
#include "syslayer/registry/profile_key.h"

namespace envtool {

enum class ValueForm {
    Skipped,   ///< Not taken over.
    Number,    ///< REG_DWORD; left alone when the text is empty.
    Text,      ///< REG_SZ, even when empty.
    WideText,  ///< Marked UTF-16 text, even when empty.
};

struct IniSetting {
    const char* key;
    ValueForm form = ValueForm::Number;
};

struct IniSection {
    const std::string& file;
    const char* name;
    DWORD bufferSize = kLongIniText;
};

/// Creates the key at `subPath` ("\USER\...") in the scratch key and opens it for writing.
bool OpenImportKey(syslayer::CProfileKey& key, const std::string& subPath);

void ImportIniSetting(const IniSection& source, const IniSetting& setting, syslayer::CProfileKey& target,
                      const char* valueName);

}  // namespace envtool
